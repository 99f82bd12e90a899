/*
 * Runs the "profile" command line: lists, reads, sets and deletes the stored settings of the
 * application's profile. runProfileCommand sends the store's warnings to the command's error
 * stream for the length of one run; ProfileCommand::run unescapes the arguments, picks the command
 * by name and argument count and returns 0 when done, 1 when it failed and 2 for a usage fault.
 * Names and texts are escaped on output and unescaped on input with the same table, so a listed
 * value can be typed back.
 */
#include "ProfileCommand.h"

#include "AppProfile.h"
#include "platform/ListableSettingsStore.h"

#include "platform/Registry.h"
#include "platform/UserMessages.h"

#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

QString typeName(quint32 type)
{
    switch (type) {
    case RegInteger:
        return QStringLiteral("integer");
    case RegText:
        return QStringLiteral("text");
    case RegBinary:
        return QStringLiteral("binary");
    default:
        // A type without a name still shows its number.
        return QStringLiteral("type-%1").arg(type);
    }
}

// One value per line and tab-separated fields, so names and texts are escaped: a backslash, a
// tab, a new line and a carriage return become \\, \t, \n and \r.
constexpr std::pair<char16_t, char16_t> kEscapes[] = {{u'\\', u'\\'}, {u'\t', u't'}, {u'\n', u'n'}, {u'\r', u'r'}};

QString escaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                          [c](const auto& e) { return e.first == c.unicode(); });
        if (escape != std::end(kEscapes)) {
            result += QLatin1Char('\\');
            result += QChar(escape->second);
        } else {
            result += c;
        }
    }
    return result;
}

// The text an argument written with those escapes stands for; nothing for a backslash that
// starts no escape.
std::optional<QString> unescaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\')) {
            result += text[i];
            continue;
        }
        // A backslash at the very end starts no escape.
        if (++i == text.size())
            return std::nullopt;
        const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                          [c = text[i]](const auto& e) { return e.second == c.unicode(); });
        // Any letter not in the table fails as well, so "\x" is refused rather than kept.
        if (escape == std::end(kEscapes))
            return std::nullopt;
        result += QChar(escape->first);
    }
    return result;
}

QString shown(const RegistryValue& value, bool forList)
{
    if (value.type == RegInteger)
        return QString::number(value.number);
    // Text is escaped only for list, where a tab or new line would break the line; get prints it
    // as stored.
    if (RegistryValue::isTextType(value.type))
        return forList ? escaped(value.text) : value.text;
    // Other types show their bytes as hex pairs separated by spaces.
    return QString::fromLatin1(value.bytes.toHex(' '));
}

class ProfileCommand {
public:
    ProfileCommand(AppProfile& profile, QTextStream& out, QTextStream& err)
        : m_profile(profile)
        , m_out(out)
        , m_err(err)
    {}

    int run(const QStringList& args)
    {
        if (args.isEmpty())
            return usage(QStringLiteral("a profile command is missing"));
        const QString& command = args.front();
        QStringList rest;
        // Every argument after the command is unescaped first, so the checks below see the plain
        // text.
        for (const QString& arg : args.mid(1)) {
            const std::optional<QString> plain = unescaped(arg);
            if (!plain)
                return usage(QStringLiteral("\"%1\" has a backslash that starts no escape (write a backslash as \\\\)")
                                 .arg(arg));
            rest.append(*plain);
        }
        // The check comes after unescaping, so "\\" written in a section name is refused too.
        if (!rest.isEmpty() && rest.front().contains(QLatin1Char('\\')))
            return usage(QStringLiteral("a section name cannot contain a backslash"));
        // The command and its argument count must both match; anything else, such as get with one
        // argument, falls through to the usage text.
        if (command == QLatin1String("list") && rest.size() <= 1)
            return rest.isEmpty() ? listAll() : listSection(rest.front());
        if (command == QLatin1String("get") && rest.size() == 2)
            return get(rest[0], rest[1]);
        if (command == QLatin1String("set") && rest.size() == 4)
            return set(rest[0], rest[1], rest[2], rest[3]);
        if (command == QLatin1String("delete-section") && rest.size() == 1)
            return deleteSection(rest[0]);
        return usage(
            QStringLiteral("unknown command or wrong number of arguments: %1").arg(args.join(QLatin1Char(' '))));
    }

private:
    int usage(const QString& problem)
    {
        // The problem is followed by a blank line and the full usage text.
        m_err << "marshfield profile: " << problem << "\n\n" << profileCommandUsage();
        return kUsage;
    }

    int fail(const QString& problem)
    {
        m_err << "marshfield profile: " << problem << "\n";
        return kFailed;
    }

