#include "proxy/dns/dns_redirector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "model/app.h"
#include "model/app_info.h"
#include "model/app_rules.h"
#include "model/datacenter.h"
#include "tests/proxy/log_capture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Verdict = std::optional<UdpPacketFilter::Verdict>;

constexpr std::uint16_t TypeA = 1;
constexpr std::uint16_t TypeCname = 5;
constexpr std::uint16_t TypeAaaa = 28;
constexpr std::uint16_t ClassIn = 1;
const Bytes Redirected{10, 0, 0, 7};
const Bytes Original{93, 184, 216, 34};

std::uint32_t raw(const Bytes& four) {
    std::uint32_t value;
    std::memcpy(&value, four.data(), 4);
    return value;
}

struct Record {
    std::uint16_t type = TypeA;
    std::uint16_t record_class = ClassIn;
    Bytes data = Original;
    int declared_length = -1;  // RDLENGTH as written; -1: the real length
};

// A DNS message: header (RD, RA and the given RCODE), one question, and the
// records, each with the owner pointer to the question name and TTL 60.
struct Message {
    std::string name = "game.example";
    std::uint16_t question_type = TypeA;
    std::uint8_t flags = 0x81;  // QR, RD
    std::uint8_t rcode = 0;
    std::vector<Record> answers;
    std::vector<Record> authority;
    int answer_count = -1;  // as written in the header; -1: the real count

    Bytes bytes() const {
        Bytes out{0x12, 0x34, flags, static_cast<std::uint8_t>(0x80 | rcode), 0, 1};
        const int count = answer_count < 0 ? static_cast<int>(answers.size()) : answer_count;
        for (int value : {count, static_cast<int>(authority.size()), 0}) {
            out.push_back(static_cast<std::uint8_t>(value >> 8));
            out.push_back(static_cast<std::uint8_t>(value));
        }
        std::size_t start = 0;
        while (start <= name.size()) {
            const auto dot = std::min(name.find('.', start), name.size());
            out.push_back(static_cast<std::uint8_t>(dot - start));
            out.insert(out.end(), name.begin() + static_cast<std::ptrdiff_t>(start),
                       name.begin() + static_cast<std::ptrdiff_t>(dot));
            start = dot + 1;
        }
        out.insert(out.end(), {0, static_cast<std::uint8_t>(question_type >> 8),
                               static_cast<std::uint8_t>(question_type), 0, 1});
        for (const auto* section : {&answers, &authority}) {
            for (const auto& record : *section) {
                out.insert(out.end(),
                           {0xC0, 0x0C, 0, static_cast<std::uint8_t>(record.type), 0,
                            static_cast<std::uint8_t>(record.record_class), 0, 0, 0, 60, 0,
                            static_cast<std::uint8_t>(record.declared_length < 0 ? record.data.size()
                                                                                 : record.declared_length)});
                out.insert(out.end(), record.data.begin(), record.data.end());
            }
        }
        return out;
    }
};

Record cname() {
    return {TypeCname, ClassIn, {3, 'c', 'd', 'n', 0xC0, 0x0C}};
}

std::unique_ptr<App> makeApp(int id) {
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = id;
    description->name = "Game";
    description->allowed_final_servers = {301};
    description->supports_udp = true;
    auto app = std::make_unique<App>(make_app_info(description, Datacenters()),
                                     std::make_shared<Datacenters>(), std::nullopt, nullptr);
    app->switch_to_static_fs(301);
    return app;
}

// How the caller hands over its buffer: writable (in place) or read only (copy).
enum class Mode { InPlace, Copy };

// What one call did, seen from the caller.
struct Outcome {
    Verdict verdict;
    Bytes packet;    // the caller's buffer after the call
    Bytes modified;  // the message to send on when modified
    Bytes replacement;
};

class DnsRedirectorFixture {
protected:
    DnsRedirectorFixture() {
        enabled->enable();
        redirector.add_redirections(enabled.get(), {{"game.example", raw(Redirected)}});
    }

