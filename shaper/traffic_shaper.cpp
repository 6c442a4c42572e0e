#include "shaper/traffic_shaper.h"

#include <boost/asio/post.hpp>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "platform/nfapi/nfapi.h"
#include "shaper/nfsdk_status.h"
#include "shaper/temporary_window.h"

TrafficShaper::TrafficShaper(std::shared_ptr<ShaperHost> host, std::shared_ptr<ProcessClassifier> classifier)
    : host_(std::move(host)),
      classifier_(classifier ? std::move(classifier) : std::make_shared<ProcessClassifier>()) {
    qRegisterMetaType<ShapingRule>();
    io_ = host_ ? host_->io_context() : nullptr;
    if (io_) {
        window_ = std::make_shared<TemporaryWindow>(*io_, this);
    }
    if (auto* stored = settings()) {
        enabled_.store(stored->is_enabled.read().toBool());
        only_on_slow_.store(stored->is_allowed_enable_temporary.read().toBool());
        download_limit_.store(limit_from_stored(stored->downstream_limit.read().toLongLong()));
        upload_limit_.store(limit_from_stored(stored->upstream_limit.read().toLongLong()));
    }
    if (hasLog()) {
        logDebug("[TrafficShaper] Enabled={}, DL={} kbps, UL={} kbps - only_on_slow={}", int(enabled_.load()),
                 download_limit_.load(), upload_limit_.load(), int(only_on_slow_.load()));
    }
    if (auto* stored = settings()) {
        bool not_array = false;
        rules_ = rules_from_json(stored->rules.read().toString().toUtf8(), download_limit_.load(),
                                 upload_limit_.load(), not_array);
        if (not_array) {
            logWarning("[TrafficShaper] Invalid rules data");
        }
    }
}

TrafficShaper::~TrafficShaper() {
    if (window_) {
        {
            std::lock_guard lock(window_->mutex);
            window_->owner = nullptr;
        }
        boost::asio::post(*io_, [window = std::move(window_)] { window->timer.cancel(); });
    }
}

settings_group::TrafficShaper* TrafficShaper::settings() const {
    DiskStorage* storage = host_ ? host_->settings() : nullptr;
    return storage ? &storage->traffic_shaper : nullptr;
}

bool TrafficShaper::is_shaping_active() const {
    const bool limited = download_limit_.load() != 0 || upload_limit_.load() != 0;
    return enabled_.load() && limited && (!only_on_slow_.load() || temporarily_enabled_.load());
}

nfapi::NF_FLOWCTL_DATA TrafficShaper::global_limit_data(bool active) const {
    if (!active) {
        return {0, 0};
    }
    return {download_limit_.load() * BytesPerKbps, upload_limit_.load() * BytesPerKbps};
}

bool TrafficShaper::has_drweb_conflict() const {
    return host_ && host_->divert_driver() == DivertDriver::NetFilterSdk && host_->drweb_conflict();
}

bool TrafficShaper::set_enabled(bool on) {
    if (host_ && host_->divert_driver() == DivertDriver::WinpkFilter) {
        logDebug("TrafficShaper is disabled for Legacy NDIS driver");
        return false;
    }
    if (on && host_ && host_->drweb_conflict()) {
        logDebug("[TrafficShaper] Cannot enable because of Dr.Web conflict");
        return false;
    }
    if (enabled_.exchange(on) == on) {
        return on;
    }
    if (auto* stored = settings()) {
        (void)stored->is_enabled.write(on);
    }
    logInfo("[TrafficShaper] {}", (on ? "Enabled" : "Disabled"));
    if (on) {
        const bool active = is_shaping_active();
        {
            std::lock_guard lock(mutex_);
            for (const auto& [id, shaping_class] : classes_) {
                for (const EndpointKey& key : shaping_class->endpoints) {
                    set_endpoint_flow_control(key, *shaping_class, exempt_endpoints_.count(key) != 0, active);
                }
            }
        }
        update_limits();
        emit classes_stats_reset();
        return true;
    }
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, shaping_class] : classes_) {
            for (const EndpointKey& key : shaping_class->endpoints) {
                check_nfsdk_status(
                    key.is_tcp ? nfapi::nf_setTCPFlowCtl(key.id, 0) : nfapi::nf_setUDPFlowCtl(key.id, 0),
                    key.is_tcp ? "reset TCP flow control" : "reset UDP flow control", key.id);
            }
            delete_class_flow_controls(*shaping_class);
        }
    }
    emit classes_stats_reset();
    return false;
}

