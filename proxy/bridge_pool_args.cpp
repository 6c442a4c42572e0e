#include "proxy/bridge_pool_args.h"

#include <fmt/format.h>
#include <QString>

#include "core/log.h"
#include "model/app.h"
#include "model/connection.h"
#include "model/proxy_rule.h"
#include "proxy/connection_info.h"
#include "proxy/proxy_conn_owner.h"

namespace {

libmorvane::FinalServerSelection selection_of(const App& app, bool& ok) {
    const auto selection = app.fs_selection();
    ok = true;
    if (selection.automatic) {
        if (app.region_selection_available()) {
            if (selection.region_id) {
                return {*selection.region_id, libmorvane::fs_region};
            }
            return {};
        }
        if (selection.continent != 0) {
            return {static_cast<std::int32_t>(selection.continent), libmorvane::fs_continent};
        }
        return {};
    }
    const auto static_fs = app.static_fs_id();
    if (!static_fs) {
        logError("[Proxy] Static FS ID is undefined for app #{}", app.id());
        ok = false;
        return {};
    }
    return {static_cast<std::int32_t>(*static_fs), libmorvane::fs_static};
}

bool rule_passes(const ProxyRule& rule, const ConnectionInfo& info, const std::wstring& process_file_name) {
    if (rule.has_protocol && rule.protocol != info.protocol) {
        return false;
    }
    const bool remote_v4 = info.remote_address.is_v4() || !info.unmapped_remote_address.is_unspecified();
    if (remote_v4 ? !rule.ipv4 : !rule.ipv6) {
        return false;
    }
    if (rule.local_ports && !ports_match(*rule.local_ports, info.local_port)) {
        return false;
    }
    if (!rule.remote_ports.empty() && !ports_match(rule.remote_ports, info.remote_port)) {
        return false;
    }
    if (rule.files.empty()) {
        return true;
    }
    for (const auto& file : rule.files) {
        if (file.matches(process_file_name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<libmorvane::CreateConnectionArgs> make_bridge_pool_args(
    App* app, const ProxyRule& rule, bool is_tcp, const libmorvane::AddressSlot& destination,
    std::uint16_t port, const ProxyConnOwner& owner) {
    bool ok = false;
    const auto selection = selection_of(*app, ok);
    if (!ok) {
        return std::nullopt;
    }
    const auto routes = app->routes_for_connection(is_tcp ? 6 : 17, rule);
    libmorvane::CreateConnectionArgs args;
    args.app_id = app->library_app_id();
    args.protocol = is_tcp ? libmorvane::protocol_tcp : libmorvane::protocol_udp;
    args.tcp_routes = routes.tcp;
    args.udp_routes = routes.udp;
    args.final_server = selection;
    args.destination = destination;
    args.destination_port = port;
    args.bridge_preferences = (app->prefer_local_bridges() ? libmorvane::kPreferLocalBridges : 0) |
                              (app->prefer_ipv6_routes() ? libmorvane::kPreferIpv6Routes : 0);
    args.process = std::make_shared<libmorvane::ProcessInformation>(libmorvane::ProcessInformation{
        QString::fromStdWString(owner.process_file_name).toStdString(), owner.process_id});
    return args;
}

std::optional<std::int64_t> find_log_connection_duration(App* app, const ConnectionInfo& info,
                                                         const std::wstring& process_file_name) {
    if (!app->has_log_connection_rules() || !app->rules()) {
        return std::nullopt;
    }
    for (const auto& rule : *app->rules()) {
        if (rule && rule->kind == ProxyRule::Kind::LogConnection &&
            rule_passes(*rule, info, process_file_name)) {
            if (!rule->duration) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(*rule->duration);
        }
    }
    return std::nullopt;
}

std::optional<libmorvane::AddressSlot> destination_address(const ConnectionInfo& info) {
    boost::asio::ip::address address = boost::asio::ip::address_v4::any();
    if (!info.unmapped_remote_address.is_unspecified()) {
        address = info.unmapped_remote_address;
    } else if (!info.remote_address.is_unspecified()) {
        address = info.remote_address;
    }
    if (address.is_v4()) {
        return libmorvane::AddressSlot::from_ipv4(address.to_v4().to_uint());
    }
    if (address.is_v6()) {
        return libmorvane::AddressSlot::from_ipv6(address.to_v6().to_bytes());
    }
    logError("[Proxy] Cannot convert DS IP-address");
    return std::nullopt;
}

std::shared_ptr<libmorvane::BridgePool> create_bridge_pool(libmorvane::API& api,
                                                           const libmorvane::CreateConnectionArgs& args,
                                                           const char* transport) {
    auto result = api.create_bridge_pool(args);
    if (const auto* error = std::get_if<libmorvane::Error>(&result)) {
        logError(fmt::format("[Proxy] Cannot create {}-connection: {}", transport,
                             error->message() ? error->message() : ""));
        return nullptr;
    }
    auto pool = std::get<std::shared_ptr<libmorvane::BridgePool>>(std::move(result));
    if (!pool) {
        logError("[Proxy] Result does not contain a bridge pool");
    }
    return pool;
}

std::shared_ptr<Connection> make_connection(const libmorvane::CreateConnectionArgs& args,
                                            const std::shared_ptr<libmorvane::BridgePool>& pool, App* app,
                                            const std::shared_ptr<ProxyConnOwner>& owner,
                                            const ConnectionInfo& info, const ProxyRule& rule) {
    BridgePoolFacts facts;
    facts.id = pool->id();
    if (const auto fs = pool->get_fs()) {
        facts.fs_id = fs->id;
    }
    facts.protocol = args.protocol;
    facts.app = args.app_id;
    switch (args.final_server.kind) {
        case libmorvane::fs_static:
            facts.selection = FsSelectionKind::Static;
            break;
        case libmorvane::fs_region:
            facts.selection = FsSelectionKind::Region;
            break;
        case libmorvane::fs_continent:
            facts.selection = FsSelectionKind::Continent;
            break;
        default:
            facts.selection = FsSelectionKind::None;
    }
    const auto duration = find_log_connection_duration(app, info, owner->process_file_name);
    auto connection = std::make_shared<Connection>(facts, pool, app, owner, info.remote_address.is_v6(),
                                                   rule.launcher, duration);
    connection->set_endpoints(info.local_address, info.local_port, info.remote_address, info.remote_port);
    return connection;
}

BridgePoolCloseGuard::~BridgePoolCloseGuard() {
    if (pool_) {
        pool_->close("Exception in Client");
    }
}
