#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/ndisapi/ndisapi_types.h"
#include "platform/ndisapi/record_buffers.h"

class CNdisApi;

// Frames that go on unchanged after one read, gathered so that they leave in
// one call per destination instead of one call per frame.
class PacketBatch {
public:
    // The frames of several reads.
    static constexpr std::uint32_t Capacity = 60;
    // Stack: the local TCP/IP stack; any other value: the adapter.
    enum Destination : int { Adapter = 0, Stack = 1 };

    explicit PacketBatch(Destination destination);

    // Queues the buffer (not a copy); throws std::runtime_error when the batch is full.
    void push(INTERMEDIATE_BUFFER* buffer);
    // Sends the queued frames to the destination on that adapter and empties the
    // batch; true for an empty batch, else the kit's result.
    bool flush(const CNdisApi& api, ndisapi::AdapterHandle adapter);

    Destination destination() const { return destination_; }
    std::uint32_t size() const { return request_.get()->packet_count; }
    INTERMEDIATE_BUFFER* at(std::uint32_t index) const { return request_.get()->packets[index]; }

private:
    ndisapi::EthMRequestBuffer request_;
    Destination destination_;
};

// One read of up to ten frames from an adapter into buffers owned by the batch.
class FrameReadBatch {
public:
    static constexpr std::uint32_t Capacity = 10;

    FrameReadBatch();
    FrameReadBatch(const FrameReadBatch&) = delete;
    FrameReadBatch& operator=(const FrameReadBatch&) = delete;

    // The request to hand to ReadPackets, set for the adapter and all ten buffers.
    ETH_M_REQUEST* request(ndisapi::AdapterHandle adapter);
    std::uint32_t packets_done() const { return request_.get()->packets_done; }
    // The buffer of a frame that the last read filled; throws std::out_of_range beyond them.
    INTERMEDIATE_BUFFER* packet(std::uint32_t index);

private:
    ndisapi::EthMRequestBuffer request_;
    std::unique_ptr<std::array<INTERMEDIATE_BUFFER, Capacity>> buffers_;
};
