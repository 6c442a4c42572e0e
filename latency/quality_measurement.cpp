/*
 * Finds the direct round trip to a connection's server by trying methods in turn, then combines it
 * with the final server's datacenter latency into one result. start picks the datacenter and asks
 * the library's map for bridge pings; without one, try_next_method moves on to probing the server
 * and then the datacenter's ping address. Each path ends in finish, which emits the result,
 * measured or not. The probing methods share attempts_ and statistics_, so only one pinger may run
 * at a time.
 */
#include "latency/quality_measurement.h"

#include <fmt/format.h>
#include <boost/endian/conversion.hpp>
#include <stdexcept>

#include "core/address_conversions.h"
#include "core/log.h"
#include "latency/icmp_pinger.h"
#include "latency/library_map_access.h"
#include "latency/measurement_host.h"
#include "latency/tcp_pinger.h"
#include "model/app.h"
#include "model/connection.h"
#include "model/datacenter.h"
#include "platform/libmorvane/network_map.h"

namespace {

// Three probes of at most 1000 ms each mean a silent target is given up after about three seconds,
// and two silent targets after about six.
constexpr int kPings = 3;
constexpr std::chrono::milliseconds kProbeTimeout{1000};
constexpr int kTcp = 2;

template <class... Args>
void debug(fmt::format_string<Args...> message, Args&&... args) {
    logDebug(message, std::forward<Args>(args)...);
}

bool subnetMatches(const libmorvane::Subnet& subnet, std::uint32_t address) {
    // A full mask normally demands an exact match, but with network 0 it accepts every address,
    // leaving the datacenter's lowest and highest bounds as the only filter. With any other mask
    // the host bits are ignored on both sides: mask 0xFFFFFF00 and network 0xAB12CD00 accept
    // 0xAB12CD17.
    if (subnet.mask == 0xFFFFFFFFu) {
        return subnet.network == 0 || subnet.network == address;
    }
    return (address & subnet.mask) == (subnet.network & subnet.mask);
}

std::shared_ptr<Datacenter> findDatacenter(const App* app, std::uint32_t address) {
    if (!app) {
        return nullptr;
    }
    // The address range is a cheap rejection before the subnets are walked. Being inside it is not
    // enough, as a subnet must match too, and the first datacenter that matches wins.
    for (const auto& datacenter : app->datacenters()) {
        if (!datacenter || address < datacenter->lowest_address || address > datacenter->highest_address) {
            continue;
        }
        for (const auto& subnet : datacenter->subnets) {
            if (subnetMatches(subnet, address)) {
                return datacenter;
            }
        }
    }
    return nullptr;
}

// The lower of the two parts, the IPv6 one on a tie; empty when neither was measured.
std::optional<int> lowerPart(const libmorvane::DualStackPing& ping) {
    if (ping.ipv4 && ping.ipv6) {
        return *ping.ipv4 < *ping.ipv6 ? *ping.ipv4 : *ping.ipv6;
    }
    if (ping.ipv4) {
        return *ping.ipv4;
    }
    if (ping.ipv6) {
        return *ping.ipv6;
    }
    return std::nullopt;
}

// The final server's latency to the datacenter: its first entry in the datacenter's list.
std::optional<int> fsLatency(const Datacenter& datacenter, libmorvane::FinalServerID fs) {
    for (const auto& entry : datacenter.final_servers) {
        if (entry.fs == fs) {
            return static_cast<int>(entry.additional_ms);
        }
    }
    return std::nullopt;
}

}  // namespace

// Copies address, port, protocol and relayed ping now, so later changes to the connection do not
// reach a measurement under way.
QualityMeasurement::QualityMeasurement(const Connection& connection, QObject* parent)
    : QObject(parent),
      application_(connection.app),
      dsAddress_(to_qhostaddress(connection.remote_address())),
      dsPort_(connection.remote_port()),
      fsId_(connection.fs_id),
      dsProtocol_(connection.protocol),
      relayedPing_(connection.last_ping()) {}

