#include <QQmlEngine>
#include <QThread>
#include <functional>

#include "controllers/async_controller.h"

namespace {

// A real asynchronous controller for the switch's tests: its one bool setting takes
// `delayMs` on a pool thread before the setter runs, and it counts the setter's calls.
class SlowSwitchController : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(bool setting READ setting WRITE setSetting NOTIFY settingChanged)
    Q_PROPERTY(int delayMs READ delayMs WRITE setDelayMs NOTIFY delayMsChanged)
    Q_PROPERTY(int writes READ writes NOTIFY settingChanged)
public:
    bool setting() const { return setting_; }
    void setSetting(bool on) {
        ++writes_;
        setting_ = on;
        emit settingChanged();
    }
    int delayMs() const { return delayMs_; }
    void setDelayMs(int ms) {
        delayMs_ = ms;
        emit delayMsChanged();
    }
    int writes() const { return writes_; }

signals:
    void settingChanged();
    void delayMsChanged();

protected:
    std::function<QVariant()> blockingPartOf(const QString&, const QVariant&) override {
        const int ms = delayMs_;
        return [ms] {
            QThread::msleep(static_cast<unsigned long>(ms));
            return QVariant();
        };
    }

private:
    bool setting_ = false;
    int delayMs_ = 50;
    int writes_ = 0;
};

void registerSlowSwitchController() {
    qmlRegisterType<SlowSwitchController>("MorvaneTestControllers", 1, 0, "SlowSwitchController");
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSlowSwitchController)

#include "slow_switch_controller.moc"
