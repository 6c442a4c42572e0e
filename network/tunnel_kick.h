#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class HotKey;
namespace socket_tables {
class SocketTables;
}

// One system-wide key combination whose every press resets the IPv4 TCP connections of the process
// that owns the foreground window, so that the application in front connects again. GUI thread.
class TunnelKick : public QObject {
    Q_OBJECT
public:
    // Keys accepted: 0 to 9 and A to Z. Without a modifier the combination is Ctrl+Alt.
    explicit TunnelKick(QObject* parent = nullptr);
    ~TunnelKick() override;

    // Stores the Qt key code and modifier bits; while enabled, registers them anew (a new id).
    void setKeySequence(int keyCode, int modifiers);
    // Registers or removes the combination; a call with the current value does nothing.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // The registered combination in portable text ("Ctrl+Shift+Q"); empty while none is.
    QString description() const { return description_; }
    // Where the connections are read and reset (the machine's tables unless set).
    void setSocketTables(std::shared_ptr<socket_tables::SocketTables> tables);

    // The registration's modifier flags and virtual key for a Qt key code and modifiers; false for
    // a key outside 0 to 9 and A to Z. description gets the combination's portable text.
    static bool translate(int keyCode, int modifiers, std::uint32_t& flags, std::uint32_t& virtualKey,
                          QString& description);

signals:
    // After every successful registration, with the values as last given to setKeySequence.
    void key_sequence_changed(int keyCodes, int modifiers, QString description);

private:
    void enable();
    void disable();
    bool onPress(int id);
    void kick();

    bool enabled_ = false;
    int keyCode_ = 0;
    int modifiers_ = 0;
    QString description_;
    std::unique_ptr<HotKey> hotKey_;
    int hotKeyId_ = 0;
    // The press listener's token; 0 while none is installed.
    int listener_ = 0;
    std::shared_ptr<socket_tables::SocketTables> tables_;
};
