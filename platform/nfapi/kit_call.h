#pragma once

namespace nfapi::simulation {

// The kit's calls whose next answers a test can turn into failures.
enum class KitCall {
    Init,
    SetRules,
    UdpPostSend,
    UdpPostReceive,
    UdpEnableFiltering,
    UdpDisableFiltering,
    UdpAddRemoteAddrRule,
    AddFlowCtl,
    SetFlowCtlQueueParams,
    ModifyFlowCtl,
    DeleteFlowCtl,
    SetTcpFlowCtl,
    SetUdpFlowCtl,
    GetFlowCtlStat,
};

}  // namespace nfapi::simulation
