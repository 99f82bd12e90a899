#include "SignatureCheck.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace {

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

std::optional<QByteArray> readWhole(const QString& path, qint64 limit, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return std::nullopt;
    }
    if (file.size() > limit) {
        fail(error, QStringLiteral("%1 is too large.").arg(QDir::toNativeSeparators(path)));
        return std::nullopt;
    }
    return file.read(limit);
}

} // namespace

bool VerifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey, QString* error)
{
    if (publicKey.size() != 32)
        return fail(error, QStringLiteral("The public key is not an Ed25519 key."));
    if (signature.size() != 64)
        return fail(error, QStringLiteral("The signature is not an Ed25519 signature."));
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    static_cast<size_t>(publicKey.size())),
        &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return fail(error, QStringLiteral("The signature cannot be checked."));
    const int verified =
        EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                         static_cast<size_t>(signature.size()),
                         reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
    if (verified != 1)
        return fail(error, QStringLiteral("The signature does not match the file."));
    return true;
}

bool VerifyFileSignature(const QString& file, const QString& signatureFile, const QByteArray& publicKey, QString* error)
{
    const std::optional<QByteArray> data = readWhole(file, MaxSignedFileSize, error);
    if (!data)
        return false;
    const std::optional<QByteArray> signature = readWhole(signatureFile, 1024, error);
    if (!signature)
        return false;
    return VerifyEd25519(*data, *signature, publicKey, error);
}
