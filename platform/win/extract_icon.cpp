/*
 * Pulls one icon out of the bytes of a Windows executable and wraps it as an .ico file.
 * PeResources first parses the headers and section table to locate the resource tree, and has to
 * do so before anything is looked up. The tree is then searched twice, for an icon group and for
 * the image whose id the chosen group entry names. Reads of the executable go through Bytes, so a
 * cut file ends in an empty optional instead of an access past the buffer.
 */
#include "platform/win/extract_icon.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr qint64 MaxFileSize = 256LL * 1024 * 1024;
constexpr std::uint32_t ErrorFileNotFound = 2;
constexpr std::uint32_t ErrorBadExeFormat = 193;
constexpr std::uint32_t ErrorResourceTypeNotFound = 1813;
constexpr std::uint32_t ResourceIcon = 3;
constexpr std::uint32_t ResourceGroupIcon = 14;
// Bounds the scan of one directory, whose entry counts come from the file itself.
constexpr std::uint32_t MaxDirectoryEntries = 4096;
constexpr int LargeIconSize = 32;

// Little-endian reads that fail instead of reading past the end.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : data_(data) {}
    std::size_t size() const { return static_cast<std::size_t>(data_.size()); }
    template <class T>
    std::optional<T> read(std::size_t offset) const {
        // The offset is compared first because the unsigned subtraction would wrap for an offset
        // past the end. With size 10 and offset 8, a 4-byte read fails, as only 2 bytes are left.
        if (offset > size() || size() - offset < sizeof(T))
            return std::nullopt;
        T value{};
        std::memcpy(&value, data_.constData() + offset, sizeof(T));
        return value;
    }
    std::optional<QByteArray> slice(std::size_t offset, std::size_t length) const {
        if (offset > size() || size() - offset < length)
            return std::nullopt;
        return data_.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
    }

private:
    // Held by reference, so the array has to stay alive and in place as long as this reader.
    const QByteArray& data_;
};

struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t virtualSize;
    std::uint32_t rawOffset;
    std::uint32_t rawSize;
};

class PeResources {
public:
    explicit PeResources(const QByteArray& data) : bytes_(data) {}

    bool parse() {
        const auto peOffset = bytes_.read<std::uint32_t>(0x3C);
        // The file starts with "MZ", and the offset stored at 0x3C leads to "PE" and two zero
        // bytes. An empty optional compares unequal, so data too short for either mark fails here
        // too.
        if (bytes_.read<std::uint16_t>(0) != 0x5A4D || !peOffset ||
            bytes_.read<std::uint32_t>(*peOffset) != 0x4550) {
            return false;
        }
        const std::size_t coff = std::size_t{*peOffset} + 4;
        const auto sections = bytes_.read<std::uint16_t>(coff + 2);
        const auto optionalSize = bytes_.read<std::uint16_t>(coff + 16);
        const std::size_t optional = coff + 20;
        const auto magic = bytes_.read<std::uint16_t>(optional);
        if (!sections || !optionalSize || !magic || (*magic != 0x10b && *magic != 0x20b)) {
            return false;
        }
        // The directory table follows fixed fields that take 16 bytes more in the 64-bit form, and
        // its entry count sits in the 4 bytes before it. Resources are the third entry, hence the
        // minimum of 3 and the offset 2 * 8.
        const std::size_t directories = optional + (*magic == 0x20b ? 112 : 96);
        const auto directoryCount = bytes_.read<std::uint32_t>(directories - 4);
        if (!directoryCount || *directoryCount < 3) {
            return false;
        }
        const auto resourceRva = bytes_.read<std::uint32_t>(directories + 2 * 8);
        // The section table is found by the header's stated size, not by counting directories;
        // each of its entries takes 40 bytes.
        const std::size_t table = optional + *optionalSize;
        for (std::uint16_t i = 0; i < *sections; ++i) {
            const std::size_t entry = table + std::size_t{i} * 40;
            const auto virtualSize = bytes_.read<std::uint32_t>(entry + 8);
            const auto virtualAddress = bytes_.read<std::uint32_t>(entry + 12);
            const auto rawSize = bytes_.read<std::uint32_t>(entry + 16);
            const auto rawOffset = bytes_.read<std::uint32_t>(entry + 20);
            if (!virtualSize || !virtualAddress || !rawSize || !rawOffset) {
                return false;
            }
            sections_.push_back({*virtualAddress, *virtualSize, *rawOffset, *rawSize});
        }
        if (!resourceRva || *resourceRva == 0) {
            return true;  // a PE file without resources
        }
        // Needs the sections read above. An address that lies in none of them leaves the root
        // empty, and find then returns nothing, as for a file without resources.
        resourceRoot_ = toOffset(*resourceRva);
        return true;
    }

