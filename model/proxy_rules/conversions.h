#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

struct ProxyRule;

namespace proxy_rules {

struct ParseContext;

// Decimal conversions of rule values; each throws std::invalid_argument with its fixed text.
std::uint16_t to_port(const QString& text);
std::uint8_t to_uint8(const QString& text);
std::uint32_t to_uint32(const QString& text);

// The values of a variable token (dollar sign included), as a copy so that a definition may use
// its own variable. Throws std::runtime_error "Variable `<name>` is undefined", or when the parse
// would expand more text than its budget allows.
QStringList expand_variable(ParseContext& context, const QString& name);

// The UTF-8 bytes of a value, for the byte-string fields of a rule and for error texts.
std::string to_utf8(const QString& text);

// Appends a warning to the rule, making its list when it has none.
void add_warning(ProxyRule& rule, std::string text);

}  // namespace proxy_rules
