#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/registry_api.h"

// Root numbers: 0 HKEY_LOCAL_MACHINE, 1 HKEY_CURRENT_USER; any other gives the null handle.
RegistryHandle registryRoot(int root);

// One registry value named once by its caller.
struct RegistryValueRef {
    int root;
    const wchar_t* subKey;
    const wchar_t* valueName;
};

struct RegistryKeyInfo {
    std::uint32_t subKeys = 0;
    std::uint32_t maxSubKeyLength = 0;  // characters, terminating null not counted
};

// The owner of one open registry key with typed reads and writes. Failures
// come back as false or an empty optional; only the checked setters throw.
class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Opens an existing key for reading, or for everything when writable; view 0 64-bit, 1 32-bit, else
    // default.
    bool open(int root, const std::wstring& subKey, bool writable, int view);
    // Creates the key (64-bit view, all access) or opens it when it exists.
    bool create(int root, const std::wstring& subKey);
    bool create(const RegistryValueRef& value);

    bool isOpened() const { return opened_; }

    bool queryDword(const wchar_t* name, std::uint32_t& value) const;
    bool queryQword(const wchar_t* name, std::uint64_t& value) const;
    bool queryString(const wchar_t* name, std::wstring& value) const;
    bool hasValue(const wchar_t* name) const;

    bool setDword(const wchar_t* name, std::uint32_t value);
    void setDwordChecked(const wchar_t* name, std::uint32_t value);
    void setQwordChecked(const wchar_t* name, std::uint64_t value);
    bool setString(const wchar_t* name, const std::wstring& value);
    bool deleteValue(const wchar_t* name);

    std::optional<std::wstring> subKeyName(std::uint32_t index, std::uint32_t maxNameLength) const;
    std::vector<std::wstring> valueNames() const;
    std::optional<RegistryKeyInfo> queryInfo() const;

private:
    void close();

    bool opened_ = false;
    RegistryHandle key_;
};
