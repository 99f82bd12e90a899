/*
 * Turns the profile's sections and values into a flat list of typed entries, and stores that list
 * in a binary file and reads it back. CaptureKey walks the root's subkeys and then the root
 * itself; captureSection takes each value from one read of its section and falls back to
 * CaptureValue, and capture turns each typed value into an entry. Encode and Decode define the
 * file form through Writer and Reader: Writer appends little-endian numbers and length-prefixed
 * UTF-16 strings, and Reader checks every length against the bytes left and keeps only the first
 * problem. m_entries is the shared state: CaptureKey and ReadBackupFile clear and refill it, and
 * WriteBackupFile and RestoreFromFile use what it holds.
 */
#include "CRegBackup.h"

#include "core/AppProfile.h"
#include "core/ScheduleDocument.h"
#include "platform/AtomicFile.h"
#include "platform/CSettingsStore.h"
#include "platform/ListableSettingsStore.h"
#include "platform/RegistryValue.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <map>

namespace {

// Written as the file's first number; Decode reads it and ignores its value.
constexpr quint32 kVersion = 100;
// CaptureKey leaves out any section whose name starts with this.
const QString kSkippedSectionPrefix = QStringLiteral("ScheduleType");

// The texts of the file's checks translate under the class's name.
struct CRegBackupTexts {
    // Gives the file's messages a tr() that translates under the context "CRegBackup".
    Q_DECLARE_TR_FUNCTIONS(CRegBackup)
};

// Appends little-endian numbers and strings in the file's form.
class Writer {
public:
    // Encode appends binary values to this directly, besides the typed helpers.
    QByteArray bytes;

    void u8(quint8 v) { bytes.append(static_cast<char>(v)); }
    void u16(quint16 v) { append(qToLittleEndian(v)); }
    void u32(quint32 v) { append(qToLittleEndian(v)); }
    void u64(quint64 v) { append(qToLittleEndian(v)); }

    // The marked UTF-16 form: FF FE FF, the length in code units, the code units.
    void string(const QString& text)
    {
        // Traced for "Ab": FF, then FE FF (0xFFFE little-endian), then 02, then 41 00 62 00.
        u8(0xFF);
        u16(0xFFFE);
        const quint64 length = static_cast<quint64>(text.size());
        // The length prefix grows with the length: one byte below 0xFF; 0xFF and a 16-bit word
        // below 0xFFFE; 0xFF, 0xFFFF and a 32-bit length; or all of those escapes and a 64-bit
        // length. A 300-unit text gets FF 2C 01.
        if (length < 0xFF) {
            u8(static_cast<quint8>(length));
        } else if (length < 0xFFFE) {
            u8(0xFF);
            u16(static_cast<quint16>(length));
        } else if (length < 0xFFFFFFFF) {
            u8(0xFF);
            u16(0xFFFF);
            u32(static_cast<quint32>(length));
        } else {
            u8(0xFF);
            u16(0xFFFF);
            u32(0xFFFFFFFF);
            u64(length);
        }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        // On a little-endian host the code units are already in file order and go in as one block;
        // otherwise each goes through u16.
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
#else
        for (const QChar c : text)
            u16(c.unicode());
#endif
    }

private:
    template <class T>
    void append(T v)
    {
        // Copies the raw bytes of a value that the callers have already put into little-endian
        // order.
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
};

// Reads the file's fields with every length checked against what is left; the first problem
// stops it.
class Reader {
public:
    // Holds a reference, so the bytes must outlive the Reader; in Decode they are its parameter.
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
    {}

    // Once a problem is set, every later take() returns 0 without moving on.
    bool failed() const { return !m_problem.isEmpty(); }
    const QString& problem() const { return m_problem; }
    qsizetype left() const { return m_bytes.size() - m_at; }

    quint8 u8() { return take<quint8>(); }
    quint16 u16() { return take<quint16>(); }
    quint32 u32() { return take<quint32>(); }
    quint64 u64() { return take<quint64>(); }

