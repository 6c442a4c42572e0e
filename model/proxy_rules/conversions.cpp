#include "model/proxy_rules/conversions.h"

#include <stdexcept>

#include "model/proxy_rule.h"
#include "model/proxy_rules/expression.h"

namespace proxy_rules {

namespace {

// A decimal number of at most max; anything else throws the conversion's own text.
uint to_bounded(const QString& text, uint max, const char* error) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok || value > max) {
        throw std::invalid_argument(error);
    }
    return value;
}

}  // namespace

std::uint16_t to_port(const QString& text) {
    return static_cast<std::uint16_t>(to_bounded(text, 65535, "Cannot convert port to 16-bit unsigned"));
}

std::uint8_t to_uint8(const QString& text) {
    return static_cast<std::uint8_t>(to_bounded(text, 255, "Cannot convert to 8-bit unsigned"));
}

std::uint32_t to_uint32(const QString& text) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value > 0xFFFFFFFFull) {
        throw std::invalid_argument("Cannot convert to 32-bit unsigned");
    }
    return static_cast<std::uint32_t>(value);
}

QStringList expand_variable(ParseContext& context, const QString& name) {
    const auto it = context.variables.constFind(name);
    if (it == context.variables.constEnd()) {
        throw std::runtime_error("Variable `" + to_utf8(name) + "` is undefined");
    }
    for (const QString& value : *it) {
        context.expansion_budget -= value.size() + 1;
    }
    if (context.expansion_budget < 0) {
        throw std::runtime_error("Variable `" + to_utf8(name) + "` expands to too much text");
    }
    return *it;
}

std::string to_utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

void add_warning(ProxyRule& rule, std::string text) {
    if (!rule.warnings) {
        rule.warnings.emplace();
    }
    rule.warnings->push_back(std::move(text));
}

}  // namespace proxy_rules
