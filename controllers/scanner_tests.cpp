#include "controllers/scanner_controller.h"
#include "diagnostics/dns_test.h"
#include "diagnostics/mtr.h"
#include "diagnostics/ping_test.h"
#include "diagnostics/speedtest.h"

namespace {

// Each timed test of a scan measures this long; the speed test runs its own stages.
constexpr int ScanTestMs = 5000;

}  // namespace

DiagnosticTest* ScannerController::makeTest(Test test, QObject* parent, const DiagnosticsConfig& config) {
    switch (test) {
        case Test::Dns:
            return new DnsTest(config.scanQueryName, ScanTestMs, parent, config);
        case Test::Ping:
            return new PingTest(config.scanTargetHost, ScanTestMs, parent, config);
        case Test::Speedtest:
            return new Speedtest(true, true, true, parent);
        case Test::Mtr:
            return new Mtr(config.scanTargetHost, ScanTestMs, parent, config);
        case Test::NoTest:
            break;
    }
    return nullptr;
}
