#include "core/language_change.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <utility>

#include "core/log.h"

namespace {

// Watches the application object, which Qt tells of every translator it gains or loses: a switch
// removes one and installs another, so the refresh runs once, after both, on a later turn.
class LanguageChangeWatcher : public QObject {
public:
    LanguageChangeWatcher(QObject* owner, std::function<void()> refresh)
        : QObject(owner), refresh_(std::move(refresh)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    pending_ = false;
                    refresh_();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> refresh_;
    bool pending_ = false;
};

}  // namespace

void onLanguageChange(QObject* owner, std::function<void()> refresh) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!owner || !application) {
        return;
    }
    if (owner->thread() != application->thread()) {
        logError(std::string("[Languages] A language watcher must live on the application's thread"));
        return;
    }
    application->installEventFilter(new LanguageChangeWatcher(owner, std::move(refresh)));
}
