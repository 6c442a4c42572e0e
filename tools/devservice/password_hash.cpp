#include "tools/devservice/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <boost/json.hpp>
#include <stdexcept>
#include <vector>

namespace devservice {

namespace {

std::string to_hex(const unsigned char* bytes, std::size_t length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

std::vector<unsigned char> from_hex(const std::string& text) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string derive(const std::string& secret, const std::vector<unsigned char>& salt, int iterations) {
    unsigned char hash[32];
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), sizeof hash, hash) != 1) {
        throw std::runtime_error("Cannot derive the password hash");
    }
    return to_hex(hash, sizeof hash);
}

}  // namespace

std::string random_hex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        throw std::runtime_error("Cannot draw random bytes");
    }
    return to_hex(buffer.data(), buffer.size());
}

std::string sha256_hex(const std::string& text) {
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), hash, &length, EVP_sha256(), nullptr);
    return to_hex(hash, length);
}

PasswordRecord make_password_record(const std::string& secret, int iterations) {
    PasswordRecord record;
    record.salt_hex = random_hex(16);
    record.iterations = iterations;
    record.hash_hex = derive(secret, from_hex(record.salt_hex), iterations);
    return record;
}

bool verify_password(const PasswordRecord& record, const std::string& secret) {
    if (record.iterations <= 0 || record.salt_hex.empty() || record.hash_hex.size() != 64) {
        return false;
    }
    const auto hash = derive(secret, from_hex(record.salt_hex), record.iterations);
    return CRYPTO_memcmp(hash.data(), record.hash_hex.data(), hash.size()) == 0;
}

PasswordRecord password_record_from_json(const boost::json::value& value) {
    PasswordRecord record;
    const auto* object = value.if_object();
    if (object == nullptr) {
        return record;
    }
    if (const auto* salt = object->if_contains("salt"); salt && salt->is_string()) {
        record.salt_hex = salt->get_string();
    }
    if (const auto* iterations = object->if_contains("iterations"); iterations && iterations->is_int64()) {
        record.iterations = static_cast<int>(iterations->get_int64());
    }
    if (const auto* hash = object->if_contains("sha256"); hash && hash->is_string()) {
        record.hash_hex = hash->get_string();
    }
    return record;
}

boost::json::value password_record_to_json(const PasswordRecord& record) {
    return boost::json::object{
        {"salt", record.salt_hex}, {"iterations", record.iterations}, {"sha256", record.hash_hex}};
}

}  // namespace devservice
