#include "tests/proxy/frame_test_support.h"

#include <boost/asio/ip/address.hpp>
#include <cstdio>
#include <cstring>

#include "model/app_info.h"
#include "model/app_rules.h"
#include "proxy/packet_headers.h"
#include "proxy/proxy_conn_owner_cache.h"
#include "tests/proxy/captured_frames.h"
#include "tests/proxy/worker_hosts.h"

// Reaches into the worker for what a running proxy fills from the application object.

namespace frame_testing {

namespace {

namespace ip = boost::asio::ip;
constexpr std::size_t Eth = 14;

void put16(Frame& f, std::size_t at, std::uint16_t v) {
    f[at] = static_cast<std::uint8_t>(v >> 8);
    f[at + 1] = static_cast<std::uint8_t>(v);
}
void put32(Frame& f, std::size_t at, std::uint32_t v) {
    put16(f, at, static_cast<std::uint16_t>(v >> 16));
    put16(f, at + 2, static_cast<std::uint16_t>(v));
}
std::uint16_t get16(const Frame& f, std::size_t at) {
    return static_cast<std::uint16_t>(f[at] << 8 | f[at + 1]);
}
std::uint32_t get32(const Frame& f, std::size_t at) {
    return static_cast<std::uint32_t>(get16(f, at)) << 16 | get16(f, at + 2);
}

std::uint32_t add(std::uint32_t sum, const std::uint8_t* data, std::size_t length) {
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    }
    if (length % 2) {
        sum += static_cast<std::uint32_t>(data[length - 1] << 8);
    }
    return sum;
}
std::uint16_t fold(std::uint32_t sum) {
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(sum);
}

std::uint32_t pseudo_sum(const Frame& f, bool v6, std::uint8_t protocol, std::size_t length) {
    std::uint32_t sum = v6 ? add(0, f.data() + Eth + 8, 32) : add(0, f.data() + Eth + 12, 8);
    return sum + protocol + static_cast<std::uint32_t>(length);
}

// Ethernet header of the captured frames: to 02:..:02 from 02:..:01.
Frame ethernet(bool v6) {
    const Frame& captured = testing_support::captured_frame(v6 ? "udp6" : "udp4");
    return Frame(captured.begin(), captured.begin() + Eth);
}

Frame ip_packet(const Endpoint& source, const Endpoint& destination, std::uint8_t protocol,
                const Frame& transport) {
    const auto from = ip::make_address(source.address);
    const auto to = ip::make_address(destination.address);
    Frame f = ethernet(from.is_v6());
    if (from.is_v6()) {
        Frame header(40, 0);
        header[0] = 0x60;
        put16(header, 4, static_cast<std::uint16_t>(transport.size()));
        header[6] = protocol;
        header[7] = 64;
        const auto s = from.to_v6().to_bytes(), d = to.to_v6().to_bytes();
        std::memcpy(header.data() + 8, s.data(), 16);
        std::memcpy(header.data() + 24, d.data(), 16);
        f.insert(f.end(), header.begin(), header.end());
    } else {
        Frame header{0x45, 0, 0, 0, 0x12, 0x34, 0x40, 0, 64, protocol, 0, 0};
        put16(header, 2, static_cast<std::uint16_t>(20 + transport.size()));
        const auto s = from.to_v4().to_bytes(), d = to.to_v4().to_bytes();
        header.insert(header.end(), s.begin(), s.end());
        header.insert(header.end(), d.begin(), d.end());
        put16(header, 10, static_cast<std::uint16_t>(~fold(add(0, header.data(), 20))));
        f.insert(f.end(), header.begin(), header.end());
    }
    f.insert(f.end(), transport.begin(), transport.end());
    return f;
}

void seal_transport(Frame& f, std::size_t checksum_at, std::uint8_t protocol) {
    const bool v6 = (f[Eth] >> 4) == 6;
    const std::size_t start = Eth + (v6 ? 40 : 20);
    const std::size_t length = f.size() - start;
    put16(f, start + checksum_at, 0);
    std::uint16_t checksum =
        static_cast<std::uint16_t>(~fold(add(pseudo_sum(f, v6, protocol, length), f.data() + start, length)));
    if (protocol == 17 && checksum == 0) {
        checksum = 0xFFFF;
    }
    put16(f, start + checksum_at, checksum);
}

std::string mac_text(const Frame& f, std::size_t at) {
    std::string text;
    for (std::size_t i = 0; i < 6; ++i) {
        char part[4];
        std::snprintf(part, sizeof(part), i ? ":%02x" : "%02x", f[at + i]);
        text += part;
    }
    return text;
}

}  // namespace

