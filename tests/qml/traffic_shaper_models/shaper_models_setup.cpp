#include <QtQml/qqml.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantMap>
#include <memory>
#include <set>

#include "controllers/traffic_shaper_controller.h"
#include "core/settings/disk_storage.h"
#include "shaper/process_classifier.h"
#include "shaper/shaper_access.h"
#include "shaper/traffic_shaper.h"
#include "shaper/traffic_shaper_model.h"
#include "tests/support/fake_proc_tree.h"
#include "tests/support/temp_settings.h"
#include "ui_support/icon_image_provider.h"

// The traffic shaper page's tests over the real controller, its process model and filter on a
// fresh storage.db, and a shaper without a kit whose process queries read a /proc tree the test
// fills. The probe runs and ends processes there and reads back the shaper's rules.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

class ShaperModelsProbe : public QObject {
    Q_OBJECT
public:
    ShaperModelsProbe() {
        shaper_ = std::make_shared<TrafficShaper>(nullptr, std::make_shared<ProcessClassifier>(tree_.roots));
        ShaperAccess::instance().set_shaper(shaper_);
        controller_ = new TrafficShaperController(&settings_.storage(), {}, this);
    }
    ~ShaperModelsProbe() override { ShaperAccess::instance().set_shaper(nullptr); }

    TrafficShaperController* controller() const { return controller_; }

    // Back to a measured 100/20 Mbps connection, the shaper on, no rules, nothing running.
    Q_INVOKABLE void reset() {
        for (const std::uint32_t pid : running_) {
            tree_.end(pid);
        }
        running_.clear();
        controller_->processModel()->resetRules();
        while (!controller_->exceptions().isEmpty()) {
            controller_->removeException(0);
        }
        controller_->setLimitsFromBandwidth(100'000, 20'000);
        controller_->setEnabled(true);
    }
    // A process of the executable given (a Windows-shaped path), listed in the next snapshot.
    Q_INVOKABLE void run(int pid, const QString& executable) {
        tree_.run(static_cast<std::uint32_t>(pid), executable);
        tree_.setParent(static_cast<std::uint32_t>(pid), 1);
        running_.insert(static_cast<std::uint32_t>(pid));
    }
    // The exceptions as the store holds them now, read past the setting's cache.
    Q_INVOKABLE QString storedExceptions() {
        auto& setting = settings_.storage().traffic_shaper.exceptions;
        setting.set_cache_enabled(false);
        const QString text = setting.read().toString();
        setting.set_cache_enabled(true);
        return text;
    }
    // The process of the pid ends; the next snapshot no longer lists it.
    Q_INVOKABLE void end(int pid) {
        tree_.end(static_cast<std::uint32_t>(pid));
        running_.erase(static_cast<std::uint32_t>(pid));
    }
    // Merges a snapshot of the tree now, as the monitor's next tick would.
    Q_INVOKABLE void snapshot() {
        controller_->processModel()->applyProcessesData(collectProcessesData(shaper_, 0));
    }
    // The shaper's rule of a class: {policy, dl, ul}, or an empty map for the default.
    Q_INVOKABLE QVariantMap rule(const QString& classId) const {
        const auto entry = shaper_->get_rule(classId);
        if (!entry) {
            return {};
        }
        return {{QStringLiteral("policy"), static_cast<int>(entry->rule.policy)},
                {QStringLiteral("dl"), QVariant::fromValue<qulonglong>(entry->rule.dl_limit)},
                {QStringLiteral("ul"), QVariant::fromValue<qulonglong>(entry->rule.ul_limit)}};
    }

private:
    testing_support::FakeProcTree tree_;
    testing_support::TempSettings settings_;
    std::shared_ptr<TrafficShaper> shaper_;
    TrafficShaperController* controller_ = nullptr;
    std::set<std::uint32_t> running_;
};

ShaperModelsProbe* probe = nullptr;

void giveEngineTheRealShaper(QQmlEngine* engine) {
    if (!probe) {
        probe = new ShaperModelsProbe;
        // Registered in the module's own name, it wins over the module's QML fake.
        qmlRegisterSingletonInstance("morvane", 1, 0, "TrafficShaperController", probe->controller());
    }
    // The rows' icons by executable path, as the window draws them.
    engine->addImageProvider(QStringLiteral("icon"), new IconImageProvider);
    engine->rootContext()->setContextProperty(QStringLiteral("ShaperProbe"), probe);
}

const bool hookInstalled = (morvaneQmlEngineHook = &giveEngineTheRealShaper, true);

}  // namespace

#include "shaper_models_setup.moc"