    // The data of the first language of the first (or the given) entry of a resource type.
    std::optional<QByteArray> find(std::uint32_t type, std::optional<std::uint32_t> id) const {
        if (!resourceRoot_)
            return std::nullopt;
        // The tree has three levels: type, name or id, language. The type must match, while
        // without an id the first name is taken.
        const auto byType = entry(*resourceRoot_, type, true);
        if (!byType)
            return std::nullopt;
        const auto byName = entry(*byType, id.value_or(0), id.has_value());
        if (!byName)
            return std::nullopt;
        const auto byLanguage = entry(*byName, 0, false);
        if (!byLanguage)
            return std::nullopt;
        // The leaf holds a virtual address, unlike directory entries, whose targets count from the
        // resource root, so it has to go through toOffset.
        const auto dataRva = bytes_.read<std::uint32_t>(*byLanguage);
        const auto dataSize = bytes_.read<std::uint32_t>(*byLanguage + 4);
        if (!dataRva || !dataSize)
            return std::nullopt;
        const auto offset = toOffset(*dataRva);
        if (!offset)
            return std::nullopt;
        return bytes_.slice(*offset, *dataSize);
    }

private:
    // Maps an address of the loaded image to a file offset: with a section at 0x3000, raw offset
    // 0x1800 and raw size 0x200, address 0x3010 becomes 0x1810.
    std::optional<std::size_t> toOffset(std::uint32_t rva) const {
        for (const Section& section : sections_) {
            const std::uint32_t span = std::max(section.virtualSize, section.rawSize);
            if (rva >= section.virtualAddress && rva - section.virtualAddress < span) {
                const std::size_t delta = rva - section.virtualAddress;
                // This part of the section exists only in memory and has no bytes in the file.
                if (delta >= section.rawSize)
                    return std::nullopt;
                return std::size_t{section.rawOffset} + delta;
            }
        }
        return std::nullopt;
    }

    // The file offset of what a directory entry points at: with matchId, the entry with that numeric id;
    // else the first entry. Directories are entered through offsets inside the resource section only.
    std::optional<std::size_t> entry(std::size_t directory, std::uint32_t id, bool matchId) const {
        const auto named = bytes_.read<std::uint16_t>(directory + 12);
        const auto ids = bytes_.read<std::uint16_t>(directory + 14);
        if (!named || !ids)
            return std::nullopt;
        const std::uint32_t count =
            std::min<std::uint32_t>(std::uint32_t{*named} + *ids, MaxDirectoryEntries);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = directory + 16 + std::size_t{i} * 8;
            const auto name = bytes_.read<std::uint32_t>(at);
            const auto target = bytes_.read<std::uint32_t>(at + 4);
            if (!name || !target)
                return std::nullopt;
            // A set top bit marks an entry named by text, which cannot match a numeric id.
            if (matchId && ((*name & 0x80000000u) != 0 || *name != id))
                continue;
            // The top bit of the target tells a subdirectory from a leaf and is not part of the
            // offset.
            return *resourceRoot_ + (*target & 0x7FFFFFFFu);
        }
        return std::nullopt;
    }

    Bytes bytes_;
    std::vector<Section> sections_;
    std::optional<std::size_t> resourceRoot_;
};

// A one-image .ico file around an icon image resource.
QByteArray icoFile(const QByteArray& groupEntry, const QByteArray& image) {
    QByteArray ico;
    auto put16 = [&](std::uint16_t v) { ico.append(reinterpret_cast<const char*>(&v), 2); };
    auto put32 = [&](std::uint32_t v) { ico.append(reinterpret_cast<const char*>(&v), 4); };
    put16(0);
    put16(1);
    put16(1);
    ico.append(groupEntry.left(8));  // width, height, colours, reserved, planes, bit count
    put32(static_cast<std::uint32_t>(image.size()));
    // The image starts after the 6-byte header and the single 16-byte entry, at offset 22.
    put32(6 + 16);
    ico.append(image);
    return ico;
}

}  // namespace

ExtractedIcon extractFirstLargeIcon(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, ErrorFileNotFound};
    }
    // read(max) reserves the whole maximum up front; ask only for what the file holds.
    return firstLargeIconOf(file.read(std::min(file.size(), MaxFileSize)));
}

ExtractedIcon firstLargeIconOf(const QByteArray& data) {
    PeResources pe(data);
    if (!pe.parse()) {
        return {{}, ErrorBadExeFormat};
    }
    const auto group = pe.find(ResourceGroupIcon, std::nullopt);
    if (!group) {
        return {{}, ErrorResourceTypeNotFound};
    }
    const Bytes groupBytes(*group);
    const auto count = groupBytes.read<std::uint16_t>(4);
    std::optional<QByteArray> chosen;
    // Entries of 14 bytes follow a 6-byte header. The first is kept as the fallback: with widths
    // 16, 48 and 32 the choice is 16, stays 16, then becomes 32 and the loop ends. A cut entry
    // stops the search with what was found so far.
    for (std::uint16_t i = 0; count && i < *count; ++i) {
        const auto entry = groupBytes.slice(6 + std::size_t{i} * 14, 14);
        if (!entry)
            break;
        const int width = static_cast<std::uint8_t>(entry->at(0));
        if (!chosen || width == LargeIconSize) {
            chosen = entry;
            if (width == LargeIconSize)
                break;
        }
    }
    if (!chosen) {
        return {{}, ErrorResourceTypeNotFound};
    }
    std::uint16_t id = 0;
    // The last two bytes of a group entry are the id of its image resource.
    std::memcpy(&id, chosen->constData() + 12, 2);
    const auto image = pe.find(ResourceIcon, id);
    if (!image || image->isEmpty()) {
        return {{}, ErrorResourceTypeNotFound};
    }
    return {icoFile(*chosen, *image), 0};
}