Frame tcp_frame(const Endpoint& source, const Endpoint& destination, std::uint8_t flags, std::uint32_t seq,
                std::uint32_t ack, const std::string& payload) {
    Frame tcp(20, 0);
    put16(tcp, 0, source.port);
    put16(tcp, 2, destination.port);
    put32(tcp, 4, seq);
    put32(tcp, 8, ack);
    tcp[12] = 0x50;
    tcp[13] = flags;
    put16(tcp, 14, 64240);
    tcp.insert(tcp.end(), payload.begin(), payload.end());
    Frame f = ip_packet(source, destination, 6, tcp);
    seal_transport(f, 16, 6);
    return f;
}

Frame udp_frame(const Endpoint& source, const Endpoint& destination, const std::string& payload) {
    Frame udp(8, 0);
    put16(udp, 0, source.port);
    put16(udp, 2, destination.port);
    put16(udp, 4, static_cast<std::uint16_t>(8 + payload.size()));
    udp.insert(udp.end(), payload.begin(), payload.end());
    Frame f = ip_packet(source, destination, 17, udp);
    seal_transport(f, 6, 17);
    return f;
}

std::vector<Frame> udp4_fragments(const Endpoint& source, const Endpoint& destination,
                                  std::size_t payload_size, std::uint16_t identification) {
    std::string payload(payload_size, '\0');
    for (std::size_t i = 0; i < payload_size; ++i) {
        payload[i] = static_cast<char>(i * 7 + 3);
    }
    const Frame whole = udp_frame(source, destination, payload);
    const Frame datagram(whole.begin() + Eth + 20, whole.end());
    std::vector<Frame> fragments;
    for (std::size_t offset = 0; offset < datagram.size(); offset += 1480) {
        const std::size_t size = std::min<std::size_t>(1480, datagram.size() - offset);
        Frame f(whole.begin(), whole.begin() + Eth + 20);
        f.insert(f.end(), datagram.begin() + static_cast<std::ptrdiff_t>(offset),
                 datagram.begin() + static_cast<std::ptrdiff_t>(offset + size));
        put16(f, Eth + 2, static_cast<std::uint16_t>(20 + size));
        put16(f, Eth + 4, identification);
        const bool more = offset + size < datagram.size();
        put16(f, Eth + 6, static_cast<std::uint16_t>((more ? 0x2000 : 0) | (offset / 8)));
        put16(f, Eth + 10, 0);
        put16(f, Eth + 10, static_cast<std::uint16_t>(~fold(add(0, f.data() + Eth, 20))));
        fragments.push_back(std::move(f));
    }
    return fragments;
}

