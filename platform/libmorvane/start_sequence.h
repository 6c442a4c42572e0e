#pragma once

#include <boost/asio/awaitable.hpp>

#include "platform/libmorvane/error.h"
#include "platform/libmorvane/startup_options.h"
#include "platform/libmorvane/stop_flag.h"
#include "platform/libmorvane/world.h"

namespace libmorvane {
class API;
}

namespace libmorvane::detail {

// The start: ping the web endpoints, fetch the password key, sign in, then
// fetch and deliver the start-time data, which also fills the world. A refused
// sign-in ends with the service's error identifier as the error's text.
boost::asio::awaitable<Error> run_start_sequence(API& api, const StartupOptions& options,
                                                 BorrowedStopFlag stop, std::shared_ptr<const World>& world);

}  // namespace libmorvane::detail