    // Accepts unmarked strings, read as Latin-1 with one byte per character, as well as marked
    // UTF-16 ones. FF FE FF 02 reads as a marked string of two code units.
    QString string()
    {
        bool wide = false;
        quint64 length = u8();
        // 0xFF starts either the UTF-16 mark or a longer length.
        if (length == 0xFF) {
            quint16 word = u16();
            if (word == 0xFFFE) {
                // The mark of UTF-16 text; the length follows afresh.
                wide = true;
                length = u8();
                if (length == 0xFF)
                    word = u16();
            }
            // Still 0xFF here means the 16-bit word that was read is a length or the start of a
            // longer one.
            if (length == 0xFF)
                length = wideLength(word, wide);
        }
        if (failed())
            return QString();
        const quint64 bytesNeeded = wide ? length * 2 : length;
        // Comparing the length too catches a huge 64-bit length whose doubling wraps round to a
        // small byte count.
        if (length > static_cast<quint64>(left()) || bytesNeeded > static_cast<quint64>(left())) {
            fail(CRegBackupTexts::tr("The settings file is cut short."));
            return QString();
        }
        const char* data = m_bytes.constData() + m_at;
        m_at += static_cast<qsizetype>(bytesNeeded);
        if (!wide)
            return QString::fromLatin1(data, static_cast<qsizetype>(length));
        // Each code unit is read as little-endian from a pointer that may be unaligned.
        QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(data + 2 * i));
        return text;
    }

    // The size is checked against what is left before anything is copied, so a hostile size
    // allocates nothing.
    QByteArray block(quint32 size)
    {
        if (size > static_cast<quint64>(left())) {
            fail(CRegBackupTexts::tr("The settings file is cut short."));
            return QByteArray();
        }
        const QByteArray data = m_bytes.mid(m_at, static_cast<qsizetype>(size));
        m_at += static_cast<qsizetype>(size);
        return data;
    }

    // Only the first problem is kept; the later ones, often consequences of it, are dropped.
    void fail(const QString& problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
    }

private:
    // After 0xFF and a 16-bit word: the word itself, or, after 0xFFFF, a 32-bit and perhaps a
    // 64-bit length. A marked string never has 0xFFFE there.
    quint64 wideLength(quint16 word, bool wide)
    {
        if (word < 0xFFFF) {
            if (wide && word == 0xFFFE)
                fail(CRegBackupTexts::tr("The settings file holds a text of a form it cannot have."));
            return word;
        }
        // 0xFFFF means a 32-bit length follows, and 0xFFFFFFFF there means a 64-bit one, mirroring
        // Writer::string.
        const quint32 dword = u32();
        return dword < 0xFFFFFFFF ? dword : u64();
    }

    template <class T>
    T take()
    {
        if (failed() || left() < static_cast<qsizetype>(sizeof(T))) {
            fail(CRegBackupTexts::tr("The settings file is cut short."));
            return 0;
        }
        // Reads byte by byte in little-endian order, whatever the host and the alignment.
        const T value = qFromLittleEndian<T>(m_bytes.constData() + m_at);
        m_at += static_cast<qsizetype>(sizeof(T));
        return value;
    }

    const QByteArray& m_bytes;
    qsizetype m_at = 0;
    QString m_problem;
};

} // namespace

// All six fields are compared; capture leaves the unused ones empty or 0, so captured entries
// compare by their value.
bool RegBackupEntry::operator==(const RegBackupEntry& other) const
{
    return section == other.section && entry == other.entry && type == other.type && text == other.text &&
           number == other.number && data == other.data;
}

CRegBackup::CRegBackup(AppProfile& profile, UserMessages::Handler messages)
    : m_profile(profile)
    , m_messages(std::move(messages))
{}

