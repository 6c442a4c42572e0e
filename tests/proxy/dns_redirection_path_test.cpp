#include <arpa/inet.h>

#include <algorithm>

#include "model/app_rules.h"
#include "proxy/dns/dns_redirector.h"
#include "tests/proxy/frame_test_support.h"
#include "tests/proxy/netfilter_test_peer.h"

using namespace frame_testing;

namespace {

const Endpoint Game{"10.9.0.1", 40001};
const Endpoint Resolver{"10.9.0.53", 53};
constexpr std::uint32_t RedirectedTo = 0x0A636363;  // 10.99.99.99, host order

// A response for `name` (dotted) of the given question type holding the records given, each
// a full resource record that starts at its name.
std::string dns_answer(const std::string& name, std::uint16_t type, const std::vector<std::string>& records) {
    std::string message("\x12\x34\x81\x80\x00\x01\x00\x00\x00\x00\x00\x00", 12);
    message[7] = static_cast<char>(records.size());
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t dot = std::min(name.find('.', start), name.size());
        message += static_cast<char>(dot - start);
        message += name.substr(start, dot - start);
        start = dot + 1;
    }
    message += '\0';
    message += static_cast<char>(type >> 8);
    message += static_cast<char>(type & 0xFF);
    message += std::string("\x00\x01", 2);
    for (const auto& record : records) {
        message += record;
    }
    return message;
}

// An A record for the question's name (a pointer to offset 12) with the address a.b.c.d.
std::string a_record(const char (&address)[5]) {
    return std::string("\xC0\x0C\x00\x01\x00\x01\x00\x00\x00\x3C\x00\x04", 12) + std::string(address, 4);
}
// A CNAME record for the question's name pointing at the question's name again.
std::string cname_record() {
    return std::string("\xC0\x0C\x00\x05\x00\x01\x00\x00\x00\x3C\x00\x02\xC0\x0C", 14);
}

const std::string Original("\x01\x02\x03\x04", 4);
const std::string Rewritten("\x0A\x63\x63\x63", 4);

struct FrameCase {
    const char* label;
    std::string asked;
    std::vector<std::string> records;
    bool app_enabled;
    bool rewritten;
};

// The frame path with "redirected.example" redirected to 10.99.99.99 for the fixture's game.
class FrameDnsRedirection : public FrameFixture, public ::testing::WithParamInterface<FrameCase> {
protected:
    FrameDnsRedirection() {
        own(false, Game, Resolver);
        auto redirector = std::make_shared<DnsRedirector>();
        redirector->add_redirections(app.get(),
                                     {DnsRedirectionRule{"redirected.example", htonl(RedirectedTo)}});
        NetFilterTestPeer::set_dns_redirector(thread(), std::move(redirector));
    }
};

TEST_P(FrameDnsRedirection, AnswerToTheGameIsRewrittenOnlyForAnEnabledRedirection) {
    const FrameCase& c = GetParam();
    if (!c.app_enabled) {
        app->disable();
    }
    const std::string answer = dns_answer(c.asked, 1, c.records);
    const bool taken = inbound(udp_frame(Resolver, Game, answer));
    const auto stack = stack_frames();
    if (!c.rewritten) {
        EXPECT_FALSE(taken);
        EXPECT_TRUE(stack.empty());
        return;
    }
    ASSERT_TRUE(taken);
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(checksums_valid(stack[0]));
    const FrameView out = view(stack[0]);
    EXPECT_EQ(out.source, Resolver.address);
    EXPECT_EQ(out.destination, Game.address);
    ASSERT_EQ(out.payload.size(), answer.size());
    // Every A record carries the redirection's address; everything else is as it came.
    std::string expected = answer;
    for (std::size_t at = expected.find(Original); at != std::string::npos;
         at = expected.find(Original, at)) {
        expected.replace(at, 4, Rewritten);
    }
    EXPECT_EQ(out.payload, expected);
    EXPECT_NE(out.payload, answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameDnsRedirection,
    ::testing::Values(FrameCase{"ARecord", "redirected.example", {a_record("\x01\x02\x03\x04")}, true, true},
                      FrameCase{"CnameThenTwoARecords",
                                "redirected.example",
                                {cname_record(), a_record("\x01\x02\x03\x04"), a_record("\x01\x02\x03\x04")},
                                true,
                                true},
                      FrameCase{"OtherName", "other.example", {a_record("\x01\x02\x03\x04")}, true, false},
                      FrameCase{
                          "AppDisabled", "redirected.example", {a_record("\x01\x02\x03\x04")}, false, false}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.label); });

}  // namespace
