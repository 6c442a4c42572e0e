#include "relay/sign_in_config.h"

namespace {
SignInConfig& current() {
    static SignInConfig config;
    return config;
}
}  // namespace

const SignInConfig& signInConfig() {
    return current();
}

void setSignInConfig(SignInConfig config) {
    current() = std::move(config);
}
