/*
 * Keeps the record of one relayed connection: identity taken from the pool facts at construction,
 * then endpoints, byte counts and round-trip figures that change while it lives. One mutex guards
 * the local endpoint and another the ping figures, while the byte totals are atomics.
 * set_endpoints has to run before the record is shared, because the remote fields it writes are
 * read without a lock. Later moves of the local side go through set_local_endpoint.
 */
#include "model/connection.h"

#include "core/log.h"
#include "model/model_host.h"

namespace {

QString uuid_text(const std::array<std::uint8_t, 16>& bytes) {
    QString text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A dash goes before bytes 4, 6, 8 and 10, which gives groups of 8-4-4-4-12 digits: 32
        // digits and 4 dashes fill the 36 reserved characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += QLatin1Char('-');
        }
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0'));
    }
    return text;
}

// The results differ from the enumerators' own values (None is 0 there but 2 here), so a cast
// cannot replace the switch.
std::int32_t selection_mode(FsSelectionKind kind) {
    switch (kind) {
        case FsSelectionKind::Static:
            return 1;
        case FsSelectionKind::Region:
            return 4;
        case FsSelectionKind::Continent:
            return 3;
        default:
            return 2;
    }
}

// Without a model host the answer is false. The constructor asks once, so a later change of the
// setting does not reach existing connections.
bool multi_internet_enabled() {
    auto* host = modelHost();
    return host && host->is_multi_internet_enabled();
}

void log_total(const char* what, std::uint64_t total) {
    if (hasLog()) {
        logDebug(std::string(what) + " Connection (total: " + std::to_string(total) + ")");
    }
}

}  // namespace

Connection::Connection(const BridgePoolFacts& facts, std::shared_ptr<libmorvane::BridgePool> pool, App* app,
                       std::shared_ptr<ProxyConnOwner> owner, bool is_ipv6, bool launcher,
                       std::optional<std::int64_t> report_delay)
    : app(app),
      id(facts.id),
      bridge_pool(std::move(pool)),
      uuid(uuid_text(facts.uuid)),
      protocol(facts.protocol),
      owner(std::move(owner)),
      created_at(std::chrono::steady_clock::now()),
      is_ipv6(is_ipv6),
      launcher(launcher),
      report_delay(report_delay),
      fs_id(facts.fs_id),
      community_server_id(facts.app.is_community_server ? static_cast<std::uint32_t>(facts.app.id) : 0),
      fs_selection_mode(selection_mode(facts.selection)),
      multi_internet(multi_internet_enabled()) {
    log_total("Constructed", ++instance_count_);
}

Connection::~Connection() {
    log_total("Destructed", --instance_count_);
}

void Connection::set_endpoints(const boost::asio::ip::address& local_address, std::uint16_t local_port,
                               const boost::asio::ip::address& remote_address, std::uint16_t remote_port) {
    set_local_endpoint(local_address, local_port);
    remote_address_ = remote_address;
    remote_port_ = remote_port;
    remote_address_v4_ = boost::asio::ip::address_v4();
    if (remote_address.is_v6() && remote_address.to_v6().is_v4_mapped()) {
        remote_address_v4_ =
            boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, remote_address.to_v6());
    }
}

void Connection::set_local_endpoint(const boost::asio::ip::address& address, std::uint16_t port) {
    std::lock_guard lock(endpoint_mutex_);
    local_address_ = address;
    local_port_ = port;
}

// Copies both under one lock, so a caller never gets the address of one move with the port of
// another.
std::pair<boost::asio::ip::address, std::uint16_t> Connection::local_endpoint() const {
    std::lock_guard lock(endpoint_mutex_);
    return {local_address_, local_port_};
}

void Connection::count_sent(std::uint32_t bytes) {
    bytes_sent += bytes;
    upstream_rate.add_bytes(bytes);
}

void Connection::count_received(std::uint32_t bytes) {
    bytes_received += bytes;
    downstream_rate.add_bytes(bytes);
}

void Connection::add_ping_sample(std::int32_t rtt_ms) {
    std::lock_guard lock(stats_mutex_);
    // The first sample has no predecessor and adds no jitter. Samples of 40, 55 and 50 ms add 15
    // and 5. The subtraction is done in 64 bits so that it cannot overflow, and must come before
    // last_ping_ is overwritten.
    if (last_ping_) {
        const auto difference = static_cast<std::int64_t>(*last_ping_) - rtt_ms;
        jitter_.add(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(difference < 0 ? -difference : difference)));
    }
    last_ping_ = rtt_ms;
    rtt_.add(rtt_ms);
}

std::optional<std::int32_t> Connection::last_ping() const {
    std::lock_guard lock(stats_mutex_);
    return last_ping_;
}

ConnectionPingStats Connection::ping_stats() const {
    std::lock_guard lock(stats_mutex_);
    ConnectionPingStats stats;
    // Without an average, the minimum, maximum, average and sample count keep the defaults of
    // ConnectionPingStats.
    if (const auto average = rtt_.average()) {
        stats.minimum = rtt_.minimum;
        stats.maximum = rtt_.maximum;
        stats.average = *average;
        stats.samples = rtt_.count;
    }
    stats.jitter = jitter_.average().value_or(0);
    stats.last = last_ping_.value_or(0);
    return stats;
}

bool Connection::get_ping_min_max_avg(std::int32_t* min, std::int32_t* max, std::int32_t* avg) const {
    std::lock_guard lock(stats_mutex_);
    const auto average = rtt_.average();
    if (!average) {
        return false;
    }
    *min = rtt_.minimum;
    *max = rtt_.maximum;
    *avg = *average;
    return true;
}