    Outcome rewrite(const Bytes& message, Mode mode) {
        Outcome outcome;
        outcome.packet = message;
        DnsRedirector::MessageCopy copy;
        if (mode == Mode::InPlace) {
            redirector.rewrite_answer(outcome.verdict, outcome.packet.data(), outcome.packet.size(),
                                      outcome.replacement, nullptr);
            outcome.modified = outcome.packet;
        } else {
            const Bytes& readOnly = outcome.packet;
            redirector.rewrite_answer(outcome.verdict, readOnly.data(), readOnly.size(), outcome.replacement,
                                      copy);
            if (copy.data()) {
                outcome.modified.assign(copy.data(), copy.data() + readOnly.size());
            }
        }
        return outcome;
    }

    testing_support::LogCapture log;
    std::unique_ptr<App> enabled = makeApp(1);
    std::unique_ptr<App> disabled = makeApp(2);
    DnsRedirector redirector;
};

struct RewriteCase {
    const char* name;
    Message input;
    Verdict verdict;
    std::function<Bytes(Message)> expected;  // the modified or replacing message; unused without a verdict
};

// The answer every made-up message carries: one A record for the question name.
Bytes madeUp(Message message) {
    message.rcode = 0;
    message.answers = {};
    message.authority = {};
    auto out = message.bytes();
    out[7] = 1;
    out.insert(out.end(), {0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0x03, 0x84, 0, 4});
    out.insert(out.end(), Redirected.begin(), Redirected.end());
    return out;
}

Message with(std::function<void(Message&)> change) {
    Message message;
    change(message);
    return message;
}

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.name;
}

class DnsRedirectorRewrite : public DnsRedirectorFixture,
                             public ::testing::TestWithParam<std::tuple<RewriteCase, Mode>> {};

TEST_P(DnsRedirectorRewrite, RewritesOnlyWellFormedAnswersForEnabledRedirections) {
    const auto& [c, mode] = GetParam();
    const Bytes input = c.input.bytes();
    const Outcome outcome = rewrite(input, mode);

    ASSERT_EQ(outcome.verdict, c.verdict);
    if (!c.verdict) {
        EXPECT_EQ(outcome.packet, input) << "a message left alone is not changed";
        return;
    }
    if (*c.verdict == UdpPacketFilter::modified) {
        EXPECT_EQ(outcome.modified, c.expected(c.input));
        if (mode == Mode::Copy) {
            EXPECT_EQ(outcome.packet, input) << "the caller's read-only buffer stays as it was";
        }
    } else {
        EXPECT_EQ(outcome.replacement, c.expected(c.input));
        EXPECT_EQ(outcome.packet, input);
    }
}

