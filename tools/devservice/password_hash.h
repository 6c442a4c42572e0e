#pragma once

#include <boost/json/fwd.hpp>
#include <string>

// Salted password records: PBKDF2-HMAC-SHA256 with the record's salt and iterations.
namespace devservice {

struct PasswordRecord {
    std::string salt_hex;
    int iterations = 0;
    std::string hash_hex;
};

// A record for the secret with a fresh random salt.
PasswordRecord make_password_record(const std::string& secret, int iterations = 100000);
bool verify_password(const PasswordRecord& record, const std::string& secret);

// {"salt": hex, "iterations": n, "sha256": hex}; an incomplete object gives an empty record that matches
// nothing.
PasswordRecord password_record_from_json(const boost::json::value& value);
boost::json::value password_record_to_json(const PasswordRecord& record);

// Lower-case hex SHA-256 of the text, for keeping issued tokens without their clear form.
std::string sha256_hex(const std::string& text);
// Lower-case hex of the given number of random bytes.
std::string random_hex(std::size_t bytes);

}  // namespace devservice
