/*
 * Checks the signature at the end of an update package against a PEM public key. The end of the
 * file is read first, because the trailer gives the signature's length and that in turn gives
 * where the payload stops. Only then is the payload streamed through the digest. The first failure
 * returns its reason, and an empty string is reached only after the final check succeeds.
 */
#include "ui_support/package_signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QFile>
#include <memory>

namespace {

constexpr char magic[4] = {'M', 'V', 'S', 'G'};
constexpr qint64 trailerSize = 8;
// A DER ECDSA signature of P-256 is at most 72 bytes; anything longer is not ours.
constexpr quint32 maxSignatureSize = 256;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// The BIO reads pem's own memory without copying it, so pem must outlive the BIO. The result is
// null when no public key can be parsed.
std::unique_ptr<EVP_PKEY, KeyFree> readKey(const QByteArray& pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                  &BIO_free);
    if (!bio) {
        return nullptr;
    }
    return std::unique_ptr<EVP_PKEY, KeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

}  // namespace

QString verifyPackageSignature(const QString& path, const QByteArray& publicKeyPem) {
    auto key = readKey(publicKeyPem);
    if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_EC) {
        return QStringLiteral("The update signing key is not an EC public key");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("Cannot read the package: %1").arg(file.errorString());
    }
    const qint64 size = file.size();
    if (size < trailerSize) {
        return QStringLiteral("The package has no signature");
    }
    file.seek(size - trailerSize);
    const QByteArray trailer = file.read(trailerSize);
    if (trailer.size() != trailerSize || trailer.mid(4) != QByteArray(magic, 4)) {
        return QStringLiteral("The package has no signature");
    }
    // Unsigned bytes keep values from 0x80 up from being sign-extended. Bytes 47 00 00 00 (hex)
    // give 0x47, a length of 71.
    const auto* lengthBytes = reinterpret_cast<const unsigned char*>(trailer.constData());
    const quint32 signatureSize = quint32(lengthBytes[0]) | quint32(lengthBytes[1]) << 8 |
                                  quint32(lengthBytes[2]) << 16 | quint32(lengthBytes[3]) << 24;
    // Must come before the subtraction below: it keeps payloadSize from going negative and bounds
    // the read.
    if (signatureSize == 0 || signatureSize > maxSignatureSize ||
        qint64(signatureSize) > size - trailerSize) {
        return QStringLiteral("The package's signature block is malformed");
    }
    // A file of 1000 bytes with a 71-byte signature has 1000 - 8 - 71 = 921 payload bytes, and its
    // signature starts at offset 921.
    const qint64 payloadSize = size - trailerSize - signatureSize;
    file.seek(payloadSize);
    const QByteArray signature = file.read(signatureSize);
    if (signature.size() != qint64(signatureSize)) {
        return QStringLiteral("The package's signature block is malformed");
    }

    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) {
        return QStringLiteral("Cannot start the signature check");
    }
    file.seek(0);
    qint64 left = payloadSize;
    QByteArray chunk;
    // Counting down left keeps the signature block out of the digest. A payload of 150000 bytes is
    // read as 65536, 65536 and 18928. An empty read before left is 0 has to end the loop, which
    // would otherwise never finish.
    while (left > 0) {
        chunk = file.read(std::min<qint64>(left, 64 * 1024));
        if (chunk.isEmpty() ||
            EVP_DigestVerifyUpdate(context.get(), chunk.constData(), size_t(chunk.size())) != 1) {
            return QStringLiteral("Cannot read the package: %1").arg(file.errorString());
        }
        left -= chunk.size();
    }
    if (EVP_DigestVerifyFinal(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                              size_t(signature.size())) != 1) {
        return QStringLiteral("The package's signature is not valid");
    }
    return {};
}
