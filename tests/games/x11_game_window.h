#pragma once

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>

namespace games_testing {

// Runs xdotool with the arguments; true when it succeeded.
inline bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// A window of the helper program (tests/games/x11_window_helper.cpp) at the screen's top left, in
// a process whose executable is named like the game's, "TL.exe". id() is empty when it could not
// be started. `option` is the helper's: "fullscreen" asks the window manager for fullscreen as it
// maps, "border" gives the window a 1-pixel X border.
class GameWindow {
public:
    GameWindow(const QString& helper, int width, int height, const QString& option = {}) {
        const QString copy = dir_.filePath(QStringLiteral("TL.exe"));
        if (!QFile::copy(helper, copy)) {
            return;
        }
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QStringList arguments{QString::number(width), QString::number(height)};
        if (!option.isEmpty())
            arguments << option;
        process_.start(copy, arguments);
        if (process_.waitForStarted() && QTest::qWaitFor([&] { return process_.canReadLine(); }, 5000)) {
            id_ = QString::fromLatin1(process_.readLine()).trimmed();
        }
    }
    ~GameWindow() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The X window's id, as xdotool takes it.
    QString id() const { return id_; }
    // The helper's process.
    std::uint32_t pid() const { return static_cast<std::uint32_t>(process_.processId()); }
    // Gives the window the input focus and waits until it has it.
    bool focus() const { return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id_}); }
    // Asks the window manager to make the window fullscreen, or to give fullscreen up.
    void setFullscreen(bool on) {
        process_.write(on ? "fullscreen on\n" : "fullscreen off\n");
        process_.waitForBytesWritten();
    }
    // The keysyms of the keys the window has received so far, in order ("0x61" for "a").
    QStringList keys() {
        while (process_.canReadLine()) {
            const QString line = QString::fromLatin1(process_.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("key ")))
                keys_ << line.mid(4);
        }
        return keys_;
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString id_;
    QStringList keys_;
};

}  // namespace games_testing
