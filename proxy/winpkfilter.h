#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/ndisapi/event.h"
#include "platform/ndisapi/ndisapi_types.h"
#include "proxy/mac_address.h"

class CNdisApi;
class WinpkFilterAdapter;

// The adapters the frame-filter worker reads from.
using Adapters = QList<WinpkFilterAdapter*>;

// The frame-filter worker's access to its driver: the kit's client for the
// driver, and the driver's TCP/IP-bound adapters turned into filtering
// adapters. Created and used on the worker thread; no lock.
class WinpkFilter : public QObject {
    Q_OBJECT

public:
    static constexpr const char* DriverName = "NDMORVANE";

    explicit WinpkFilter(QObject* parent = nullptr);
    // Releases every adapter of every enumeration while the client is still held.
    ~WinpkFilter() override;

    // A copy of the shared client; empty after release_api().
    std::shared_ptr<CNdisApi> api() const { return api_; }
    // Lets go of the client, which goes with its last other holder.
    void release_api();
    // Every adapter with a hardware address, switched to tunnel mode both ways with its packet
    // event. Empty either on failure (last_error says why) or when no adapter could be used.
    Adapters enumerate_adapters();

    QString last_error;

private:
    std::shared_ptr<CNdisApi> api_;
};

// One filtering adapter: its handle, hardware address and the event the driver
// sets while frames of the adapter wait. The worker reads the members directly.
class WinpkFilterAdapter : public QObject {
    Q_OBJECT

public:
    // Both directions go through the filter table.
    static constexpr std::uint32_t TunnelMode = 3;

    explicit WinpkFilterAdapter(WinpkFilter* parent);
    ~WinpkFilterAdapter() override;

    // Stores handle and address, creates and registers the packet event and sets the mode;
    // false with last_error on the first failure.
    bool init(const MacAddress& address, ndisapi::AdapterHandle adapter_handle, std::uint32_t mode);
    // Unregisters and closes the event; the first time also gives the adapter back to normal
    // mode and drops its queued frames. Skips what needs the client when it is gone.
    void release();

    std::weak_ptr<CNdisApi> api;
    MacAddress hardware_address;
    QString last_error;
    ndisapi::AdapterHandle handle = 0;
    ndisapi::EventHandle packet_event;
    bool released = false;
};

// Registers Adapters for queued signal arguments (idempotent).
void registerAdaptersMetaType();
