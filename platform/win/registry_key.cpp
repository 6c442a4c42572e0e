#include "platform/win/registry_key.h"

#include <fmt/format.h>
#include <QString>
#include <algorithm>
#include <stdexcept>

namespace {

QString toQString(const wchar_t* text) {
    return text ? QString::fromWCharArray(text) : QString();
}

// Each character cut to its low 8 bits, as the error texts show value names.
std::string narrow(const wchar_t* text) {
    std::string result;
    for (; text && *text; ++text) {
        result.push_back(static_cast<char>(*text & 0xFF));
    }
    return result;
}

QByteArray utf16WithNull(const std::wstring& text) {
    const QString value = QString::fromStdWString(text);
    return QByteArray(reinterpret_cast<const char*>(value.utf16()), (value.size() + 1) * 2);
}

constexpr std::uint32_t valueNameCapacity = 16383;

// Reads at most the number's width of the value's data, whatever its type.
template <class Number>
bool queryNumber(const RegistryHandle& key, const wchar_t* name, Number& value) {
    auto size = static_cast<std::uint32_t>(sizeof value);
    return registryApi().queryValue(key, toQString(name), nullptr, &value, &size) == registry_status::success;
}

}  // namespace

RegistryHandle registryRoot(int root) {
    switch (root) {
        case 0:
            return RegistryHandle{QStringLiteral("HKEY_LOCAL_MACHINE"), true, false};
        case 1:
            return RegistryHandle{QStringLiteral("HKEY_CURRENT_USER"), true, false};
        default:
            return RegistryHandle{};
    }
}

RegistryKey::~RegistryKey() {
    close();
}

void RegistryKey::close() {
    if (opened_) {
        registryApi().closeKey(key_);
        opened_ = false;
        key_ = RegistryHandle{};
    }
}

bool RegistryKey::open(int root, const std::wstring& subKey, bool writable, int view) {
    close();
    std::uint32_t access = writable ? registry_access::allAccess : registry_access::read;
    if (view == 0) {
        access |= registry_access::view64;
    } else if (view == 1) {
        access |= registry_access::view32;
    }
    opened_ = registryApi().openKey(registryRoot(root), QString::fromStdWString(subKey), access, key_) ==
              registry_status::success;
    return opened_;
}

bool RegistryKey::create(int root, const std::wstring& subKey) {
    close();
    opened_ = registryApi().createKey(registryRoot(root), QString::fromStdWString(subKey),
                                      registry_access::allAccess | registry_access::view64,
                                      key_) == registry_status::success;
    return opened_;
}

bool RegistryKey::create(const RegistryValueRef& value) {
    return create(value.root, value.subKey ? std::wstring(value.subKey) : std::wstring());
}

bool RegistryKey::queryDword(const wchar_t* name, std::uint32_t& value) const {
    return opened_ && queryNumber(key_, name, value);
}

bool RegistryKey::queryQword(const wchar_t* name, std::uint64_t& value) const {
    return opened_ && queryNumber(key_, name, value);
}

bool RegistryKey::queryString(const wchar_t* name, std::wstring& value) const {
    value.clear();
    if (!opened_) {
        return false;
    }
    std::vector<char16_t> buffer(1024, 0);
    for (;;) {
        auto size = static_cast<std::uint32_t>(buffer.size() * sizeof(char16_t));
        const long status = registryApi().queryValue(key_, toQString(name), nullptr, buffer.data(), &size);
        if (status == registry_status::success) {
            // An odd last byte is a character of its own: the buffer around it is zero-filled.
            const std::size_t units = std::min<std::size_t>((size + 1) / sizeof(char16_t), buffer.size());
            std::size_t length = 0;
            while (length < units && buffer[length] != 0) {
                ++length;
            }
            value = QString::fromUtf16(buffer.data(), static_cast<qsizetype>(length)).toStdWString();
            return true;
        }
        if (status != registry_status::moreData) {
            return false;
        }
        buffer.assign((size + 1) / sizeof(char16_t), 0);
    }
}

bool RegistryKey::hasValue(const wchar_t* name) const {
    return opened_ && registryApi().queryValue(key_, toQString(name), nullptr, nullptr, nullptr) ==
                          registry_status::success;
}

bool RegistryKey::setDword(const wchar_t* name, std::uint32_t value) {
    return opened_ && registryApi().setValue(key_, toQString(name), registry_type::dword, &value,
                                             sizeof value) == registry_status::success;
}

void RegistryKey::setDwordChecked(const wchar_t* name, std::uint32_t value) {
    if (!opened_) {
        throw std::logic_error("Registry key is not opened");
    }
    const long status =
        registryApi().setValue(key_, toQString(name), registry_type::dword, &value, sizeof value);
    if (status != registry_status::success) {
        throw std::runtime_error(fmt::format("Cannot set DWORD '{}' (error {})", narrow(name), status));
    }
}

void RegistryKey::setQwordChecked(const wchar_t* name, std::uint64_t value) {
    if (!opened_) {
        throw std::logic_error("Registry key is not opened");
    }
    const long status =
        registryApi().setValue(key_, toQString(name), registry_type::qword, &value, sizeof value);
    if (status != registry_status::success) {
        throw std::runtime_error(fmt::format("Cannot set QWORD '{}' (error {})", narrow(name), status));
    }
}

bool RegistryKey::setString(const wchar_t* name, const std::wstring& value) {
    if (!opened_) {
        return false;
    }
    const QByteArray data = utf16WithNull(value);
    return registryApi().setValue(key_, toQString(name), registry_type::string, data.constData(),
                                  static_cast<std::uint32_t>(data.size())) == registry_status::success;
}

bool RegistryKey::deleteValue(const wchar_t* name) {
    return opened_ && registryApi().deleteValue(key_, toQString(name)) == registry_status::success;
}

std::optional<std::wstring> RegistryKey::subKeyName(std::uint32_t index, std::uint32_t maxNameLength) const {
    if (!opened_) {
        return std::nullopt;
    }
    QString name;
    if (registryApi().enumKey(key_, index, maxNameLength + 1, name) != registry_status::success) {
        return std::nullopt;
    }
    return name.toStdWString();
}

std::vector<std::wstring> RegistryKey::valueNames() const {
    std::vector<std::wstring> names;
    if (!opened_) {
        return names;
    }
    for (std::uint32_t index = 0;; ++index) {
        QString name;
        const long status = registryApi().enumValue(key_, index, valueNameCapacity, name);
        if (status == registry_status::success) {
            names.push_back(name.toStdWString());
        } else if (status == registry_status::noMoreItems || status == registry_status::keyDeleted ||
                   status == registry_status::invalidHandle) {
            // A key that went away answers the same for every index: stop instead of counting on forever.
            break;
        }
    }
    return names;
}

std::optional<RegistryKeyInfo> RegistryKey::queryInfo() const {
    if (!opened_) {
        return std::nullopt;
    }
    RegistryKeyInfo info;
    if (registryApi().queryInfoKey(key_, &info.subKeys, &info.maxSubKeyLength) != registry_status::success) {
        return std::nullopt;
    }
    return info;
}