const RewriteCase rewriteCases[] = {
    {"AAnswerGetsTheAddressInPlace", with([](Message& m) { m.answers = {Record{}}; }),
     UdpPacketFilter::modified,
     [](Message m) {
         m.answers[0].data = Redirected;
         return m.bytes();
     }},
    {"EveryARecordAfterACnameChainIsRewritten", with([](Message& m) {
         m.answers = {cname(), Record{}, Record{TypeA, ClassIn, {1, 2, 3, 4}}};
         m.authority = {Record{}};
     }),
     UdpPacketFilter::modified,
     [](Message m) {
         m.answers[1].data = Redirected;
         m.answers[2].data = Redirected;
         return m.bytes();  // the CNAME and the authority section stay
     }},
    {"OtherClassesAndLengthsAreSkipped", with([](Message& m) {
         m.answers = {Record{TypeA, 3, Original}, Record{TypeA, ClassIn, Bytes(16, 1)}, Record{}};
     }),
     UdpPacketFilter::modified,
     [](Message m) {
         m.answers[2].data = Redirected;
         return m.bytes();
     }},
    {"CnameOnlyGetsAMadeUpAnswer", with([](Message& m) { m.answers = {cname()}; }), UdpPacketFilter::replaced,
     madeUp},
    {"NonExistingNameGetsAMadeUpAnswer", with([](Message& m) {
         m.rcode = 3;
         m.authority = {Record{6, ClassIn, Bytes(22, 0)}};
     }),
     UdpPacketFilter::replaced, madeUp},
    {"OtherQuestionTypeWithoutAnswersIsTreatedAsIpv4", with([](Message& m) { m.question_type = 65; }),
     UdpPacketFilter::replaced, madeUp},
    {"Ipv6QuestionGetsNoSuchName", with([](Message& m) {
         m.question_type = TypeAaaa;
         m.answers = {Record{TypeAaaa, ClassIn, Bytes(16, 0x20)}};
         m.authority = {Record{}};
     }),
     UdpPacketFilter::replaced,
     [](Message m) {
         m.answers = {};
         m.authority = {};
         m.rcode = 3;
         return m.bytes();
     }},
    {"AnswerWithoutARecordOrCnameIsLeftAlone",
     with([](Message& m) {
         m.answers = {Record{TypeAaaa, ClassIn, Bytes(16, 0x20)}};
     }),
     std::nullopt,
     {}},
    {"QueryIsLeftAlone", with([](Message& m) { m.flags = 0x01; }), std::nullopt, {}},
    {"UnknownNameIsLeftAlone", with([](Message& m) { m.name = "other.example"; }), std::nullopt, {}},
    {"NamesAreComparedByteForByte", with([](Message& m) { m.name = "Game.example"; }), std::nullopt, {}},
};

// Messages whose lengths lie: each must be left alone, with no byte changed.
const RewriteCase malformedCases[] = {
    {"AnswerCountLargerThanTheRecords",
     with([](Message& m) {
         m.answers = {Record{}, Record{}};
         m.answer_count = 3;
     }),
     std::nullopt,
     {}},
    {"SecondRecordDataReachesPastTheEnd",
     with([](Message& m) {
         m.answers = {Record{}, Record{TypeA, ClassIn, Original, 40}};
     }),
     std::nullopt,
     {}},
};

std::string caseName(const ::testing::TestParamInfo<std::tuple<RewriteCase, Mode>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Mode::Copy ? "_Copy" : "_InPlace");
}

INSTANTIATE_TEST_SUITE_P(Answers, DnsRedirectorRewrite,
                         ::testing::Combine(::testing::ValuesIn(rewriteCases),
                                            ::testing::Values(Mode::InPlace, Mode::Copy)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Malformed, DnsRedirectorRewrite,
                         ::testing::Combine(::testing::ValuesIn(malformedCases),
                                            ::testing::Values(Mode::InPlace, Mode::Copy)),
                         caseName);

class DnsRedirectorTest : public DnsRedirectorFixture, public ::testing::Test {};

// Cut-off and lying messages: every prefix of a good answer, and a question
// label longer than the message, must stay untouched.
TEST_F(DnsRedirectorTest, TruncatedMessagesAreLeftAlone) {
    const Message full = with([](Message& m) { m.answers = {cname(), Record{}}; });
    const Bytes bytes = full.bytes();
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        for (Mode mode : {Mode::InPlace, Mode::Copy}) {
            const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
            const Outcome outcome = rewrite(cut, mode);
            EXPECT_EQ(outcome.verdict, std::nullopt) << size;
            EXPECT_EQ(outcome.packet, cut) << size;
        }
    }
    Bytes lying = Message{}.bytes();
    lying[12] = 60;  // the first label claims more bytes than the message has
    EXPECT_EQ(rewrite(lying, Mode::InPlace).verdict, std::nullopt);
}