void QualityMeasurement::start(const Interfaces& interfaces) {
    if (started_) {
        logWarning("[QualityMeasurement] Already started");
        return;
    }
    logDebug("[QualityMeasurement] Start");
    interfaces_ = interfaces;
    started_ = true;
    running_ = true;
    // Datacenter ranges are 32-bit values, so a server with an IPv6 address gets no datacenter. It
    // can then only be probed directly, and no improvement is computed.
    if (dsAddress_.protocol() == QAbstractSocket::IPv4Protocol) {
        datacenter_ = findDatacenter(application_, dsAddress_.toIPv4Address());
    }
    if (datacenter_) {
        debug("[QualityMeasurement] DS is within DC {}", datacenter_->id);
        if (datacenter_->linked_ids.empty()) {
            logDebug("[QualityMeasurement] No BS in DC");
        }
    }
    measure_quality_via_bs();
}

void QualityMeasurement::measure_quality_via_bs() {
    if (interfaces_.empty() || !datacenter_ || datacenter_->linked_ids.empty()) {
        try_next_method();
        return;
    }
    auto* host = measurementHost();
    // A missing library or map ends the measurement with an error, whereas a map that merely has
    // no ping falls through to the next method.
    const auto library = host ? host->libraryAccess() : nullptr;
    if (!library) {
        logError("[QualityMeasurement] Client base undefined");
        finishWithError(QStringLiteral("Client base undefined"));
        return;
    }
    bool noMap = false;
    // The call blocks until the lambda has run on the library's thread, which is why it may
    // capture locals by reference and read members without a lock.
    const bool ran = library->runWithMap([&](libmorvane::NetworkMap* map) {
        if (!map) {
            noMap = true;
            return;
        }
        std::optional<int> best;
        libmorvane::BridgeServerID bestBridge = 0;
        for (const auto bridge : datacenter_->linked_ids) {
            for (const auto interface : interfaces_) {
                const auto answer = map->get_ping_from_client_to_bridge(interface, bridge);
                const auto* dual = std::get_if<libmorvane::DualStackPing>(&answer);
                const auto ping = dual ? lowerPart(*dual) : std::nullopt;
                // An error answer and a ping with neither part both count as unmeasured. The
                // strict comparison keeps the first bridge found on a tie.
                if (ping && (!best || *ping < *best)) {
                    best = ping;
                    bestBridge = bridge;
                }
            }
        }
        // Posted to this object's thread, since the following steps create pingers and emit
        // signals there. The values are captured by copy because the locals are gone by the time
        // it runs.
        QMetaObject::invokeMethod(
            this, [this, best, bestBridge] { useBridgePing(best, bestBridge); }, Qt::QueuedConnection);
    });
    if (noMap) {
        logError("[QualityMeasurement] Network map is undefined");
        finishWithError(QStringLiteral("Network map is undefined"));
    } else if (!ran) {
        finishWithError(QStringLiteral("The relay client is stopping"));
    }
}

void QualityMeasurement::useBridgePing(std::optional<int> ping, libmorvane::BridgeServerID bridge) {
    if (!ping) {
        try_next_method();
        return;
    }
    debug("[QualityMeasurement] Use BS #{} as the direct ping ({} ms)", bridge, *ping);
    result_.method = via_bs;
    result_.min_rtt = result_.max_rtt = *ping;
    result_.avg_rtt = *ping;
    finish();
}

void QualityMeasurement::try_next_method() {
    // The guard equals the number of cases below, so a further method needs both a new case and a
    // higher bound, or it is skipped. Arriving here with all methods used still finishes normally,
    // with avg_rtt empty and no error text.
    if (nextMethod_ == 2) {
        logDebug("[QualityMeasurement] Could not measure direct ping");
        finish();
        return;
    }
    switch (nextMethod_++) {
        case 0:
            measure_quality_via_ds_ping();
            break;
        case 1:
            measure_quality_via_ip_latency();
            break;
        default:
            throw std::logic_error("[QualityMeasurement] Direct ping method overflow");
    }
}

void QualityMeasurement::measure_quality_via_ds_ping() {
    logDebug("[QualityMeasurement] Pinging the DS directly");
    Pinger* pinger = nullptr;
    if (dsProtocol_ == kTcp) {
        auto* tcp = new TcpPinger(0, this);
        tcp->setPort(dsPort_);
        pinger = tcp;
    } else {
        pinger = new IcmpPinger(this);
    }
    run_pinger(pinger, dsAddress_, [this] {
        if (result_.avg_rtt) {
            result_.method = via_ds_ping;
            debug("[QualityMeasurement] Direct DS ping successful: {} ms", result_.min_rtt);
            finish();
        } else {
            logDebug("[QualityMeasurement] Direct DS ping failed");
            try_next_method();
        }
    });
}

