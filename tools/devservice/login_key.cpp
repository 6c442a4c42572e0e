/*
 * Holds one RSA key pair for the life of the object: the constructor loads or generates it and
 * exports the public half once as PEM text. Decryption turns Base64 into bytes and runs them
 * through an OpenSSL context made for that call, so calls share nothing but the key. Trouble with
 * the key itself throws, while a cipher text that OpenSSL rejects gives nullopt.
 */
#include "tools/devservice/login_key.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace devservice {

namespace {

// The caller owns the returned key and must release it with EVP_PKEY_free.
EVP_PKEY* load_key(const std::filesystem::path& file) {
    std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) {
        throw std::runtime_error("Cannot open the login key " + file.string());
    }
    EVP_PKEY* key = PEM_read_PrivateKey(stream.get(), nullptr, nullptr, nullptr);
    if (key == nullptr || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        // EVP_PKEY_free accepts null, so one branch serves both an unreadable file and a key of
        // another type.
        EVP_PKEY_free(key);
        throw std::runtime_error("The login key is no RSA private key: " + file.string());
    }
    return key;
}

std::string public_pem_of(EVP_PKEY* key) {
    std::unique_ptr<BIO, int (*)(BIO*)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key) != 1) {
        throw std::runtime_error("Cannot write the public login key");
    }
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    // The data pointer leads into the BIO's own memory, so the text is copied before the BIO is
    // freed on return.
    return std::string(data, static_cast<std::size_t>(length));
}

std::optional<std::vector<unsigned char>> from_base64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock writes whole groups, three bytes for four characters, and counts padding as
    // zero bytes: "TWE=" fills three bytes, of which two are data.
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it) {
        ++padding;
    }
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace

LoginKey::LoginKey(const std::filesystem::path& private_key_file) {
    key_ = private_key_file.empty() ? EVP_RSA_gen(2048) : load_key(private_key_file);
    // Only key generation can leave null here, as load_key throws instead.
    if (key_ == nullptr) {
        throw std::runtime_error("Cannot make a login key");
    }
    public_pem_ = public_pem_of(key_);
}

LoginKey::~LoginKey() {
    EVP_PKEY_free(key_);
}

std::optional<std::string> LoginKey::decrypt(const std::string& base64) const {
    const auto cipher = from_base64(base64);
    if (!cipher) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> context(EVP_PKEY_CTX_new(key_, nullptr),
                                                                   &EVP_PKEY_CTX_free);
    // The init call must come before the settings. Both digests must be the ones the client used,
    // as OpenSSL's default for OAEP is SHA-1. These calls report failure as zero or a negative
    // number, hence the <= 0.
    if (!context || EVP_PKEY_decrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) <= 0) {
        return std::nullopt;
    }
    std::size_t length = 0;
    // With a null output the call only tells the buffer size needed, 256 bytes for a 2048-bit key.
    if (EVP_PKEY_decrypt(context.get(), nullptr, &length, cipher->data(), cipher->size()) <= 0) {
        return std::nullopt;
    }
    std::string plain(length, '\0');
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                         cipher->data(), cipher->size()) <= 0) {
        return std::nullopt;
    }
    // The second call sets length to the true size, which OAEP keeps below the key size: at most
    // 190 bytes for a 2048-bit key with SHA-256. Without the resize the text would end in zero
    // bytes.
    plain.resize(length);
    return plain;
}

}  // namespace devservice
