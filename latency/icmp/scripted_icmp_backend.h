#pragma once

#include <QHostAddress>
#include <vector>

#include "latency/icmp/icmp_echo_backend.h"

// What the scripted backend does with one request.
struct ScriptedIcmpAnswer {
    enum class Kind { Reply, Silent, SendFails };
    Kind kind = Kind::Reply;
    IcmpStatus status = IcmpStatus::Success;
    QHostAddress source{};  // null: the destination answers
    std::chrono::milliseconds delay{0};
    IcmpSendError sendError = IcmpSendError::Other;  // for SendFails
};

// An ICMP backend driven by a script, for the answers loopback cannot give
// (routers' time-exceeded, unreachable networks, silent hosts). Without a
// responder every request is answered by its destination at once. It keeps
// every request it was given, in order.
class ScriptedIcmpBackend final : public IcmpEchoBackend {
public:
    using Responder = std::function<ScriptedIcmpAnswer(const IcmpEchoRequest&)>;

    IcmpSendResult send(const IcmpEchoRequest& request, QObject* context, Completion done) override;

    void setResponder(Responder responder) { responder_ = std::move(responder); }
    const std::vector<IcmpEchoRequest>& requests() const { return requests_; }

private:
    Responder responder_;
    std::vector<IcmpEchoRequest> requests_;
};

// Makes makeIcmpEchoBackend return the given backend for the life of the object.
class ScopedIcmpEchoBackend {
public:
    explicit ScopedIcmpEchoBackend(std::shared_ptr<IcmpEchoBackend> backend) {
        setIcmpEchoBackendOverride(std::move(backend));
    }
    ~ScopedIcmpEchoBackend() { setIcmpEchoBackendOverride(nullptr); }
    ScopedIcmpEchoBackend(const ScopedIcmpEchoBackend&) = delete;
    ScopedIcmpEchoBackend& operator=(const ScopedIcmpEchoBackend&) = delete;
};