FrameView view(const Frame& f) {
    FrameView v;
    v.destination_mac = mac_text(f, 0);
    v.source_mac = mac_text(f, 6);
    const bool v6 = (f[Eth] >> 4) == 6;
    std::size_t transport = 0;
    std::uint8_t protocol = 0;
    bool later_fragment = false;
    if (v6) {
        ip::address_v6::bytes_type s, d;
        std::memcpy(s.data(), f.data() + Eth + 8, 16);
        std::memcpy(d.data(), f.data() + Eth + 24, 16);
        v.source = ip::address_v6(s).to_string();
        v.destination = ip::address_v6(d).to_string();
        transport = Eth + 40;
        protocol = f[Eth + 6];
    } else {
        v.source = ip::address_v4(get32(f, Eth + 12)).to_string();
        v.destination = ip::address_v4(get32(f, Eth + 16)).to_string();
        transport = Eth + static_cast<std::size_t>(f[Eth] & 0x0F) * 4;
        protocol = f[Eth + 9];
        later_fragment = (get16(f, Eth + 6) & 0x1FFF) != 0;
    }
    if (later_fragment) {
        v.payload.assign(f.begin() + static_cast<std::ptrdiff_t>(transport), f.end());
        return v;
    }
    v.source_port = get16(f, transport);
    v.destination_port = get16(f, transport + 2);
    if (protocol == 6) {
        v.seq = get32(f, transport + 4);
        v.ack = get32(f, transport + 8);
        v.flags = f[transport + 13];
        transport += static_cast<std::size_t>(f[transport + 12] >> 4) * 4;
    } else {
        transport += 8;
    }
    v.payload.assign(f.begin() + static_cast<std::ptrdiff_t>(transport), f.end());
    return v;
}

bool checksums_valid(const Frame& f) {
    const bool v6 = (f[Eth] >> 4) == 6;
    std::size_t start = Eth + 40;
    std::uint8_t protocol = v6 ? f[Eth + 6] : f[Eth + 9];
    if (!v6) {
        const std::size_t header = static_cast<std::size_t>(f[Eth] & 0x0F) * 4;
        if (fold(add(0, f.data() + Eth, header)) != 0xFFFF) {
            return false;
        }
        if ((get16(f, Eth + 6) & 0x3FFF) != 0) {
            return true;  // a fragment: the transport checksum covers the whole datagram
        }
        start = Eth + header;
    }
    const std::size_t length = f.size() - start;
    return fold(add(pseudo_sum(f, v6, protocol, length), f.data() + start, length)) == 0xFFFF;
}

bool reassembled_udp_checksum_valid(const std::vector<Frame>& fragments) {
    Frame datagram;
    for (const Frame& f : fragments) {
        const std::size_t offset = static_cast<std::size_t>(get16(f, Eth + 6) & 0x1FFF) * 8;
        const std::size_t header = static_cast<std::size_t>(f[Eth] & 0x0F) * 4;
        const std::size_t size = get16(f, Eth + 2) - header;
        datagram.resize(std::max(datagram.size(), offset + size));
        std::memcpy(datagram.data() + offset, f.data() + Eth + header, size);
    }
    if (fragments.empty() || datagram.size() < 8 || get16(datagram, 4) != datagram.size()) {
        return false;
    }
    const Frame& first = fragments.front();
    const std::uint32_t sum =
        add(0, first.data() + Eth + 12, 8) + 17 + static_cast<std::uint32_t>(datagram.size());
    return fold(add(sum, datagram.data(), datagram.size())) == 0xFFFF;
}

IpPacketHeaders headers_of(INTERMEDIATE_BUFFER& buffer) {
    IpPacketHeaders headers;
    headers.length = buffer.length - Eth;
    if ((buffer.frame[Eth] >> 4) == 6) {
        headers.ipv6 = reinterpret_cast<Ipv6Header*>(buffer.frame + Eth);
    } else {
        headers.ipv4 = reinterpret_cast<Ipv4Header*>(buffer.frame + Eth);
    }
    return headers;
}

