/*
 * Drives the traffic shaper against a simulated network kit and checks the flow controls it leaves
 * there. A socket is bound to the class of its process, the class gets a flow control from its
 * rule, and that control hangs below one of the fixed ones: global, then primary, then secondary.
 * The tests follow this chain through rule and limit changes, switching on and off, failures and
 * restarts. Limits are set in one unit and reach the kit multiplied by 125, so 4000 becomes
 * 500,000.
 */
#include <gtest/gtest.h>

#include <QString>
#include <thread>

#include "core/settings/disk_storage.h"
#include "platform/nfapi/simulation.h"
#include "shaper/traffic_shaper.h"
#include "tests/shaper/test_shaper_host.h"
#include "tests/support/fake_proc_tree.h"
#include "tests/support/log_lines.h"
#include "tests/support/quiet_kit.h"
#include "tests/support/temp_settings.h"

namespace {

using namespace std::chrono_literals;
using namespace nfapi;
using shaper_testing::TestShaperHost;
using simulation::UdpSocket;

constexpr std::uint32_t Browser = 100;
constexpr std::uint32_t Editor = 200;
const QString BrowserImage = QStringLiteral("C:\\Apps\\browser.exe");

// A running kit, two programs in a /proc tree and a shaper over them.
class TrafficShaperTest : public testing::Test {
protected:
    // The tree needs both programs before a test binds an endpoint, as the classifier looks the
    // pid up there to find the class.
    void SetUp() override {
        ASSERT_TRUE(kit.started());
        tree.run(Browser, BrowserImage);
        tree.run(Editor, "C:\\Apps\\editor.exe");
        captureLogLines(lines);
    }
    // The log writes into a vector of this fixture, so it has to let go before the fixture is
    // destroyed.
    void TearDown() override { Log::resetForTesting(); }

    // Each call makes a new shaper over the same host and process tree, so a second call within a
    // test acts as a restart of the program.
    std::unique_ptr<TrafficShaper> make_shaper() {
        return std::make_unique<TrafficShaper>(host, std::make_shared<ProcessClassifier>(tree.roots));
    }
    // Looks for the whole line, so a test also pins the exact wording of the message.
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // A copy of the simulated kit's flow controls by handle, taken at the time of the call. Take a
    // new one after each change.
    static std::map<std::uint32_t, simulation::FlowControl> table() { return simulation::flow_controls(); }
    // Gives 0 for an unknown handle and for a control without queue settings, which is also the
    // parent of the global control. Compare it with a handle known to be nonzero.
    static std::uint32_t parent_of(std::uint32_t handle) {
        const auto controls = table();
        const auto it = controls.find(handle);
        return it == controls.end() || !it->second.queue ? 0 : it->second.queue->parentHandle;
    }

