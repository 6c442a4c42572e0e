#pragma once

#include <QString>
#include <memory>
#include <ostream>
#include <string>

#include "model/proxy_rule_parser.h"

namespace rule_test {

// What a parse threw: the most specific standard type it belongs to and its text.
struct Failure {
    std::string type;  // "invalid_argument", "logic_error", "runtime_error" or "none"
    std::string message;
    bool operator==(const Failure&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Failure& failure) {
    return out << failure.type << ": \"" << failure.message << '"';
}

inline std::shared_ptr<ProxyRules> parse(const QString& text,
                                         std::shared_ptr<const Datacenters> datacenters = {},
                                         std::shared_ptr<const IpGroupMap> ip_groups = {}) {
    if (!datacenters) {
        datacenters = std::make_shared<const Datacenters>();
    }
    if (!ip_groups) {
        ip_groups = std::make_shared<const IpGroupMap>();
    }
    return parse_proxy_rules(text, std::move(datacenters), std::move(ip_groups));
}

inline Failure failure_of(const QString& text, std::shared_ptr<const Datacenters> datacenters = {}) {
    try {
        parse(text, std::move(datacenters));
    } catch (const std::invalid_argument& e) {
        return {"invalid_argument", e.what()};
    } catch (const std::runtime_error& e) {
        return {"runtime_error", e.what()};
    } catch (const std::logic_error& e) {
        return {"logic_error", e.what()};
    }
    return {"none", ""};
}

inline Failure bad(const char* message) {
    return {"invalid_argument", message};
}
inline Failure logic(const char* message) {
    return {"logic_error", message};
}
inline Failure runtime(const char* message) {
    return {"runtime_error", message};
}

// One row of a table of texts that must fail.
struct ErrorCase {
    const char* name;
    const char* text;
    Failure expected;
};

inline void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

// Names the instances of a table after the name field of their rows.
inline constexpr auto case_name = [](const auto& info) { return std::string(info.param.name); };

// The one rule a text is expected to give.
inline const ProxyRule& single_rule(const ProxyRules& rules) {
    if (rules.size() != 1) {
        throw std::runtime_error("expected one rule, got " + std::to_string(rules.size()));
    }
    return *rules.front();
}

}  // namespace rule_test
