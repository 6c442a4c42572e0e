// The socket-filter path of the worker: its start with the driver checks and the
// rule table, and the TCP connect requests it judges.

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "core/log.h"
#include "model/app.h"
#include "platform/nfapi/capture.h"
#include "platform/win/file_versions.h"
#include "platform/win/known_folders.h"
#include "proxy/dns/game_redirector.h"
#include "proxy/ip_protocols.h"
#include "proxy/netfilter_names.h"
#include "proxy/packet_sniffer.h"
#include "proxy/winpkfilter_thread.h"
#include "shaper/traffic_shaper.h"

namespace {

const std::string ExpectedDriverVersion =
    std::to_string(NfsdkDriverVersion[0]) + '.' + std::to_string(NfsdkDriverVersion[1]) + '.' +
    std::to_string(NfsdkDriverVersion[2]) + '.' + std::to_string(NfsdkDriverVersion[3]);
constexpr std::uint32_t ExpectedExtensionsVersion = 7;

nfapi::NF_RULE_EX loopback_allow_rule(std::uint16_t family, const unsigned char* address, std::size_t size) {
    nfapi::NF_RULE_EX rule{};
    rule.ip_family = family;
    std::memcpy(rule.remoteAddress, address, size);
    rule.filteringFlag = nfapi::NF_ALLOW;
    return rule;
}

nfapi::NF_RULE_EX outbound_rule(std::int32_t protocol, std::int32_t direction, std::uint32_t flags) {
    nfapi::NF_RULE_EX rule{};
    rule.protocol = protocol;
    rule.direction = direction;
    rule.filteringFlag = flags;
    return rule;
}

}  // namespace

std::vector<nfapi::NF_RULE_EX> netfilter_rule_table(bool packet_notifications) {
    std::vector<nfapi::NF_RULE_EX> rules;
    if (packet_notifications) {
        rules.push_back(
            outbound_rule(0, nfapi::DirectionAny, nfapi::NF_FILTER_AS_IP_PACKETS | nfapi::NF_READONLY));
    }
    const unsigned char v4_loopback[4] = {127, 0, 0, 1};
    unsigned char v6_loopback[16] = {};
    v6_loopback[15] = 1;
    const unsigned char mapped_loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 127, 0, 0, 1};
    rules.push_back(loopback_allow_rule(nfapi::IpFamilyV4, v4_loopback, sizeof(v4_loopback)));
    rules.push_back(loopback_allow_rule(nfapi::IpFamilyV6, v6_loopback, sizeof(v6_loopback)));
    rules.push_back(loopback_allow_rule(nfapi::IpFamilyV6, mapped_loopback, sizeof(mapped_loopback)));
    append_launcher_allow_rules(rules);
    rules.push_back(outbound_rule(6, nfapi::DirectionOut, nfapi::NF_INDICATE_CONNECT_REQUESTS));
    rules.push_back(
        outbound_rule(17, nfapi::DirectionOut, nfapi::NF_INDICATE_CONNECT_REQUESTS | nfapi::NF_FILTER));
    rules.push_back(outbound_rule(17, nfapi::DirectionIn, nfapi::NF_FILTER));
    return rules;
}

const char* verdict_name(std::uint8_t verdict) {
    return rule_kind_name(static_cast<ProxyRule::Kind>(verdict));
}

std::string dotted_ipv4(std::uint32_t network_order) {
    in_addr address{network_order};
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof(text));
    return text;
}

std::string connection_text(const ConnectionInfo& connection) {
    std::ostringstream text;
    text << connection;
    return text.str();
}

bool WinpkFilterThread::start_nfsdk() {
    if (const auto status = nfapi::nf_init(NfsdkDriverName, this); status != nfapi::NF_STATUS_SUCCESS) {
        logError("Failed to connect to nfsdk driver: {} / {}", static_cast<int>(status), errno);
        if (const std::string why = nfapi::capture::last_error(); !why.empty()) {
            logError("[Kit] " + why);
        }
        emit specific_error_occurred(ProxyErrorCode::DriverUnavailable);
        return false;
    }
    if (const auto version = check_nfsdk_driver_version(); !version || !*version) {
        emit specific_error_occurred(ProxyErrorCode::BadDriverVersion);
        nfapi::nf_free();
        return false;
    }
    if (!traffic_shaper->reinit_flow_controls()) {
        emit generic_error_occurred(QStringLiteral("Cannot set up traffic shaper"));
        nfapi::nf_free();
        return false;
    }
    dns_override_changed.store(true);
    if (!update_netfilter_rules()) {
        emit generic_error_occurred(QStringLiteral("Cannot update filter rules"));
        traffic_shaper->reset_flow_controls();
        nfapi::nf_free();
        return false;
    }
    close_active_tcp_connections_to_proxify(nullptr);
    logDebug("Nfsdk started");
    return true;
}

bool WinpkFilterThread::update_netfilter_rules() {
    const bool notifications = packet_notifications.load();
    if (notifications) {
        nfapi::nf_setIPEventHandler(packet_sniffer.get());
    }
    const auto rules = netfilter_rule_table(notifications);
    const auto status = nfapi::nf_setRulesEx(rules.data(), static_cast<int>(rules.size()));
    if (status != nfapi::NF_STATUS_SUCCESS) {
        logError("Nfsdk {} (#{}) failed: {}", "set rules", 0, nfsdk_status_name(status));
        return false;
    }
    return true;
}

