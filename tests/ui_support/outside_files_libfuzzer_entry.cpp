// The readers of files and names that come from outside, as one libFuzzer target: the first
// byte picks the reader. An update package is read from a file (the reader streams it), so the
// bytes go to an in-memory file first.
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "platform/win/extract_icon.h"
#include "ui_support/app_updater.h"
#include "ui_support/package_signature.h"
#include "ui_support/updater_config.h"

namespace {

enum Reader : std::uint8_t { package, package_name, icon, reader_count };

int package_file = -1;

void read_package(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(package_file, 0) != 0 ||
        pwrite(package_file, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(package_file);
    static const QByteArray key = updatePublicKeyPem();
    const QString refusal = verifyPackageSignature(path, key);
    // Bytes that are not signed with the build's key never pass.
    if (refusal.isEmpty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    package_file = memfd_create("package", 0);
    return package_file >= 0 ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto* rest = data + 1;
    const auto length = size - 1;
    switch (data[0] % reader_count) {
        case package:
            read_package(rest, length);
            break;
        case package_name: {
            const QString name = updatePackageName(
                QString::fromUtf8(reinterpret_cast<const char*>(rest), static_cast<qsizetype>(length)));
            if (name == QLatin1String(".") || name == QLatin1String("..") ||
                name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                name.contains(QChar(0))) {
                std::abort();
            }
            break;
        }
        case icon: {
            const QByteArray file(reinterpret_cast<const char*>(rest), static_cast<qsizetype>(length));
            const ExtractedIcon found = firstLargeIconOf(file);
            if (found.icoFile.isEmpty() != (found.error != 0)) {
                std::abort();
            }
            break;
        }
        default:
            std::abort();
    }
    return 0;
}
