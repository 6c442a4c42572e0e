#include <QtQml/qqml.h>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

#include "controllers/onboarding_controller.h"
#include "core/settings/disk_storage.h"
#include "tests/support/stored_setting.h"

// The tour's tests over the real onboarding controller on a fresh storage.db, in place of its
// fake: the probe reads back the record the tour left behind.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

class TourProbe : public QObject {
    Q_OBJECT
public:
    TourProbe() {
        QString error;
        if (!storage_->open(QDir(dataDir_.path()), error)) {
            qFatal("storage.db could not be opened: %s", qPrintable(error));
        }
        onBoarding_ = new OnBoardingController(storage_, this);
    }

    OnBoardingController* onBoarding() const { return onBoarding_; }

    // The stored onboarding record as text; empty when there is none.
    Q_INVOKABLE QString storedOnboarding() const {
        return testing_support::storedSetting(*storage_, QStringLiteral("state__text"),
                                              QStringLiteral("on_boarding"))
            .toString();
    }

private:
    QTemporaryDir dataDir_;
    DiskStorage* storage_ = new DiskStorage(this);
    OnBoardingController* onBoarding_ = nullptr;
};

TourProbe* tourProbe = nullptr;

void giveEngineTheRealOnboarding(QQmlEngine* engine) {
    if (!tourProbe) {
        tourProbe = new TourProbe;
        // Registered in the module's own name, it wins over the module's QML fake.
        qmlRegisterSingletonInstance("morvane", 1, 0, "OnBoardingController", tourProbe->onBoarding());
    }
    engine->rootContext()->setContextProperty(QStringLiteral("TourProbe"), tourProbe);
}

const bool tourHookInstalled = (morvaneQmlEngineHook = &giveEngineTheRealOnboarding, true);

}  // namespace

#include "tour_setup.moc"
