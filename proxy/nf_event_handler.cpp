#include "proxy/nf_event_handler.h"

void NfEventHandler::threadStart() {}
void NfEventHandler::threadEnd() {}
void NfEventHandler::tcpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) {}
void NfEventHandler::tcpConnected(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) {}
void NfEventHandler::tcpClosed(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) {}
void NfEventHandler::tcpReceive(nfapi::ENDPOINT_ID, const char*, int) {}
void NfEventHandler::tcpSend(nfapi::ENDPOINT_ID, const char*, int) {}
void NfEventHandler::tcpCanReceive(nfapi::ENDPOINT_ID) {}
void NfEventHandler::tcpCanSend(nfapi::ENDPOINT_ID) {}
void NfEventHandler::udpCreated(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_INFO*) {}
void NfEventHandler::udpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_REQUEST*) {}
void NfEventHandler::udpClosed(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_INFO*) {}
void NfEventHandler::udpReceive(nfapi::ENDPOINT_ID, const unsigned char*, const char*, int,
                                nfapi::NF_UDP_OPTIONS*) {}
void NfEventHandler::udpSend(nfapi::ENDPOINT_ID, const unsigned char*, const char*, int,
                             nfapi::NF_UDP_OPTIONS*) {}
void NfEventHandler::udpCanReceive(nfapi::ENDPOINT_ID) {}
void NfEventHandler::udpCanSend(nfapi::ENDPOINT_ID) {}
