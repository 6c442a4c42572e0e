#pragma once

#include <cstddef>
#include <cstdint>

namespace testing_support {

// Runs every DNS message reader over the bytes, as a response and as a query,
// through the domain-name server's sniffer too. False when a reader hands back
// something outside the message (a view, an offset or an over-long name).
bool run_dns_parsers(const std::uint8_t* data, std::size_t size);

}  // namespace testing_support
