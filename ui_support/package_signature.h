#pragma once

#include <QByteArray>
#include <QString>

// An update package ends with its signature block: the DER ECDSA signature of
// the SHA-256 of every byte before the block, the signature's length (32-bit
// little-endian) and the magic "MVSG". The file is streamed, never held whole.
// Empty when the signature is valid for the public key (PEM), else the reason.
QString verifyPackageSignature(const QString& path, const QByteArray& publicKeyPem);
