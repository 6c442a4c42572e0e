// The session of an App: open from its first relayed connection until no connection
// came back for SessionStopDelay after the last one went. GUI thread only.
#include <QTimer>

#include "core/log.h"
#include "model/app.h"
#include "model/connection.h"
#include "model/model_host.h"

namespace {

// Whole seconds of a stretch; each stretch loses its fraction of a second.
std::int64_t whole_seconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000000;
}

}  // namespace

void App::acquire_connection(libmorvane::CommunityServerID cs_id) {
    if (active_connections_ == 0) {
        start_session(cs_id);
    }
    ++active_connections_;
}

void App::release_connection() {
    if (active_connections_ == 0) {
        return;
    }
    if (--active_connections_ == 0) {
        pause_session();
        if (hasLog()) {
            logDebug("App {}: no more active connections", id_);
        }
    }
}

bool App::start_session(libmorvane::CommunityServerID cs_id) {
    if (!is_enabled() || !has_fs_selection() || running_since_) {
        return false;
    }
    const bool resumed = stop_timer_->isActive();
    stop_timer_->stop();
    if (!accumulated_seconds_) {
        accumulated_seconds_ = 0;
    }
    running_since_ = now_();
    emit session_started(*running_since_, cs_id);
    if (hasLog()) {
        logDebug("[App session] {}: {} (#{})", (resumed ? "resume" : "start"), name_.toStdString(), id_);
    }
    return true;
}

void App::pause_session() {
    if (!running_since_) {
        return;
    }
    *accumulated_seconds_ += whole_seconds(now_() - *running_since_);
    running_since_.reset();
    stop_timer_->start(SessionStopDelay);
    if (hasLog()) {
        logDebug("[App session] pause: {} (#{})", name_.toStdString(), id_);
    }
}

void App::stop_session() {
    if (!accumulated_seconds_) {
        return;
    }
    std::int64_t duration = 0;
    if (session_summary_) {
        session_summary_->duration = duration = session_duration();
        if (auto* host = modelHost()) {
            host->set_last_session(*session_summary_);
        }
        session_summary_.reset();
    }
    if (hasLog()) {
        logDebug("[App session] stop: {} (#{}) - duration: {} sec", name_.toStdString(), id_, duration);
    }
    running_since_.reset();
    accumulated_seconds_.reset();
    stop_timer_->stop();
    emit session_stopped();
}

std::int64_t App::session_duration() const {
    if (!accumulated_seconds_) {
        return 0;
    }
    if (running_since_) {
        return *accumulated_seconds_ + whole_seconds(now_() - *running_since_);
    }
    return *accumulated_seconds_;
}

void App::record_session_stats(const ConnectionPingStats& stats,
                               const std::shared_ptr<Connection>& connection) {
    if (!running_since_ || stats.samples == 0) {
        return;
    }
    if (!session_summary_) {
        session_summary_ = SessionSummary{};
        session_summary_->app_id = id_;
    }
    auto& summary = *session_summary_;
    if (connection) {
        summary.connection_id = QString::number(connection->id);
    }
    // The first record's minimum stands whatever its value: a 0 ms minimum from a nearby relay is
    // measured, and taking 0 for "none yet" let a farther connection's minimum replace it, so that
    // the session's lowest ping came out above its average.
    summary.min_ping = summary.average.count == 0 ? stats.minimum : std::min(summary.min_ping, stats.minimum);
    summary.max_ping = std::max(summary.max_ping, stats.maximum);
    summary.average.add(stats.average);
    summary.jitter.add(stats.jitter);
}
