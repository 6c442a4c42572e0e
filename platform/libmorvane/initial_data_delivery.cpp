#include "platform/libmorvane/initial_data_delivery.h"

#include <fmt/format.h>

#include <boost/asio/ip/address_v6.hpp>
#include <boost/json.hpp>

#include "platform/libmorvane/app_parsing.h"
#include "platform/libmorvane/json_fields.h"
#include "platform/libmorvane/log.h"

namespace libmorvane::detail {

namespace {

namespace bj = boost::json;

const bj::array kEmpty;

const bj::array& entries(const bj::object& document, std::string_view key) {
    const auto* array = json::array_at(document, key);
    return array != nullptr ? *array : kEmpty;
}

// Runs one callback; a failure inside it is the client's and must not end the start.
template <class Function>
void guarded(std::string_view what, Function&& function) {
    try {
        function();
    } catch (const std::exception& e) {
        log_error(fmt::format("[Start] Handler of {} failed: {}", what, e.what()));
    }
}

template <class Function>
void for_each_object(const bj::array& array, std::string_view what, Function&& function) {
    for (const auto& element : array) {
        if (!element.is_object()) {
            log_error(fmt::format("[Start] Skipping {} that is not an object", what));
            continue;
        }
        function(element.get_object());
    }
}

std::uint32_t id_of(const bj::object& entry) {
    const auto id = json::integer_at(entry, "id");
    return id && *id >= 0 && *id <= UINT32_MAX ? static_cast<std::uint32_t>(*id) : 0;
}

std::vector<std::uint8_t> bytes_from_hex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) {
            return {};
        }
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::uint32_t ping_method_of(std::string_view name) {
    if (name == "icmp")
        return ping_icmp;
    if (name == "tcp")
        return ping_tcp;
    if (name == "udp")
        return ping_udp;
    return ping_none;
}

class Delivery {
public:
    Delivery(const StartupOptions& options) : callbacks_(options.callbacks), user_data_(options.user_data) {}

    void cities(const bj::array& array) {
        for_each_object(array, "a city", [&](const bj::object& entry) {
            const CityDescription city{id_of(entry), json::string_at(entry, "name"),
                                       continent::from_code(json::string_at(entry, "continent")),
                                       json::string_at(entry, "country_code")};
            if (callbacks_.on_city_received) {
                guarded("a city", [&] { callbacks_.on_city_received(city, user_data_); });
            }
        });
    }

    void datacenters(const bj::array& array) {
        for_each_object(array, "a datacenter", [&](const bj::object& entry) { datacenter(entry); });
        if (callbacks_.on_datacenter_bridges_received) {
            guarded("the datacenter bridges",
                    [&] { callbacks_.on_datacenter_bridges_received(bridges_, user_data_); });
        }
    }

    void bridge_servers(const bj::array& array) {
        for_each_object(array, "a bridge server", [&](const bj::object& entry) {
            BridgeServerDescription bridge;
            bridge.id = id_of(entry);
            bridge.name = json::string_at(entry, "name");
            if (const auto ipv4 = json::parse_ipv4(json::string_at(entry, "ipv4"))) {
                bridge.ipv4 = AddressSlot::from_ipv4(*ipv4);
            }
            bridge.ipv6 = parse_ipv6_slot(json::string_at(entry, "ipv6"));
            bridge.tcp_port = static_cast<std::uint16_t>(json::integer_at(entry, "tcp_port").value_or(0));
            bridge.udp_port = static_cast<std::uint16_t>(json::integer_at(entry, "udp_port").value_or(0));
            bridge.hostname = json::string_at(entry, "hostname");
            bridge.continent = continent::from_code(json::string_at(entry, "continent"));
            if (callbacks_.on_bridge_server_received) {
                guarded("a bridge server", [&] { callbacks_.on_bridge_server_received(bridge, user_data_); });
            }
        });
    }

    void final_servers(const bj::array& array) {
        for_each_object(array, "a final server", [&](const bj::object& entry) {
            const FinalServerDescription server{
                id_of(entry),
                json::string_at(entry, "name"),
                json::string_at(entry, "alias"),
                json::string_at(entry, "group"),
                json::string_at(entry, "country_code"),
                continent::from_code(json::string_at(entry, "continent")),
                static_cast<std::uint8_t>(json::bool_at(entry, "ipv6").value_or(false))};
            if (callbacks_.on_final_server_received) {
                guarded("a final server", [&] { callbacks_.on_final_server_received(server, user_data_); });
            }
        });
    }