    bool printValues(const QString& section)
    {
        ListableSettingsStore store(false, true);
        std::map<QString, quint32> values;
        // False both for a section that does not exist and for one whose values cannot be listed;
        // callers choose the message.
        if (!store.Open(m_profile.sectionKey(section)) || !store.EnumValues(values))
            return false;
        for (const auto& [name, type] : values) {
            const std::optional<RegistryValue> value = Registry::user().readValue(m_profile.sectionKey(section), name);
            // A value that cannot be read still gets its line, with an empty last field.
            m_out << escaped(name) << '\t' << typeName(type) << '\t' << (value ? shown(*value, true) : QString())
                  << '\n';
        }
        return true;
    }

    int listSection(const QString& section)
    {
        if (!Registry::user().isAvailable())
            return fail(Registry::user().lastError());
        if (!printValues(section))
            return fail(QStringLiteral("there is no section \"%1\"").arg(section));
        return kDone;
    }

    int listAll()
    {
        if (!Registry::user().isAvailable())
            return fail(Registry::user().lastError());
        ListableSettingsStore root(false, true);
        QStringList sections;
        // No application key means nothing has been stored, which lists as nothing and succeeds.
        if (!root.Open(m_profile.applicationKey()))
            return kDone; // nothing stored yet
        if (!root.EnumSubKeys(sections))
            return kFailed;
        // The empty section stands for the application key itself, so its own values are listed
        // first, under "[]".
        sections.prepend(QString());
        bool first = true;
        for (const QString& section : sections) {
            // A blank line separates each section from the one before it.
            m_out << (first ? "" : "\n") << '[' << escaped(section) << "]\n";
            first = false;
            if (!printValues(section))
                return fail(Registry::user().lastError());
        }
        return kDone;
    }

    int get(const QString& section, const QString& entry)
    {
        if (!Registry::user().isAvailable())
            return fail(Registry::user().lastError());
        const std::optional<RegistryValue> value = Registry::user().readValue(m_profile.sectionKey(section), entry);
        if (!value)
            return fail(QStringLiteral("there is no entry \"%1\" in section \"%2\"").arg(entry, section));
        // The value is printed without escapes, exactly as stored.
        m_out << shown(*value, false) << '\n';
        return kDone;
    }

    int set(const QString& section, const QString& entry, const QString& kind, const QString& text)
    {
        bool written = false;
        if (kind == QLatin1String("--int")) {
            bool ok = false;
            // toInt takes only what fits in an int, so "2147483648" is a usage fault, as the
            // message says.
            const int number = text.toInt(&ok);
            if (!ok)
                return usage(QStringLiteral("\"%1\" is not a whole number from -2147483648 to 2147483647").arg(text));
            written = m_profile.WriteProfileInt(section, entry, number);
        } else if (kind == QLatin1String("--text")) {
            written = m_profile.WriteProfileString(section, entry, text);
        } else {
            return usage(QStringLiteral("set needs --int N or --text T"));
        }
        // The profile has already told the user why.
        return written ? kDone : kFailed;
    }

    int deleteSection(const QString& section)
    {
        if (!Registry::user().isAvailable())
            return fail(Registry::user().lastError());
        CSettingsStore store(false, false);
        // The section is looked up first, so a missing one gets its own message and no deletion is
        // tried.
        if (!Registry::user().keyExists(m_profile.sectionKey(section)))
            return fail(QStringLiteral("there is no section \"%1\"").arg(section));
        return store.DeleteKey(m_profile.sectionKey(section)) ? kDone : fail(Registry::user().lastError());
    }

    AppProfile& m_profile;
    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace

QString profileCommandUsage()
{
    return QStringLiteral(
        "Usage:\n"
        "  marshfield profile list [SECTION]          values with their types (all sections when none is given)\n"
        "  marshfield profile get SECTION ENTRY       print one value\n"
        "  marshfield profile set SECTION ENTRY --int N | --text T\n"
        "  marshfield profile delete-section SECTION  delete a section with all its entries\n"
        "Section \"\" (an empty argument) is the application key itself.\n"
        "list writes one value per line, fields separated by a tab; in names and texts a backslash,\n"
        "a tab, a new line and a carriage return are written \\\\, \\t, \\n and \\r. The arguments\n"
        "of every command take the same escapes (a backslash itself is \\\\); get prints the text as it is.\n");
}

// The previous handler is put back once the command has run, so the store's messages go back to
// their usual place.
int runProfileCommand(const QStringList& arguments, AppProfile& profile, QTextStream& out, QTextStream& err)
{
    // Warnings from the store belong on this command's error stream.
    const UserMessages::Handler previous = UserMessages::setHandler(
        [&err](MessageIcon, const QString& text) { err << "marshfield profile: " << text << '\n'; });
    const int status = ProfileCommand(profile, out, err).run(arguments);
    UserMessages::setHandler(previous);
    return status;
}
