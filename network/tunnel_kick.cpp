#include "network/tunnel_kick.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <cerrno>
#include <vector>

#include "core/log.h"
#include "platform/win/desktop_windows.h"
#include "platform/win/hot_keys.h"
#include "platform/win/socket_tables.h"

namespace {

struct ModifierRow {
    int qtBit;
    std::uint32_t flag;
};
// Every other bit of the Qt modifiers, Meta included, is ignored.
constexpr ModifierRow modifierRows[] = {
    {0x02000000, hot_key_modifier::shift},
    {0x04000000, hot_key_modifier::control},
    {0x08000000, hot_key_modifier::alt},
};

}  // namespace

TunnelKick::TunnelKick(QObject* parent) : QObject(parent), tables_(socket_tables::systemSocketTables()) {}

TunnelKick::~TunnelKick() {
    disable();
}

void TunnelKick::setSocketTables(std::shared_ptr<socket_tables::SocketTables> tables) {
    tables_ = std::move(tables);
}

bool TunnelKick::translate(int keyCode, int modifiers, std::uint32_t& flags, std::uint32_t& virtualKey,
                           QString& description) {
    const int key = keyCode & 0x01FFFFFF;
    if (!((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))) {
        return false;
    }
    flags = 0;
    int combination = 0;
    for (const auto& row : modifierRows) {
        if (modifiers & row.qtBit) {
            flags += row.flag;
            combination |= row.qtBit;
        }
    }
    if (flags == 0) {
        flags = hot_key_modifier::control + hot_key_modifier::alt;
        combination = 0x04000000 | 0x08000000;
    }
    virtualKey = static_cast<std::uint32_t>(key);
    description = QKeySequence(key | combination).toString(QKeySequence::PortableText);
    return true;
}

void TunnelKick::setKeySequence(int keyCode, int modifiers) {
    keyCode_ = keyCode;
    modifiers_ = modifiers;
    if (enabled_) {
        setEnabled(false);
        setEnabled(true);
    }
}

void TunnelKick::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled ? enable() : disable();
}

void TunnelKick::enable() {
    enabled_ = true;
    std::uint32_t flags = 0;
    std::uint32_t virtualKey = 0;
    QString description;
    if (!translate(keyCode_, modifiers_, flags, virtualKey, description)) {
        return;
    }
    if (!hotKey_) {
        hotKey_ = std::make_unique<HotKey>();
    }
    // A refusal has been logged and shown by the registration itself.
    const int id = hotKey_->bind(flags, virtualKey);
    if (id == 0) {
        return;
    }
    if (listener_ == 0) {
        listener_ = addHotKeyPressListener([this](int pressed) { return onPress(pressed); });
    }
    hotKeyId_ = id;
    description_ = description;
    emit key_sequence_changed(keyCode_, modifiers_, description_);
    if (hasLog()) {
        logInfo("Assigned new sequence for TunnelKick: " + description_.toStdString());
    }
}

void TunnelKick::disable() {
    enabled_ = false;
    hotKey_.reset();
    hotKeyId_ = 0;
    description_.clear();
    if (listener_ != 0) {
        removeHotKeyPressListener(std::exchange(listener_, 0));
    }
}

bool TunnelKick::onPress(int id) {
    if (hotKeyId_ == 0 || id != hotKeyId_) {
        return false;
    }
    try {
        kick();
    } catch (const std::exception& e) {
        logError("Failed to process native event {}: {}", 786, e.what());
        return false;
    }
    return true;
}

void TunnelKick::kick() {
    const std::uint32_t pid = getForegroundProcessId();
    // Without a foreground window there is no application in front: rows no process can be seen
    // holding have owner 0 too, and are not its.
    if (pid == 0 || !tables_) {
        return;
    }
    // The client in front is no game to reconnect: its own connections are its link to the
    // service and the relays, and resetting them would end the session under the user.
    if (pid == static_cast<std::uint32_t>(QCoreApplication::applicationPid())) {
        if (hasLog()) {
            logDebug("[TunnelKick] The client's own window is in front: nothing is reset");
        }
        return;
    }
    std::vector<socket_tables::SocketRow> rows;
    if (const int error = tables_->read(socket_tables::Protocol::Tcp, false, rows); error != 0) {
        if (hasLog()) {
            logError("Failed to get extended TCP-table, GLE={}", error);
        }
        return;
    }
    for (const auto& row : rows) {
        if (row.inode == 0 || tables_->owner_of(row.inode) != pid) {
            continue;
        }
        const int result = tables_->destroy_tcp(row);
        if (result == 0) {
            logInfo("[TunnelKick] Closed TCP-connection from {}:{} to {}:{} of process {}",
                    row.local_address.to_string(), row.local_port, row.remote_address.to_string(),
                    row.remote_port, pid);
        } else if ((result == EPERM || result == EACCES) && hasLog()) {
            logError("Denied to modify TCP-tables of another processes");
        }
    }
}
