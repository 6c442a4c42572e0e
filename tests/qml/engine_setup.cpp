#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <vector>

#include "app/error_interface.h"

// The shell's tests talk to the real message hub, as the window does.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

// Asks the hub for dialogs as native code does and counts what each requester hears back.
class HubProbe : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE int request(const QString& title, const QString& message, const QString& left, const QString& right) {
        auto* callback = ErrorInterface::instance()->showDialog(title, message, 1, left, right, false);
        const int id = static_cast<int>(answers_.size());
        answers_.push_back({});
        connect(callback, &DialogCallback::dismissed, this, [this, id] { ++answers_[id].dismissed; });
        connect(callback, &DialogCallback::leftButtonClicked, this, [this, id] { ++answers_[id].left; });
        connect(callback, &DialogCallback::rightButtonClicked, this, [this, id] { ++answers_[id].right; });
        return id;
    }
    Q_INVOKABLE int dismissed(int id) const { return answers_.at(id).dismissed; }
    Q_INVOKABLE int left(int id) const { return answers_.at(id).left; }
    Q_INVOKABLE int right(int id) const { return answers_.at(id).right; }

private:
    struct Answers {
        int dismissed = 0;
        int left = 0;
        int right = 0;
    };
    std::vector<Answers> answers_;
};

void giveEngineTheHub(QQmlEngine* engine) {
    engine->rootContext()->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
    engine->rootContext()->setContextProperty(QStringLiteral("HubProbe"), new HubProbe);
}

const bool hookInstalled = (morvaneQmlEngineHook = &giveEngineTheHub, true);

}  // namespace

#include "engine_setup.moc"
