#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/win/host_roots.h"
#include "tests/support/sleeping_child.h"

// Children copied from sleep, seen through a /proc of their own (links to theirs), so that code walking
// the process list reaches no other process of the machine.
class ChildProcesses {
public:
    ChildProcesses() { roots.proc = view_.path(); }

    // Starts a child under the name and shows it in the view.
    testing_support::SleepingChild& start(const QString& name) {
        children_.push_back(std::make_unique<testing_support::SleepingChild>(name));
        show(children_.back()->id());
        return *children_.back();
    }
    // Shows another running process (this one) in the view.
    void show(std::uint32_t processId) {
        QFile::link(QStringLiteral("/proc/%1").arg(processId),
                    QStringLiteral("%1/%2").arg(view_.path()).arg(processId));
    }

    HostRoots roots;

private:
    QTemporaryDir view_;
    std::vector<std::unique_ptr<testing_support::SleepingChild>> children_;
};
