#pragma once

#include "platform/nfapi/nfapi.h"

// The socket filter's event handler with every slot doing nothing, so that a
// handler overrides only the events it cares about.
class NfEventHandler : public nfapi::NF_EventHandler {
public:
    void threadStart() override;
    void threadEnd() override;
    void tcpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void tcpConnected(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void tcpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void tcpReceive(nfapi::ENDPOINT_ID id, const char* buf, int len) override;
    void tcpSend(nfapi::ENDPOINT_ID id, const char* buf, int len) override;
    void tcpCanReceive(nfapi::ENDPOINT_ID id) override;
    void tcpCanSend(nfapi::ENDPOINT_ID id) override;
    void udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) override;
    void udpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_REQUEST* request) override;
    void udpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) override;
    void udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                    nfapi::NF_UDP_OPTIONS* options) override;
    void udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remoteAddress, const char* buf, int len,
                 nfapi::NF_UDP_OPTIONS* options) override;
    void udpCanReceive(nfapi::ENDPOINT_ID id) override;
    void udpCanSend(nfapi::ENDPOINT_ID id) override;
};
