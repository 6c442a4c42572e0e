#include <QtQml/qqml.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>
#include <mutex>

#include "controllers/general_settings_controller.h"
#include "core/settings/disk_storage.h"
#include "platform/libmorvane/types.h"
#include "platform/win/command_runner.h"
#include "tests/controllers/application_controllers_test_host.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/support/stored_setting.h"
#include "tests/support/temp_settings.h"

// The general settings page's tests: the real settings controller on a fresh storage.db stands
// in for the module's fake, over hosts whose answers the test sets and a runner that scripts
// the installer. The probe reads back what was stored and handed on.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

class SettingsProbe : public QObject {
    Q_OBJECT
public:
    SettingsProbe() {
        // The start with the session is an entry under the user's configuration: a folder of ours.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        host_.settings = &settings_.storage();
        app_.available[DivertDriver::WinpkFilter] = true;
        app_.available[DivertDriver::NetFilterSdk] = true;
        app_.effectiveKits = {DivertDriver::NetFilterSdk};
        setCommandRunner(runner_);
        controller_ = new GeneralSettingsController(&settings_.storage(), this);
    }
    ~SettingsProbe() override { setCommandRunner(nullptr); }

    GeneralSettingsController* controller() const { return controller_; }

    // The value stored for a setting, straight from the database; undefined when there is none.
    Q_INVOKABLE QVariant stored(const QString& table, const QString& name) const {
        return testing_support::storedSetting(settings_.storage(), table, name);
    }
    // The relay library's user choices of route-analysis protocol and IP version.
    Q_INVOKABLE int upperProtocolCode() const {
        return static_cast<int>(libmorvane::UpperPingProtocols::m_user_protocols.load());
    }
    Q_INVOKABLE int lowerProtocolCode() const {
        return static_cast<int>(libmorvane::LowerPingProtocols::m_user_protocols.load());
    }
    // The installer's next run: "exit0", "exit1" or "notStarted".
    Q_INVOKABLE void scriptInstaller(const QString& outcome) {
        runner_->queue(QStringLiteral("snetcfg"), outcome == QLatin1String("exit0") ? CommandResult::exited(0)
                                                  : outcome == QLatin1String("exit1")
                                                      ? CommandResult::exited(1)
                                                      : CommandResult::notStarted(QStringLiteral("refused")));
    }
    Q_INVOKABLE int installerRuns() const {
        return static_cast<int>(runner_->callsTo(QStringLiteral("snetcfg")).size());
    }
    // What the settings handed to the application: hot-key and kit calls, in order.
    Q_INVOKABLE QStringList hostCalls() const { return app_.calls; }
    Q_INVOKABLE void setNdisPresent(bool present) { app_.ndisPresent = present; }

private:
    QTemporaryDir config_;
    mutable testing_support::TempSettings settings_;
    controllers_testing::TestControllersHost host_;
    controllers_testing::TestApplicationControllersHost app_;
    std::shared_ptr<RecordingCommandRunner> runner_ = std::make_shared<RecordingCommandRunner>();
    GeneralSettingsController* controller_ = nullptr;
};

SettingsProbe* probe = nullptr;

void giveEngineTheRealSettings(QQmlEngine* engine) {
    if (!probe) {
        probe = new SettingsProbe;
        // Registered in the module's own name, it wins over the module's QML fake.
        qmlRegisterSingletonInstance("morvane", 1, 0, "GeneralSettingsController", probe->controller());
    }
    engine->rootContext()->setContextProperty(QStringLiteral("SettingsProbe"), probe);
}

const bool hookInstalled = (morvaneQmlEngineHook = &giveEngineTheRealSettings, true);

}  // namespace

#include "settings_setup.moc"
