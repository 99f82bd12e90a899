#include "ResourceSource.h"

#include "LanguageTable.h"

#include "res/EnglishStrings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kVersionString = 77;

struct State {
    int language = Languages::English;
    std::unique_ptr<QTranslator> catalog;
    // Qt's own texts (standard buttons, file and print dialogs, the browser's menus).
    std::vector<std::unique_ptr<QTranslator>> qtCatalogs;
};

State& state()
{
    static State s;
    return s;
}

const EnglishString* findEnglish(int number)
{
    const EnglishString* end = kEnglishStrings + kEnglishStringCount;
    const EnglishString* it =
        std::lower_bound(kEnglishStrings, end, number, [](const EnglishString& e, int n) { return e.number < n; });
    return it != end && it->number == number ? it : nullptr;
}

bool installQtCatalog(State& s, const QLocale& locale, const char* module, const QString& folder)
{
    auto catalog = std::make_unique<QTranslator>();
    if (!catalog->load(locale, QString::fromLatin1(module), QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(catalog.get());
    s.qtCatalogs.push_back(std::move(catalog));
    return true;
}

// Qt's catalogs for the language, where the system has them (Debian: qt6-translations-l10n),
// else ours from `catalogFolder` for the languages Qt does not translate. The language's own
// catalog decides that the language is in use, so these only follow it.
void loadQtCatalogs(State& s, const QString& catalogFolder)
{
    if (!QCoreApplication::instance())
        return;
    const QLocale locale(QString::fromLatin1(Languages::info(s.language).locale));
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The few texts the system's catalogs lack (a folder's kind in the file dialog). Installed
    // first, so it is asked last: wherever the system's catalog has a text, that one is shown.
    installQtCatalog(s, locale, "qtbase_supplement", catalogFolder);
    for (const char* module : {"qtbase", "qtwebengine"}) {
        if (!installQtCatalog(s, locale, module, qtFolder))
            installQtCatalog(s, locale, module, catalogFolder);
    }
}

} // namespace

namespace ResourceSource {

void LoadLanguageLibrary(int number, const QString& catalogFolder)
{
    State& s = state();
    s.language = Languages::normalized(number);
    const QString name = Languages::catalogName(s.language);
    if (name.isEmpty())
        return;
    auto catalog = std::make_unique<QTranslator>();
    if (!catalog->load(name, catalogFolder))
        return;
    ReleaseLanguageLibrary();
    s.catalog = std::move(catalog);
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(s.catalog.get());
    loadQtCatalogs(s, catalogFolder);
}

void ReleaseLanguageLibrary()
{
    State& s = state();
    const bool installed = QCoreApplication::instance() != nullptr;
    if (s.catalog && installed)
        QCoreApplication::removeTranslator(s.catalog.get());
    s.catalog.reset();
    for (const auto& qtCatalog : s.qtCatalogs) {
        if (installed)
            QCoreApplication::removeTranslator(qtCatalog.get());
    }
    s.qtCatalogs.clear();
}

int CurrentLanguage()
{
    return state().language;
}

bool IsCatalogLoaded()
{
    return state().catalog != nullptr;
}

QString GetLanguageCode(bool upperCase)
{
    const QString code = QString::fromLatin1(Languages::info(state().language).code);
    return upperCase ? code.toUpper() : code;
}

QString LoadString(int number)
{
    // The running version is the build's own, in every language.
    if (number == kVersionString)
        return QStringLiteral(MARSHFIELD_VERSION);
    const EnglishString* entry = findEnglish(number);
    if (!entry)
        throw std::invalid_argument("no string " + std::to_string(number) + " in the string table");
    if (const QTranslator* catalog = state().catalog.get()) {
        const QString translated = catalog->translate("StringTable", entry->text.source, entry->text.comment);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(entry->text.source);
}

QString LoadStringIn(int language, int number, const QString& catalogFolder)
{
    const EnglishString* entry = findEnglish(number);
    if (!entry)
        throw std::invalid_argument("no string " + std::to_string(number) + " in the string table");
    const QString name = Languages::catalogName(language);
    QTranslator catalog;
    if (!name.isEmpty() && catalog.load(name, catalogFolder)) {
        const QString translated = catalog.translate("StringTable", entry->text.source, entry->text.comment);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(entry->text.source);
}

} // namespace ResourceSource
