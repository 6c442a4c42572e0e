// What the local service's bridges read from a client, as a libFuzzer target (built only with clang):
// 'T' and the bytes of a TCP connection's greeting, header and then signatures; anything else is one
// datagram at a UDP port (a map ping, a greeting or a session frame). A greeting that reads is passed to
// the bridge's gate twice, once as it came and once signed with a live session's key.
#include <cstdlib>
#include <span>

#include "tools/devservice/greeting_check.h"
#include "tools/devservice/tcp_bridge.h"
#include "tools/devservice/udp_bridge.h"

namespace {

namespace wire = libmorvane::wire;

// Key ids with an even first byte belong to a live session.
class Keyring : public devservice::RelayKeyring {
public:
    std::optional<wire::Secret> relay_secret(const wire::KeyId& key_id) const override {
        if (key_id[0] % 2 != 0) {
            return std::nullopt;
        }
        return secret;
    }
    const wire::Secret secret{1, 2, 3, 4, 5, 6, 7, 8};
};

void gate(const wire::Greeting& greeting, std::span<const std::uint8_t> bytes) {
    // What reads as a greeting is exactly what writing it back gives: no byte is ignored.
    const auto written = wire::encode(greeting);
    if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) {
        std::abort();
    }
    static const Keyring keyring;
    static const devservice::ServiceClock clock;
    static const devservice::BridgeLimits limits{
        .allowed_destinations = {*devservice::parse_destination_prefix("11.77.0.0/24"),
                                 *devservice::parse_destination_prefix("fd00::/64")}};
    devservice::GreetingCheck check(greeting.route[greeting.hop_index], keyring, clock, limits);
    check.admit(greeting);

    auto signed_copy = greeting;
    signed_copy.issued_at = clock.now_seconds() + greeting.issued_at % (2 * limits.greeting_window_seconds);
    wire::sign(signed_copy, keyring.secret);
    if (!check.admit(signed_copy) && !check.admit(signed_copy)) {
        std::abort();  // a greeting seen before is never admitted again
    }
    devservice::allowed_destination(greeting, limits.allowed_destinations);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    if (size > 0 && data[0] == 'T') {
        const auto stream = input.subspan(1);
        const auto tail =
            wire::greeting_tail_size(stream.first(std::min(stream.size(), wire::kGreetingHeaderSize)));
        if (!tail || stream.size() < wire::kGreetingHeaderSize + *tail) {
            return 0;
        }
        const auto bytes = stream.first(wire::kGreetingHeaderSize + *tail);
        if (const auto greeting = devservice::read_tcp_greeting(bytes)) {
            gate(*greeting, bytes);
        }
        return 0;
    }
    const auto datagram = devservice::read_udp_datagram(input);
    if (datagram.content) {
        gate(*datagram.content, input);
    }
    return 0;
}
