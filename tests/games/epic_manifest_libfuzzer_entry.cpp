#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "games/epic_games_scanner.h"
#include "games/scanner_helper.h"

// One fuzz input: an Epic Games ".item" manifest, read as the scanner reads it, and the record's
// executable path made from its folder and executable as the scan makes it. A manifest may be
// refused; nothing may crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto manifest = EpicGamesScanner::readManifest(content);
    if (manifest) {
        const auto text = [&](const char* key) { return manifest->value(QLatin1String(key)).toString(); };
        const scanner_helper::NormalizedPath executable =
            scanner_helper::NormalizedPath(text("InstallLocation").toStdString())
                .joined(text("LaunchExecutable").toStdString());
        scanner_helper::matchesSuffix(executable, scanner_helper::NormalizedPath("*.exe"));
    }
    return 0;
}
