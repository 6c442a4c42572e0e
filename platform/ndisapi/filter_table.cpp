#include "platform/ndisapi/filter_table.h"

#include "platform/ndisapi/frame_fields.h"

namespace ndisapi {

namespace {

bool valid_address(std::uint32_t valid_fields, std::uint32_t bit, const AddressCondition& condition) {
    return (valid_fields & bit) == 0 || condition.type == AddressTypeSubnet;
}

bool address_matches(const AddressCondition& condition, const std::uint8_t* address, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if ((address[i] & condition.mask[i]) != (condition.address[i] & condition.mask[i])) {
            return false;
        }
    }
    return true;
}

bool network_matches(const NetworkCondition& condition, const FrameFields& fields) {
    const int version = condition.selector == NetworkSelectorIpv4 ? 4 : 6;
    if (fields.ip_version != version) {
        return false;
    }
    const std::size_t size = version == 4 ? 4 : 16;
    if ((condition.valid_fields & NetworkSourceValid) &&
        !address_matches(condition.source, fields.source, size)) {
        return false;
    }
    if ((condition.valid_fields & NetworkDestinationValid) &&
        !address_matches(condition.destination, fields.destination, size)) {
        return false;
    }
    return (condition.valid_fields & NetworkProtocolValid) == 0 || condition.protocol == fields.protocol;
}

bool in_range(const PortRange& range, std::uint16_t port) {
    return port >= range.first && port <= range.last;
}

bool transport_matches(const TransportCondition& condition, const FrameFields& fields) {
    if (fields.transport_offset == 0) {
        return false;
    }
    if ((condition.valid_fields & TransportSourcePortValid) &&
        !in_range(condition.source_port, fields.source_port)) {
        return false;
    }
    return (condition.valid_fields & TransportDestinationPortValid) == 0 ||
           in_range(condition.destination_port, fields.destination_port);
}

}  // namespace

bool is_valid_filter_row(const STATIC_FILTER& row) {
    if (row.action != FilterActionPass && row.action != FilterActionDivert) {
        return false;
    }
    if ((row.direction_flags & (FilterDirectionOutbound | FilterDirectionInbound)) == 0) {
        return false;
    }
    if (row.valid_fields & FilterNetworkLayerValid) {
        const NetworkCondition& network = row.network;
        if (network.selector != NetworkSelectorIpv4 && network.selector != NetworkSelectorIpv6) {
            return false;
        }
        if (!valid_address(network.valid_fields, NetworkSourceValid, network.source) ||
            !valid_address(network.valid_fields, NetworkDestinationValid, network.destination)) {
            return false;
        }
    }
    return (row.valid_fields & FilterTransportLayerValid) == 0 ||
           row.transport.selector == TransportSelectorTcpUdp;
}

std::optional<std::uint32_t> match_filter(const std::vector<STATIC_FILTER>& rows, AdapterHandle adapter,
                                          std::uint32_t direction, const std::uint8_t* frame,
                                          std::size_t length) {
    const auto fields = read_frame_fields(frame, length);
    for (const STATIC_FILTER& row : rows) {
        if ((row.adapter_handle != 0 && row.adapter_handle != adapter) ||
            (row.direction_flags & direction) == 0) {
            continue;
        }
        if ((row.valid_fields & (FilterNetworkLayerValid | FilterTransportLayerValid)) != 0 && !fields) {
            continue;
        }
        if ((row.valid_fields & FilterNetworkLayerValid) && !network_matches(row.network, *fields)) {
            continue;
        }
        if ((row.valid_fields & FilterTransportLayerValid) && !transport_matches(row.transport, *fields)) {
            continue;
        }
        return row.action;
    }
    return std::nullopt;
}

}  // namespace ndisapi
