#pragma once

#include <QByteArray>
#include <QString>

// Ed25519 signatures (OpenSSL libcrypto): whether `signature` (64 raw bytes) was made over `data`
// with the private half of `publicKey` (32 raw bytes). False, with the reason in `error`, for a
// signature that does not match, and for a key or signature of the wrong form.
bool VerifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey, QString* error);

// The same for a whole file (at most MaxSignedFileSize bytes) and a file holding its signature.
bool VerifyFileSignature(const QString& file, const QString& signatureFile, const QByteArray& publicKey,
                         QString* error);

constexpr qint64 MaxSignedFileSize = qint64(1024) * 1024 * 1024;
