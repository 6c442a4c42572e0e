#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct evp_pkey_st;

namespace devservice {

// The RSA key pair with which clients encrypt passwords before they send them.
class LoginKey {
public:
    // Loads the PEM private key; with an empty path makes a fresh key for this run only.
    explicit LoginKey(const std::filesystem::path& private_key_file);
    ~LoginKey();
    LoginKey(const LoginKey&) = delete;
    LoginKey& operator=(const LoginKey&) = delete;

    const std::string& public_pem() const { return public_pem_; }
    // The clear text of a Base64 RSA-OAEP (SHA-256) cipher text; empty when it does not decrypt.
    std::optional<std::string> decrypt(const std::string& base64) const;

private:
    evp_pkey_st* key_ = nullptr;
    std::string public_pem_;
};

}  // namespace devservice