void TrafficShaper::set_download_limit(std::uint64_t kbps) {
    set_limit(download_limit_, kbps, true);
}

void TrafficShaper::set_upload_limit(std::uint64_t kbps) {
    set_limit(upload_limit_, kbps, false);
}

void TrafficShaper::set_limit(std::atomic<std::uint64_t>& limit, std::uint64_t kbps, bool download) {
    if (limit.exchange(kbps) == kbps) {
        return;
    }
    if (auto* stored = settings()) {
        (void)(download ? stored->downstream_limit : stored->upstream_limit)
            .write(static_cast<qint64>(stored_limit(kbps)));
    }
    update_limits();
    logDebug("[TrafficShaper] {} speed limit: {} kbps", (download ? "Download" : "Upload"), kbps);
}

void TrafficShaper::set_only_on_slow(bool on) {
    if (only_on_slow_.exchange(on) == on) {
        return;
    }
    if (auto* stored = settings()) {
        (void)stored->is_allowed_enable_temporary.write(on);
    }
    logInfo("[TrafficShaper] Only shape on slow proxy: {}", int(on));
    temporarily_enabled_.store(on && has_ping_spikes_.load());
    update_limits();
}

void TrafficShaper::set_ping_spikes(bool value) {
    if (has_ping_spikes_.exchange(value) != value) {
        emit hasPingSpikesChanged(value);
    }
}

void TrafficShaper::enable_temporarily() {
    set_ping_spikes(true);
    if (window_) {
        const auto length = host_->temporary_window();
        boost::asio::post(*io_, [weak = std::weak_ptr<TemporaryWindow>(window_), length] {
            const auto window = weak.lock();
            if (!window) {
                return;
            }
            const std::uint64_t generation = ++window->generation;
            window->timer.expires_after(length);
            window->timer.async_wait([weak, generation](const boost::system::error_code& error) {
                const auto window = weak.lock();
                if (error || !window || generation != window->generation) {
                    return;
                }
                std::lock_guard lock(window->mutex);
                if (window->owner != nullptr) {
                    window->owner->on_temporary_timeout();
                }
            });
        });
    }
    if (only_on_slow_.load() && !temporarily_enabled_.exchange(true)) {
        update_limits();
        logDebug("[TrafficShaper] Enabled temporary");
    }
}

void TrafficShaper::on_temporary_timeout() {
    // Limits first: whoever sees the spikes end sees the shaping they caused lifted.
    if (temporarily_enabled_.exchange(false)) {
        update_limits();
        logDebug("[TrafficShaper] Disabled temporary");
    }
    set_ping_spikes(false);
}

void TrafficShaper::update_limits() {
    logDebug("[TrafficShaper] Update limits");
    const bool active = is_shaping_active();
    if (const std::uint32_t global = global_handle_.load()) {
        const nfapi::NF_FLOWCTL_DATA data = global_limit_data(active);
        check_nfsdk_status(nfapi::nf_modifyFlowCtl(global, &data), "update flow control");
    }
    const std::uint64_t dl = download_limit_.load();
    const std::uint64_t ul = upload_limit_.load();
    std::vector<std::pair<QString, ShapingRule>> reduced;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, shaping_class] : classes_) {
            ShapingRule rule = shaping_class->rule();
            const bool lowered = rule.dl_limit > dl || rule.ul_limit > ul;
            rule.dl_limit = std::min(rule.dl_limit, dl);
            rule.ul_limit = std::min(rule.ul_limit, ul);
            apply_rule_to_class(*shaping_class, rule, active);
            if (lowered) {
                reduced.emplace_back(id, rule);
            }
        }
    }
    for (const auto& [id, rule] : reduced) {
        logDebug("[TrafficShaper] Rate of class {} reduced: {}", id.toStdString(), rule.to_string());
        emit class_rate_reduced(id, rule);
    }
}
