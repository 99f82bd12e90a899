#pragma once

#include <QByteArray>
#include <QString>

constexpr qsizetype Ed25519PublicKeySize = 32;
constexpr qsizetype Ed25519SignatureSize = 64;
constexpr qint64 MaxSignedFileSize = qint64(1024) * 1024 * 1024;

// Ed25519 signatures (OpenSSL libcrypto): whether `signature` (64 raw bytes) was made over `data`
// with the private half of `publicKey` (32 raw bytes). False, with the reason in `error`, for a
// signature that does not match, and for a key or signature of the wrong form.
bool VerifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey, QString* error);

// The same for a whole file of at most MaxSignedFileSize bytes.
bool VerifyFileSignature(const QString& file, const QByteArray& signature, const QByteArray& publicKey, QString* error);
