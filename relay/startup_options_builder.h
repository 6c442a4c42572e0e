#pragma once

#include <memory>
#include <string>

#include "platform/libmorvane/startup_options.h"

class LoginHost;

// The start-up options of one sign-in, from the host's current account, settings
// and command line and from the machine. Always a record; what cannot be found stays empty.
std::shared_ptr<libmorvane::StartupOptions> make_startup_options(LoginHost& host, bool mobileIsp,
                                                                 const std::string& recaptchaToken);

// The client's version as the service is told it.
inline constexpr const char* clientVersion = "5.20.1";
