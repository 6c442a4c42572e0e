#include "tests/proxy/dns/dns_fuzz_body.h"

#include <memory>
#include <vector>

#include "core/dns_wire.h"
#include "latency/dns_message.h"
#include "proxy/connection_info.h"
#include "proxy/dns/domain_name_server.h"

namespace testing_support {
namespace {

std::shared_ptr<DomainNameServer> fuzzed_server() {
    static const auto server = [] {
        auto made = std::make_shared<DomainNameServer>();
        for (const char* name_template : {"*.test", "a.b", "*.b", "example.com"}) {
            (void)made->template_record(name_template);
        }
        return made;
    }();
    return server;
}

bool inside(dns_wire::Bytes message, std::string_view view) {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(view.data());
    return begin >= message.data() && begin + view.size() <= message.data() + message.size();
}

bool readers_stay_inside(dns_wire::Bytes message) {
    (void)dns_wire::is_response(message);
    (void)dns_wire::is_standard_query(message);
    if (const auto end = dns_wire::first_question_end(message); end && *end > message.size()) {
        return false;
    }
    dns_wire::LabelViews labels;
    if (dns_wire::question_labels(message, labels)) {
        for (const auto label : labels) {
            if (!inside(message, label)) {
                return false;
            }
        }
    }
    for (std::size_t offset = 0; offset <= message.size() && offset < 64; ++offset) {
        if (const auto end = dns_wire::skip_name(message, offset); end && *end > message.size()) {
            return false;
        }
        if (const auto name = dns_wire::read_name(message, offset); name && name->size() > 255) {
            return false;
        }
        if (const auto record = dns_wire::fixed_record_at(message, offset);
            record && record->next > message.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool run_dns_parsers(const std::uint8_t* data, std::size_t size) {
    const dns_wire::Bytes message(data, size);
    if (!readers_stay_inside(message)) {
        return false;
    }
    const QByteArray datagram(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)dns_message::responseId(datagram);
    (void)dns_message::hasAddressRecords(datagram);

    // The same bytes first as the machine's query (QR and opcode cleared), then
    // as its answer, so the sniffer gets past its query check to the records.
    const auto connection = ConnectionInfo::from_endpoints(
        17, 50000, 53, boost::asio::ip::make_address("10.0.0.2"), boost::asio::ip::make_address("10.0.0.1"));
    std::vector<std::uint8_t> bytes(data, data + size);
    const auto server = fuzzed_server();
    if (bytes.size() > 2) {
        bytes[2] &= 0x07;
        (void)server->filter_outbound_packet(connection, bytes);
        bytes[2] |= 0x80;
    }
    return !server->filter_inbound_packet(connection, bytes).has_value();
}

}  // namespace testing_support
