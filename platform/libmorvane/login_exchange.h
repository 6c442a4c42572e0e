#pragma once

#include <optional>
#include <string>

#include "platform/libmorvane/auth_response.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/rsa_public_key.h"
#include "platform/libmorvane/startup_options.h"

// The sign-in request and the reading of its answer.
namespace libmorvane::detail {

struct LoginRequest {
    Error error;
    std::string body;
    // Set when a typed password was encrypted for this request.
    std::optional<EncryptedPassword> encrypted_password;
};

// The request body for the options' login method; passwords travel only encrypted with the key.
LoginRequest make_login_request(const StartupOptions& options, const RsaPublicKey& key);

struct LoginAnswer {
    AuthenticationResponse response;
    std::string token;
    MORVANE_CONTINENT continent = continent::none;
};

// Reads an accepted sign-in; the whole body becomes the response's login reply.
std::optional<LoginAnswer> read_login_answer(const std::string& body);

}  // namespace libmorvane::detail
