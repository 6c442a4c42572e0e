#include "shaper/shaping_rule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The stored form of the global limits counts 1024-bit kilobits in bytes: × 1024 ÷ 8.
constexpr std::uint64_t StoredPerKbps = 128;

const std::array<QString, 4>& policy_texts() {
    static const std::array<QString, 4> texts{QStringLiteral("SecondaryPrio"), QStringLiteral("PrimaryPrio"),
                                              QStringLiteral("CustomLimit"), QStringLiteral("Block")};
    return texts;
}

// A whole number as a 64-bit integer; anything else gives 0.
std::int64_t whole_number(const QJsonValue& value) {
    if (!value.isDouble()) {
        return 0;
    }
    const double number = value.toDouble();
    constexpr double bound = 9.2e18;
    return std::trunc(number) == number && std::abs(number) < bound ? static_cast<std::int64_t>(number) : 0;
}

std::uint64_t clamped(std::int64_t limit, std::uint64_t global) {
    // Compared unsigned: a negative number is above any global limit.
    return std::min(static_cast<std::uint64_t>(limit), global);
}

}  // namespace

QString shaping_policy_to_text(ShapingPolicy policy) {
    const auto index = static_cast<std::size_t>(policy);
    return index < policy_texts().size() ? policy_texts()[index] : QString();
}

bool parse_shaping_policy(const QString& text, ShapingPolicy& policy) {
    for (std::size_t i = 0; i < policy_texts().size(); ++i) {
        if (policy_texts()[i] == text) {
            policy = static_cast<ShapingPolicy>(i);
            return true;
        }
    }
    return false;
}

std::string ShapingRule::to_string() const {
    return "<policy=" + shaping_policy_to_text(policy).toStdString() + ", dl=" + std::to_string(dl_limit) +
           ", ul=" + std::to_string(ul_limit) + ">";
}

nfapi::NF_FLOWCTL_DATA ShapingRule::to_flow_data(bool limited) const {
    if (policy == ShapingPolicy::Block) {
        return {BlockedBytesPerSecond, BlockedBytesPerSecond};
    }
    if (!limited || policy != ShapingPolicy::CustomLimit) {
        return {0, 0};
    }
    return {dl_limit * BytesPerKbps, ul_limit * BytesPerKbps};
}

QByteArray rules_to_json(const ShapingRules& rules) {
    QJsonArray array;
    for (const auto& [id, entry] : rules) {
        // QJsonObject keeps its keys sorted, which is the order the stored form has.
        array.append(QJsonObject{{QStringLiteral("dl_limit"), static_cast<qint64>(entry.rule.dl_limit)},
                                 {QStringLiteral("id"), id},
                                 {QStringLiteral("label"), entry.label},
                                 {QStringLiteral("policy"), shaping_policy_to_text(entry.rule.policy)},
                                 {QStringLiteral("ul_limit"), static_cast<qint64>(entry.rule.ul_limit)}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

ShapingRules rules_from_json(const QByteArray& text, std::uint64_t dl_global, std::uint64_t ul_global,
                             bool& not_array) {
    ShapingRules rules;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    not_array = !document.isNull() && !document.isArray();
    for (const QJsonValue element : document.array()) {
        const QJsonObject object = element.toObject();
        const QString id = object.value(QStringLiteral("id")).toString();
        if (id.isEmpty()) {
            continue;
        }
        ShapingRule rule;
        parse_shaping_policy(object.value(QStringLiteral("policy")).toString(), rule.policy);
        rule.dl_limit = clamped(whole_number(object.value(QStringLiteral("dl_limit"))), dl_global);
        rule.ul_limit = clamped(whole_number(object.value(QStringLiteral("ul_limit"))), ul_global);
        if (!rule.is_default()) {
            rules.try_emplace(id, ShapingRuleEntry{rule, object.value(QStringLiteral("label")).toString()});
        }
    }
    return rules;
}

std::int64_t stored_limit(std::uint64_t kbps) {
    constexpr auto most =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / StoredPerKbps;
    return static_cast<std::int64_t>(std::min(kbps, most) * StoredPerKbps);
}

std::uint64_t limit_from_stored(std::int64_t stored) {
    return stored < 0 ? 0 : static_cast<std::uint64_t>(stored) / StoredPerKbps;
}
