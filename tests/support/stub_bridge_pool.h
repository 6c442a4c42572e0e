#pragma once

#include "platform/libmorvane/bridge_pool.h"

namespace testing_support {

// A bridge pool that only has its number: every call succeeds and does nothing.
class StubBridgePool final : public libmorvane::BridgePool {
public:
    StubBridgePool() : BridgePool({}, nullptr) {}
    int start(const char*, std::size_t) override { return 0; }
    int send_payload(const char*, std::size_t) override { return 0; }
    void send_tcp_fin() override {}
    void send_tcp_rst() override {}
    void suspend_downstream(int) override {}
    void close(const char*) override {}
};

}  // namespace testing_support
