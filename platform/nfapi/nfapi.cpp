#include "platform/nfapi/nfapi.h"

#include <cwchar>

#include "platform/nfapi/kit.h"
#include "platform/nfapi/kit_udp_endpoint.h"

namespace nfapi {

namespace {

using detail::Call;
using detail::Kit;

// The endpoint a UDP call names, after any injected failure; null with the status to answer.
std::shared_ptr<detail::KitUdpEndpoint> udp_endpoint(Call call, ENDPOINT_ID id, NF_STATUS& status) {
    Kit& kit = Kit::instance();
    if (const auto failure = kit.take_failure(call)) {
        status = *failure;
        return nullptr;
    }
    if (!kit.initialised()) {
        status = NF_STATUS_NOT_INITIALIZED;
        return nullptr;
    }
    auto endpoint = kit.find_udp(id);
    status = endpoint ? NF_STATUS_SUCCESS : NF_STATUS_INVALID_ENDPOINT_ID;
    return endpoint;
}

NF_STATUS post(Call call, ENDPOINT_ID id, const unsigned char* remote_address, const char* buf, int len) {
    NF_STATUS status;
    const auto endpoint = udp_endpoint(call, id, status);
    if (!endpoint) {
        return status;
    }
    if (!remote_address || len < 0 || (len > 0 && !buf)) {
        return NF_STATUS_FAIL;
    }
    const auto remote = detail::SocketAddress::from_record(remote_address, endpoint->local().ip_family());
    return call == Call::UdpPostSend ? endpoint->post_send(remote, buf, static_cast<std::size_t>(len))
                                     : endpoint->post_receive(remote, buf, static_cast<std::size_t>(len));
}

// A flow-control call after any injected failure, when the kit is initialised.
template <class Action>
NF_STATUS flow_call(Call call, Action action) {
    Kit& kit = Kit::instance();
    if (const auto failure = kit.take_failure(call)) {
        return *failure;
    }
    return kit.initialised() ? action(kit.flow_controls()) : NF_STATUS_NOT_INITIALIZED;
}

}  // namespace

NF_STATUS nf_init(const char* driverName, NF_EventHandler* handler) {
    return Kit::instance().init(driverName, handler);
}

void nf_free() {
    Kit::instance().free();
}

std::uint32_t nf_getExtensionsVersion() {
    return Kit::instance().extensions_version();
}

NF_STATUS nf_setRulesEx(const NF_RULE_EX* rules, int count) {
    return Kit::instance().set_rules(rules, count);
}

void nf_setIPEventHandler(NF_IPEventHandler* handler) {
    Kit::instance().set_ip_handler(handler);
}

bool nf_getProcessNameFromKernel(std::uint32_t processId, wchar_t* buf, std::uint32_t len) {
    std::wstring path;
    if (!buf || len == 0 || !Kit::instance().process_path(processId, path) || path.size() >= len) {
        return false;
    }
    std::wmemcpy(buf, path.c_str(), path.size() + 1);
    return true;
}

NF_STATUS nf_udpPostSend(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                         const NF_UDP_OPTIONS*) {
    return post(Call::UdpPostSend, id, remoteAddress, buf, len);
}

NF_STATUS nf_udpPostReceive(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                            const NF_UDP_OPTIONS*) {
    return post(Call::UdpPostReceive, id, remoteAddress, buf, len);
}

NF_STATUS nf_udpEnableFiltering(ENDPOINT_ID id) {
    NF_STATUS status;
    if (const auto endpoint = udp_endpoint(Call::UdpEnableFiltering, id, status)) {
        endpoint->set_filtering(true);
    }
    return status;
}

NF_STATUS nf_udpDisableFiltering(ENDPOINT_ID id) {
    NF_STATUS status;
    if (const auto endpoint = udp_endpoint(Call::UdpDisableFiltering, id, status)) {
        endpoint->set_filtering(false);
    }
    return status;
}

NF_STATUS nf_udpAddRemoteAddrRule(ENDPOINT_ID id, const NF_UDP_REMOTE_ADDR_RULE* rule) {
    NF_STATUS status;
    const auto endpoint = udp_endpoint(Call::UdpAddRemoteAddrRule, id, status);
    if (!endpoint) {
        return status;
    }
    if (!rule) {
        return NF_STATUS_FAIL;
    }
    endpoint->add_offload(*rule);
    return NF_STATUS_SUCCESS;
}

NF_STATUS nf_addFlowCtl(const NF_FLOWCTL_DATA* data, std::uint32_t* handle) {
    return flow_call(Call::AddFlowCtl, [&](detail::FlowControls& controls) {
        return data && handle ? controls.add(*data, *handle) : NF_STATUS_FAIL;
    });
}

NF_STATUS nf_setFlowCtlQueueParams(std::uint32_t handle, const NF_FCQUEUE_PARAMS* params) {
    return flow_call(Call::SetFlowCtlQueueParams, [&](detail::FlowControls& controls) {
        return params ? controls.set_queue(handle, *params) : NF_STATUS_FAIL;
    });
}

NF_STATUS nf_modifyFlowCtl(std::uint32_t handle, const NF_FLOWCTL_DATA* data) {
    return flow_call(Call::ModifyFlowCtl, [&](detail::FlowControls& controls) {
        return data ? controls.modify(handle, *data) : NF_STATUS_FAIL;
    });
}

NF_STATUS nf_deleteFlowCtl(std::uint32_t handle) {
    return flow_call(Call::DeleteFlowCtl,
                     [&](detail::FlowControls& controls) { return controls.remove(handle); });
}

NF_STATUS nf_setTCPFlowCtl(ENDPOINT_ID id, std::uint32_t handle) {
    return flow_call(Call::SetTcpFlowCtl, [&](detail::FlowControls& controls) {
        return Kit::instance().has_tcp(id) ? controls.attach(id, true, handle)
                                           : NF_STATUS_INVALID_ENDPOINT_ID;
    });
}

NF_STATUS nf_setUDPFlowCtl(ENDPOINT_ID id, std::uint32_t handle) {
    return flow_call(Call::SetUdpFlowCtl, [&](detail::FlowControls& controls) {
        return Kit::instance().find_udp(id) ? controls.attach(id, false, handle)
                                            : NF_STATUS_INVALID_ENDPOINT_ID;
    });
}

NF_STATUS nf_getFlowCtlStat(std::uint32_t handle, NF_FLOWCTL_STAT* stat) {
    return flow_call(Call::GetFlowCtlStat, [&](detail::FlowControls& controls) {
        return stat ? controls.stat(handle, *stat) : NF_STATUS_FAIL;
    });
}

}  // namespace nfapi
