#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "core/user_location.h"

// The internet-provider contract offered at sign-in.
struct IspContract {
    bool updated = false;  // the name differs from the one stored at the previous sign-in
    QString name;
    QString imageUrl;
};

// The signed-in user of one session. Made with std::make_shared at the start of
// each sign-in attempt and shared from there; filled and read on the GUI thread.
struct Account {
    std::int32_t userId = 0;
    QString email;
    std::string fingerprint;
    std::int32_t affiliateId = 0;
    std::int32_t clientId = 0;
    bool passwordChangeRequired = false;
    UserLocation location;
    QString authToken;  // a secret: never logged
    std::uint8_t continent = 0;
    std::optional<IspContract> ispContract;

    // Completes the record from the web service's login reply (a JSON text):
    // affiliate and client ids, token and the password-change flag, each reset to
    // its default when the reply lacks it. An empty text changes nothing.
    void parseLoginReply(const std::string& loginReply);
};
