#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "core/host_install.h"

namespace {

class Host {
public:
    virtual ~Host() = default;
};

class Adapter final : public Host {};

std::atomic<Host*> slot{nullptr};

Host* installedHost() {
    return slot.load();
}

void installHost(Host* host) {
    slot.store(host);
}

using Install = HostInstall<installedHost, installHost>;

}  // namespace

TEST(HostInstall, EmptiesTheSlotOnlyWhileItStillHoldsItsHost) {
    Adapter older;
    Adapter newer;
    auto first = std::make_unique<Install>(older);
    EXPECT_EQ(installedHost(), &older);
    auto second = std::make_unique<Install>(newer);
    first.reset();
    EXPECT_EQ(installedHost(), &newer);  // a newer owner keeps its host in place
    second.reset();
    EXPECT_EQ(installedHost(), nullptr);
}
