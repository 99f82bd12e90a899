#include "QtDialogTexts.h"
#include "UiFixture.h"

#include "core/LanguageTable.h"

#include <QCoreApplication>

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

TEST_P(QtCatalogTest, QtDialogsShowEveryTextTheCatalogsTranslate)
{
    const int language = GetParam();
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
