#include "proxy/mac_address.h"

#include <QStringList>
#include <algorithm>

std::string MacAddress::to_string() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(17);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            text += ':';
        }
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

bool MacAddress::from_string(const QString& text, MacAddress& out) {
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != static_cast<qsizetype>(out.bytes.size())) {
        return false;
    }
    for (std::size_t i = 0; i < out.bytes.size(); ++i) {
        bool ok = false;
        const uint value = parts[static_cast<qsizetype>(i)].toUInt(&ok, 16);
        out.bytes[i] = ok ? static_cast<std::uint8_t>(value & 0xFF) : 0;
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool MacAddress::is_set() const {
    return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte != 0; });
}
