#pragma once

#include "tools/devservice/dev_types.h"

namespace devservice {

class Recorder;
class SignInDesk;

namespace game_requests {

inline constexpr const char* path = "/v1/game_requests";
// The header that carries the signed-in user's token, lower case.
inline constexpr const char* token_header = "x-morvane-token";

// A request to support a game or a private server: a live token in the header and a body
// of exactly the known keys and types, kept in the sink "game_requests"; 400 otherwise.
DevResponse submit(const DevRequest& request, SignInDesk& desk, Recorder& recorder);

}  // namespace game_requests
}  // namespace devservice
