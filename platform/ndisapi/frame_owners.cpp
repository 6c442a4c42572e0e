#include "platform/ndisapi/frame_owners.h"

#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/ndisapi/frame_fields.h"

namespace ndisapi {

namespace {

using Address = std::array<std::uint8_t, 16>;
using Key = std::tuple<std::uint8_t, int, Address, std::uint16_t>;  // protocol, IP version, address, port

std::mutex& owners_mutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<Key, FrameOwner>& owners() {
    static std::map<Key, FrameOwner> table;
    return table;
}

}  // namespace

void record_frame_owner(std::span<const std::uint8_t> frame, const FrameOwner& owner) {
    const auto fields = read_frame_fields(frame.data(), frame.size());
    if (!fields || fields->transport_offset == 0) {
        return;
    }
    Address address{};
    std::memcpy(address.data(), fields->source, fields->ip_version == 4 ? 4 : 16);
    std::lock_guard lock(owners_mutex());
    owners()[{fields->protocol, fields->ip_version, address, fields->source_port}] = owner;
}

std::optional<FrameOwner> find_frame_owner(std::uint8_t protocol,
                                           const boost::asio::ip::address& local_address,
                                           std::uint16_t local_port) {
    Address address{};
    int version = 4;
    if (local_address.is_v4()) {
        const auto bytes = local_address.to_v4().to_bytes();
        std::memcpy(address.data(), bytes.data(), bytes.size());
    } else {
        const auto bytes = local_address.to_v6().to_bytes();
        std::memcpy(address.data(), bytes.data(), bytes.size());
        version = 6;
    }
    std::lock_guard lock(owners_mutex());
    const auto it = owners().find({protocol, version, address, local_port});
    return it == owners().end() ? std::nullopt : std::optional<FrameOwner>(it->second);
}

void clear_frame_owners() {
    std::lock_guard lock(owners_mutex());
    owners().clear();
}

}  // namespace ndisapi
