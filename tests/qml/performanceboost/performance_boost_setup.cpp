#include <QtQml/qqml.h>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include "controllers/process_picker.h"
#include "tests/support/fake_proc_tree.h"
#include "ui_support/icon_image_provider.h"

// The add-app drawer's cases over the real process picker, reading a /proc tree of the test's
// own, and the real icon provider: the drawer's paths are the picker's and the provider's.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

class ProcessProbe : public QObject {
    Q_OBJECT
public:
    ProcessProbe() {
        picker_->setHostRoots(machine_.roots);
        picker_->setScanInterval(50);
    }
    ProcessPicker* picker() const { return picker_; }

    // Starts a process of the fixture tree that runs the executable.
    Q_INVOKABLE void run(int pid, const QString& executable) {
        machine_.run(static_cast<std::uint32_t>(pid), executable);
    }
    Q_INVOKABLE void end(int pid) { machine_.end(static_cast<std::uint32_t>(pid)); }
    Q_INVOKABLE bool monitoring() const { return picker_->isMonitoring(); }

private:
    testing_support::FakeProcTree machine_;
    ProcessPicker* picker_ = new ProcessPicker(this);
};

ProcessProbe* processProbe = nullptr;

void giveEngineTheRealPicker(QQmlEngine* engine) {
    if (!processProbe) {
        processProbe = new ProcessProbe;
        // Registered in the module's own name, as the program registers it.
        qmlRegisterSingletonInstance("morvane", 1, 0, "ProcessPicker", processProbe->picker());
    }
    engine->rootContext()->setContextProperty(QStringLiteral("ProcessProbe"), processProbe);
    engine->addImageProvider(QStringLiteral("icon"), new IconImageProvider);
}

const bool pickerHookInstalled = (morvaneQmlEngineHook = &giveEngineTheRealPicker, true);

}  // namespace

#include "performance_boost_setup.moc"
