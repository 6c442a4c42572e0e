#include <boost/asio/ip/address_v4.hpp>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "model/connection_info.h"
#include "model/overwatch.h"
#include "model/proxy_rule_parser.h"
#include "model/sip_message.h"
#include "tests/model/model_test_host.h"

// One fuzz input: datagrams separated by a NUL byte, each led by one byte that picks the direction
// and the peer (port 6250 or a media port of 10.0.0.5), run through the voice-chat hooks of a game
// with a pinned server, and each read by the SIP and SDP reader on its own. Nothing may crash,
// hang or leave a hook with an exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static model_testing::TestModelHost host;
    Overwatch game(
        model_testing::appInfo(33), std::make_shared<Datacenters>(),
        parse_app_rules(33,
                        QStringLiteral("forceregion udp { alias: eu; name: E; remote_ip: 10.1.0.0/16; }\n"
                                       "forceregion udp { alias: na; name: A; remote_ip: 10.0.0.0/24; }\n"),
                        nullptr, nullptr),
        nullptr);
    game.set_specific_ds(0);
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    while (at < input.size()) {
        std::size_t end = input.find('\0', at);
        if (end == std::string::npos) {
            end = input.size();
        }
        const std::uint8_t lead = static_cast<std::uint8_t>(input[at]);
        const std::span<std::uint8_t> payload(reinterpret_cast<std::uint8_t*>(input.data()) + at + 1,
                                              end - at - (end > at ? 1 : 0));
        ConnectionInfo connection;
        connection.protocol = 17;
        connection.remote_address = boost::asio::ip::address_v4((lead & 2) ? 0x0A000005u : 0xC6336409u);
        connection.remote_port = (lead & 4) ? 6250 : static_cast<std::uint16_t>(3000 + (lead >> 3));
        (void)((lead & 1) ? game.filter_inbound_packet(connection, payload)
                          : game.filter_outbound_packet(connection, payload));
        const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
        const SipMessage message(text);
        (void)message.header("Call-ID");
        SdpConnection sdp;
        std::string_view port;
        (void)sdp_connection(message.body(), sdp);
        (void)sdp_media_port(text, port);
        at = end + 1;
    }
    return 0;
}
