#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace devservice {

// The failed password sign-ins per login, which decide when a reCAPTCHA is demanded. Anyone can send
// logins, so the table is bounded: a login longer than any e-mail address is never kept, an entry is
// forgotten a while after its last failure, and a full table demands a reCAPTCHA of every login it
// does not hold (rather than dropping the count of one it does) until entries expire. Not thread-safe.
class FailedSignIns {
public:
    struct Limits {
        std::size_t entries = 4096;
        std::size_t login_length = 254;  // the longest e-mail address
        std::int64_t window_seconds = 15 * 60;
    };

    FailedSignIns(int before_recaptcha, Limits limits)
        : before_recaptcha_(before_recaptcha), limits_(limits) {}

    // Whether a password sign-in of the login must come with a reCAPTCHA token.
    bool recaptcha_required(const std::string& login, std::int64_t now);
    // Counts a wrong password.
    void failed(const std::string& login, std::int64_t now);
    // A correct password: the login starts afresh.
    void succeeded(const std::string& login) { entries_.erase(login); }

    std::size_t size() const { return entries_.size(); }
    const Limits& limits() const { return limits_; }

private:
    struct Entry {
        int failures = 0;
        std::int64_t last_failure = 0;
    };

    void forget_expired(std::int64_t now);
    bool expired(const Entry& entry, std::int64_t now) const {
        return now - entry.last_failure >= limits_.window_seconds;
    }

    const int before_recaptcha_;
    const Limits limits_;
    std::map<std::string, Entry> entries_;
};

}  // namespace devservice
