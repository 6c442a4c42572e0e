#pragma once

#include <QString>
#include <cstdint>

// An open registry key, or a root. Null when it names no key at all.
struct RegistryHandle {
    QString path;  // "HKEY_LOCAL_MACHINE\SOFTWARE\...", in the case it was created with
    bool writable = false;
    bool wow64Node = false;  // opened in the 32-bit view

    bool isNull() const { return path.isEmpty(); }
};

// Status codes of the registry calls (the system's error numbers).
namespace registry_status {
constexpr long success = 0;
constexpr long fileNotFound = 2;
constexpr long accessDenied = 5;
constexpr long invalidHandle = 6;
constexpr long moreData = 234;
constexpr long noMoreItems = 259;
constexpr long keyDeleted = 1018;
}  // namespace registry_status

// Value types as the registry stores them.
namespace registry_type {
constexpr std::uint32_t none = 0;
constexpr std::uint32_t string = 1;
constexpr std::uint32_t expandString = 2;
constexpr std::uint32_t binary = 3;
constexpr std::uint32_t dword = 4;
constexpr std::uint32_t multiString = 7;
constexpr std::uint32_t qword = 11;
}  // namespace registry_type

// Access rights and view flags of open and create.
namespace registry_access {
constexpr std::uint32_t read = 0x20019;
constexpr std::uint32_t allAccess = 0xF003F;
constexpr std::uint32_t view64 = 0x0100;
constexpr std::uint32_t view32 = 0x0200;
}  // namespace registry_access

// The registry calls the program makes, with the system's status codes.
class RegistryApi {
public:
    virtual ~RegistryApi() = default;
    // Opens an existing subkey of parent with the access and view flags.
    virtual long openKey(const RegistryHandle& parent, const QString& subKey, std::uint32_t access,
                         RegistryHandle& result) = 0;
    // Opens the subkey, creating it and any missing parent first.
    virtual long createKey(const RegistryHandle& parent, const QString& subKey, std::uint32_t access,
                           RegistryHandle& result) = 0;
    // Releases an open key.
    virtual void closeKey(const RegistryHandle& key) = 0;
    // Reads a value's type and data; size holds the buffer's bytes and returns the data's bytes.
    // Without a buffer only type and size are read; a short buffer gives moreData.
    virtual long queryValue(const RegistryHandle& key, const QString& name, std::uint32_t* type, void* data,
                            std::uint32_t* size) = 0;
    // Writes a value with its type.
    virtual long setValue(const RegistryHandle& key, const QString& name, std::uint32_t type,
                          const void* data, std::uint32_t size) = 0;
    // Removes a value.
    virtual long deleteValue(const RegistryHandle& key, const QString& name) = 0;
    // The name of the subkey at index; capacity counts characters with the terminating null.
    virtual long enumKey(const RegistryHandle& key, std::uint32_t index, std::uint32_t capacity,
                         QString& name) = 0;
    // The name of the value at index, in the order the values were written.
    virtual long enumValue(const RegistryHandle& key, std::uint32_t index, std::uint32_t capacity,
                           QString& name) = 0;
    // The number of subkeys and the length of the longest subkey name (without null).
    virtual long queryInfoKey(const RegistryHandle& key, std::uint32_t* subKeys,
                              std::uint32_t* maxSubKeyLength) = 0;
};

// The process's registry.
RegistryApi& registryApi();