    void ip_groups(const bj::array& array) {
        IpGroups groups;
        for_each_object(array, "an IP group", [&](const bj::object& entry) {
            auto group = std::make_shared<IpGroup>();
            group->id = id_of(entry);
            group->name = json::string_at(entry, "name");
            for (const auto& text : json::strings_at(entry, "subnets")) {
                if (const auto subnet = json::parse_subnet(text)) {
                    group->subnets.push_back(*subnet);
                } else {
                    log_error(fmt::format("[Start] IP group #{}: bad subnet \"{}\"", group->id, text));
                }
            }
            groups[group->id] = std::move(group);
        });
        if (callbacks_.on_ip_groups_received) {
            guarded("the IP groups", [&] { callbacks_.on_ip_groups_received(groups, user_data_); });
        }
    }

    void apps(const bj::array& array) {
        for_each_object(array, "an application", [&](const bj::object& entry) {
            auto app = read_app_description(entry);
            if (callbacks_.on_app_received) {
                guarded("an application", [&] { callbacks_.on_app_received(app, user_data_); });
            }
        });
    }

    void community_servers(const bj::array& array) {
        for_each_object(array, "a community server", [&](const bj::object& entry) {
            auto server = read_community_server_description(entry);
            if (callbacks_.on_community_server_received) {
                guarded("a community server",
                        [&] { callbacks_.on_community_server_received(server, user_data_); });
            }
        });
    }

    void remote_pings() {
        if (callbacks_.on_remote_pings_received) {
            guarded("the remote pings", [&] { callbacks_.on_remote_pings_received(remote_pings_); });
        }
    }

private:
    static AddressSlot parse_ipv6_slot(std::string_view text) {
        boost::system::error_code ec;
        const auto address = boost::asio::ip::make_address_v6(std::string(text), ec);
        return ec ? AddressSlot{} : AddressSlot::from_ipv6(address.to_bytes());
    }

    void datacenter(const bj::object& entry) {
        std::vector<Subnet> subnets;
        for (const auto& text : json::strings_at(entry, "subnets")) {
            if (const auto subnet = json::parse_subnet(text)) {
                subnets.push_back(*subnet);
            }
        }
        DatacenterDescription datacenter;
        datacenter.id = id_of(entry);
        datacenter.city_id = static_cast<std::uint32_t>(json::integer_at(entry, "city_id").value_or(0));
        datacenter.subnets = subnets;
        datacenter.name = json::string_at(entry, "name");
        std::vector<std::uint8_t> payload;
        if (const auto* ping = json::object_at(entry, "ping")) {
            datacenter.ping_address = json::parse_ipv4(json::string_at(*ping, "address")).value_or(0);
            datacenter.ping_method = ping_method_of(json::string_at(*ping, "method"));
            datacenter.ping_port = static_cast<std::uint16_t>(json::integer_at(*ping, "port").value_or(0));
            payload = bytes_from_hex(json::string_at(*ping, "payload_hex"));
            datacenter.ping_payload = payload;
        }
        bridges_[datacenter.id].bridge_ids = json::ids_at(entry, "bridges");
        collect_remote_pings(datacenter.id, entry);
        if (callbacks_.on_datacenter_received) {
            guarded("a datacenter", [&] { callbacks_.on_datacenter_received(datacenter, user_data_); });
        }
    }

    void collect_remote_pings(std::uint32_t datacenter_id, const bj::object& entry) {
        const auto* pings = json::array_at(entry, "remote_pings");
        if (pings == nullptr) {
            return;
        }
        auto guard = remote_pings_->write();
        auto& list = guard.table()[datacenter_id];
        for_each_object(*pings, "a remote ping", [&](const bj::object& ping) {
            const auto bridge = json::integer_at(ping, "bridge").value_or(0);
            const auto milliseconds = json::integer_at(ping, "ms").value_or(0);
            list.push_back(make_remote_ping(static_cast<BridgeServerID>(bridge),
                                            static_cast<std::uint32_t>(milliseconds)));
        });
    }

    const StartCallbacks& callbacks_;
    MORVANE_USER_DATA user_data_;
    DatacenterBridgesMap bridges_;
    std::shared_ptr<RemotePings> remote_pings_ = std::make_shared<RemotePings>();
};

}  // namespace

void deliver_initial_data(const bj::object& document, const StartupOptions& options,
                          const std::function<void(const char*, int)>& progress) {
    Delivery delivery(options);
    progress("Loading servers", 35);
    delivery.cities(entries(document, "cities"));
    delivery.datacenters(entries(document, "datacenters"));
    delivery.bridge_servers(entries(document, "bridges"));
    delivery.final_servers(entries(document, "final_servers"));
    delivery.ip_groups(entries(document, "ip_groups"));
    progress("Loading applications", 55);
    delivery.apps(entries(document, "apps"));
    progress("Loading community servers", 75);
    delivery.community_servers(entries(document, "community_servers"));
    delivery.remote_pings();
}

}  // namespace libmorvane::detail
