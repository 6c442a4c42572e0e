#include "proxy/packet_batch.h"

#include <stdexcept>

#include "platform/ndisapi/ndisapi.h"

PacketBatch::PacketBatch(Destination destination) : request_(Capacity), destination_(destination) {}

void PacketBatch::push(INTERMEDIATE_BUFFER* buffer) {
    ETH_M_REQUEST* request = request_.get();
    if (request->packet_count >= Capacity) {
        throw std::runtime_error("No free space in the buffer to enqueue packet");
    }
    request->packets[request->packet_count++] = buffer;
}

bool PacketBatch::flush(const CNdisApi& api, ndisapi::AdapterHandle adapter) {
    ETH_M_REQUEST* request = request_.get();
    if (request->packet_count == 0) {
        return true;
    }
    request->adapter_handle = adapter;
    const bool sent =
        destination_ == Stack ? api.SendPacketsToMstcp(request) : api.SendPacketsToAdapter(request);
    request->packet_count = 0;
    return sent;
}

FrameReadBatch::FrameReadBatch()
    : request_(Capacity), buffers_(std::make_unique<std::array<INTERMEDIATE_BUFFER, Capacity>>()) {}

ETH_M_REQUEST* FrameReadBatch::request(ndisapi::AdapterHandle adapter) {
    ETH_M_REQUEST* request = request_.get();
    request->adapter_handle = adapter;
    request->packet_count = Capacity;
    request->packets_done = 0;
    for (std::uint32_t i = 0; i < Capacity; ++i) {
        request->packets[i] = &(*buffers_)[i];
    }
    return request;
}

INTERMEDIATE_BUFFER* FrameReadBatch::packet(std::uint32_t index) {
    if (index >= request_.get()->packets_done) {
        throw std::out_of_range("No such packet (out of range)");
    }
    return request_.get()->packets[index];
}
