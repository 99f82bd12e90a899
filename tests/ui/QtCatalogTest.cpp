#include "QtDialogTexts.h"
#include "UiFixture.h"

#include "core/LanguageTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Qt gives a few of these texts a disambiguation; its catalogs file them under it.
const char* const kDisambiguations[] = {"", "All other platforms"};

// What the loaded catalogs make of `text` in one of `contexts`; empty when none translates it.
QString knownTranslation(const QString& text, const std::vector<const char*>& contexts)
{
    const QByteArray source = text.toUtf8();
    for (const char* context : contexts) {
        for (const char* disambiguation : kDisambiguations) {
            const QString translated = QCoreApplication::translate(context, source.constData(), disambiguation);
            if (translated != text)
                return translated;
        }
    }
    return QString();
}

class QtCatalogTest : public UiFixture, public ::testing::WithParamInterface<int> {
protected:
    // Choosing English keeps the catalogs loaded before; the tests after this one expect none.
    void TearDown() override
    {
        ResourceSource::ReleaseLanguageLibrary();
        UiFixture::TearDown();
    }
};

// Whether `text` is one of Qt's own texts that a language changes: one that Qt's German catalog,
// the most complete one, turns into other words in one of `contexts` (paper names such as "A4"
// stay as they are).
bool isQtText(const QTranslator& reference, const QString& text, const std::vector<const char*>& contexts,
              bool evenUnchanged = false)
{
    const QByteArray source = text.toUtf8();
    for (const char* context : contexts) {
        for (const char* disambiguation : kDisambiguations) {
            const QString translated = reference.translate(context, source.constData(), disambiguation);
            if (!translated.isEmpty() && (evenUnchanged || translated != text))
                return true;
        }
    }
    return false;
}

TEST_P(QtCatalogTest, QtDialogsShowEveryTextTheCatalogsTranslate)
{
    const int language = GetParam();
    // Where the catalog of Qt's texts is our own, it must also hold every text of Qt's that the
    // dialogs show, not only not leave one it holds untranslated.
    const QString ownQtCatalog = QStringLiteral(CATALOG_DIR "/qtbase_%1.qm")
                                     .arg(QString::fromLatin1(Languages::info(language).locale).section(u'_', 0, 0));
    const bool catalogIsOurs = language != Languages::English && QFileInfo::exists(ownQtCatalog);
    QTranslator own;
    if (catalogIsOurs) {
        ASSERT_TRUE(own.load(ownQtCatalog));
    }
    QTranslator reference;
    ASSERT_TRUE(reference.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    ResourceSource::LoadLanguageLibrary(language, QStringLiteral(CATALOG_DIR));
    ASSERT_EQ(ResourceSource::IsCatalogLoaded(), language != Languages::English);
    if (language != Languages::English) {
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Yes")
            << "no catalog of Qt's texts for this language";
    }
    for (const QtDialogTexts::Dialog& dialog : QtDialogTexts::dialogs()) {
        for (const QString& text : dialog.collect()) {
            const QString translation = knownTranslation(text, dialog.contexts);
            EXPECT_TRUE(translation.isEmpty()) << "the " << dialog.name << " shows \"" << text.toStdString()
                                               << "\" instead of \"" << translation.toStdString() << '"';
            // A word the language writes as English does ("Color" in Romanian) is in our catalog as it is.
            if (catalogIsOurs && !isQtText(own, text, dialog.contexts, true)) {
                EXPECT_FALSE(isQtText(reference, text, dialog.contexts))
                    << "the " << dialog.name << " shows \"" << text.toStdString()
                    << "\", which our catalog of Qt's texts does not translate";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, QtCatalogTest, ::testing::Range(0, Languages::Count),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Languages::info(info.param).code);
                         });

using QtDialogTextsListing = UiFixture;

// Lists what each dialog shows in English: the texts a catalog of Qt's texts has to cover.
// Run it with --gtest_also_run_disabled_tests after Qt's dialogs have changed.
TEST_F(QtDialogTextsListing, DISABLED_ListsTheTextsOfQtDialogs)
{
    for (const QtDialogTexts::Dialog& dialog : QtDialogTexts::dialogs()) {
        for (const QString& text : dialog.collect())
            std::cout << dialog.name << '\t' << text.toStdString() << '\n';
    }
}

} // namespace
