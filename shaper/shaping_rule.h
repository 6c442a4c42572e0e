#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <map>
#include <string>

#include "platform/nfapi/nfapi_types.h"

// Bytes per second in a kbps (1000 bits per second), as the kit is given limits.
inline constexpr std::uint64_t BytesPerKbps = 125;
// What a blocked class's running flows may still move, in bytes per second each way. The kit
// refuses a blocked class's new connections but cannot end those it carries already, and a
// limit of 0 would lift every limit: the least it can hold them to stops them in practice.
inline constexpr std::uint64_t BlockedBytesPerSecond = 1;

// What the user set for one application's traffic. The numbers are what QML sees.
enum class ShapingPolicy : std::int32_t { SecondaryPrio = 0, PrimaryPrio = 1, CustomLimit = 2, Block = 3 };

// "SecondaryPrio", "PrimaryPrio", "CustomLimit", "Block"; empty for any other value.
QString shaping_policy_to_text(ShapingPolicy policy);
// An exact match of a text form sets policy and gives true; else policy stays and the result is false.
bool parse_shaping_policy(const QString& text, ShapingPolicy& policy);

// A class's rule; limits in kbps, 0: none of its own in that direction.
struct ShapingRule {
    ShapingPolicy policy = ShapingPolicy::SecondaryPrio;
    std::uint64_t dl_limit = 0;  // download
    std::uint64_t ul_limit = 0;  // upload

    bool operator==(const ShapingRule&) const = default;
    bool is_default() const { return *this == ShapingRule{}; }
    // <policy=CustomLimit, dl=2000, ul=500>, for log lines.
    std::string to_string() const;
    // The limits the class's rule flow control carries: its own only under CustomLimit while limited;
    // under Block the least there is, limited or not, as its new connections are refused either way.
    nfapi::NF_FLOWCTL_DATA to_flow_data(bool limited) const;
};
Q_DECLARE_METATYPE(ShapingRule)

// A rule and the label its caller gave it (a row's display name, or empty).
struct ShapingRuleEntry {
    ShapingRule rule;
    QString label;
};

// Rules by class id; never holds the default rule.
using ShapingRules = std::map<QString, ShapingRuleEntry>;

// The stored rules text: a compact JSON array, keys in alphabetical order.
QByteArray rules_to_json(const ShapingRules& rules);
// Reads a stored rules text, each limit clamped at the global limit of its direction;
// the first entry of an id wins. `not_array` tells of a document that is neither an
// array nor empty (null); text that is not JSON reads as empty.
ShapingRules rules_from_json(const QByteArray& text, std::uint64_t dl_global, std::uint64_t ul_global,
                             bool& not_array);

// The stored form of a global limit, × 128; 64-bit, so that limits above 4,194,303 kbps survive a restart.
std::int64_t stored_limit(std::uint64_t kbps);
// Back to kbps; a negative stored number reads as 0.
std::uint64_t limit_from_stored(std::int64_t stored);
