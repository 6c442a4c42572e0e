/*
 * Both handlers check the method first and turn each refusal into an error reply. The lookup then
 * needs a session that the desk accepts and goes from address to datacenter to ping target; it
 * reads the world data as loosely shaped JSON, where an entry of the wrong type simply matches
 * nothing. The report handler asks for no session: it checks the parsed body against one table of
 * members, then hands the recorder the body text. Neither handler keeps state between calls.
 */
#include "tools/devservice/latency_api.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v4.hpp>
#include <boost/json.hpp>
#include <cctype>

namespace devservice::latency_api {

namespace bj = boost::json;
namespace ip = boost::asio::ip;

namespace {

// An entry that is no string or no IPv4 prefix matches nothing, so one bad entry does not spoil
// the rest of the list.
bool subnet_holds(const bj::value& subnet, const ip::address_v4& address) {
    if (!subnet.is_string()) {
        return false;
    }
    boost::system::error_code ec;
    const auto network = ip::make_network_v4(std::string(subnet.get_string()), ec);
    if (ec) {
        return false;
    }
    return (address.to_uint() & network.netmask().to_uint()) == network.network().to_uint();
}

// Where subnets overlap, the first datacenter in list order wins. The result points into
// data.world and is valid only as long as that stays unchanged.
const bj::object* datacenter_of(const ServiceData& data, const ip::address_v4& address) {
    const auto* list = data.world.if_contains("datacenters");
    if (list == nullptr || !list->is_array()) {
        return nullptr;
    }
    for (const auto& entry : list->get_array()) {
        const auto* datacenter = entry.if_object();
        const auto* subnets = datacenter ? datacenter->if_contains("subnets") : nullptr;
        if (subnets == nullptr || !subnets->is_array()) {
            continue;
        }
        const auto& all = subnets->get_array();
        if (std::any_of(all.begin(), all.end(),
                        [&](const bj::value& s) { return subnet_holds(s, address); })) {
            return datacenter;
        }
    }
    return nullptr;
}

// The datacenter's ping target as the lookup names it; empty without one.
bj::object ipfix_of(const bj::object& datacenter) {
    const auto* ping = datacenter.if_contains("ping");
    if (ping == nullptr || !ping->is_object()) {
        return {};
    }
    const auto& target = ping->get_object();
    const auto* address = target.if_contains("address");
    const auto* method = target.if_contains("method");
    // The address and the method are both needed for a ping; the caller reads the empty object as
    // no target.
    if (address == nullptr || !address->is_string() || method == nullptr || !method->is_string()) {
        return {};
    }
    std::string protocol(method->get_string());
    // The lambda takes unsigned char because std::toupper is undefined for negative values. A
    // method "icmp" is answered as "ICMP".
    std::transform(protocol.begin(), protocol.end(), protocol.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    bj::object reply{{"ipfix", *address}, {"protocol", protocol}};
    // These values are copied with whatever JSON type the data gives them, and a missing one is
    // left out instead of sent as null.
    for (const char* copied : {"id", "name"}) {
        if (const auto* value = datacenter.if_contains(copied)) {
            reply[copied] = *value;
        }
    }
    if (const auto* port = target.if_contains("port")) {
        reply["port"] = *port;
    }
    return reply;
}

enum class Kind { integer, positive_integer, boolean };

struct Member {
    const char* name;
    Kind kind;
    bool required;
};

// is_report reads this table both ways, for members that must be there and for members that may
// be. A new member in the client's report needs a row here, or the whole report is refused.
constexpr Member report_members[] = {
    {"timestamp", Kind::integer, true},           {"direct_rtt", Kind::positive_integer, false},
    {"direct_packet_loss", Kind::boolean, true},  {"direct_jitter", Kind::integer, true},
    {"direct_avg", Kind::integer, true},          {"direct_spiked", Kind::boolean, true},
    {"proxy_rtt", Kind::positive_integer, false}, {"proxy_packet_loss", Kind::boolean, true},
    {"proxy_jitter", Kind::integer, true},        {"proxy_avg", Kind::integer, true},
    {"proxy_spiked", Kind::boolean, true},        {"gateway_rtt", Kind::positive_integer, false},
    {"gateway_packet_loss", Kind::boolean, true}, {"gateway_jitter", Kind::integer, true},
    {"gateway_spiked", Kind::boolean, true},
};

bool has_kind(const bj::value& value, Kind kind) {
    switch (kind) {
        case Kind::boolean:
            return value.is_bool();
        case Kind::integer:
            // The parser stores 12 as int64 but 12.0 as a double and integers beyond int64 as
            // uint64, so both of the latter fail here.
            return value.is_int64() && value.get_int64() >= 0;
        case Kind::positive_integer:
            return value.is_int64() && value.get_int64() > 0;
    }
    return false;
}

bool is_report(const bj::object& report) {
    for (const auto& member : report_members) {
        const auto* value = report.if_contains(member.name);
        // Only absence excuses an optional member: "proxy_rtt": null or 0 is present with the
        // wrong kind and fails the report.
        if (value == nullptr ? member.required : !has_kind(*value, member.kind)) {
            return false;
        }
    }
    // The second pass goes from the report to the table and refuses names that the table does not
    // know.
    return std::all_of(report.begin(), report.end(), [](const bj::key_value_pair& entry) {
        return std::any_of(std::begin(report_members), std::end(report_members),
                           [&](const Member& member) { return entry.key() == member.name; });
    });
}

}  // namespace

DevResponse ipfix_lookup(const ServiceData& data, SignInDesk& desk, const DevRequest& request) {
    if (request.method != "GET") {
        return error_reply(405, "Method not allowed");
    }
    DevResponse refusal;
    if (!desk.authorize(request, refusal)) {
        return refusal;
    }
    boost::system::error_code ec;
    const auto address = ip::make_address(request.query_value("ip"), ec);
    if (ec) {
        return error_reply(400, "The lookup needs the game server's address in ip");
    }
    bj::array reply;
    // An IPv6 address is well-formed input, but the subnets are IPv4 only, so it gets 200 with an
    // empty array, not 400.
    const auto* datacenter = address.is_v4() ? datacenter_of(data, address.to_v4()) : nullptr;
    if (datacenter != nullptr) {
        // A datacenter that matches but has no usable ping target also gives the empty array.
        if (auto target = ipfix_of(*datacenter); !target.empty()) {
            reply.push_back(bj::object{{"datacenter", std::move(target)}});
        }
    }
    return {200, bj::serialize(reply)};
}

DevResponse latency_report(const DevRequest& request, Recorder& recorder) {
    if (request.method != "POST") {
        return error_reply(405, "Method not allowed");
    }
    // The comparison is with the whole value, so a type with parameters after it is refused too.
    if (request.header("content-type") != "application/json") {
        return error_reply(400, "A latency report is JSON");
    }
    boost::system::error_code ec;
    const auto document = bj::parse(request.body, ec);
    // The order matters: get_object needs a value already known to be an object, and after a parse
    // error there is none.
    if (ec || !document.is_object() || !is_report(document.get_object())) {
        return error_reply(400, "Not a latency report");
    }
    recorder.record_sink(report_sink, request.body);
    return {200, "{}"};
}

}  // namespace devservice::latency_api
