#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Version resources of executables. Linux files carry none, so the stand-in
// state keeps them per path (section "file_versions"): the file version as
// four 16-bit numbers, the translations as language and code-page pairs, and
// string tables per "llllcccc" block.

// "major.minor.build.revision"; empty for a file without a version resource.
std::string getFileVersion(const wchar_t* filePath);
// The product name of the resource's first translation; empty when it has none.
QString getFileProductName(const std::wstring& filePath);

// Test and set-up control of the stand-in resources.
namespace file_version_standin {

struct Translation {
    std::uint16_t language = 0x0409;
    std::uint16_t codePage = 0x04b0;
};

// Gives the file a version resource; the product name goes in the first translation's table.
void setResource(const QString& filePath, const std::array<std::uint16_t, 4>& fileVersion,
                 const std::vector<Translation>& translations, const QString& productName);
// Sets one string of the table of a translation.
void setString(const QString& filePath, const Translation& translation, const QString& name,
               const QString& value);
void removeResource(const QString& filePath);

}  // namespace file_version_standin