FrameFixture::FrameFixture() {
    driver = ndisapi::Driver::install("FRAMETEST");
    ndisapi::AdapterInfo info;
    info.name = "frames0";
    info.hardware_address = {2, 0, 0, 0, 0, 1};
    adapter = ndisapi::MemoryAdapter::attach(driver, info);
    api = std::make_unique<CNdisApi>("FRAMETEST");

    worker = std::make_shared<WinpkFilterThread>(DivertDriver::WinpkFilter, pcb);
    worker->set_local_tcp_server_ports(LsTcp4, LsTcp6);
    worker->set_local_udp_server_port(LsUdp);
    WinpkFilterThreadTestPeer::set_owner_cache(*worker, std::make_shared<ProxyConnOwnerCache>(tables));
    tables->set_module(GamePid, socket_tables::ModuleAnswer::Found, L"game.exe");

    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 1;
    description->name = "Game";
    description->allowed_final_servers = {1};
    description->supports_tcp = true;
    description->supports_udp = true;
    app = std::make_unique<App>(make_app_info(description, Datacenters()), std::make_shared<Datacenters>(),
                                parse_app_rules(1, "proxify { file: game.exe; }", nullptr, nullptr), nullptr);
    app->switch_to_static_fs(1);
    app->enable();
    WinpkFilterThreadTestPeer::file_app(*worker, L"game.exe", app.get());
    rule = std::make_shared<ProxyRule>();
    rule->kind = ProxyRule::Kind::Proxify;
}

void FrameFixture::add_udp_packet_filter(std::shared_ptr<UdpPacketFilter> filter) {
    WinpkFilterThreadTestPeer::add_udp_packet_filter(*worker, std::move(filter));
}

FrameFixture::~FrameFixture() {
    adapter->detach();
    ndisapi::Driver::uninstall("FRAMETEST");
}

void FrameFixture::own(bool tcp, const Endpoint& local, const Endpoint& remote, std::uint32_t pid) {
    socket_tables::SocketRow row;
    row.local_address = ip::make_address(local.address);
    row.remote_address = ip::make_address(remote.address);
    row.local_port = local.port;
    row.remote_port = remote.port;
    row.state = 1;
    row.inode = next_inode_++;
    const bool v6 = row.local_address.is_v6();
    rows_[tcp][v6].push_back(row);
    tables->set_rows(tcp ? socket_tables::Protocol::Tcp : socket_tables::Protocol::Udp, v6, rows_[tcp][v6]);
    tables->set_owner(row.inode, pid);
}

bool FrameFixture::outbound(const Frame& frame) {
    buffers.push_back(std::make_unique<INTERMEDIATE_BUFFER>());
    INTERMEDIATE_BUFFER& target = *buffers.back();
    target.device_flags = ndisapi::DeviceFlagOutbound;
    target.length = static_cast<std::uint32_t>(frame.size());
    std::memcpy(target.frame, frame.data(), frame.size());
    ETH_REQUEST request{adapter->handle(), &target};
    IpPacketHeaders headers = headers_of(target);
    return worker->process_outbound_frame(*api, request, headers, std::nullopt, stack_batch);
}

bool FrameFixture::inbound(const Frame& frame) {
    buffers.push_back(std::make_unique<INTERMEDIATE_BUFFER>());
    INTERMEDIATE_BUFFER& target = buffer();
    target.device_flags = ndisapi::DeviceFlagInbound;
    target.length = static_cast<std::uint32_t>(frame.size());
    std::memcpy(target.frame, frame.data(), frame.size());
    ETH_REQUEST request{adapter->handle(), &target};
    IpPacketHeaders headers = headers_of(target);
    return worker->process_inbound_frame(*api, request, headers);
}

std::vector<Frame> FrameFixture::stack_frames() {
    EXPECT_TRUE(stack_batch.flush(*api, adapter->handle()));
    std::vector<Frame> frames;
    while (auto frame = adapter->take_indicated()) {
        frames.push_back(std::move(*frame));
    }
    return frames;
}

std::vector<Frame> FrameFixture::wire_frames() {
    std::vector<Frame> frames;
    while (auto frame = adapter->take_transmitted()) {
        frames.push_back(std::move(*frame));
    }
    return frames;
}

}  // namespace frame_testing
