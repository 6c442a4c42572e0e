#include "platform/libmorvane/rsa_public_key.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <vector>

namespace libmorvane {

namespace {

struct ContextDeleter {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};

std::string to_base64(const std::vector<unsigned char>& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace

std::shared_ptr<RsaPublicKey> RsaPublicKey::from_pem(std::string_view pem, Error& error) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr) {
        error = Error::from_static("Cannot read the public key");
        return nullptr;
    }
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (key == nullptr) {
        error = Error::from_static("The public key is not in PEM form");
        return nullptr;
    }
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        error = Error::from_static("The public key is not an RSA key");
        return nullptr;
    }
    return std::shared_ptr<RsaPublicKey>(new RsaPublicKey(key));
}

RsaPublicKey::~RsaPublicKey() {
    EVP_PKEY_free(key_);
}

Error RsaPublicKey::encrypt(const std::string& plain, std::string& out) const {
    std::unique_ptr<EVP_PKEY_CTX, ContextDeleter> context(EVP_PKEY_CTX_new(key_, nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) <= 0) {
        return Error::from_static("Cannot prepare the encryption");
    }
    const auto* input = reinterpret_cast<const unsigned char*>(plain.data());
    std::size_t length = 0;
    if (EVP_PKEY_encrypt(context.get(), nullptr, &length, input, plain.size()) <= 0) {
        return Error::from_static("Cannot encrypt the text");
    }
    std::vector<unsigned char> cipher(length);
    if (EVP_PKEY_encrypt(context.get(), cipher.data(), &length, input, plain.size()) <= 0) {
        return Error::from_static("The text is too long to encrypt");
    }
    cipher.resize(length);
    out = to_base64(cipher);
    return {};
}

}  // namespace libmorvane
