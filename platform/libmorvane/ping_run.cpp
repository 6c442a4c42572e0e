#include "platform/libmorvane/ping_run.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <set>

#include "platform/libmorvane/bridge_pinger.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/network_map.h"
#include "platform/libmorvane/route_settings.h"

namespace libmorvane::detail {

namespace {

// A ping limit is judged only after this many attempts, so that one lost ping decides nothing.
constexpr std::uint64_t kRateLimitMinimumAttempts = 10;
constexpr std::uint64_t kMaxStreams = 256;

}  // namespace

PingRun::PingRun(boost::asio::io_context& io_context, std::weak_ptr<NetworkMap> map,
                 std::chrono::milliseconds timeout, const PingRoutesOptions& options,
                 std::vector<Target> targets)
    : io_context_(io_context),
      map_(std::move(map)),
      timeout_(timeout),
      options_(options),
      targets_(std::move(targets)),
      progress_(targets_.size()) {
    options_.bridge_ids = nullptr;  // the caller's list is gone once the run has started
    options_.bridge_count = 0;
    auto first = options_.first_repetitions;
    const auto second = options_.second_repetitions;
    if (first + second == 0) {
        first = 1;
    }
    for (auto pass : {first, second}) {
        for (std::uint64_t round = 0; round < pass; ++round) {
            for (std::size_t target = 0; target < targets_.size(); ++target) {
                queue_.push_back(target);
            }
        }
    }
    for (std::size_t target = 0; target < targets_.size(); ++target) {
        progress_[target].pings_left = first + second;
        ++targets_left_[targets_[target].bridge->id];
    }
    const auto streams = std::clamp<std::uint64_t>(options_.streams, 1, kMaxStreams);
    streams_ =
        static_cast<std::size_t>(std::min<std::uint64_t>(streams, std::max<std::size_t>(queue_.size(), 1)));
}

void PingRun::start() {
    boost::asio::post(io_context_, [self = shared_from_this()] {
        std::set<MORVANE_CONTINENT> continents;
        for (const auto& target : self->targets_) {
            continents.insert(target.bridge->continent);
        }
        if (self->options_.on_continents_defined) {
            for (const auto continent : continents) {
                self->options_.on_continents_defined(continent, self->options_.user_data);
            }
        }
        if (self->options_.on_ranges_defined) {
            const auto repetitions = self->targets_.empty() ? 0 : self->progress_.front().pings_left;
            self->options_.on_ranges_defined(self->targets_left_.size(), repetitions, self->streams_,
                                             self->options_.user_data);
        }
        self->launch();
    });
}

void PingRun::launch() {
    while (!done_ && in_flight_ < streams_ && !queue_.empty()) {
        const auto target = queue_.front();
        queue_.pop_front();
        ++in_flight_;
        targets_[target].pinger->ping(
            targets_[target].endpoint, timeout_,
            [self = shared_from_this(), target](std::optional<std::chrono::microseconds> round_trip) {
                self->answered(target, round_trip);
            });
    }
    if (!done_ && queue_.empty() && in_flight_ == 0) {
        finish();
    }
}

void PingRun::answered(std::size_t target, std::optional<std::chrono::microseconds> round_trip) {
    --in_flight_;
    ++statistic_.total_attempts;
    const auto& entry = targets_[target];
    auto& progress = progress_[target];
    if (round_trip) {
        ++statistic_.successful_attempts;
        const auto ping = to_ping(*round_trip);
        progress.best = std::min(progress.best.value_or(ping), ping);
        if (options_.on_ping_measured) {
            options_.on_ping_measured(entry.bridge->id, measured_protocol::udp, entry.ipv6 ? 6 : 4, ping,
                                      options_.user_data);
        }
    }
    if (--progress.pings_left == 0) {
        if (auto map = map_.lock()) {
            map->record_client_ping(entry.interface, entry.bridge->id, entry.ipv6, progress.best);
        }
        if (--targets_left_[entry.bridge->id] == 0) {
            finish_bridge(entry.bridge->id);
        }
    }
    check_rate_limit();
    launch();
}

void PingRun::check_rate_limit() {
    const auto total = statistic_.total_attempts;
    if (!options_.has_rate_limit || statistic_.detected || total < kRateLimitMinimumAttempts) {
        return;
    }
    const auto wanted = static_cast<std::uint64_t>(std::max<std::int64_t>(options_.rate_limit, 0));
    if (statistic_.successful_attempts * 100 < wanted * total) {
        statistic_.detected = true;
        statistic_.detected_at = total;
        queue_.clear();
        if (options_.on_ping_limit_reached) {
            options_.on_ping_limit_reached(options_.user_data);
        }
    }
}

void PingRun::finish_bridge(BridgeServerID bridge) {
    if (options_.on_route_analyzed) {
        const auto* entry = std::find_if(targets_.begin(), targets_.end(), [&](const Target& target) {
                                return target.bridge->id == bridge;
                            })->bridge;
        options_.on_route_analyzed(entry->continent, options_.user_data);
    }
}

void PingRun::finish() {
    done_ = true;
    const auto map = map_.lock();
    const std::int32_t error = map && !map->is_stopped() ? MORVANE_OK : MORVANE_ERROR_STOPPED;
    if (options_.on_done) {
        options_.on_done(error, &statistic_, options_.user_data);
    }
}

}  // namespace libmorvane::detail
