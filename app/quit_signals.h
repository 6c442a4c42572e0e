#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class MorvaneApp;
class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP as a request to quit. The handler only writes the signal's number
// into a pipe; the pipe's reading end wakes the event loop, which calls the given quit on the
// GUI thread, where every Qt call is allowed. One instance per process; while it lives the
// three signals no longer end the process at once, and its destructor puts their former
// handling back.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    // quit gets the name of the signal that came ("SIGTERM") and whether one came before: the
    // second is the user's word that the first quit takes too long.
    explicit QuitSignals(std::function<void(const char* name, bool again)> quit, QObject* parent = nullptr);
    // The same for the given signals instead of the three.
    QuitSignals(std::function<void(const char* name, bool again)> quit, const std::vector<int>& numbers,
                QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // False when the pipe or a handler could not be set up; the signals then keep their default.
    bool installed() const { return installed_; }

private:
    void onReadable();

    std::function<void(const char*, bool)> quit_;
    QSocketNotifier* notifier_ = nullptr;
    bool installed_ = false;
    bool quitting_ = false;
};

// The client's quit signals: the first closes the application as the window's Quit does, without
// the question a live connection would raise, since nobody is there to answer it; a second one
// ends the event loop at once, without waiting for the session's release.
std::unique_ptr<QuitSignals> closeOnQuitSignals(MorvaneApp& app);