void QualityMeasurement::measure_quality_via_ip_latency() {
    if (!datacenter_) {
        logDebug("[QualityMeasurement] IP latency cannot be measured because DC is undefined");
        try_next_method();
        return;
    }
    if (datacenter_->ping_address == 0) {
        logDebug("[QualityMeasurement] IP latency cannot be measured because the IP address is undefined");
        try_next_method();
        return;
    }
    // ping_address is stored big-endian while QHostAddress expects host order; without the
    // conversion a little-endian machine would ping the address with its bytes reversed.
    const QHostAddress address(boost::endian::big_to_native(datacenter_->ping_address));
    run_pinger(new IcmpPinger(this), address, [this, address] {
        if (result_.avg_rtt) {
            result_.method = via_ip_latency;
            debug("[QualityMeasurement] IP latency ping successful: {} ms", result_.min_rtt);
            finish();
        } else {
            debug("[QualityMeasurement] IP latency ping of {} failed", address.toString().toStdString());
            try_next_method();
        }
    });
}

// Sends kPings probes one after another, each started by the previous one's answer or failure, and
// then calls completion once. Failed probes count as attempts but add nothing to the statistics,
// so a single answer out of three is enough for a result. avg_rtt stays empty when none answered,
// which is what the completions test.
void QualityMeasurement::run_pinger(Pinger* pinger, const QHostAddress& address,
                                    std::function<void()> completion) {
    attempts_ = 0;
    statistics_ = MinMaxAvg{};
    auto step = [this, pinger, address, completion = std::move(completion)] {
        // The first probe is sent below, outside step, so attempts_ counts finished probes: 1 and
        // 2 send another, 3 ends the run.
        if (++attempts_ < kPings) {
            pinger->ping(address, kProbeTimeout);
            return;
        }
        // Deletion is deferred because this code runs inside one of the pinger's own signals.
        pinger->deleteLater();
        if (statistics_.count > 0) {
            result_.method = via_bs;
            result_.min_rtt = statistics_.minimum;
            result_.max_rtt = statistics_.maximum;
            // The average is truncated: 10, 20 and 21 ms sum to 51 and give 17, while a sum of 50
            // gives 16.
            result_.avg_rtt = static_cast<int>(static_cast<double>(statistics_.sum) / statistics_.count);
        }
        // Must come last, since completion may start the next pinger, which resets the shared
        // counter and statistics.
        completion();
    };
    connect(pinger, &Pinger::success, pinger, [this, step](int rtt) {
        statistics_.add(rtt);
        step();
    });
    connect(pinger, &Pinger::failed, pinger, step);
    // Both signals are connected before this call because a probe that cannot be started reports
    // failure before ping returns; the whole run may then finish inside it.
    pinger->ping(address, kProbeTimeout);
}

void QualityMeasurement::finishWithError(const QString& error) {
    result_.error = error;
    finish();
}

void QualityMeasurement::finish() {
    if (datacenter_) {
        if (const auto latency = fsLatency(*datacenter_, fsId_)) {
            debug("[QualityMeasurement] FS #{} to DC #{} latency is {} ms", fsId_, datacenter_->id, *latency);
            result_.fs_to_datacenter_latency = latency;
            if (relayedPing_ && result_.avg_rtt) {
                // Relayed ping plus the final server's leg, minus the best direct ping: 40 + 5 -
                // 60 gives -15, so relaying saves 15 ms.
                result_.improvement_rtt = *relayedPing_ + *latency - result_.min_rtt;
                debug("[QualityMeasurement] Latency improvement: {} ms", *result_.improvement_rtt);
            }
        } else {
            debug(
                "[QualityMeasurement] FS #{} to DC #{} latency is missing, skipping latency "
                "calculation",
                fsId_, datacenter_->id);
        }
    } else {
        logDebug("[QualityMeasurement] DS is not within a DC, skipping latency calculation");
    }
    // Cleared before the signal so that a receiver already sees running() as false. started_ stays
    // set, so the object cannot be started again.
    running_ = false;
    emit finished(result_);
}