std::optional<bool> WinpkFilterThread::check_nfsdk_driver_version() {
    // The stand-in layer knows the Windows folder; the System folder lies beneath it.
    const QString windows = getKnownFolderPath(KnownFolder::Windows);
    if (windows.isEmpty()) {
        return std::nullopt;
    }
    const std::wstring path = (windows + QStringLiteral("\\System32\\drivers\\nfmorvane.sys")).toStdWString();
    const std::string version = getFileVersion(path.c_str());
    if (version.empty()) {
        logWarning("Nfsdk empty version: was the driver moved?");
        return std::nullopt;
    }
    const std::uint32_t extensions = nfapi::nf_getExtensionsVersion();
    logDebug("Nfsdk driver version: {} (extensions v{})", version, extensions);
    if (extensions == ExpectedExtensionsVersion && version == ExpectedDriverVersion) {
        return true;
    }
    logWarning("Nfsdk bad driver version detected. Expected {} (extensions v{})", ExpectedDriverVersion,
               ExpectedExtensionsVersion);
    return false;
}

void WinpkFilterThread::redirect_to_local_server(nfapi::NF_TCP_CONN_INFO* info) const {
    if (info->ip_family == nfapi::IpFamilyV4) {
        auto* remote = reinterpret_cast<sockaddr_in*>(info->remoteAddress);
        remote->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        remote->sin_port = local_tcp_port_v4;
        return;
    }
    // Flow label and scope id stay as the application gave them.
    auto* remote = reinterpret_cast<sockaddr_in6*>(info->remoteAddress);
    remote->sin6_addr = in6addr_loopback;
    remote->sin6_port = local_tcp_port_v6;
}

bool WinpkFilterThread::apply_game_redirectors(const ConnectionInfo& connection,
                                               nfapi::NF_TCP_CONN_INFO* info) {
    if (!connection.remote_address.is_v4()) {
        return false;
    }
    const std::uint32_t address = htonl(connection.remote_address.to_v4().to_uint());
    for (const auto& redirector : game_redirectors) {
        std::uint32_t target = 0;
        if (!redirector || !redirector->is_started() || !redirector->redirect_address(address, target)) {
            continue;
        }
        reinterpret_cast<sockaddr_in*>(info->remoteAddress)->sin_addr.s_addr = target;
        if (hasLog()) {
            logInfo("Redirected connection {} to {}", connection_text(connection), dotted_ipv4(target));
        }
        return true;
    }
    return false;
}

void WinpkFilterThread::tcpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) {
    if (info->processId == own_process_id) {
        return;
    }
    bool from_kernel = false;
    const std::wstring name = process_name_from_pid(info->processId, &from_kernel);
    if (hasLog()) {
        logDebug("TCP #{} connection from PID {} ({}) - from_kernel={}", id, info->processId,
                 narrow_string(name), (from_kernel ? 1 : 0));
    }
    const auto now = std::chrono::steady_clock::now();
    auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{info->processId, name, now});
    const ConnectionInfo connection = ConnectionInfo::from_tcp_conn_info(*info);
    if (apply_game_redirectors(connection, info)) {
        return;
    }
    ConnectionDecision decision;
    bool no_shaping = false;
    const std::uint8_t verdict = decide_connection(
        connection, ConnectionOwnerRecord{info->processId, name, now}, decision, no_shaping);
    if (hasLog()) {
        logInfo("{} [{} / {}] -> {}", connection_text(connection), describe_owner(*owner),
                (decision.app ? decision.app->name().toStdString() : std::string("<no-app>")),
                verdict_name(verdict));
    }
    constexpr auto proxify = static_cast<std::uint8_t>(ProxyRule::Kind::Proxify);
    if (verdict == static_cast<std::uint8_t>(ProxyRule::Kind::Drop)) {
        info->filteringFlag |= nfapi::NF_BLOCK;
        return;
    }
    if (!no_shaping) {
        const auto shaping_class = traffic_shaper->bind_endpoint(id, true, info->processId);
        if (shaping_class && shaping_class->policy() == ShapingPolicy::Block &&
            traffic_shaper->is_enabled()) {
            info->filteringFlag |= nfapi::NF_BLOCK;
            return;
        }
        if (shaping_class && traffic_shaper->shape_connection(id, true, shaping_class, verdict != proxify,
                                                              verdict == proxify, decision.app)) {
            info->filteringFlag |= nfapi::NF_CONTROL_FLOW;
            if (verdict != proxify && traffic_shaper->is_shaping_active() && hasLog()) {
                logDebug("[TrafficShaper] shape connection: {} ({})", connection_text(connection),
                         shaping_class->id.toStdString());
            }
        }
    }
    if (verdict == proxify) {
        std::lock_guard lock(pcb->tcp_lock);
        auto& record = pcb->tcp_blocks[TcpBlockKey{connection.remote_address.is_v4(), connection.local_port}];
        record.info = connection;
        record.app = decision.app;
        record.rule = decision.rule;
        record.owner = owner;
        record.endpoint_id = id;
        redirect_to_local_server(info);
        return;
    }
    // Passed: plain DNS over TCP goes to the override server, if one is set.
    const std::uint32_t override_address = dns_override_address.load();
    auto* remote = reinterpret_cast<sockaddr_in*>(info->remoteAddress);
    if (override_address != 0 && info->ip_family == nfapi::IpFamilyV4 && ntohs(remote->sin_port) == DnsPort &&
        remote->sin_addr.s_addr != override_address) {
        if (hasLog()) {
            logDebug("[Proxy] DnsOverride: redirect TCP connection from {} to {}",
                     dotted_ipv4(remote->sin_addr.s_addr), dotted_ipv4(override_address));
        }
        remote->sin_addr.s_addr = override_address;
    }
}

void WinpkFilterThread::tcpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO*) {
    if (traffic_shaper) {
        traffic_shaper->unbind_endpoint(id, true);
    }
}
