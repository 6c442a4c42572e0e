#include <QByteArray>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

#include "core/log.h"
#include "diagnostics/speedtest.h"

// One fuzz input: a speed-test document as its server sends it. The first byte picks the reader:
// even, the configuration; odd, a server list, read against the configuration of the local
// service. A document may be refused; nothing may crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "speedtest_documents_libfuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Speedtest speedtest(true, true, false);
    if (size == 0) {
        return 0;
    }
    const QByteArray document(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] % 2 == 0) {
        speedtest.parseConfig(document);
    } else {
        Speedtest::Config config;
        config.ip = QStringLiteral("127.0.0.1");
        config.isp = QStringLiteral("Loopback Networks");
        config.lat = 50.11;
        config.lon = 8.68;
        config.ignoreIds.insert(QStringLiteral("3"));
        speedtest.parseServers(document, config);
    }
    return 0;
}
