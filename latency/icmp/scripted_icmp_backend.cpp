/*
 * Plays back scripted echo answers: send records the request, asks the responder what to do, and
 * either returns an error at once or creates an exchange driven by timers. The exchange is a child
 * of the caller's context, so destroying the context deletes it and the completion never runs.
 */
#include "latency/icmp/scripted_icmp_backend.h"

#include <QTimer>

namespace {

// One scripted request: answers when its delay has passed, or times out.
class ScriptedExchange : public QObject {
public:
    ScriptedExchange(const IcmpEchoRequest& request, const ScriptedIcmpAnswer& answer,
                     IcmpEchoBackend::Completion done, QObject* parent)
        : QObject(parent), sentAt_(std::chrono::steady_clock::now()), done_(std::move(done)) {
        auto* timeout = new QTimer(this);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, this, [this] { finish(IcmpEchoReply{}); });
        timeout->start(request.timeout);
        // An answer due at or after the deadline counts as lost: with a 1000 ms timeout, a 1000 ms
        // delay leaves only the timeout timer running.
        if (answer.kind == ScriptedIcmpAnswer::Kind::Silent || answer.delay >= request.timeout) {
            return;
        }
        reply_.status = answer.status;
        reply_.source = answer.source.isNull() ? request.destination : answer.source;
        auto* answerTimer = new QTimer(this);
        answerTimer->setSingleShot(true);
        answerTimer->setTimerType(Qt::PreciseTimer);
        connect(answerTimer, &QTimer::timeout, this, [this] {
            const auto span = std::chrono::steady_clock::now() - sentAt_;
            reply_.roundTripMs = static_cast<std::uint32_t>(
                std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
            finish(reply_);
        });
        answerTimer->start(answer.delay);
    }

private:
    void finish(const IcmpEchoReply& reply) {
        if (!done_) {
            return;
        }
        // Taking the callback out first makes the other timer, if it fires before the deferred
        // deletion, a no-op.
        auto done = std::move(done_);
        done_ = nullptr;
        // The argument may refer to reply_, which would die with this object if the callback
        // destroyed the context.
        const IcmpEchoReply copy = reply;
        deleteLater();
        done(copy);
    }

    std::chrono::steady_clock::time_point sentAt_;
    IcmpEchoBackend::Completion done_;
    IcmpEchoReply reply_;
};

}  // namespace

IcmpSendResult ScriptedIcmpBackend::send(const IcmpEchoRequest& request, QObject* context, Completion done) {
    requests_.push_back(request);
    const ScriptedIcmpAnswer answer = responder_ ? responder_(request) : ScriptedIcmpAnswer{};
    if (answer.kind == ScriptedIcmpAnswer::Kind::SendFails) {
        return {answer.sendError, QStringLiteral("Scripted send failure")};
    }
    new ScriptedExchange(request, answer, std::move(done), context);
    return {};
}
