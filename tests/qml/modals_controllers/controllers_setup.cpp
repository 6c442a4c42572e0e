#include <QtQml/qqml.h>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <mutex>

#include "controllers/app_controller.h"
#include "core/settings/disk_storage.h"
#include "platform/win/shell_execute.h"
#include "relay/login_controller.h"
#include "relay/recaptcha_flow.h"
#include "relay/sign_in_config.h"
#include "tests/support/held_port.h"
#include "tests/support/stored_setting.h"

// The dialogs' tests whose outcome is a controller's: the real application controller on a
// fresh storage.db and the real sign-in controller stand in for the module's QML fakes, with
// a recording browser. The probe reads back what they stored and whether their listeners listen.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

class ControllersProbe : public QObject {
    Q_OBJECT
public:
    ControllersProbe() {
        QString error;
        if (!storage_->open(QDir(dataDir_.path()), error)) {
            qFatal("storage.db could not be opened: %s", qPrintable(error));
        }
        setShellLauncher(browser_);
        // A port of our own, held while no flow listens on it, so parallel runs never fight
        // over the default and no other test's listener takes it in between.
        if (!replyPort_.held()) {
            qFatal("no loopback port could be held for the sign-in reply");
        }
        SignInConfig config = signInConfig();
        config.ssoReplyPort = replyPort_.port();
        setSignInConfig(config);
        appController_ = new AppController(storage_, this);
        loginController_ = new LoginController(this);
    }
    ~ControllersProbe() override { setShellLauncher(nullptr); }

    AppController* appController() const { return appController_; }
    LoginController* loginController() const { return loginController_; }

    // The value stored for a setting, straight from the database; undefined when there is none.
    Q_INVOKABLE QVariant stored(const QString& table, const QString& name) const {
        return testing_support::storedSetting(*storage_, table, name);
    }

    // The addresses handed to the browser, oldest first.
    Q_INVOKABLE QStringList browserRequests() const {
        QStringList files;
        for (const auto& request : browser_->requests()) {
            files << request.file;
        }
        return files;
    }

    Q_INVOKABLE int ssoReplyPort() const { return signInConfig().ssoReplyPort; }
    Q_INVOKABLE int recaptchaPort() const {
        const auto* flow = loginController_->findChild<RecaptchaFlow*>();
        return flow ? flow->port() : 0;
    }

    // Whether something accepts a connection on the loopback port, as a browser's redirect would try.
    Q_INVOKABLE bool accepts(int port) const {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        const bool connected = socket.waitForConnected(1000);
        socket.abort();
        return connected;
    }

private:
    testing_support::HeldPort replyPort_;
    QTemporaryDir dataDir_;
    DiskStorage* storage_ = new DiskStorage(this);
    std::shared_ptr<RecordingShellLauncher> browser_ = std::make_shared<RecordingShellLauncher>();
    AppController* appController_ = nullptr;
    LoginController* loginController_ = nullptr;
};

ControllersProbe* probe = nullptr;

void giveEngineTheRealControllers(QQmlEngine* engine) {
    if (!probe) {
        probe = new ControllersProbe;
        // Registered in the module's own name, these win over the module's QML fakes.
        qmlRegisterSingletonInstance("morvane", 1, 0, "AppController", probe->appController());
        qmlRegisterSingletonInstance("morvane", 1, 0, "LoginController", probe->loginController());
    }
    engine->rootContext()->setContextProperty(QStringLiteral("ControllersProbe"), probe);
}

const bool hookInstalled = (morvaneQmlEngineHook = &giveEngineTheRealControllers, true);

}  // namespace

#include "controllers_setup.moc"