// Layout: version, entry count, then for each entry the word 1, section, entry name, type and
// value.
QByteArray CRegBackup::Encode(const std::vector<RegBackupEntry>& entries)
{
    Writer out;
    out.bytes.reserve(static_cast<qsizetype>(entries.size()) * 64);
    out.u32(kVersion);
    out.u32(static_cast<quint32>(entries.size()));
    for (const RegBackupEntry& e : entries) {
        out.u32(1);
        out.string(e.section);
        out.string(e.entry);
        out.u32(e.type);
        switch (e.type) {
        case RegText:
            out.string(e.text);
            break;
        case RegInteger:
            // The bits are kept: -1 is stored as 0xFFFFFFFF and Decode turns it back into -1.
            out.u32(static_cast<quint32>(e.number));
            break;
        // Any type other than text and integer is stored as a 32-bit size and its bytes.
        default:
            out.u32(static_cast<quint32>(e.data.size()));
            out.bytes.append(e.data);
            break;
        }
    }
    return out.bytes;
}

std::optional<std::vector<RegBackupEntry>> CRegBackup::Decode(const QByteArray& bytes, QString* error)
{
    Reader in(bytes);
    in.u32(); // the version, whatever it says
    // Read as signed: a count with its top bit set is negative and the loop reads nothing, so any
    // bytes after it fail the trailing-bytes check.
    const qint32 count = static_cast<qint32>(in.u32());
    std::vector<RegBackupEntry> entries;
    // Every slot takes at least four bytes, so a hostile count ends at the end of the file.
    for (qint32 slot = 0; slot < count && !in.failed(); ++slot) {
        // A slot that does not start with 1 is skipped after only its four bytes; the next word is
        // read as the next slot.
        if (in.u32() != 1)
            continue;
        RegBackupEntry e;
        e.section = in.string();
        e.entry = in.string();
        e.type = in.u32();
        switch (e.type) {
        case RegText:
            e.text = in.string();
            break;
        case RegInteger:
            e.number = static_cast<qint32>(in.u32());
            break;
        case RegBinary:
            e.data = in.block(in.u32());
            break;
        default:
            in.fail(
                CRegBackupTexts::tr("The settings file holds a value of type %1, which no backup has.").arg(e.type));
            break;
        }
        // An entry is kept only when all its fields were read.
        if (!in.failed())
            entries.push_back(std::move(e));
    }
    // The file must be used up exactly; trailing bytes make the whole decode fail.
    if (!in.failed() && in.left() > 0)
        in.fail(CRegBackupTexts::tr("The settings file goes on after its last value."));
    if (in.failed()) {
        if (error)
            *error = in.problem();
        return std::nullopt;
    }
    return entries;
}

// Values missing from the profile are taken as empty text, 0 or empty bytes.
void CRegBackup::CaptureValue(const QString& section, const QString& entry, quint32 type)
{
    RegistryValue value;
    value.type = type;
    switch (type) {
    case RegText:
        value.text = m_profile.GetProfileString(section, entry, QString());
        break;
    case RegInteger:
        value.number = m_profile.GetProfileInt(section, entry, 0);
        break;
    case RegBinary:
        value.bytes = m_profile.GetProfileBinary(section, entry).value_or(QByteArray());
        break;
    default:
        break;
    }
    // An unknown type goes on to capture, which reports it and adds nothing.
    capture(section, entry, value);
}

void CRegBackup::capture(const QString& section, const QString& entry, const RegistryValue& value)
{
    switch (value.type) {
    case RegText:
        // The fields the type does not use stay empty or 0, which Encode and operator== rely on.
        m_entries.push_back({section, entry, value.type, value.text, 0, {}});
        break;
    case RegInteger:
        m_entries.push_back({section, entry, value.type, {}, value.number, {}});
        break;
    case RegBinary:
        m_entries.push_back({section, entry, value.type, {}, 0, value.bytes});
        break;
    default:
        m_messages(MessageIcon::Error,
                   QStringLiteral("Unsupported registry type (%1).  Contact author!").arg(value.type));
        break;
    }
}

// A std::map runs in key order, so the entries of a section follow the order of their names.
void CRegBackup::captureSection(const QString& section, const std::map<QString, quint32>& names)
{
    // The section's values are read at once; the names, in their order, say which to take.
    const std::map<QString, RegistryValue> values = m_profile.GetProfileSection(section);
    m_entries.reserve(m_entries.size() + names.size());
    for (const auto& [entry, type] : names) {
        const auto it = values.find(entry);
        // The single read is used only when it has the name with the same type; otherwise the
        // value is read on its own.
        if (it != values.end() && it->second.type == type)
            capture(section, entry, it->second);
        else
            CaptureValue(section, entry, type);
    }
}

