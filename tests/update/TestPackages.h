/*
 * Builds small Debian packages with dpkg-deb and signs files with an Ed25519 key that openssl
 * makes, all below the folder given at construction. publicKey and sign both go through makeKey,
 * so the key is made on the first of those calls and read back from its file on every later one.
 * Every tool runs through run, which turns a timeout or a non-zero exit into a non-fatal test
 * failure and lets the test go on.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Debian packages made for a test with dpkg-deb, and a release key made with openssl that signs
// them.
class TestPackages {
public:
    explicit TestPackages(const QString& folder)
        : m_folder(folder)
    {}

    // The raw 32 bytes of the release key's public half (the key is made on first use).
    QByteArray publicKey()
    {
        if (!makeKey())
            return QByteArray();
        // The DER form of an Ed25519 public key ends with the 32 raw key bytes, so the last 32
        // bytes of openssl's output are the key itself.
        return run(QStringLiteral("openssl"),
                   {QStringLiteral("pkey"), QStringLiteral("-in"), keyFile(), QStringLiteral("-pubout"),
                    QStringLiteral("-outform"), QStringLiteral("DER")})
            .right(32);
    }

    // A small package "marshfield" that says it is `version`, written to `target`.
    bool build(const QString& target, const QString& version)
    {
        const QString root = m_folder + QStringLiteral("/package-") + version;
        // An earlier tree for the same version is removed first, so no file left from it ends up
        // in the new package.
        QDir(root).removeRecursively();
        QDir().mkpath(root + QStringLiteral("/DEBIAN"));
        QDir().mkpath(root + QStringLiteral("/usr/share/doc/marshfield"));
        write(root + QStringLiteral("/DEBIAN/control"),
              "Package: marshfield\nVersion: " + version.toUtf8() +
                  "\nArchitecture: all\nMaintainer: Test <test@example.org>\nDescription: a test package\n");
        write(root + QStringLiteral("/usr/share/doc/marshfield/README"), "version " + version.toUtf8() + "\n");
        QDir().mkpath(QFileInfo(target).absolutePath());
        // --root-owner-group stores every file as owned by root whichever user runs the test, and
        // -Zgzip fixes the compression. Success is judged afterwards by whether the target file
        // exists.
        run(QStringLiteral("dpkg-deb"),
            {QStringLiteral("--root-owner-group"), QStringLiteral("-Zgzip"), QStringLiteral("--build"), root, target});
        return QFile::exists(target);
    }

    // Signs `file` with the release key into `file`.sig (the 64 raw bytes).
    bool sign(const QString& file)
    {
        if (!makeKey())
            return false;
        // -rawin makes openssl sign the file's own bytes, which is the only way pkeyutl signs with
        // an Ed25519 key.
        run(QStringLiteral("openssl"),
            {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
             keyFile(), QStringLiteral("-in"), file, QStringLiteral("-out"), file + QStringLiteral(".sig")});
        return QFile::exists(file + QStringLiteral(".sig"));
    }

private:
    QString keyFile() const { return m_folder + QStringLiteral("/release.key"); }

    bool makeKey()
    {
        // An existing key file is reused, so packages signed at different times within one folder
        // all match the same public key.
        if (QFile::exists(keyFile()))
            return true;
        QDir().mkpath(m_folder);
        run(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                        QStringLiteral("ed25519"), QStringLiteral("-out"), keyFile()});
        return QFile::exists(keyFile());
    }

    static QByteArray run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        // Waits up to 60 s. The standard output is returned even after a failure, so callers see
        // an empty or partial result rather than an exception.
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            ADD_FAILURE() << program.toStdString() << ' ' << arguments.join(QLatin1Char(' ')).toStdString() << ": "
                          << process.readAllStandardError().constData();
        return process.readAllStandardOutput();
    }
    static void write(const QString& path, const QByteArray& content)
    {
        QFile out(path);
        // A file that cannot be opened is reported as a non-fatal failure.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ADD_FAILURE() << "cannot write " << path.toStdString();
        out.write(content);
    }

    QString m_folder;
};
