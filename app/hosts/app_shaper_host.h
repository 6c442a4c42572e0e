#pragma once

#include "shaper/shaper_host.h"

class MorvaneApp;

// The application object as the traffic shaper sees it; the shaper it makes holds it.
class AppShaperHost final : public ShaperHost {
public:
    explicit AppShaperHost(MorvaneApp& app) : app_(app) {}

    DiskStorage* settings() override;
    std::shared_ptr<boost::asio::io_context> io_context() override;
    std::optional<DivertDriver> divert_driver() override;
    bool drweb_conflict() override;

private:
    // The application while it is not being destroyed; null after.
    MorvaneApp* app() const;

    MorvaneApp& app_;
};
