#pragma once

#include "platform/nfapi/nfapi_types.h"

// The connection-level packet-filter kit: after nf_init the kit calls the
// event handler from its own threads for the connections and datagrams its
// rules select. A connect request's record may be rewritten before the slot
// returns; the kit then acts on what the record holds. A filtered datagram
// goes on only when the program posts it.

namespace nfapi {

// The slots the kit calls, in its order.
class NF_EventHandler {
public:
    // Handlers are owned by the program; the kit only holds a pointer between nf_init and nf_free.
    virtual ~NF_EventHandler() = default;
    // A kit thread starts calling the handler.
    virtual void threadStart() = 0;
    // A kit thread stops calling the handler.
    virtual void threadEnd() = 0;
    // An outbound TCP connect; set NF_BLOCK to refuse it or rewrite remoteAddress to redirect it.
    virtual void tcpConnectRequest(ENDPOINT_ID id, NF_TCP_CONN_INFO* info) = 0;
    // An offered TCP connection is established.
    virtual void tcpConnected(ENDPOINT_ID id, NF_TCP_CONN_INFO* info) = 0;
    // An offered TCP connection is gone (closed, refused or failed).
    virtual void tcpClosed(ENDPOINT_ID id, NF_TCP_CONN_INFO* info) = 0;
    // TCP data arrived on a filtered connection (the kit filters no TCP data: never called).
    virtual void tcpReceive(ENDPOINT_ID id, const char* buf, int len) = 0;
    // TCP data is being sent on a filtered connection (never called, as tcpReceive).
    virtual void tcpSend(ENDPOINT_ID id, const char* buf, int len) = 0;
    // A filtered connection can take more received data (never called, as tcpReceive).
    virtual void tcpCanReceive(ENDPOINT_ID id) = 0;
    // A filtered connection can take more data to send (never called, as tcpReceive).
    virtual void tcpCanSend(ENDPOINT_ID id) = 0;
    // A UDP socket was created.
    virtual void udpCreated(ENDPOINT_ID id, NF_UDP_CONN_INFO* info) = 0;
    // A UDP socket connects; set NF_BLOCK to refuse it or rewrite remoteAddress to redirect it.
    virtual void udpConnectRequest(ENDPOINT_ID id, NF_UDP_CONN_REQUEST* request) = 0;
    // A UDP socket was closed.
    virtual void udpClosed(ENDPOINT_ID id, NF_UDP_CONN_INFO* info) = 0;
    // A datagram arrived; it reaches the process only through nf_udpPostReceive.
    virtual void udpReceive(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                            NF_UDP_OPTIONS* options) = 0;
    // A datagram is being sent; it leaves only through nf_udpPostSend.
    virtual void udpSend(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                         NF_UDP_OPTIONS* options) = 0;
    // The socket can take more received datagrams (never called: the kit queues without bound).
    virtual void udpCanReceive(ENDPOINT_ID id) = 0;
    // The socket can take more datagrams to send (never called, as udpCanReceive).
    virtual void udpCanSend(ENDPOINT_ID id) = 0;
};

// The handler that is shown copies of IP packets selected by NF_FILTER_AS_IP_PACKETS rules.
class NF_IPEventHandler {
public:
    // Handlers are owned by the program.
    virtual ~NF_IPEventHandler() = default;
    // An incoming packet (a copy; the packet goes on regardless).
    virtual void ipReceive(const char* buf, int len, NF_IP_PACKET_OPTIONS* options) = 0;
    // An outgoing packet (a copy; the packet goes on regardless).
    virtual void ipSend(const char* buf, int len, NF_IP_PACKET_OPTIONS* options) = 0;
};

// Connects to the driver of that name and starts the handler threads;
// NF_STATUS_FAIL when the driver's service is not running.
NF_STATUS nf_init(const char* driverName, NF_EventHandler* handler);
// Stops the handler threads and forgets handler, rules and flow controls; harmless without nf_init.
void nf_free();
std::uint32_t nf_getExtensionsVersion();
// Replaces the whole rule table.
NF_STATUS nf_setRulesEx(const NF_RULE_EX* rules, int count);
// The IP handler, or null for none.
void nf_setIPEventHandler(NF_IPEventHandler* handler);
// The path of a process's executable; false when unknown or longer than len - 1.
bool nf_getProcessNameFromKernel(std::uint32_t processId, wchar_t* buf, std::uint32_t len);

NF_STATUS nf_udpPostSend(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                         const NF_UDP_OPTIONS* options);
NF_STATUS nf_udpPostReceive(ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                            const NF_UDP_OPTIONS* options);
// The endpoint's datagrams reach the handler again; its remote-address rules are dropped.
NF_STATUS nf_udpEnableFiltering(ENDPOINT_ID id);
// The endpoint's datagrams no longer reach the handler.
NF_STATUS nf_udpDisableFiltering(ENDPOINT_ID id);
NF_STATUS nf_udpAddRemoteAddrRule(ENDPOINT_ID id, const NF_UDP_REMOTE_ADDR_RULE* rule);

// Flow control: a table of controls with limits, queue parameters and byte counters.
NF_STATUS nf_addFlowCtl(const NF_FLOWCTL_DATA* data, std::uint32_t* handle);
NF_STATUS nf_setFlowCtlQueueParams(std::uint32_t handle, const NF_FCQUEUE_PARAMS* params);
NF_STATUS nf_modifyFlowCtl(std::uint32_t handle, const NF_FLOWCTL_DATA* data);
// Handle 0 deletes every flow control; endpoints on a deleted one are under none.
NF_STATUS nf_deleteFlowCtl(std::uint32_t handle);
// Handle 0 takes the endpoint from flow control.
NF_STATUS nf_setTCPFlowCtl(ENDPOINT_ID id, std::uint32_t handle);
NF_STATUS nf_setUDPFlowCtl(ENDPOINT_ID id, std::uint32_t handle);
NF_STATUS nf_getFlowCtlStat(std::uint32_t handle, NF_FLOWCTL_STAT* stat);

}  // namespace nfapi
