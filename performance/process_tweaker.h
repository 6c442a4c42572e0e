#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/win/host_roots.h"

class TweakJournal;

// The two priority options: games raised to HIGH while they have relayed
// connections, listed background programs lowered to IDLE on a 15 s tick.
// Every change is journaled first with each thread's nice value, so that the
// processes get exactly their priorities back when the option goes off, when
// the tweaker ends, or at the next start after a crash; a process whose
// priority could not be raised back is not lowered at all.
class ProcessTweaker : public QObject {
public:
    // The options, read afresh each time the tweaker acts.
    struct Options {
        std::function<bool()> prioritizeGames;     // the "prioritize_games" setting
        std::function<bool()> deprioritizeSystem;  // the "deprioritize_system" setting
    };

    // The journal must outlive the tweaker.
    ProcessTweaker(Options options, TweakJournal& journal, HostRoots roots = {}, QObject* parent = nullptr);
    // Puts back every process it changed.
    ~ProcessTweaker() override;

    // Starts the repeating tick once.
    void start();
    // A process's first relayed connection: raised when it is a game and the option is on.
    void onFirstAppConnectionCreated(std::uint32_t processId, bool isGame);
    // A process's last relayed connection closed: its priority as it was before the raise.
    void restorePriority(std::uint32_t processId);
    // One tick: lowers the listed programs that run above IDLE.
    void lowerBackgroundProcesses();
    // The lowering option went off: the lowered processes get their priorities back.
    void restoreLowered();

    // The lower-case executable names that are lowered.
    static const std::unordered_set<std::wstring>& backgroundProcessNames();

private:
    void raisePriority(std::uint32_t processId);

    Options options_;
    TweakJournal& journal_;
    HostRoots roots_;
    bool started_ = false;
    std::unordered_set<std::uint32_t> deniedProcessIds_;
    std::unordered_map<std::uint32_t, std::uint32_t> savedPriorities_;
};
