#include "shaper/shaper_access.h"

ShaperAccess& ShaperAccess::instance() {
    static ShaperAccess access;
    return access;
}

void ShaperAccess::set_shaper(std::shared_ptr<TrafficShaper> shaper) {
    shaper_ = std::move(shaper);
    if (shaper_) {
        emit shaperLoaded();
    }
}
