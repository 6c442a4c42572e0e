#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/log.h"
#include "model/discovered_app.h"

// The kind of a scanner, carried in the records it makes (`DiscoveredApp::type`).
enum AppType : std::int32_t {
    Generic = 0,
    Steam = 1,
    Epic = 2,
};

// One source of installed games on this machine.
class IScanner {
public:
    // Scanners are owned through this interface by the discovery run.
    virtual ~IScanner() = default;
    // Adds what the source records to the table, keeping the first record of each key.
    virtual void scan() = 0;
    // The scanner's kind, constant for a class.
    virtual AppType kind() const = 0;
};

// A scanner with its table of found applications, keyed by `Key`.
template <class Key>
class BaseScanner : public IScanner {
public:
    // A copy of the record of one entry that matches the key, nothing when none does.
    virtual std::optional<scanner_helper::DiscoveredApp> find(const Key& key) const = 0;

protected:
    // Logs each record at Info behind `foundPrefix`, then `noneLine` when the table is empty.
    void logTable(const std::string& foundPrefix, const std::string& noneLine) const {
        if (!hasLog()) {
            return;
        }
        for (const auto& [key, record] : apps_) {
            logInfo(foundPrefix + record.toString());
        }
        if (apps_.empty()) {
            logInfo(noneLine);
        }
    }
    // Adds the record unless its key is already there; the first record of a key stays.
    void insert(const Key& key, scanner_helper::DiscoveredApp record) {
        apps_.try_emplace(key, std::move(record));
    }

    std::unordered_map<Key, scanner_helper::DiscoveredApp> apps_;  // filled by scan, read by find
};
