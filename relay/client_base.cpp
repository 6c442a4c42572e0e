#include "relay/client_base.h"

#include <QObject>
#include <mutex>

#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "platform/io_look/io_look.h"
#include "platform/libmorvane/c_api.h"
#include "platform/win/thread_name.h"
#include "relay/stop_event.h"
#include "relay/thread_priority.h"

namespace {

std::mutex receiversMutex;
ClientBase::SessionNoticeReceivers receivers;

void postNotice(std::function<void()> ClientBase::SessionNoticeReceivers::*which) {
    QObject* context = nullptr;
    std::function<void()> notice;
    {
        std::lock_guard lock(receiversMutex);
        context = receivers.context;
        notice = receivers.*which;
    }
    postToMainThread(context, std::move(notice));
}

}  // namespace

ClientBase::ClientBase()
    : io_context_(std::make_shared<boost::asio::io_context>()),
      api_(std::make_shared<libmorvane::API>(io_context_)) {}

ClientBase::~ClientBase() {
    if (!io_thread_ || !io_thread_->joinable()) {
        return;
    }
    // The owner let go without join(). The thread holds a reference of its own,
    // so the last one can go on the I/O thread itself, which cannot join itself.
    if (io_thread_->get_id() == std::this_thread::get_id()) {
        io_thread_->detach();
    } else {
        join();
    }
}

bool ClientBase::init(const CommandLineInterface& cli) {
    auto self = shared_from_this();
    stop_event_.reset();
    stop_event_ = make_stop_event(*io_context_);
    stopping_ = false;
    if (!stop_event_) {
        logError("[ClientBase] Cannot create stop event");
        return false;
    }
    // The pending wait is what keeps the context running while the library is idle.
    stop_event_->async_wait(
        [this, api = api_](const boost::system::error_code& error) { on_stop_event(error, api); });

    // The thread owns the promise, so the shared state outlives its last use there.
    std::promise<bool> ready;
    auto readiness = ready.get_future();
    io_thread_.emplace([self, cli, ready = std::move(ready)]() mutable {
        setCurrentThreadDescription("morvane-relay");
        self->io_thread_main(cli, ready);
    });
    return readiness.get();
}

void ClientBase::io_thread_main(const CommandLineInterface& cli, std::promise<bool>& ready) {
    try {
        // The alerts receiver's handler joins these once the alerts receiver exists.
        morvane_webservice_on_authentication_expired = &ClientBase::on_authentication_expired;
        morvane_webservice_on_password_expired = &ClientBase::on_password_expired;
        apply_cli_endpoints(cli, api_);
    } catch (...) {
        stopping_ = true;
        ready.set_value(false);
        return;
    }
    ready.set_value(true);

    if (!raise_current_thread_priority()) {
        logError("Cannot set thread priority");
    }
    run_until_out_of_work();
    logDebug("Leave libmorvane thread");
    // Nothing runs what is posted from now on, so nobody may wait for it.
    stopping_ = true;
}

void ClientBase::run_until_out_of_work() {
    for (;;) {
        try {
            io_look::run(*io_context_);
            logDebug("[Proxy] I/O-thread finished");
            return;
        } catch (const std::exception& e) {
            // The handlers still queued keep their place: run again at once.
            if (hasLog()) {
                logError(std::string("[ClientBase] Exception in I/O-thread: ") + e.what());
            }
        }
    }
}

void ClientBase::on_stop_event(const boost::system::error_code& error,
                               const std::shared_ptr<libmorvane::API>& api) {
    if (error) {
        logError("[ClientBase] Cannot wait for stop event: " + error.message());
        return;
    }
    logDebug("[ClientBase] libmorvane stop");
    api->stop();
}

void ClientBase::join() {
    // The event before the flag: waiters that see the flag give up at once, so
    // a thread blocked in run_and_wait cannot hold up the stop.
    if (stop_event_) {
        stop_event_->signal();
    }
    stopping_ = true;
    if (!io_thread_ || !io_thread_->joinable()) {
        return;
    }
    logDebug("[ClientBase] Join");
    io_thread_->join();
    io_thread_.reset();
}

void ClientBase::set_session_notice_receivers(SessionNoticeReceivers newReceivers) {
    std::lock_guard lock(receiversMutex);
    receivers = std::move(newReceivers);
}

void ClientBase::on_authentication_expired() {
    postNotice(&SessionNoticeReceivers::authentication_expired);
}

void ClientBase::on_password_expired() {
    postNotice(&SessionNoticeReceivers::password_expired);
}
