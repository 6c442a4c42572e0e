#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/libmorvane/error.h"

struct evp_pkey_st;

namespace libmorvane {

// A password as the library encrypted it: Base64 of its RSA-OAEP (SHA-256) cipher text.
struct EncryptedPassword {
    std::string text;
};

// The service's public key for passwords, delivered at every start.
class RsaPublicKey {
public:
    // Reads a PEM public key; null with a failed error when it is no RSA key.
    static std::shared_ptr<RsaPublicKey> from_pem(std::string_view pem, Error& error);
    ~RsaPublicKey();
    RsaPublicKey(const RsaPublicKey&) = delete;
    RsaPublicKey& operator=(const RsaPublicKey&) = delete;

    // Encrypts the text and writes the Base64 cipher text into out; callable on any thread.
    [[nodiscard]] Error encrypt(const std::string& plain, std::string& out) const;

private:
    explicit RsaPublicKey(evp_pkey_st* key) : key_(key) {}
    evp_pkey_st* key_;
};

}  // namespace libmorvane
