/*
 * Gives schedule tests an isolated environment with language 0, English, loaded, and a sink that
 * appends each icon and text to m_messages. It also provides file helpers. SetUp and TearDown both
 * release the language library and reload 0, so a test that switches language cannot carry it into
 * the next one.
 */
#pragma once

#include "core/ResourceSource.h"
#include "core/ScheduleDocument.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QFile>

// The English month names, January first, as the pages offer them.
inline const QStringList kMonths = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                                    QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                                    QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                                    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

// English interface, a sink that records what the user would be told, and helpers for files.
class ScheduleFixture : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        ResourceSource::ReleaseLanguageLibrary();
        ResourceSource::LoadLanguageLibrary(0, QString());
    }
    void TearDown() override
    {
        ResourceSource::ReleaseLanguageLibrary();
        ResourceSource::LoadLanguageLibrary(0, QString());
        IsolatedEnvironment::TearDown();
    }

    // The callback captures this, so it must not outlive the fixture; messages are kept in the
    // order they were sent.
    MessageSink sink()
    {
        return [this](MessageIcon icon, const QString& text) { m_messages.emplace_back(icon, text); };
    }
    // A file that cannot be opened reads as an empty array, so it compares like an empty file.
    static QByteArray readAll(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // GOLDEN_DIR must expand to a string literal, since it is joined to "/" by literal
    // concatenation inside QStringLiteral.
    static QByteArray golden(const char* name)
    {
        return readAll(QStringLiteral(GOLDEN_DIR "/") + QString::fromUtf8(name));
    }
};