int CRegBackup::SaveKeyToFile(const QString& keyPath, const QString& fileName)
{
    // An empty file name returns 0 after the capture, with no message and entries() filled.
    if (!CaptureKey(keyPath) || fileName.isEmpty())
        return 0;
    return WriteBackupFile(fileName);
}

bool CRegBackup::CaptureKey(const QString& keyPath)
{
    m_entries.clear();
    // One snapshot for the whole capture: quicker, and what is captured belongs together.
    const ProfileReading reading(m_profile);
    ListableSettingsStore root(false, true);
    if (!root.Open(keyPath))
        return false;
    QStringList sections;
    if (!root.EnumSubKeys(sections))
        return false;
    for (const QString& name : sections) {
        if (name.startsWith(kSkippedSectionPrefix))
            continue;
        ListableSettingsStore section(false, true);
        // A section that cannot be opened is skipped, but one whose values cannot be listed fails
        // the whole capture.
        if (!section.Open(keyPath + QLatin1Char('\\') + name))
            continue;
        std::map<QString, quint32> values;
        if (!section.EnumValues(values))
            return false;
        captureSection(name, values);
    }
    std::map<QString, quint32> rootValues;
    if (!root.EnumValues(rootValues))
        return false;
    // The root's own values come last, under the empty section name.
    captureSection(QString(), rootValues);
    return true;
}

int CRegBackup::WriteBackupFile(const QString& fileName)
{
    const AtomicWriteResult written = writeFileAtomically(fileName, Encode(m_entries));
    if (written.ok())
        return 1;
    m_messages(MessageIcon::Error, FileWriteFailureText(fileName, written.errorNumber));
    return 0;
}

int CRegBackup::ReadBackupFile(const QString& fileName)
{
    // Cleared first, so a failed read leaves entries() empty.
    m_entries.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_messages(MessageIcon::Error,
                   WithReason(CRegBackupTexts::tr("The settings file %1 cannot be read. Check that it is there and "
                                                  "that you may read it.")
                                  .arg(QDir::toNativeSeparators(fileName)),
                              file.errorString()));
        return 0;
    }
    // The size is checked before reading, so an oversized file is never loaded.
    if (file.size() > MaxFileSize) {
        m_messages(MessageIcon::Error, CRegBackupTexts::tr("The settings file %1 is larger than any backup.")
                                           .arg(QDir::toNativeSeparators(fileName)));
        return 0;
    }
    QString problem;
    // Reading at most MaxFileSize bounds the read even if the file grew after the size check.
    std::optional<std::vector<RegBackupEntry>> entries = Decode(file.read(MaxFileSize), &problem);
    if (!entries) {
        m_messages(MessageIcon::Error, problem);
        return 0;
    }
    // The entries are replaced only after the whole file decoded.
    m_entries = std::move(*entries);
    return 1;
}

int CRegBackup::RestoreFromFile(const QString& fileName)
{
    if (fileName.isEmpty() || !ReadBackupFile(fileName))
        return 0;
    // All or nothing: the old profile goes and the new one comes in one transaction.
    ProfileTransaction transaction(m_profile);
    // The delete and the writes run while the transaction is open; only a successful commit
    // returns 1.
    CSettingsStore(false, false).DeleteKey(m_profile.applicationKey());
    for (const RegBackupEntry& e : m_entries) {
        switch (e.type) {
        case RegInteger:
            m_profile.WriteProfileInt(e.section, e.entry, e.number);
            break;
        case RegText:
            m_profile.WriteProfileString(e.section, e.entry, e.text);
            break;
        // Decode gives only the three known types, so anything other than integer and text is
        // binary here.
        default:
            m_profile.WriteProfileBinary(e.section, e.entry, e.data);
            break;
        }
    }
    return transaction.commit() ? 1 : 0;
}
