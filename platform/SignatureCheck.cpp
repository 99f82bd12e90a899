/*
 * Checks Ed25519 signatures with OpenSSL's one-shot EVP_DigestVerify, because Ed25519 hashes the
 * message itself. VerifyFileSignature opens the file, rejects files over the size limit, and hands
 * a memory mapping or the read contents to VerifyEd25519. VerifyEd25519 checks the key and
 * signature sizes before it builds the OpenSSL key. Every failure goes through fail(), which fills
 * the optional error text.
 */
#include "SignatureCheck.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace {

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool VerifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey, QString* error)
{
    if (publicKey.size() != Ed25519PublicKeySize)
        return fail(error, QStringLiteral("The public key is not an Ed25519 key."));
    if (signature.size() != Ed25519SignatureSize)
        return fail(error, QStringLiteral("The signature is not an Ed25519 signature."));
    // The unique_ptrs free the key and the context on every return path.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    static_cast<size_t>(publicKey.size())),
        &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest is left null, as Ed25519 requires, since it does its own hashing.
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return fail(error, QStringLiteral("The signature cannot be checked."));
    const int verified =
        EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                         static_cast<size_t>(signature.size()),
                         reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
    // Only 1 means a valid signature; 0 and the negative error results both count as a mismatch.
    if (verified != 1)
        return fail(error, QStringLiteral("The signature does not match the file."));
    return true;
}

bool VerifyFileSignature(const QString& file, const QByteArray& signature, const QByteArray& publicKey, QString* error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), in.errorString()));
    const qint64 size = in.size();
    if (size > MaxSignedFileSize)
        return fail(error, QStringLiteral("%1 is too large.").arg(QDir::toNativeSeparators(file)));
    // Mapped rather than read, so that a large package is not copied into memory once more.
    if (size > 0) {
        if (const uchar* mapped = in.map(0, size)) {
            // fromRawData wraps the mapping without copying it; the mapping lasts until `in` is
            // closed, which happens after the check returns.
            const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size);
            return VerifyEd25519(data, signature, publicKey, error);
        }
    }
    // Reached for an empty file, or when mapping fails; at most MaxSignedFileSize bytes are read.
    return VerifyEd25519(in.read(MaxSignedFileSize), signature, publicKey, error);
}