    testing_support::QuietKit kit{"morvane-shaper-test"};
    testing_support::FakeProcTree tree;
    std::shared_ptr<TestShaperHost> host = std::make_shared<TestShaperHost>();
    std::vector<std::string> lines;
};

TEST_F(TrafficShaperTest, FixedFlowControlsAreLinkedGlobalPrimarySecondary) {
    auto shaper = make_shaper();
    shaper->set_download_limit(4000);
    // Switching on succeeds before the fixed controls exist; reinit_flow_controls then creates
    // them with the limit already set.
    ASSERT_TRUE(shaper->set_enabled(true));
    ASSERT_TRUE(shaper->reinit_flow_controls());
    const auto controls = table();
    ASSERT_EQ(controls.size(), 3u);
    const std::uint32_t global = shaper->global_handle();
    const auto& global_control = controls.at(global);
    EXPECT_EQ(global_control.limits.inLimit, 500'000u);
    // No upload limit was set, and 0 is how the kit is told so.
    EXPECT_EQ(global_control.limits.outLimit, 0u);
    ASSERT_TRUE(global_control.queue);
    EXPECT_EQ(global_control.queue->parentHandle, 0u);
    EXPECT_EQ(global_control.queue->flags, 1u);
    EXPECT_EQ(global_control.queue->priority, 2u);
    EXPECT_EQ(global_control.queue->queueSize, 300u);
    EXPECT_EQ(global_control.queue->maxDelay, 200u);
    // The chain is nested, not flat: primary lies under global, and secondary under primary.
    EXPECT_EQ(parent_of(shaper->primary_handle()), global);
    EXPECT_EQ(parent_of(shaper->secondary_handle()), shaper->primary_handle());

    // The failure meets the first control configured, the global one. None of the three may remain
    // and the handle must go back to 0, or later calls would attach sockets to controls that are
    // gone.
    simulation::fail_next(simulation::KitCall::SetFlowCtlQueueParams, NF_STATUS_IO_ERROR);
    EXPECT_FALSE(shaper->reinit_flow_controls());
    EXPECT_TRUE(logged("Nfsdk configure global flow control (#0) failed: IO_ERROR"));
    EXPECT_TRUE(table().empty());
    EXPECT_EQ(shaper->global_handle(), 0u);
    auto socket = UdpSocket::open({Browser, BrowserImage.toStdWString()});
    EXPECT_FALSE(shaper->shape_connection(
        socket->id(), false, shaper->bind_endpoint(socket->id(), false, Browser), true, false, nullptr))
        << "no fixed flow controls";
}

TEST_F(TrafficShaperTest, EndpointsFollowTheirClassRuleAndTheGlobalLimits) {
    auto shaper = make_shaper();
    ASSERT_TRUE(shaper->reinit_flow_controls());
    auto socket = UdpSocket::open({Browser, BrowserImage.toStdWString()});
    const auto browser = shaper->bind_endpoint(socket->id(), false, Browser);
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->id, BrowserImage);
    // Shaping a connection while the shaper is off still succeeds and remembers the endpoint, so
    // that switching on can attach it later.
    EXPECT_TRUE(shaper->shape_connection(socket->id(), false, browser, true, false, nullptr));
    EXPECT_EQ(simulation::flow_control_of(socket->id(), false), 0u) << "disabled: bound, attached to nothing";

    ASSERT_TRUE(shaper->set_enabled(true));
    const std::uint32_t secondary_rule = browser->rule_handle.load();
    EXPECT_EQ(simulation::flow_control_of(socket->id(), false), secondary_rule);
    // A class without a stored rule goes below the secondary control.
    EXPECT_EQ(parent_of(secondary_rule), shaper->secondary_handle());

    // Set first, because a custom limit may not exceed the global one. 5000 fits below 10,000 and
    // reaches the kit as 625,000; 20,000 is refused and leaves the 5000 in place.
    shaper->set_download_limit(10'000);
    ASSERT_TRUE(shaper->set_rule(browser->id, {ShapingPolicy::CustomLimit, 5000, 0}, "Browser"));
    EXPECT_EQ(browser->rule_handle.load(), secondary_rule) << "limits change in place";
    EXPECT_EQ(table().at(secondary_rule).limits.inLimit, 625'000u);
    EXPECT_FALSE(shaper->set_rule(browser->id, {ShapingPolicy::CustomLimit, 20'000, 0}, "Browser"));
    EXPECT_TRUE(
        logged("[TrafficShaper] Bad rule <policy=CustomLimit, dl=20000, ul=0> for C:\\Apps\\browser.exe: "
               "rule rate exceeds global rate"));
    EXPECT_EQ(browser->rule().dl_limit, 5000u);

    std::vector<std::pair<QString, ShapingRule>> reduced;
    QObject::connect(shaper.get(), &TrafficShaper::class_rate_reduced,
                     [&](const QString& id, const ShapingRule& rule) { reduced.emplace_back(id, rule); });
    // The global limit falls below the class limit of 5000, so the live class is cut to 3000, or
    // 375,000 in the kit, and the signal reports it once. The stored rule stays at 5000.
    shaper->set_download_limit(3000);
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_EQ(reduced[0].second, (ShapingRule{ShapingPolicy::CustomLimit, 3000, 0}));
    EXPECT_EQ(table().at(secondary_rule).limits.inLimit, 375'000u);
    EXPECT_EQ(shaper->get_rule(browser->id)->rule.dl_limit, 5000u) << "the table keeps the rule as set";

    // A new policy means another parent, so the class gets a new control instead of a changed one.
    // The socket has to be moved to it and the old one deleted.
    ASSERT_TRUE(shaper->set_rule(browser->id, {ShapingPolicy::PrimaryPrio, 0, 0}, "Browser"));
    const std::uint32_t primary_rule = browser->rule_handle.load();
    EXPECT_NE(primary_rule, secondary_rule);
    EXPECT_EQ(parent_of(primary_rule), shaper->primary_handle());
    EXPECT_EQ(simulation::flow_control_of(socket->id(), false), primary_rule);
    EXPECT_EQ(table().count(secondary_rule), 0u) << "the old control is deleted";

    int resets = 0;
    QObject::connect(shaper.get(), &TrafficShaper::classes_stats_reset, [&] { ++resets; });
    // The return value is the state after the call, so false is the expected answer to switching
    // off.
    EXPECT_FALSE(shaper->set_enabled(false));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(simulation::flow_control_of(socket->id(), false), 0u);
    EXPECT_EQ(table().size(), 3u) << "only the fixed controls stay";
    ASSERT_TRUE(shaper->set_enabled(true));
    EXPECT_EQ(resets, 2);
    // The class comes back under the primary control: its rule and its endpoint survived the time
    // switched off, though its control did not.
    EXPECT_EQ(parent_of(simulation::flow_control_of(socket->id(), false)), shaper->primary_handle());

    // The last endpoint takes the class with it. The test's own pointer keeps the object readable,
    // which is how the cleared handle can be checked.
    shaper->unbind_endpoint(socket->id(), false);
    EXPECT_EQ(browser->rule_handle.load(), 0u);
    EXPECT_EQ(table().size(), 3u);
    EXPECT_FALSE(shaper->get_class(browser->id));
}

// An endpoint is known by its id together with its protocol. TCP 7 and UDP 7 are therefore two
// endpoints, and the class lives until both are unbound.
TEST_F(TrafficShaperTest, EndpointsBindOnceAndClassesGoWithTheirLast) {
    auto shaper = make_shaper();
    const auto first = shaper->bind_endpoint(7, true, Browser);
    ASSERT_TRUE(first);
    // The first binding wins: a second one for the same endpoint is refused and logged, even for
    // another process.
    EXPECT_FALSE(shaper->bind_endpoint(7, true, Editor));
    EXPECT_TRUE(
        logged("[TrafficShaper] TCP Endpoint 7 (PID=200) already bound - prev=C:\\Apps\\browser.exe - "
               "now=C:\\Apps\\editor.exe"));
    EXPECT_EQ(shaper->bind_endpoint(7, false, Browser), first) << "UDP 7 is another endpoint of the class";
    shaper->unbind_endpoint(7, true);
    EXPECT_EQ(shaper->get_class(first->id), first);
    shaper->unbind_endpoint(7, false);
    EXPECT_FALSE(shaper->get_class(first->id));
    EXPECT_EQ(shaper->endpoint_count(), 0u);
}

TEST_F(TrafficShaperTest, AnExemptSocketCostsOneCallUntilItCloses) {
    auto shaper = make_shaper();
    auto socket = UdpSocket::open({Browser, BrowserImage.toStdWString()});
    // Two failures armed: a second call would meet the second one.
    simulation::fail_next(simulation::KitCall::SetUdpFlowCtl, NF_STATUS_FAIL, 2);
    EXPECT_FALSE(shaper->disable_shaping_on_connection(socket->id(), false));
    // True although a failure is still armed, so the kit was not called again.
    EXPECT_TRUE(shaper->disable_shaping_on_connection(socket->id(), false));
    // Closing it forgets it, bound or not, so that a new socket with the id is not taken as exempt.
    shaper->unbind_endpoint(socket->id(), false);
    // The socket counts as new, so the kit is called and the second armed failure is met.
    EXPECT_FALSE(shaper->disable_shaping_on_connection(socket->id(), false));
}

TEST_F(TrafficShaperTest, SwitchingOnIsRefusedOnTheLegacyKitAndOnADrWebConflict) {
    testing_support::TempSettings settings;
    // Has to be set before the shaper is made, because the shaper reads its stored settings while
    // it is constructed.
    host->storage = &settings.storage();
    auto shaper = make_shaper();
    host->driver = DivertDriver::WinpkFilter;
    EXPECT_FALSE(shaper->set_enabled(true));
    EXPECT_TRUE(logged("TrafficShaper is disabled for Legacy NDIS driver"));
    host->driver = DivertDriver::NetFilterSdk;
    host->drweb = true;
    EXPECT_FALSE(shaper->set_enabled(true));
    EXPECT_TRUE(logged("[TrafficShaper] Cannot enable because of Dr.Web conflict"));
    // A refused switch-on is not stored either, so it cannot take effect at the next start.
    EXPECT_FALSE(settings->traffic_shaper.is_enabled.read().toBool());
    host->drweb = false;
    EXPECT_TRUE(shaper->set_enabled(true));
    EXPECT_TRUE(shaper->set_enabled(true)) << "a second switch-on changes nothing";
    EXPECT_TRUE(settings->traffic_shaper.is_enabled.read().toBool());
}

TEST_F(TrafficShaperTest, SwitchesLimitsAndRulesSurviveARestart) {
    testing_support::TempSettings settings;
    host->storage = &settings.storage();
    {
        auto shaper = make_shaper();
        shaper->set_download_limit(6'000'000);
        shaper->set_upload_limit(4'194'303);
        ASSERT_TRUE(shaper->set_enabled(true));
        shaper->set_only_on_slow(true);
        ASSERT_TRUE(shaper->set_rule("a", {ShapingPolicy::Block, 0, 0}, "A"));
        ASSERT_TRUE(shaper->set_rule("b", {ShapingPolicy::SecondaryPrio, 100, 0}, ""));
        // Setting the default rule removes the entry, so only a is left in the stored text.
        ASSERT_TRUE(shaper->set_rule("b", {}, ""));
    }
    // Stored limits use a factor of 128, unlike the 125 used for the kit: 4,194,303 x 128 =
    // 536,870,784. Reading divides it back without loss.
    EXPECT_EQ(settings->traffic_shaper.upstream_limit.read().toLongLong(), 536'870'784);
    EXPECT_EQ(settings->traffic_shaper.rules.read().toString().toStdString(),
              R"([{"dl_limit":0,"id":"a","label":"A","policy":"Block","ul_limit":0}])");
    settings.reopen();
    // Points the host at the reopened storage before the second shaper loads from it.
    host->storage = &settings.storage();
    auto shaper = make_shaper();
    EXPECT_EQ(shaper->download_limit(), 6'000'000u);
    EXPECT_EQ(shaper->upload_limit(), 4'194'303u);
    EXPECT_TRUE(shaper->is_enabled());
    EXPECT_TRUE(shaper->is_only_on_slow());
    ASSERT_EQ(shaper->get_rules().size(), 1u);
    EXPECT_EQ(shaper->get_rule("a")->label, "A");
    shaper->clear_rules();
    // The empty text itself, as the database holds it: not SQL NULL.
    settings->traffic_shaper.rules.set_cache_enabled(false);
    const QString stored = settings->traffic_shaper.rules.read().toString();
    settings->traffic_shaper.rules.set_cache_enabled(true);
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_FALSE(stored.isNull()) << "the reset stored NULL";
    EXPECT_TRUE(shaper->get_rules().empty());

    // Valid JSON, but an object where a list of rules is expected. Making the shaper is enough to
    // load it and log the refusal.
    ASSERT_TRUE(settings->traffic_shaper.rules.write(R"({"id":"a"})"));
    lines.clear();
    make_shaper();
    EXPECT_TRUE(logged("[TrafficShaper] Invalid rules data"));
}

TEST_F(TrafficShaperTest, PingSpikesShapeForAWindowAfterTheLastInTheOnlyOnSlowMode) {
    host->window = 400ms;
    auto shaper = make_shaper();
    ASSERT_TRUE(shaper->reinit_flow_controls());
    shaper->set_download_limit(5000);
    ASSERT_TRUE(shaper->set_enabled(true));
    const auto global_limit = [&] { return table().at(shaper->global_handle()).limits.inLimit; };
    EXPECT_EQ(global_limit(), 625'000u);

    // Outside the mode a spike only shows.
    shaper->enable_temporarily();
    EXPECT_TRUE(shaper->hasPingSpikes());
    EXPECT_EQ(global_limit(), 625'000u);
    // The spike period from before is still running, so turning the mode on begins with shaping
    // active.
    shaper->set_only_on_slow(true);
    EXPECT_TRUE(shaper->is_shaping_active()) << "turned on during a spike period: the window is open";
    // Polls every 10 ms for up to 3 seconds. The window has to end without help from this thread,
    // which only sleeps.
    const auto quiet = [&] {
        for (const auto end = std::chrono::steady_clock::now() + 3s;
             std::chrono::steady_clock::now() < end;) {
            if (!shaper->hasPingSpikes()) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    };
    ASSERT_TRUE(quiet());
    EXPECT_FALSE(shaper->is_shaping_active());
    // Between spikes the mode lifts the global limit, so the kit sees 0 instead of 625,000.
    EXPECT_EQ(global_limit(), 0u);

    const auto first = std::chrono::steady_clock::now();
    shaper->enable_temporarily();
    EXPECT_EQ(global_limit(), 625'000u);
    std::this_thread::sleep_for(250ms);
    shaper->enable_temporarily();  // restarts the window
    ASSERT_TRUE(quiet());
    // The second spike comes after at least 250 ms and opens a full 400 ms again, hence 650. A
    // window that was not restarted would end near 400.
    EXPECT_GE(std::chrono::steady_clock::now() - first, 650ms);
    EXPECT_EQ(global_limit(), 0u);

    // A reset closes the window for good, spikes shown included.
    shaper->enable_temporarily();
    shaper->reset_flow_controls();
    EXPECT_FALSE(shaper->hasPingSpikes());
    EXPECT_FALSE(shaper->is_shaping_active());
}

}  // namespace
