#pragma once

#include <QPointer>
#include <deque>
#include <optional>

#include "latency/icmp/icmp_echo_backend.h"

// An ICMP backend that holds every request until the test answers it, oldest
// first, with an exact round trip or a timeout; nothing leaves the machine.
class HeldIcmpBackend final : public IcmpEchoBackend {
public:
    IcmpSendResult send(const IcmpEchoRequest& request, QObject* context, Completion done) override {
        held_.push_back({request.destination, context, std::move(done)});
        return {};
    }
    std::size_t held() const { return held_.size(); }
    QHostAddress oldestDestination() const { return held_.front().destination; }
    // Answers the oldest request: a reply after rtt ms, or a timeout when empty.
    void answer(std::optional<std::uint32_t> rtt) {
        Held request = std::move(held_.front());
        held_.pop_front();
        if (!request.context) {
            return;
        }
        IcmpEchoReply reply;
        if (rtt) {
            reply = {IcmpStatus::Success, request.destination, *rtt};
        }
        request.done(reply);
    }

private:
    struct Held {
        QHostAddress destination;
        QPointer<QObject> context;
        Completion done;
    };
    std::deque<Held> held_;
};
