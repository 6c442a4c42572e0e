#include "ui_support/support_host.h"

#include <atomic>

namespace {
// Read by the image-loading thread while the GUI thread installs it.
std::atomic<UiSupportHost*> installed{nullptr};
}  // namespace

UiSupportHost* uiSupportHost() {
    return installed.load();
}

void setUiSupportHost(UiSupportHost* host) {
    installed.store(host);
}
