/*
 * Drives a FirewallDetector over two in-memory adapters and checks what it sends, logs and
 * signals. After start the detector connects to the test host, looks up which adapter owns the
 * local address, hands the stack a forged SYN through that adapter, and gives its verdict once the
 * reply timeout has passed. That work runs on the Qt event loop, so the tests pump events after
 * start, either until a condition holds or for a fixed span that outlasts the timeout. The fixture
 * holds the driver, adapters, filter and log that the steps share. A second, table-driven suite
 * checks the choice of a MAC address no adapter has.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <thread>

#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/memory_adapter.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/firewall_detector.h"
#include "proxy/wire_bytes.h"
#include "tests/proxy/log_capture.h"

using ndisapi::Driver;
using ndisapi::MemoryAdapter;
using namespace std::chrono_literals;

namespace {

constexpr std::uint16_t LocalServerPort = 40123;
const MacAddress Eth0{{2, 0, 0, 0, 0, 1}};
const MacAddress Eth1{{2, 0, 0, 0, 0, 2}};

// Adds big-endian 16-bit words and folds the carries back in, without the final inversion, so a
// region that includes its own correct checksum gives 0xFFFF. An odd last byte is left out, so
// sizes must be even. The sum parameter lets a pseudo-header be added first.
std::uint16_t ones_complement(const std::uint8_t* bytes, std::size_t size, std::uint32_t sum = 0) {
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        sum += wire::load16(bytes + i);
    }
    // One fold may not be enough: 0x1FFFF becomes 0xFFFF + 1 = 0x10000, which needs a second pass
    // to become 1.
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(sum);
}

// Runs the event loop until the condition holds or two seconds have passed.
bool processUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    // Conditions such as take_indicated() remove a frame when they succeed, so the result is kept
    // and returned; asking again at the end would find the queue empty.
    bool met = condition();
    while (!met && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        met = condition();
    }
    return met;
}

// For checking that something does not happen: the span must be longer than the 200 ms reply
// timeout, or a late verdict would go unseen.
void processFor(std::chrono::milliseconds span) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < span.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Two memory adapters under the filter's driver; the interface that reaches the
// test host (loopback here) is eth1 unless a test says otherwise.
class FirewallDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver has to exist under this name, with both adapters attached, before the filter
        // is created and enumerates them. Tests index the resulting list, so the order of
        // attaching matters: adapters[1] is taken to be eth1.
        driver = Driver::install(WinpkFilter::DriverName);
        eth0 = attach("eth0", Eth0);
        eth1 = attach("eth1", Eth1);
        filter = std::make_unique<WinpkFilter>();
        adapters = filter->enumerate_adapters();
        ASSERT_EQ(adapters.size(), 2);
        detector = std::make_unique<FirewallDetector>(LocalServerPort);
        // Has to stay below the 300 and 400 ms waits in the tests, which would otherwise end
        // before a wrong verdict was due.
        detector->set_reply_timeout(200ms);
        // Replaces the lookup of the adapter that owns the socket's local address, so a test
        // decides through internet_mac which adapter counts as connected to the Internet. The hook
        // runs before the result is returned, which lets a test change the adapters in the middle
        // of the detector's work.
        detector->set_hardware_address_lookup(
            [this](const QHostAddress& address) -> std::optional<MacAddress> {
                looked_up = address;
                if (during_lookup) {
                    during_lookup();
                }
                return internet_mac;
            });
    }
    void TearDown() override {
        // The reverse of the setup order. A test may already have reset the detector or the
        // filter; a second reset does nothing.
        detector.reset();
        filter.reset();
        Driver::uninstall(WinpkFilter::DriverName);
    }

    std::shared_ptr<MemoryAdapter> attach(const std::string& name, const MacAddress& mac) {
        ndisapi::AdapterInfo info;
        info.name = name;
        info.hardware_address = mac.bytes;
        return MemoryAdapter::attach(driver, info);
    }
    // An address literal connects within start; a name (looked up first) connects after it has returned.
    void start(const QString& host = QStringLiteral("127.0.0.1")) {
        detector->start(filter->api(), host, 443, adapters);
    }
    // Tells that the detector has got as far as choosing a source MAC. Tests that expect no frame
    // wait for this first; otherwise they would pass simply because the event loop had not run
    // yet.
    bool generated() const { return log.count("[FirewallDetector] Generate unique MAC...") > 0; }

    testing_support::LogCapture log;
    std::shared_ptr<Driver> driver;
    std::shared_ptr<MemoryAdapter> eth0, eth1;
    std::unique_ptr<WinpkFilter> filter;
    Adapters adapters;
    std::unique_ptr<FirewallDetector> detector;
    // No value stands for a local address that belongs to no interface.
    std::optional<MacAddress> internet_mac = Eth1;
    // Null until the lookup has run, so it also serves as a sign that the connection was made.
    QHostAddress looked_up;
    // Runs once the socket has connected, before any adapter or the driver is used.
    std::function<void()> during_lookup;
};

TEST_F(FirewallDetectorTest, HandsTheStackASynFromTheTestHostThroughTheInternetAdapterOnly) {
    start();
    std::optional<MemoryAdapter::Frame> frame;
    // The frame is stored inside the condition because taking it removes it from the adapter's
    // queue.
    ASSERT_TRUE(processUntil([&] { return (frame = eth1->take_indicated()).has_value(); }));
    EXPECT_EQ(looked_up, QHostAddress(QHostAddress::LocalHost));
    EXPECT_FALSE(eth0->take_indicated());
    EXPECT_FALSE(eth1->take_transmitted());
    EXPECT_TRUE(log.has(Log::Debug, "[FirewallDetector] Send test packet via adapter 02:00:00:00:00:02"));
    EXPECT_TRUE(
        log.has(Log::Debug,
                "[FirewallDetector] Test packet will not be sent via adapter 02:00:00:00:00:01 because "
                "it has no access to Internet"));

    ASSERT_EQ(frame->size(), FirewallDetector::TestFrameSize);
    // The Ethernet header takes 14 bytes (destination, source, type), then come 20 bytes of IP and
    // 20 of TCP; the IP total length of 40 covers the last two.
    const std::uint8_t* f = frame->data();
    EXPECT_TRUE(std::equal(f, f + 6, Eth1.bytes.begin()));
    // Both adapters' addresses are taken: the unique one is the first's plus two.
    EXPECT_TRUE(std::equal(f + 6, f + 12, MacAddress{{2, 0, 0, 0, 0, 3}}.bytes.begin()));
    EXPECT_EQ(wire::load16(f + 12), 0x0800);
    const std::uint8_t* ip = f + 14;
    EXPECT_EQ(ip[0], 0x45);
    EXPECT_EQ(ip[1], 0);
    EXPECT_EQ(wire::load16(ip + 2), 40);
    EXPECT_EQ(wire::load32(ip + 4), 0u);  // identification, flags and fragment offset
    EXPECT_EQ(ip[8], 64);
    EXPECT_EQ(ip[9], 6);
    EXPECT_EQ(wire::load32(ip + 12), QHostAddress(QHostAddress::LocalHost).toIPv4Address());
    EXPECT_EQ(wire::load32(ip + 16), QHostAddress(QHostAddress::LocalHost).toIPv4Address());
    // The stored checksum is part of the sum, so a correct header gives 0xFFFF.
    EXPECT_EQ(ones_complement(ip, 20), 0xFFFF);
    const std::uint8_t* tcp = ip + 20;
    // The frame poses as coming from the test host: its source port is the one start connected to,
    // its destination port that of the local server.
    EXPECT_EQ(wire::load16(tcp), 443);
    EXPECT_EQ(wire::load16(tcp + 2), LocalServerPort);
    EXPECT_EQ(wire::load32(tcp + 4), 0u);
    EXPECT_EQ(wire::load32(tcp + 8), 0u);
    // 0x50 is a header of five 32-bit words, 20 bytes without options; 0x02 is SYN with no other
    // flag.
    EXPECT_EQ(tcp[12], 0x50);
    EXPECT_EQ(tcp[13], 0x02);
    EXPECT_EQ(wire::load16(tcp + 14), 65535);
    EXPECT_EQ(wire::load16(tcp + 18), 0);
    // The pseudo-header: both IP addresses (8 bytes from offset 12), protocol 6 and the TCP length
    // of 20.
    std::uint32_t pseudo = ones_complement(ip + 12, 8) + 6 + 20;
    EXPECT_EQ(ones_complement(tcp, 20, pseudo), 0xFFFF);
}

struct VerdictCase {
    const char* name;
    bool replied;
    int detections;
    int level;
    const char* line;
};

class FirewallVerdict : public FirewallDetectorTest, public ::testing::WithParamInterface<VerdictCase> {};

// The reply is marked only after the frame has been handed over. Once the verdict line is logged,
// another 300 ms shows that no second verdict follows.
TEST_P(FirewallVerdict, ComesOnceFromTheReplyFlag) {
    QSignalSpy detected(detector.get(), &FirewallDetector::firewall_detected);
    start();
    ASSERT_TRUE(processUntil([&] { return eth1->take_indicated().has_value(); }));
    // The join makes sure the flag is set before this thread pumps events again.
    if (GetParam().replied) {
        // The packet path marks the answer from its own thread.
        std::thread([&] { detector->on_local_server_replied(); }).join();
    }
    ASSERT_TRUE(processUntil([&] { return log.count(GetParam().line) > 0; }));
    processFor(300ms);
    EXPECT_EQ(detected.count(), GetParam().detections);
    EXPECT_TRUE(log.has(GetParam().level, GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirewallVerdict,
    ::testing::Values(
        VerdictCase{"LocalServerAnswered", true, 0, Log::Debug,
                    "[FirewallDetector] Received reply from LS (firewall is not blocking us)"},
        VerdictCase{
            "NoAnswer", false, 1, Log::Warning,
            "[FirewallDetector] Reply from LS has not been received. Perhaps firewall is blocking us"}),
    [](const auto& info) { return std::string(info.param.name); });

// The method is found by its name and argument type names, so start must stay invokable and its
// types known to the meta-object system. The queued call copies the arguments and runs here, when
// this thread pumps events, not in the thread that posted it.
TEST_F(FirewallDetectorTest, StartsThroughTheMetaObjectSystem) {
    std::thread([&] {
        QMetaObject::invokeMethod(
            detector.get(), "start", Qt::QueuedConnection, Q_ARG(std::shared_ptr<CNdisApi>, filter->api()),
            Q_ARG(QString, QStringLiteral("127.0.0.1")), Q_ARG(uint16_t, 443), Q_ARG(Adapters, adapters));
    }).join();
    EXPECT_TRUE(processUntil([&] { return eth1->take_indicated().has_value(); }));
}

// The refused call must not disturb the first run: one verdict and one frame, the second take
// finding nothing.
TEST_F(FirewallDetectorTest, SecondStartIsRefused) {
    QSignalSpy detected(detector.get(), &FirewallDetector::firewall_detected);
    start();
    start();
    EXPECT_TRUE(log.has(Log::Error, "[FirewallDetector] Has been already started"));
    ASSERT_TRUE(processUntil([&] { return detected.count() > 0; }));
    processFor(300ms);
    EXPECT_EQ(detected.count(), 1);
    EXPECT_TRUE(eth1->take_indicated());
    EXPECT_FALSE(eth1->take_indicated());
}

// The ends without a verdict: each leaves no frame and never reports a firewall.
TEST_F(FirewallDetectorTest, WithoutAdaptersThePredefinedAddressIsUsedButNothingIsSent) {
    QSignalSpy detected(detector.get(), &FirewallDetector::firewall_detected);
    adapters.clear();
    start();
    ASSERT_TRUE(processUntil([&] { return generated(); }));
    EXPECT_TRUE(
        log.has(Log::Warning,
                "[FirewallDetector] No network adapters, use predefined unique MAC: AC:22:0B:4F:57:89"));
    processFor(400ms);
    EXPECT_EQ(detected.count(), 0);
    EXPECT_FALSE(eth0->take_indicated());
    EXPECT_FALSE(eth1->take_indicated());
}

// Nothing is logged on this path, so the test waits for the lookup itself and compares the number
// of log lines with the number after setup.
TEST_F(FirewallDetectorTest, LocalAddressOfNoInterfaceEndsSilently) {
    QSignalSpy detected(detector.get(), &FirewallDetector::firewall_detected);
    internet_mac.reset();
    const auto before = log.lines().size();
    start();
    ASSERT_TRUE(processUntil([&] { return !looked_up.isNull(); }));
    processFor(400ms);
    EXPECT_EQ(detected.count(), 0);
    EXPECT_FALSE(eth1->take_indicated());
    EXPECT_EQ(log.lines().size(), before);
}

TEST_F(FirewallDetectorTest, DriverReleasedWhileConnecting) {
    QSignalSpy detected(detector.get(), &FirewallDetector::firewall_detected);
    // A name instead of the literal, so that start returns before the connection is made and the
    // filter can be released in between.
    start(QStringLiteral("localhost"));
    filter.reset();  // releases its adapters and the last holder of the client
    adapters.clear();
    ASSERT_TRUE(processUntil([&] { return generated(); }));
    processFor(400ms);
    EXPECT_TRUE(log.has(Log::Error, "[FirewallDetector] WinpkFilter API is not available"));
    EXPECT_EQ(detected.count(), 0);
}

TEST_F(FirewallDetectorTest, AdapterDestroyedWhileConnectingIsSkipped) {
    QSignalSpy detected(detector.get(), &FirewallDetector::firewall_detected);
    // Deletes the filter's adapter object after the detector was given the list. The memory
    // adapter behind it lives on, so it can still be asked for frames.
    during_lookup = [&] { delete adapters[1]; };
    start();
    ASSERT_TRUE(processUntil([&] { return generated(); }));
    processFor(400ms);
    EXPECT_FALSE(eth1->take_indicated());
    EXPECT_FALSE(eth0->take_indicated());
    EXPECT_EQ(detected.count(), 0);
}

TEST_F(FirewallDetectorTest, DeletedDetectorGivesNoVerdict) {
    bool detected = false;
    QObject receiver;
    QObject::connect(detector.get(), &FirewallDetector::firewall_detected, &receiver,
                     [&] { detected = true; });
    start();
    ASSERT_TRUE(processUntil([&] { return eth1->take_indicated().has_value(); }));
    // Deleted with its frame already sent and the reply timeout still running; the wait then goes
    // past the moment the verdict would have come.
    detector.reset();
    processFor(400ms);
    EXPECT_FALSE(detected);
    EXPECT_EQ(
        log.count("[FirewallDetector] Reply from LS has not been received. Perhaps firewall is blocking us"),
        0);
}

struct UniqueMacCase {
    const char* name;
    std::vector<MacAddress> adapters;
    std::optional<MacAddress> expected;
};

class UniqueMac : public ::testing::TestWithParam<UniqueMacCase> {};

// No value is expected exactly when the error about too many attempts is logged. The Debug line is
// not asked for with an empty list, where the predefined address is used.
TEST_P(UniqueMac, DiffersFromEveryAdapterInTheLastByte) {
    testing_support::LogCapture log;
    EXPECT_EQ(FirewallDetector::generate_unique_mac(GetParam().adapters), GetParam().expected);
    const bool exhausted =
        log.has(Log::Error,
                "[FirewallDetector] Excedeed maximum number of attempts to generate an unique "
                "MAC to detect firewall");
    EXPECT_EQ(exhausted, !GetParam().expected.has_value());
    if (GetParam().expected && !GetParam().adapters.empty()) {
        EXPECT_TRUE(
            log.has(Log::Debug, "[FirewallDetector] Generated new MAC: " + GetParam().expected->to_string()));
    }
}

// Both ends are included: consecutive(1, 255) takes every last byte except 0.
std::vector<MacAddress> consecutive(int first, int last) {
    std::vector<MacAddress> list;
    for (int i = first; i <= last; ++i) {
        list.push_back(MacAddress{{2, 0, 0, 0, 0, static_cast<std::uint8_t>(i)}});
    }
    return list;
}

// The search starts at the first adapter's last byte plus one, skips taken values and goes from
// 0xFF to 1, never to 0. With {2, 1, 3} it tries 3, which is taken, and gives 4; with {0xFF, 1} it
// wraps to 1, which is taken, and gives 2. With 1 to 255 taken there is no result although 0 is
// free.
INSTANTIATE_TEST_SUITE_P(
    Adapters, UniqueMac,
    ::testing::Values(UniqueMacCase{"None", {}, MacAddress{{0xAC, 0x22, 0x0B, 0x4F, 0x57, 0x89}}},
                      UniqueMacCase{"TwoCollisions", {Eth0, Eth1}, MacAddress{{2, 0, 0, 0, 0, 3}}},
                      UniqueMacCase{"LaterAdapterCollidesToo",
                                    {Eth1, Eth0, MacAddress{{2, 0, 0, 0, 0, 3}}},
                                    MacAddress{{2, 0, 0, 0, 0, 4}}},
                      UniqueMacCase{"LastByteWrapsToOne",
                                    {MacAddress{{2, 0, 0, 0, 0, 0xFF}}},
                                    MacAddress{{2, 0, 0, 0, 0, 1}}},
                      UniqueMacCase{"WrapSkipsATakenOne", {MacAddress{{2, 0, 0, 0, 0, 0xFF}}, Eth0}, Eth1},
                      UniqueMacCase{"AllTaken", consecutive(1, 255), std::nullopt},
                      UniqueMacCase{"OneLeft", consecutive(1, 254), MacAddress{{2, 0, 0, 0, 0, 0xFF}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
