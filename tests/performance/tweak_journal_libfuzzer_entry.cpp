#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "performance/tweak_journal.h"
#include "platform/win/command_runner.h"
#include "platform/win/standin_state.h"

namespace {

// Runs no program: a service or file-system tool the journal would call is simply not there.
class NoPrograms : public CommandRunner {
public:
    CommandResult run(const QString&, const QStringList&, int) override {
        return CommandResult::notStarted(QStringLiteral("not run while fuzzing"));
    }
};

struct Sandbox {
    Sandbox() {
        // Registry values and the other stand-ins go to a file of the run's own, processes are looked
        // for in an empty tree: a journal's items never reach this machine.
        StandInState::instance().setPath(dir.filePath(QStringLiteral("standin.json")));
        setCommandRunner(std::make_shared<NoPrograms>());
        QDir(dir.path()).mkpath(QStringLiteral("proc"));
        roots.proc = dir.filePath(QStringLiteral("proc"));
        roots.sys = dir.filePath(QStringLiteral("sys"));
        roots.udevData = dir.filePath(QStringLiteral("udev"));
    }
    QTemporaryDir dir;
    HostRoots roots;
};

}  // namespace

// One fuzz input: the tweak journal's file as the client finds it at its start. It is read,
// asked about, and recovered as the start does (rolling back what a crash left applying). A
// journal may be refused or empty; nothing may crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "tweak_journal_libfuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Sandbox sandbox;
    StandInState::instance().clear();
    const QString path = sandbox.dir.filePath(QStringLiteral("tweak-journal.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    TweakJournal journal(path, sandbox.roots);
    journal.holds(QStringLiteral("gameBar"));
    journal.priors(QStringLiteral("gameBar"));
    journal.recover();
    TweakJournal(path, sandbox.roots).recover();
    return 0;
}
