#include <QCoreApplication>
#include <array>
#include <cerrno>

#include "core/command_line.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "model/model_host.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/packet_batch.h"
#include "proxy/packet_headers.h"
#include "proxy/static_filter_table.h"
#include "proxy/winpkfilter_thread.h"

namespace {

constexpr std::size_t EthernetHeaderSize = 14;
constexpr std::uint16_t EtherTypeIpv4 = 0x0800;
constexpr std::uint16_t EtherTypeIpv6 = 0x86DD;

// Runs its function however the scope is left.
template <class Function>
class ScopeGuard {
public:
    explicit ScopeGuard(Function function) : function_(std::move(function)) {}
    ~ScopeGuard() { function_(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    Function function_;
};

std::size_t frame_length(const INTERMEDIATE_BUFFER& buffer) {
    return std::min<std::size_t>(buffer.length, ndisapi::MaxFrameSize);
}

// The IP layer of an IPv4 or IPv6 frame whose fixed IP header is all there; none otherwise.
std::optional<IpPacketHeaders> ip_headers_of(INTERMEDIATE_BUFFER& buffer) {
    const std::size_t length = frame_length(buffer);
    if (length < EthernetHeaderSize) {
        return std::nullopt;
    }
    const std::uint16_t ether_type = static_cast<std::uint16_t>(buffer.frame[12] << 8 | buffer.frame[13]);
    IpPacketHeaders headers;
    headers.length = length - EthernetHeaderSize;
    std::uint8_t* ip = buffer.frame + EthernetHeaderSize;
    if (ether_type == EtherTypeIpv4 && headers.length >= sizeof(Ipv4Header)) {
        headers.ipv4 = reinterpret_cast<Ipv4Header*>(ip);
    } else if (ether_type == EtherTypeIpv6 && headers.length >= sizeof(Ipv6Header)) {
        headers.ipv6 = reinterpret_cast<Ipv6Header*>(ip);
    } else {
        return std::nullopt;
    }
    return headers;
}

}  // namespace

std::size_t frame_ip_length(const ETH_REQUEST& request) {
    if (!request.buffer) {
        return 0;
    }
    const std::size_t length = frame_length(*request.buffer);
    return length > EthernetHeaderSize ? length - EthernetHeaderSize : 0;
}

void recalc_tcp_checksums(INTERMEDIATE_BUFFER* buffer) {
    CNdisApi::RecalculateTCPChecksum(buffer);
    CNdisApi::RecalculateIPChecksum(buffer);
}

void recalc_udp_checksums(INTERMEDIATE_BUFFER* buffer) {
    CNdisApi::RecalculateUDPChecksum(buffer);
    CNdisApi::RecalculateIPChecksum(buffer);
}

bool WinpkFilterThread::update_filter_rules() {
    StaticFilterTableOptions options;
    options.include_192_168 = !hasOption("dont-ignore-19216800");
    if (!options.include_192_168) {
        logDebug("[Proxy] Do not ignore 192.168.0.0/16");
    }
    options.dns_override = dns_override_address.load() != 0;
    options.sniff_dns_queries = !udp_packet_filters.empty();
    if (options.dns_override) {
        logDebug("[Proxy] Enable DnsOverride rules");
    } else {
        logDebug("[Proxy] Disable DnsOverride rules");
    }
    dns_override_table.reset(options.dns_override);
    dns_override_tcp_table.reset(options.dns_override);
    const auto table = make_static_filter_table(build_static_filter_rows(options));
    const auto api = ndis_api.lock();
    if (!api) {
        return false;
    }
    if (!api->SetPacketFilterTable(table->get())) {
        logError("[Proxy] Cannot set packet filter table");
        return false;
    }
    return true;
}

void WinpkFilterThread::run_winpktfilter() {
    ScopeGuard finish([this] { finish_thread(); });
    try {
        WinpkFilter filter;
        // Runs before the filter goes, and its adapters with it.
        ScopeGuard forget_adapters([this] {
            std::lock_guard lock(adapters_mutex);
            adapters_alive = false;
        });
        const std::shared_ptr<CNdisApi> api = filter.api();
        if (!api) {
            emit generic_error_occurred(QStringLiteral("WinpkFilter API is not available"));
            return;
        }
        ndis_api = api;
        if (!api->IsDriverLoaded()) {
            emit specific_error_occurred(ProxyErrorCode::DriverUnavailable);
            return;
        }
        logDebug("[Proxy] Driver version: {:08X}", api->GetVersion());
        const ndisapi::EventHandle list_event = ndisapi::create_event();
        {
            std::lock_guard lock(events_mutex);
            adapter_list_event = list_event;
        }
        if (!api->SetAdapterListChangeEvent(list_event)) {
            emit generic_error_occurred(
                QStringLiteral("Cannot subscribe to network adapter list changed event"));
            return;
        }
        if (!update_filter_rules()) {
            emit generic_error_occurred(QStringLiteral("Cannot update filter rules"));
            return;
        }
        logDebug("[Proxy] Enter: WinpkFilter thread");
        ScopeGuard leave([] { logDebug("[Proxy] Leave: WinpkFilter thread"); });
        const ndisapi::EventHandle stop = ndisapi::create_event();
        {
            std::lock_guard lock(events_mutex);
            stop_event = stop;
        }
        run_adapter_passes(filter, api, list_event, stop);
    } catch (const std::exception& e) {
        logError(std::string("[Proxy] WinpkFilter thread interrupted: ") + e.what());
    }
}

void WinpkFilterThread::run_adapter_passes(WinpkFilter& filter, const std::shared_ptr<CNdisApi>& api,
                                           const ndisapi::EventHandle& list_event,
                                           const ndisapi::EventHandle& stop) {
    bool first_pass = true;
    while (!stop_requested.load()) {
        const Adapters adapters = filter.enumerate_adapters();
        if (adapters.isEmpty()) {
            logError(std::string("[Proxy] No adapters found: ") + filter.last_error.toStdString());
            return;
        }
        std::vector<ndisapi::EventHandle> handles{list_event, stop};
        for (const WinpkFilterAdapter* adapter : adapters) {
            handles.push_back(adapter->packet_event);
        }
        if (first_pass) {
            first_pass = false;
            {
                std::lock_guard lock(adapters_mutex);
                adapters_alive = true;
            }
            std::shared_ptr<WinpkFilterThread> self = shared_from_this();
            postToMainThread(this, [self, api, adapters] { self->start_firewall_detector(api, adapters); });
        }
        const PassEnd end = run_adapter_pass(*api, adapters, handles);
        for (WinpkFilterAdapter* adapter : adapters) {
            adapter->release();
        }
        if (end == PassEnd::Finish) {
            return;
        }
    }
}

WinpkFilterThread::PassEnd WinpkFilterThread::run_adapter_pass(
    const CNdisApi& api, const Adapters& adapters, const std::vector<ndisapi::EventHandle>& handles) {
    // Frames that go on unchanged wait over several reads while more keep coming, so that a busy
    // flow's frames leave together (the link joins runs of one flow into one packet).
    std::array<FrameReadBatch, PacketBatch::Capacity / FrameReadBatch::Capacity> read_batches;
    PacketBatch adapter_batch(PacketBatch::Adapter);
    PacketBatch stack_batch(PacketBatch::Stack);
    while (!stop_requested.load()) {
        QCoreApplication::processEvents();
        if (dns_override_changed.exchange(false)) {
            logInfo("[Proxy] DnsOverride changed, updating rules");
            (void)update_filter_rules();
        }
        const std::uint32_t result = ndisapi::wait_for_any(handles, ndisapi::WaitInfinite);
        if (result == ndisapi::WaitObject0) {
            logDebug("[Proxy] Received notification about network adapters list changing");
            handles[0]->reset();
            return PassEnd::Reenumerate;
        }
        if (result == ndisapi::WaitObject0 + 1) {
            return PassEnd::Finish;
        }
        if (result == ndisapi::WaitFailed) {
            const int code = errno;
            logError("Cannot wait for adapter events: error " + std::to_string(code));
            show_worker_error(
                QStringLiteral("[winpkf_thread] Cannot wait for adapter events: error %1").arg(code));
            request_stop(false);
            return PassEnd::Finish;
        }
        const std::size_t index = result - ndisapi::WaitObject0 - 2;
        if (result < ndisapi::WaitObject0 + 2 || index >= static_cast<std::size_t>(adapters.size())) {
            continue;
        }
        handles[index + 2]->reset();
        drain_adapter(api, *adapters[static_cast<qsizetype>(index)], read_batches, adapter_batch,
                      stack_batch);
    }
    return PassEnd::Finish;
}

void WinpkFilterThread::drain_adapter(const CNdisApi& api, const WinpkFilterAdapter& adapter,
                                      std::span<FrameReadBatch> read_batches, PacketBatch& adapter_batch,
                                      PacketBatch& stack_batch) {
    std::size_t used = 0;
    auto flush = [&] {
        adapter_batch.flush(api, adapter.handle);
        stack_batch.flush(api, adapter.handle);
        used = 0;
    };
    while (!stop_requested.load()) {
        QCoreApplication::processEvents();
        FrameReadBatch& read_batch = read_batches[used];
        if (!api.ReadPackets(read_batch.request(adapter.handle)) || read_batch.packets_done() == 0) {
            break;
        }
        ++used;
        std::optional<std::chrono::steady_clock::time_point> batch_time;
        if (hasLog()) {
            batch_time = std::chrono::steady_clock::now();
        }
        for (std::uint32_t i = 0; i < read_batch.packets_done(); ++i) {
            INTERMEDIATE_BUFFER* buffer = read_batch.packet(i);
            const bool outbound = buffer->device_flags == ndisapi::DeviceFlagOutbound;
            bool consumed = false;
            try {
                if (auto headers = ip_headers_of(*buffer)) {
                    ETH_REQUEST request{adapter.handle, buffer};
                    consumed = outbound
                                   ? process_outbound_frame(api, request, *headers, batch_time, stack_batch)
                                   : process_inbound_frame(api, request, *headers);
                }
            } catch (const std::exception& e) {
                logError(std::string("[Proxy] Cannot process frame: ") + e.what());
                consumed = false;
            }
            if (!consumed) {
                (outbound ? adapter_batch : stack_batch).push(buffer);
            }
        }
        if (used == read_batches.size()) {
            flush();
        }
    }
    flush();
}
