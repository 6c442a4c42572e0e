#pragma once

#include <atomic>

#include "platform/libmorvane/bridge_pool.h"

namespace testing_support {

// A bridge pool that only has its number: every call succeeds and does nothing, but for
// remembering why it was closed (read from any thread).
class StubBridgePool final : public libmorvane::BridgePool {
public:
    StubBridgePool() : BridgePool({}, nullptr) {}
    int start(const char*, std::size_t) override { return 0; }
    int send_payload(const char*, std::size_t) override { return 0; }
    void send_tcp_fin() override {}
    void send_tcp_rst() override {}
    void suspend_downstream(int) override {}
    void close(const char* reason) override { closed_with_ = reason; }
    // Null while not closed; the reasons are the callers' literals.
    const char* closed_with() const { return closed_with_.load(); }

private:
    std::atomic<const char*> closed_with_{nullptr};
};

}  // namespace testing_support
