#include "platform/ndisapi/driver.h"

#include <algorithm>
#include <cstring>
#include <ranges>

#include "platform/ndisapi/filter_table.h"

namespace ndisapi {

namespace {

std::mutex& registry_mutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::shared_ptr<Driver>>& registry() {
    static std::map<std::string, std::shared_ptr<Driver>> drivers;
    return drivers;
}

}  // namespace

std::shared_ptr<Driver> Driver::install(const std::string& name) {
    auto driver = std::make_shared<Driver>();
    std::lock_guard lock(registry_mutex());
    registry()[name] = driver;
    return driver;
}

std::shared_ptr<Driver> Driver::find(const std::string& name) {
    std::lock_guard lock(registry_mutex());
    const auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

void Driver::uninstall(const std::string& name) {
    std::lock_guard lock(registry_mutex());
    registry().erase(name);
}

bool device_exists(const std::string& path) {
    const std::string prefix = "\\\\.\\";
    const std::string name = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    return Driver::find(name) != nullptr;
}

AdapterHandle Driver::add_adapter(const AdapterInfo& info, std::shared_ptr<AdapterLink> link) {
    AdapterHandle handle;
    {
        std::lock_guard lock(mutex_);
        handle = next_handle_++;
        adapters_[handle] = Adapter{info, std::move(link), ModeNormal, nullptr, {}};
    }
    adapter_list_changed();
    return handle;
}

void Driver::remove_adapter(AdapterHandle adapter) {
    {
        std::lock_guard lock(mutex_);
        if (adapters_.erase(adapter) == 0) {
            return;
        }
    }
    adapter_list_changed();
}

void Driver::adapter_list_changed() {
    EventHandle event;
    {
        std::lock_guard lock(mutex_);
        event = list_change_event_;
    }
    if (event) {
        event->set();
    }
}

void Driver::from_stack(AdapterHandle adapter, std::span<const std::uint8_t> frame) {
    from_stack(adapter, std::span(&frame, 1));
}

void Driver::from_wire(AdapterHandle adapter, std::span<const std::uint8_t> frame) {
    from_wire(adapter, std::span(&frame, 1));
}

namespace {

Driver::FrameWriter copy_of(std::span<const std::span<const std::uint8_t>> frames) {
    return [frames](std::size_t index, std::uint8_t* out) {
        const auto frame = frames[index];
        if (!frame.empty() && frame.size() <= MaxFrameSize) {
            std::memcpy(out, frame.data(), frame.size());
        }
        return frame.size();
    };
}

}  // namespace

void Driver::from_stack(AdapterHandle adapter, std::span<const std::span<const std::uint8_t>> frames) {
    from_side(adapter, frames.size(), copy_of(frames), true);
}

void Driver::from_wire(AdapterHandle adapter, std::span<const std::span<const std::uint8_t>> frames) {
    from_side(adapter, frames.size(), copy_of(frames), false);
}

void Driver::from_stack(AdapterHandle adapter, std::shared_ptr<const FrameSource> source) {
    source_from_side(adapter, std::move(source), true);
}

void Driver::from_wire(AdapterHandle adapter, std::shared_ptr<const FrameSource> source) {
    source_from_side(adapter, std::move(source), false);
}

Driver::FrameStorage Driver::take_storage() {
    return {spare_.take(), 0};
}

void Driver::give_back(std::span<FrameStorage> storages) {
    spare_.give_back(storages | std::views::transform(&FrameStorage::bytes));
}

void Driver::from_side(AdapterHandle adapter, std::size_t count, const FrameWriter& write, bool outbound,
                       bool pass_all) {
    constexpr std::size_t Chunk = 64;
    std::shared_ptr<AdapterLink> link;
    EventHandle event;
    std::array<FrameStorage, Chunk> storages;
    std::array<std::span<const std::uint8_t>, Chunk> passed;
    for (std::size_t start = 0; start < count; start += Chunk) {
        const std::size_t size = std::min(Chunk, count - start);
        // Frames are written outside the queue's lock, which the program's thread takes to read.
        for (std::size_t i = 0; i < size; ++i) {
            if (!storages[i].bytes) {
                storages[i] = take_storage();
            }
            storages[i].size = write(start + i, storages[i].bytes.get());
        }
        std::size_t passed_count = 0;
        {
            std::lock_guard lock(mutex_);
            const auto it = adapters_.find(adapter);
            if (it == adapters_.end()) {
                break;
            }
            Adapter& entry = it->second;
            link = entry.link;
            for (std::size_t i = 0; i < size; ++i) {
                FrameStorage& storage = storages[i];
                if (storage.size == 0 || storage.size > MaxFrameSize) {
                    ++dropped_;  // no frame buffer could hold it
                    continue;
                }
                const bool divert =
                    !pass_all && diverts(adapter, entry, outbound,
                                         std::span<const std::uint8_t>(storage.bytes.get(), storage.size));
                if (!divert) {
                    passed[passed_count++] = std::span<const std::uint8_t>(storage.bytes.get(), storage.size);
                } else if (entry.queued_frames >= QueueLimit) {
                    ++dropped_;
                } else {
                    entry.queue.push_back({outbound ? DeviceFlagOutbound : DeviceFlagInbound,
                                           std::move(storage), nullptr, 0, 0});
                    ++entry.queued_frames;
                    event = entry.packet_event ? entry.packet_event : event;
                }
            }
        }
        // Frames the program does not see go on outside the lock, as one batch.
        if (link && passed_count != 0) {
            const std::span<const std::span<const std::uint8_t>> batch(passed.data(), passed_count);
            outbound ? link->transmit_batch(batch) : link->indicate_batch(batch);
        }
    }
    // What was not queued (passed or dropped frames' room) serves again.
    give_back(storages);
    if (event) {
        event->set();
    }
}

bool Driver::diverts(AdapterHandle handle, const Adapter& adapter, bool outbound,
                     std::span<const std::uint8_t> frame) const {
    if ((adapter.mode & (outbound ? ModeTunnelOutbound : ModeTunnelInbound)) == 0) {
        return false;
    }
    if (!has_table_) {
        return true;
    }
    const std::uint32_t direction = outbound ? FilterDirectionOutbound : FilterDirectionInbound;
    return match_filter(table_, handle, direction, frame.data(), frame.size()) == FilterActionDivert;
}

void Driver::source_from_side(AdapterHandle adapter, std::shared_ptr<const FrameSource> source,
                              bool outbound) {
    const std::size_t count = source ? source->frames() : 0;
    if (count == 0) {
        return;
    }
    EventHandle event;
    bool passed = false;
    {
        std::lock_guard lock(mutex_);
        const auto it = adapters_.find(adapter);
        if (it == adapters_.end()) {
            return;
        }
        Adapter& entry = it->second;
        passed = !diverts(adapter, entry, outbound, source->sample());
        if (!passed) {
            // As frame by frame: those that find the queue full are lost.
            const std::size_t queued =
                std::min(count, QueueLimit - std::min(QueueLimit, entry.queued_frames));
            dropped_ += count - queued;
            if (queued != 0) {
                entry.queue.push_back(
                    {outbound ? DeviceFlagOutbound : DeviceFlagInbound, {}, std::move(source), 0, queued});
                entry.queued_frames += queued;
                event = entry.packet_event;
            }
        }
    }
    if (passed) {
        // Not for the program: made now, and on they go (the filter table has had its say).
        const auto write = [&source](std::size_t index, std::uint8_t* out) {
            return source->write(index, out);
        };
        from_side(adapter, count, write, outbound, true);
    } else if (event) {
        event->set();
    }
}

void Driver::fail_next(DriverCall call, int times, AdapterHandle adapter) {
    std::lock_guard lock(mutex_);
    failures_.push_back({call, adapter, times});
}

bool Driver::take_failure(DriverCall call, AdapterHandle adapter) {
    ++calls_[static_cast<std::size_t>(call)];
    for (auto it = failures_.begin(); it != failures_.end(); ++it) {
        if (it->call == call && (it->adapter == 0 || it->adapter == adapter)) {
            if (--it->remaining <= 0) {
                failures_.erase(it);
            }
            return true;
        }
    }
    return false;
}

void Driver::set_version(std::uint32_t version) {
    std::lock_guard lock(mutex_);
    version_ = version;
}

std::uint32_t Driver::version() const {
    std::lock_guard lock(mutex_);
    return version_;
}

std::uint32_t Driver::mode(AdapterHandle adapter) const {
    std::lock_guard lock(mutex_);
    const auto it = adapters_.find(adapter);
    return it == adapters_.end() ? ModeNormal : it->second.mode;
}

std::size_t Driver::queued(AdapterHandle adapter) const {
    std::lock_guard lock(mutex_);
    const auto it = adapters_.find(adapter);
    return it == adapters_.end() ? 0 : it->second.queued_frames;
}

bool Driver::has_packet_event(AdapterHandle adapter) const {
    std::lock_guard lock(mutex_);
    const auto it = adapters_.find(adapter);
    return it != adapters_.end() && it->second.packet_event != nullptr;
}

std::vector<STATIC_FILTER> Driver::filter_table() const {
    std::lock_guard lock(mutex_);
    return table_;
}

bool Driver::has_filter_table() const {
    std::lock_guard lock(mutex_);
    return has_table_;
}

std::uint64_t Driver::dropped_frames() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

int Driver::calls(DriverCall call) const {
    std::lock_guard lock(mutex_);
    return calls_[static_cast<std::size_t>(call)];
}

bool Driver::get_adapters(TCP_AdapterList& list) {
    std::lock_guard lock(mutex_);
    if (take_failure(DriverCall::GetAdapters, 0)) {
        return false;
    }
    std::memset(&list, 0, sizeof(list));
    for (const auto& [handle, adapter] : adapters_) {
        if (list.adapter_count == MaxAdapters) {
            break;
        }
        const std::uint32_t i = list.adapter_count++;
        const std::size_t name_size = std::min(adapter.info.name.size(), MaxAdapterNameSize - 1);
        std::memcpy(list.names[i], adapter.info.name.data(), name_size);
        list.handles[i] = handle;
        list.mediums[i] = adapter.info.medium;
        std::memcpy(list.hardware_addresses[i], adapter.info.hardware_address.data(), 6);
        list.mtus[i] = adapter.info.mtu;
    }
    return true;
}

bool Driver::set_adapter_mode(AdapterHandle adapter, std::uint32_t mode) {
    std::lock_guard lock(mutex_);
    const auto it = adapters_.find(adapter);
    if (it == adapters_.end() || take_failure(DriverCall::SetAdapterMode, adapter) ||
        (mode & ~(ModeTunnelOutbound | ModeTunnelInbound)) != 0) {
        return false;
    }
    it->second.mode = mode;
    return true;
}

bool Driver::set_packet_event(AdapterHandle adapter, EventHandle event) {
    std::lock_guard lock(mutex_);
    const auto it = adapters_.find(adapter);
    if (it == adapters_.end() || take_failure(DriverCall::SetPacketEvent, adapter)) {
        return false;
    }
    it->second.packet_event = std::move(event);
    if (auto feed = std::dynamic_pointer_cast<FrameFeed>(it->second.link); feed && it->second.packet_event) {
        it->second.packet_event->feed_from(feed);
    }
    if (it->second.packet_event && !it->second.queue.empty()) {
        it->second.packet_event->set();
    }
    return true;
}

bool Driver::set_adapter_list_change_event(EventHandle event) {
    std::lock_guard lock(mutex_);
    if (take_failure(DriverCall::SetAdapterListChangeEvent, 0)) {
        return false;
    }
    list_change_event_ = std::move(event);
    return true;
}

bool Driver::flush_queue(AdapterHandle adapter) {
    std::lock_guard lock(mutex_);
    const auto it = adapters_.find(adapter);
    if (it == adapters_.end() || take_failure(DriverCall::FlushQueue, adapter)) {
        return false;
    }
    it->second.queue.clear();
    it->second.queued_frames = 0;
    return true;
}

bool Driver::set_filter_table(const STATIC_FILTER_TABLE* table) {
    if (!table) {
        return false;
    }
    std::vector<STATIC_FILTER> rows(table->rows, table->rows + table->row_count);
    std::lock_guard lock(mutex_);
    if (take_failure(DriverCall::SetFilterTable, 0) ||
        !std::all_of(rows.begin(), rows.end(), is_valid_filter_row)) {
        return false;
    }
    table_ = std::move(rows);
    has_table_ = true;
    return true;
}

bool Driver::read_packets(ETH_M_REQUEST* request) {
    if (!request) {
        return false;
    }
    request->packets_done = 0;
    // Frames leave the queue under its lock and are copied out (or made) after it, a few at a time,
    // so that the side feeding the queue waits for no copy.
    constexpr std::size_t Chunk = 16;
    // A queued frame, or a run of a source's frames (sharing the source with its entry: a flush
    // may drop the entry while they are being made here).
    struct Taken {
        std::uint32_t device_flags = 0;
        FrameStorage storage;
        std::shared_ptr<const FrameSource> source;
        std::size_t index = 0;
        std::size_t count = 0;
    };
    std::array<Taken, Chunk> taken;
    std::array<FrameStorage, Chunk> done_storage;
    for (bool first = true;; first = false) {
        std::size_t entries = 0;
        std::size_t frames = 0;
        // Whether the next frame has a buffer to go to, within this chunk.
        const auto room = [&](std::size_t ahead) {
            const std::size_t at = request->packets_done + frames + ahead;
            return frames + ahead < Chunk && at < request->packet_count && request->packets[at] != nullptr;
        };
        {
            std::lock_guard lock(mutex_);
            const auto it = adapters_.find(request->adapter_handle);
            if (first &&
                (it == adapters_.end() || take_failure(DriverCall::ReadPackets, request->adapter_handle))) {
                return false;
            }
            if (it == adapters_.end()) {
                break;
            }
            Adapter& adapter = it->second;
            auto& queue = adapter.queue;
            while (!queue.empty() && room(0)) {
                QueuedFrame& front = queue.front();
                Taken& entry = taken[entries++];
                entry.device_flags = front.device_flags;
                if (!front.source) {
                    entry.storage = std::move(front.storage);
                    entry.count = 1;
                    queue.pop_front();
                } else {
                    std::size_t count = 1;
                    while (front.next + count < front.end && room(count)) {
                        ++count;
                    }
                    entry.index = front.next;
                    entry.count = count;
                    front.next += count;
                    if (front.next == front.end) {
                        entry.source = std::move(front.source);
                        queue.pop_front();
                    } else {
                        entry.source = front.source;
                    }
                }
                frames += entry.count;
                adapter.queued_frames -= entry.count;
            }
        }
        std::size_t storage_count = 0;
        INTERMEDIATE_BUFFER* const* buffers = request->packets + request->packets_done;
        for (std::size_t i = 0; i < entries; ++i) {
            Taken& entry = taken[i];
            for (std::size_t k = 0; k < entry.count; ++k) {
                INTERMEDIATE_BUFFER* buffer = *buffers++;
                buffer->device_flags = entry.device_flags;
                if (entry.source) {
                    buffer->length =
                        static_cast<std::uint32_t>(entry.source->write(entry.index + k, buffer->frame));
                } else {
                    buffer->length = static_cast<std::uint32_t>(entry.storage.size);
                    std::memcpy(buffer->frame, entry.storage.bytes.get(), entry.storage.size);
                }
            }
            if (entry.source) {
                entry.source.reset();
            } else {
                done_storage[storage_count++] = std::move(entry.storage);
            }
        }
        request->packets_done += static_cast<std::uint32_t>(frames);
        give_back(std::span(done_storage.data(), storage_count));
        if (frames < Chunk) {
            break;
        }
    }
    return true;
}

bool Driver::send(AdapterHandle adapter, const INTERMEDIATE_BUFFER* buffer, bool to_stack) {
    std::shared_ptr<AdapterLink> link;
    {
        std::lock_guard lock(mutex_);
        const auto it = adapters_.find(adapter);
        if (it == adapters_.end() || !buffer || buffer->length == 0 || buffer->length > MaxFrameSize ||
            take_failure(to_stack ? DriverCall::SendToStack : DriverCall::SendToAdapter, adapter)) {
            return false;
        }
        link = it->second.link;
    }
    const std::span<const std::uint8_t> frame(buffer->frame, buffer->length);
    to_stack ? link->indicate(frame) : link->transmit(frame);
    return true;
}

bool Driver::send_batch(ETH_M_REQUEST* request, bool to_stack) {
    constexpr std::size_t MaxBatch = 64;
    request->packets_done = 0;
    std::array<std::span<const std::uint8_t>, MaxBatch> frames;
    for (std::uint32_t start = 0; start < request->packet_count; start += MaxBatch) {
        const auto end = std::min<std::uint32_t>(request->packet_count, start + MaxBatch);
        std::shared_ptr<AdapterLink> link;
        std::size_t count = 0;
        {
            std::lock_guard lock(mutex_);
            const auto it = adapters_.find(request->adapter_handle);
            for (std::uint32_t i = start; i < end; ++i) {
                const INTERMEDIATE_BUFFER* buffer = request->packets[i];
                // Each frame meets the checks (and the failures tests set) as if sent on its own.
                if (it == adapters_.end() || !buffer || buffer->length == 0 ||
                    buffer->length > MaxFrameSize ||
                    take_failure(to_stack ? DriverCall::SendToStack : DriverCall::SendToAdapter,
                                 request->adapter_handle)) {
                    continue;
                }
                frames[count++] = std::span<const std::uint8_t>(buffer->frame, buffer->length);
            }
            if (it != adapters_.end()) {
                link = it->second.link;
            }
        }
        if (link && count != 0) {
            const std::span<const std::span<const std::uint8_t>> batch(frames.data(), count);
            to_stack ? link->indicate_batch(batch) : link->transmit_batch(batch);
            request->packets_done += static_cast<std::uint32_t>(count);
        }
    }
    return request->packets_done == request->packet_count;
}

}  // namespace ndisapi
