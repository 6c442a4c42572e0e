#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/ndisapi/adapter_link.h"
#include "platform/ndisapi/event.h"
#include "platform/ndisapi/ndisapi_types.h"
#include "platform/ndisapi/spare_buffers.h"

namespace ndisapi {

struct AdapterInfo {
    std::string name;  // the internal name in the adapter list
    std::array<std::uint8_t, 6> hardware_address{};
    std::uint16_t mtu = 1500;
    std::uint32_t medium = 0;  // Ethernet
};

// Frames that are made when they are needed. All have the same headers as far as the filter table
// looks (addresses, protocol, ports), and each is 1 to MaxFrameSize bytes long.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual std::size_t frames() const = 0;
    // A frame with the headers every one of them has, for the filter table.
    virtual std::span<const std::uint8_t> sample() const = 0;
    // Writes frame `index` into `out`, room for MaxFrameSize bytes, and gives its length.
    virtual std::size_t write(std::size_t index, std::uint8_t* out) const = 0;
};

// Calls whose next answers tests can turn into failures.
enum class DriverCall {
    GetAdapters,
    SetAdapterMode,
    SetPacketEvent,
    SetAdapterListChangeEvent,
    SetFilterTable,
    ReadPackets,
    SendToAdapter,
    SendToStack,
    FlushQueue,  // the last
};

// The kit's driver inside this process, under its device name: the bound
// adapters with their modes, packet queues and events, and the filter table.
// Frames of a tunnelled direction meet the filter table: a divert row (or no
// table at all) queues them for the program, a pass row or no matching row
// sends them on. Frames the program sends go out without meeting the table.
class Driver {
public:
    static constexpr std::uint32_t DefaultVersion = 0x03040000;
    static constexpr std::size_t QueueLimit = 4096;

    // Makes the driver of that device name present (replacing one already there).
    static std::shared_ptr<Driver> install(const std::string& name);
    // The present driver of that name, or null.
    static std::shared_ptr<Driver> find(const std::string& name);
    // Removes the driver from the device names; holders keep their object.
    static void uninstall(const std::string& name);

    // Binds an adapter; the list-change event fires. Its handle is never 0.
    AdapterHandle add_adapter(const AdapterInfo& info, std::shared_ptr<AdapterLink> link);
    // Unbinds it, dropping its queue; the list-change event fires.
    void remove_adapter(AdapterHandle adapter);
    // The protocol stack sends a frame through the adapter.
    void from_stack(AdapterHandle adapter, std::span<const std::uint8_t> frame);
    // The network delivers a frame to the adapter.
    void from_wire(AdapterHandle adapter, std::span<const std::uint8_t> frame);
    // Several frames of one side at once: one lock, one wake-up of the program.
    void from_stack(AdapterHandle adapter, std::span<const std::span<const std::uint8_t>> frames);
    void from_wire(AdapterHandle adapter, std::span<const std::span<const std::uint8_t>> frames);
    // Writes the i-th of a side's frames into `out`, room for MaxFrameSize bytes, and gives its
    // length; a frame given as longer than that (written or not) or empty is dropped.
    using FrameWriter = std::function<std::size_t(std::size_t index, std::uint8_t* out)>;
    // Frames made only where they go, such as the frames of a split packet: those the program
    // reads are written straight into its buffers as it reads them, those passed on at once. The
    // source lives until its last frame has been read, dropped or flushed.
    void from_stack(AdapterHandle adapter, std::shared_ptr<const FrameSource> source);
    void from_wire(AdapterHandle adapter, std::shared_ptr<const FrameSource> source);

    // Tests: the next `times` calls of the kind fail (only those for `adapter`, when given).
    void fail_next(DriverCall call, int times = 1, AdapterHandle adapter = 0);
    void set_version(std::uint32_t version);
    std::uint32_t mode(AdapterHandle adapter) const;
    std::size_t queued(AdapterHandle adapter) const;
    bool has_packet_event(AdapterHandle adapter) const;
    std::vector<STATIC_FILTER> filter_table() const;
    bool has_filter_table() const;
    // Frames lost to a full queue or refused as malformed.
    std::uint64_t dropped_frames() const;
    // How many calls of the kind reached the driver.
    int calls(DriverCall call) const;

    // The kit's calls (CNdisApi forwards here).
    std::uint32_t version() const;
    bool get_adapters(TCP_AdapterList& list);
    bool set_adapter_mode(AdapterHandle adapter, std::uint32_t mode);
    bool set_packet_event(AdapterHandle adapter, EventHandle event);
    bool set_adapter_list_change_event(EventHandle event);
    bool flush_queue(AdapterHandle adapter);
    bool set_filter_table(const STATIC_FILTER_TABLE* table);
    bool read_packets(ETH_M_REQUEST* request);
    bool send(AdapterHandle adapter, const INTERMEDIATE_BUFFER* buffer, bool to_stack);
    // The frames of the request handed to the link together; the frames sent counted in packets_done.
    bool send_batch(ETH_M_REQUEST* request, bool to_stack);

private:
    // Room for one frame, reused: frames are copied in and out of it without the queue's lock.
    struct FrameStorage {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t size = 0;
    };
    // A frame, or the frames next to end of a source, which are made as they are read.
    struct QueuedFrame {
        std::uint32_t device_flags;
        FrameStorage storage;
        std::shared_ptr<const FrameSource> source;
        std::size_t next = 0;
        std::size_t end = 0;
    };
    struct Adapter {
        AdapterInfo info;
        std::shared_ptr<AdapterLink> link;
        std::uint32_t mode = ModeNormal;
        EventHandle packet_event;
        std::deque<QueuedFrame> queue;
        std::size_t queued_frames = 0;  // a source's entry counts its frames still to come
    };
    struct Failure {
        DriverCall call;
        AdapterHandle adapter;
        int remaining;
    };

    // Frames of one side to the queue or on; `pass_all`: known already not to be for the program.
    void from_side(AdapterHandle adapter, std::size_t count, const FrameWriter& write, bool outbound,
                   bool pass_all = false);
    void source_from_side(AdapterHandle adapter, std::shared_ptr<const FrameSource> source, bool outbound);
    // Whether the adapter's frames going that way are queued for the program; under mutex_.
    bool diverts(AdapterHandle handle, const Adapter& adapter, bool outbound,
                 std::span<const std::uint8_t> frame) const;
    // A frame's storage: one given back when there is one, so queuing allocates only until the
    // queue has reached its usual depth.
    FrameStorage take_storage();
    void give_back(std::span<FrameStorage> storages);
    bool take_failure(DriverCall call, AdapterHandle adapter);
    void adapter_list_changed();

    mutable std::mutex mutex_;
    std::map<AdapterHandle, Adapter> adapters_;
    AdapterHandle next_handle_ = 0x1000;
    EventHandle list_change_event_;
    std::vector<STATIC_FILTER> table_;
    bool has_table_ = false;
    std::uint32_t version_ = DefaultVersion;
    std::uint64_t dropped_ = 0;
    std::vector<Failure> failures_;
    // Counted for every frame sent: an array, not a map, as the program's thread pays for it.
    std::array<int, static_cast<std::size_t>(DriverCall::FlushQueue) + 1> calls_{};
    SpareBuffers spare_{MaxFrameSize, QueueLimit};  // its lock is never taken while mutex_ is held
};

// Whether a device path such as "\\.\NDMORVANE" names a present driver.
bool device_exists(const std::string& path);

}  // namespace ndisapi
