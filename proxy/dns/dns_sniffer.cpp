#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <cstring>

#include "core/dns_wire.h"
#include "core/log.h"
#include "proxy/connection_info.h"
#include "proxy/dns/domain_name_server.h"

namespace {

constexpr std::uint16_t DnsPort = 53;

// The question section as the answer's sender must repeat it: the header's end to the question's end.
std::span<const std::uint8_t> question_section(std::span<const std::uint8_t> message, std::size_t end) {
    return message.subspan(dns_wire::HeaderSize, end - dns_wire::HeaderSize);
}

}  // namespace

std::optional<UdpPacketFilter::Verdict> DomainNameServer::filter_outbound_packet(
    const ConnectionInfo& connection, std::span<std::uint8_t> payload) {
    const std::span<const std::uint8_t> message = payload;
    if (connection.remote_port != DnsPort || !dns_wire::is_standard_query(message)) {
        return std::nullopt;
    }
    if (const auto end = dns_wire::first_question_end(message)) {
        queries_.remember(connection, dns_wire::id(message), question_section(message, *end));
    }
    return std::nullopt;
}

std::optional<UdpPacketFilter::Verdict> DomainNameServer::filter_inbound_packet(
    const ConnectionInfo& connection, std::span<std::uint8_t> payload) {
    const std::span<const std::uint8_t> message = payload;
    if (connection.remote_port != DnsPort || !dns_wire::is_response(message)) {
        return std::nullopt;
    }
    const auto answers_start = dns_wire::first_question_end(message);
    if (!answers_start) {
        return std::nullopt;
    }
    // Only an answer to a query this machine sent may teach addresses: anything
    // else (unsolicited, from another server, wrong id or question) could steer
    // which connections get relayed.
    if (!queries_.take(connection, dns_wire::id(message), question_section(message, *answers_start))) {
        return std::nullopt;
    }
    if (dns_wire::answer_count(message) != 0) {
        credit_answers(message, *answers_start);
    }
    return std::nullopt;
}

void DomainNameServer::credit_answers(std::span<const std::uint8_t> message, std::size_t answers_start) {
    dns_wire::LabelViews labels;
    std::vector<std::shared_ptr<domain_name_server::SniffedRecord>> records;
    bool looked_up = false;
    std::size_t offset = answers_start;
    for (unsigned count = dns_wire::answer_count(message); count > 0; --count) {
        const auto record = dns_wire::fixed_record_at(message, offset);
        if (!record) {
            return;
        }
        offset = record->next;
        const bool ipv4 = record->type == dns_wire::TypeA && record->data_length == 4;
        const bool ipv6 = record->type == dns_wire::TypeAaaa && record->data_length == 16;
        if (record->record_class != dns_wire::ClassIn || (!ipv4 && !ipv6)) {
            continue;
        }
        if (!looked_up) {
            looked_up = true;
            if (!dns_wire::question_labels(message, labels)) {
                return;
            }
            {
                std::lock_guard lock(tree_mutex_);
                records = tree_.find(labels);
            }
            if (records.empty()) {
                return;
            }
        }
        const std::uint8_t* data = message.data() + record->data_offset;
        if (ipv4) {
            std::uint32_t network_order = 0;
            std::memcpy(&network_order, data, 4);
            if (hasLog()) {
                boost::asio::ip::address_v4::bytes_type bytes;
                std::memcpy(bytes.data(), data, 4);
                logDebug("[DNS] Sniffed IPv4: " + join_domain_labels(labels) + " -> " +
                         boost::asio::ip::address_v4(bytes).to_string());
            }
            for (const auto& found : records) {
                found->add_ipv4(network_order);
            }
        } else {
            domain_name_server::SniffedRecord::Ipv6Bytes bytes;
            std::memcpy(bytes.data(), data, bytes.size());
            if (hasLog()) {
                logDebug("[DNS] Sniffed IPv6: " + join_domain_labels(labels) + " -> " +
                         boost::asio::ip::address_v6(bytes).to_string());
            }
            for (const auto& found : records) {
                found->add_ipv6(bytes);
            }
        }
    }
}
