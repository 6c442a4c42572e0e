#include "platform/ndisapi/ndisapi.h"

#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/frame_checksums.h"

CNdisApi::CNdisApi(const std::string& driver_name) : driver_(ndisapi::Driver::find(driver_name)) {}

bool CNdisApi::IsDriverLoaded() const {
    return driver_ != nullptr;
}

std::uint32_t CNdisApi::GetVersion() const {
    return driver_ ? driver_->version() : 0;
}

bool CNdisApi::GetTcpipBoundAdaptersInfo(TCP_AdapterList* list) const {
    return driver_ && list && driver_->get_adapters(*list);
}

bool CNdisApi::SetAdapterMode(ndisapi::AdapterHandle adapter, std::uint32_t mode) const {
    return driver_ && driver_->set_adapter_mode(adapter, mode);
}

bool CNdisApi::SetPacketEvent(ndisapi::AdapterHandle adapter, ndisapi::EventHandle event) const {
    return driver_ && driver_->set_packet_event(adapter, std::move(event));
}

bool CNdisApi::SetAdapterListChangeEvent(ndisapi::EventHandle event) const {
    return driver_ && driver_->set_adapter_list_change_event(std::move(event));
}

bool CNdisApi::FlushAdapterPacketQueue(ndisapi::AdapterHandle adapter) const {
    return driver_ && driver_->flush_queue(adapter);
}

bool CNdisApi::SetPacketFilterTable(const STATIC_FILTER_TABLE* table) const {
    return driver_ && driver_->set_filter_table(table);
}

bool CNdisApi::ReadPackets(ETH_M_REQUEST* request) const {
    return driver_ && driver_->read_packets(request);
}

bool CNdisApi::send_batch(ETH_M_REQUEST* request, bool to_stack) const {
    return driver_ && request && driver_->send_batch(request, to_stack);
}

bool CNdisApi::SendPacketsToAdapter(ETH_M_REQUEST* request) const {
    return send_batch(request, false);
}

bool CNdisApi::SendPacketsToMstcp(ETH_M_REQUEST* request) const {
    return send_batch(request, true);
}

bool CNdisApi::SendPacketToAdapter(const ETH_REQUEST* request) const {
    return driver_ && request && driver_->send(request->adapter_handle, request->buffer, false);
}

bool CNdisApi::SendPacketToMstcp(const ETH_REQUEST* request) const {
    return driver_ && request && driver_->send(request->adapter_handle, request->buffer, true);
}

bool CNdisApi::RecalculateIPChecksum(INTERMEDIATE_BUFFER* buffer) {
    return ndisapi::recalculate_ip_checksum(buffer);
}

bool CNdisApi::RecalculateTCPChecksum(INTERMEDIATE_BUFFER* buffer) {
    return ndisapi::recalculate_tcp_checksum(buffer);
}

bool CNdisApi::RecalculateUDPChecksum(INTERMEDIATE_BUFFER* buffer) {
    return ndisapi::recalculate_udp_checksum(buffer);
}
