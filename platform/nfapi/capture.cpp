#include "platform/nfapi/capture.h"

#include <mutex>

namespace nfapi::capture {

namespace {

struct Choice {
    std::mutex mutex;
    std::optional<Options> options;
    std::string last_error;
};

Choice& choice() {
    static Choice state;
    return state;
}

}  // namespace

void use_real_backend(const Options& options) {
    std::lock_guard lock(choice().mutex);
    choice().options = options;
}

void use_simulation() {
    std::lock_guard lock(choice().mutex);
    choice().options.reset();
}

std::optional<Options> real_backend() {
    std::lock_guard lock(choice().mutex);
    return choice().options;
}

std::string last_error() {
    std::lock_guard lock(choice().mutex);
    return choice().last_error;
}

void set_last_error(const std::string& error) {
    std::lock_guard lock(choice().mutex);
    choice().last_error = error;
}

}  // namespace nfapi::capture
