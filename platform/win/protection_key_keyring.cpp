#include <linux/keyctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/win/protection_key_store.h"

namespace {

const char* const keyType = "user";

// The kernel's permission bits of a key (the system headers leave them to the keyutils library).
constexpr unsigned viewBit = 0x01, readBit = 0x02, writeBit = 0x04, searchBit = 0x08, setattrBit = 0x20;
constexpr unsigned allBits = 0x3f;
constexpr unsigned possessorShift = 24, userShift = 16;

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The key's id in the user keyring; 0 when it holds none, -1 with errno when it cannot be searched.
long findKey(const QByteArray& description) {
    const long id =
        syscall(SYS_keyctl, KEYCTL_SEARCH, KEY_SPEC_USER_KEYRING, keyType, description.constData(), 0);
    if (id < 0 && (errno == ENOKEY || errno == EKEYEXPIRED || errno == EKEYREVOKED)) {
        return 0;
    }
    return id;
}

}  // namespace

QString KernelKeyringPlace::name() const {
    return QStringLiteral("kernel user keyring");
}

KeyLookup KernelKeyringPlace::read() {
    const long id = findKey(description_.toUtf8());
    if (id == 0) {
        return {};
    }
    if (id < 0) {
        return {std::nullopt, systemError()};
    }
    QByteArray key(protectionKeySize + 1, '\0');
    const long size = syscall(SYS_keyctl, KEYCTL_READ, id, key.data(), key.size());
    if (size < 0) {
        return {std::nullopt, systemError()};
    }
    if (size != protectionKeySize) {
        return {std::nullopt, QStringLiteral("The protection key is damaged")};
    }
    key.truncate(protectionKeySize);
    return {std::move(key), {}};
}

bool KernelKeyringPlace::write(const QByteArray& key, QString& error) {
    const long id = syscall(SYS_add_key, keyType, description_.toUtf8().constData(), key.constData(),
                            static_cast<size_t>(key.size()), KEY_SPEC_USER_KEYRING);
    if (id < 0) {
        error = systemError();
        return false;
    }
    // Readable by the user's own processes, as the user keyring itself is, and by no one else.
    const unsigned permissions =
        allBits << possessorShift | (viewBit | readBit | writeBit | searchBit | setattrBit) << userShift;
    if (syscall(SYS_keyctl, KEYCTL_SETPERM, id, permissions) < 0) {
        error = systemError();
        return false;
    }
    return true;
}

bool KernelKeyringPlace::remove(QString& error) {
    const long id = findKey(description_.toUtf8());
    if (id == 0) {
        return true;
    }
    if (id < 0 || syscall(SYS_keyctl, KEYCTL_UNLINK, id, KEY_SPEC_USER_KEYRING) < 0) {
        error = systemError();
        return false;
    }
    return true;
}
