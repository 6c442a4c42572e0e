#include "platform/nfapi/datagram_queue.h"

#include <boost/asio/post.hpp>

namespace nfapi::detail {

using error_code = boost::system::error_code;

DatagramQueue::DatagramQueue(boost::asio::io_context& io, FlowControls& controls, ENDPOINT_ID id,
                             bool inbound, Transmit transmit)
    : io_(io), controls_(controls), id_(id), inbound_(inbound), transmit_(std::move(transmit)), timer_(io) {}

std::shared_ptr<DatagramQueue> DatagramQueue::make(boost::asio::io_context& io, FlowControls& controls,
                                                   ENDPOINT_ID id, bool inbound, Transmit transmit) {
    return std::shared_ptr<DatagramQueue>(new DatagramQueue(io, controls, id, inbound, std::move(transmit)));
}

NF_STATUS DatagramQueue::post(const SocketAddress& remote, const char* data, std::size_t length) {
    std::unique_lock lock(mutex_);
    if (closed_) {
        return NF_STATUS_FAIL;
    }
    if (datagrams_.empty()) {
        std::chrono::nanoseconds wait{0};
        if (controls_.take_datagram(id_, inbound_, length, wait)) {
            lock.unlock();
            return transmit_(remote, data, length) ? NF_STATUS_SUCCESS : NF_STATUS_IO_ERROR;
        }
        datagrams_.push_back({remote, std::vector<char>(data, data + length)});
        if (!armed_) {
            armed_ = true;
            // Timers belong to the I/O thread; posts come from the handler's threads.
            boost::asio::post(io_, [self = shared_from_this(), wait] { self->arm(wait); });
        }
        return NF_STATUS_SUCCESS;
    }
    if (datagrams_.size() < MaxQueued) {
        datagrams_.push_back({remote, std::vector<char>(data, data + length)});
    }
    return NF_STATUS_SUCCESS;
}

void DatagramQueue::arm(std::chrono::nanoseconds wait) {
    std::lock_guard lock(mutex_);
    if (closed_) {
        return;
    }
    timer_.expires_after(wait);
    timer_.async_wait([self = shared_from_this()](const error_code& error) {
        if (!error) {
            self->flush();
        }
    });
}

void DatagramQueue::flush() {
    std::unique_lock lock(mutex_);
    while (!datagrams_.empty() && !closed_) {
        std::chrono::nanoseconds wait{0};
        Pending& front = datagrams_.front();
        if (!controls_.take_datagram(id_, inbound_, front.data.size(), wait)) {
            timer_.expires_after(wait);
            timer_.async_wait([self = shared_from_this()](const error_code& error) {
                if (!error) {
                    self->flush();
                }
            });
            return;
        }
        Pending leaving = std::move(front);
        datagrams_.pop_front();
        // Sent without the lock, so that a datagram it makes (a reply, the handler's copy) can queue.
        lock.unlock();
        transmit_(leaving.remote, leaving.data.data(), leaving.data.size());
        lock.lock();
    }
    datagrams_.clear();
    armed_ = false;
}

void DatagramQueue::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    datagrams_.clear();
    boost::asio::post(io_, [self = shared_from_this()] {
        std::lock_guard inner(self->mutex_);
        self->timer_.cancel();
    });
}

}  // namespace nfapi::detail
