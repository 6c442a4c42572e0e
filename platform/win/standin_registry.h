#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/win/registry_api.h"

// The registry kept in the stand-in state (section "registry"): one entry per
// key with its values in the order they were first written. Paths compare
// without regard to case, as the registry's do; the 32-bit view of
// HKEY_LOCAL_MACHINE\SOFTWARE is its WOW6432Node subkey.
class StandInRegistry : public RegistryApi {
public:
    long openKey(const RegistryHandle& parent, const QString& subKey, std::uint32_t access,
                 RegistryHandle& result) override;
    long createKey(const RegistryHandle& parent, const QString& subKey, std::uint32_t access,
                   RegistryHandle& result) override;
    void closeKey(const RegistryHandle& key) override;
    long queryValue(const RegistryHandle& key, const QString& name, std::uint32_t* type, void* data,
                    std::uint32_t* size) override;
    long setValue(const RegistryHandle& key, const QString& name, std::uint32_t type, const void* data,
                  std::uint32_t size) override;
    long deleteValue(const RegistryHandle& key, const QString& name) override;
    long enumKey(const RegistryHandle& key, std::uint32_t index, std::uint32_t capacity,
                 QString& name) override;
    long enumValue(const RegistryHandle& key, std::uint32_t index, std::uint32_t capacity,
                   QString& name) override;
    long queryInfoKey(const RegistryHandle& key, std::uint32_t* subKeys,
                      std::uint32_t* maxSubKeyLength) override;
};

// Test control of the stand-in registry. Roots are the numbers of registryRoot
// (0 local machine, 1 current user). Failures are injected through the
// stand-in state under "registry.open", "registry.create", "registry.query",
// "registry.set", "registry.delete", "registry.enumKey", "registry.enumValue"
// and "registry.queryInfo".
namespace registry_standin {

struct StoredValue {
    std::uint32_t type;
    QByteArray data;
};

// Creates the key and its missing parents.
void seedKey(int root, const QString& subKey);
// Creates the key when needed and writes the value.
void seedValue(int root, const QString& subKey, const QString& name, std::uint32_t type,
               const QByteArray& data);
// A read-only key cannot be opened for writing or created again (access denied), as for a user without
// rights.
void setReadOnly(int root, const QString& subKey, bool readOnly);
// Removes the key with its subkeys; open handles to it then answer keyDeleted.
void removeKey(int root, const QString& subKey);
std::optional<StoredValue> storedValue(int root, const QString& subKey, const QString& name);

// Data as the registry stores it: little-endian numbers, UTF-16 text with its terminating null.
QByteArray dwordData(std::uint32_t value);
QByteArray qwordData(std::uint64_t value);
QByteArray stringData(const QString& text);

// How many value queries were made (each try of a retry loop counts).
std::uint64_t queryCalls();
// Keys opened or created and not yet closed.
int openHandles();

}  // namespace registry_standin
