#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ndisapi/event.h"
#include "platform/ndisapi/ndisapi_types.h"

namespace ndisapi {
class Driver;
}

// The packet-filter kit's client: adapters and their modes, packet events,
// the filter table, and reading and sending frames in batches or one by one.
// It talks to the driver installed under its device name (ndisapi::Driver);
// without one every call fails and IsDriverLoaded is false.
class CNdisApi {
public:
    explicit CNdisApi(const std::string& driver_name);

    bool IsDriverLoaded() const;
    std::uint32_t GetVersion() const;
    bool GetTcpipBoundAdaptersInfo(TCP_AdapterList* list) const;
    // mode: ndisapi::Mode* bits; 0 gives the adapter back to normal operation.
    bool SetAdapterMode(ndisapi::AdapterHandle adapter, std::uint32_t mode) const;
    // The event fires while frames wait in the adapter's queue; null unregisters it.
    bool SetPacketEvent(ndisapi::AdapterHandle adapter, ndisapi::EventHandle event) const;
    bool SetAdapterListChangeEvent(ndisapi::EventHandle event) const;
    bool FlushAdapterPacketQueue(ndisapi::AdapterHandle adapter) const;
    // Replaces the whole table; refused when a row is not one the driver can apply.
    bool SetPacketFilterTable(const STATIC_FILTER_TABLE* table) const;
    // Fills up to packet_count buffers of the request's adapter; packets_done says how many.
    bool ReadPackets(ETH_M_REQUEST* request) const;
    // Sends the batch's packet_count frames on; packets_done says how many went.
    bool SendPacketsToAdapter(ETH_M_REQUEST* request) const;
    bool SendPacketsToMstcp(ETH_M_REQUEST* request) const;
    bool SendPacketToAdapter(const ETH_REQUEST* request) const;
    bool SendPacketToMstcp(const ETH_REQUEST* request) const;

    static bool RecalculateIPChecksum(INTERMEDIATE_BUFFER* buffer);
    static bool RecalculateTCPChecksum(INTERMEDIATE_BUFFER* buffer);
    static bool RecalculateUDPChecksum(INTERMEDIATE_BUFFER* buffer);

private:
    bool send_batch(ETH_M_REQUEST* request, bool to_stack) const;

    std::shared_ptr<ndisapi::Driver> driver_;
};
