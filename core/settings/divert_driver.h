#pragma once

#include <QString>
#include <optional>

// The packet-redirection kit. The numbers and the text forms are what the
// settings database and the remote configuration hold.
enum class DivertDriver : int {
    WinpkFilter = 0,
    NetFilterSdk = 1,
};

// "winpkf" or "nfsdk"; an empty text for any other value.
QString divertDriverToText(DivertDriver driver);
// Exactly "winpkf" or "nfsdk" (letter case included); anything else names no kit.
std::optional<DivertDriver> divertDriverFromText(const QString& text);
