#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/proxy/dns/dns_fuzz_body.h"
#include "tests/support/dns_test_server.h"

namespace {

using Message = std::vector<std::uint8_t>;
using testing_support::DnsTestServer;

Message bytes_of(const QByteArray& data) {
    return Message(data.begin(), data.end());
}

QByteArray query(const char* labels, std::uint16_t type) {
    QByteArray bytes("\x12\x34\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00", 12);
    bytes.append(labels);
    bytes.append('\0');
    bytes.append(static_cast<char>(0)).append(static_cast<char>(type));
    bytes.append(static_cast<char>(0)).append(static_cast<char>(1));
    return bytes;
}

// Answers with CNAMEs, A and AAAA records, compressed and written-out owners, an NXDOMAIN.
std::vector<Message> seeds() {
    const QByteArray a = query("\x04play\x04game\x04test", 1);
    const QByteArray aaaa = query("\x01x\x01y", 28);
    return {
        bytes_of(DnsTestServer::buildResponse(a, {{5, QByteArray("\x03"
                                                                 "cdn\x04test\x00",
                                                                 10)},
                                                  {1, QByteArray("\x0A\x00\x00\x01", 4)},
                                                  {1, QByteArray("\x0A\x00\x00\x02", 4)}})),
        bytes_of(DnsTestServer::buildResponse(aaaa, {{28, QByteArray(16, '\x01')}}, 0, false)),
        bytes_of(DnsTestServer::buildResponse(a, {}, 3)),
        bytes_of(a),
    };
}

// Offsets of the counts, the first label length and the first record's length fields.
constexpr std::size_t Hotspots[] = {2, 3, 6, 7, 12, 30, 31, 32, 33, 38, 39, 40, 41};

Message mutate(const Message& seed, std::mt19937& random) {
    Message message = seed;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i) {
        switch (random() % 5) {
            case 0:
                if (!message.empty()) {
                    message[random() % message.size()] = static_cast<std::uint8_t>(random());
                }
                break;
            case 1: {
                const std::size_t at = Hotspots[random() % std::size(Hotspots)];
                if (at < message.size()) {
                    message[at] = static_cast<std::uint8_t>(random() % 3 == 0 ? 0xC0 | random() : random());
                }
                break;
            }
            case 2:
                message.resize(random() % (message.size() + 1));
                break;
            case 3:
                message.insert(message.begin() + static_cast<std::ptrdiff_t>(random() % (message.size() + 1)),
                               random() % 8, static_cast<std::uint8_t>(random()));
                break;
            default:
                message.assign(random() % 96, 0);
                for (auto& byte : message) {
                    byte = static_cast<std::uint8_t>(random());
                }
                break;
        }
    }
    return message;
}

TEST(DnsMessageFuzz, MutatedMessagesNeverEscapeTheirBuffer) {
    const auto corpus = seeds();
    std::mt19937 random(0x646E7321);
    for (int i = 0; i < 30000; ++i) {
        const Message message = mutate(corpus[random() % corpus.size()], random);
        ASSERT_TRUE(testing_support::run_dns_parsers(message.data(), message.size())) << "iteration " << i;
    }
}

TEST(DnsMessageFuzz, EveryLengthOfEverySeed) {
    for (const auto& seed : seeds()) {
        for (std::size_t length = 0; length <= seed.size(); ++length) {
            ASSERT_TRUE(testing_support::run_dns_parsers(seed.data(), length)) << "cut to " << length;
        }
    }
}

}  // namespace