TEST_F(DnsRedirectorTest, TheMostSpecificEnabledRecordAnswers) {
    disabled->disable();
    redirector.add_redirections(disabled.get(), {{"a.x.y", raw({1, 1, 1, 1})}});
    redirector.add_redirections(enabled.get(), {{"*.x.y", raw({2, 2, 2, 2})}});
    redirector.add_redirections(enabled.get(), {{"x.y", raw({3, 3, 3, 3})}});

    const auto answerFor = [&](const std::string& name) {
        const Outcome outcome = rewrite(with([&](Message& m) {
                                            m.name = name;
                                            m.answers = {Record{}};
                                        }).bytes(),
                                        Mode::InPlace);
        return outcome.verdict ? Bytes(outcome.packet.end() - 4, outcome.packet.end()) : Bytes{};
    };
    EXPECT_EQ(answerFor("a.x.y"), (Bytes{2, 2, 2, 2})) << "the disabled exact record steps aside";
    EXPECT_EQ(answerFor("x.y"), (Bytes{3, 3, 3, 3})) << "a wildcard does not match its own base";
    EXPECT_EQ(answerFor("b.a.x.y"), (Bytes{2, 2, 2, 2}));
    EXPECT_EQ(answerFor("b.x.y"), (Bytes{2, 2, 2, 2}));

    disabled->enable();
    EXPECT_EQ(answerFor("a.x.y"), (Bytes{1, 1, 1, 1})) << "enabling needs no new registration";
}

TEST_F(DnsRedirectorTest, ATemplateRegisteredTwiceBelongsToTheLastApplication) {
    redirector.add_redirections(disabled.get(), {{"game.example", raw({4, 4, 4, 4})}});
    EXPECT_EQ(rewrite(with([](Message& m) { m.answers = {Record{}}; }).bytes(), Mode::InPlace).verdict,
              std::nullopt)
        << "the enabled application's earlier registration was overwritten";

    const auto first = redirector.add_template("game.example");
    EXPECT_EQ(first, redirector.add_template("game.example"));
    EXPECT_EQ(first->app, disabled.get());
    EXPECT_EQ(first->address, raw({4, 4, 4, 4}));
}

TEST_F(DnsRedirectorTest, RefusedTemplatesAreSkippedAndClearDropsAll) {
    EXPECT_EQ(redirector.add_template("a.*.y"), nullptr);
    redirector.add_redirections(enabled.get(),
                                {{"", raw({5, 5, 5, 5})}, {"next.example", raw({6, 6, 6, 6})}});
    redirector.add_redirections(nullptr, {{"none.example", raw({7, 7, 7, 7})}});

    const auto answer = [&](const std::string& name) {
        return rewrite(with([&](Message& m) {
                           m.name = name;
                           m.answers = {Record{}};
                       }).bytes(),
                       Mode::InPlace)
            .verdict;
    };
    EXPECT_EQ(answer("next.example"), UdpPacketFilter::modified);
    EXPECT_EQ(answer("none.example"), std::nullopt);

    redirector.clear();
    EXPECT_EQ(answer("next.example"), std::nullopt);
    EXPECT_EQ(answer("game.example"), std::nullopt);
}

// NetFilter callbacks rewrite on several threads at once. Each thread checks,
// while it holds its copy, that the copy is still its own rewritten message.
TEST_F(DnsRedirectorTest, CopiesHeldByConcurrentCallersStayTheirOwn) {
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t) {
        // Messages of different ids and lengths, so that a copy overwritten by another thread shows.
        Message message = with([t](Message& m) {
            m.answers = {Record{}};
            m.authority.assign(static_cast<std::size_t>(t), Record{});
        });
        Bytes input = message.bytes();
        message.answers[0].data = Redirected;
        Bytes expected = message.bytes();
        input[0] = expected[0] = static_cast<std::uint8_t>(t);
        threads.emplace_back([&, input, expected] {
            std::vector<std::uint8_t> replacement;
            DnsRedirector::MessageCopy copy;
            for (int i = 0; i < 2000; ++i) {
                Verdict verdict;
                redirector.rewrite_answer(verdict, input.data(), input.size(), replacement, copy);
                if (verdict != UdpPacketFilter::modified ||
                    !std::equal(expected.begin(), expected.end(), copy.data())) {
                    ++mismatches;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
