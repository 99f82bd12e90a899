#include "ScheduleDocument.h"

#include "LanguageTable.h"
#include "ResourceSource.h"

#include "platform/AtomicFile.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <tinyxml2.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

ScheduleDocument::ScheduleDocument() = default;
ScheduleDocument::~ScheduleDocument() = default;
ScheduleDocument::ScheduleDocument(ScheduleDocument&&) noexcept = default;
ScheduleDocument& ScheduleDocument::operator=(ScheduleDocument&&) noexcept = default;

namespace {

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString XmlSafeText(const QString& text)
{
    // Names come from the user and from hand-edited profiles: a control character or a lone
    // surrogate in them would make the whole document unreadable to every XML parser.
    const auto clean = [](QStringView t) {
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate() || !isXmlCharacter(c.unicode()))
                return false;
        }
        return true;
    };
    if (clean(text))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += c;
            result += text[++i];
        } else if (c.isSurrogate() || !isXmlCharacter(c.unicode())) {
            result += QChar(QChar::ReplacementCharacter);
        } else {
            result += c;
        }
    }
    return result;
}

QByteArray ToUtf8(const QString& text)
{
    return XmlSafeText(text).toUtf8();
}

ScheduleDocument BeginScheduleDocument(const QString& stylesheetHref)
{
    ScheduleDocument schedule;
    schedule.document = std::make_unique<tinyxml2::XMLDocument>();
    tinyxml2::XMLDocument& doc = *schedule.document;

    schedule.root = doc.NewElement("ScheduleData");
    schedule.root->SetAttribute("Version", 1);
    schedule.root->SetAttribute("Direction", ResourceSource::CurrentLanguage() == Languages::Arabic ? "rtl" : "ltr");

    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    const QString instruction = QStringLiteral("xml-stylesheet type=\"text/xsl\" href=\"%1\"").arg(stylesheetHref);
    doc.InsertEndChild(doc.NewDeclaration(ToUtf8(instruction).constData()));
    doc.InsertEndChild(schedule.root);

    schedule.labels = doc.NewElement("Labels");
    schedule.root->InsertEndChild(schedule.labels);
    return schedule;
}

tinyxml2::XMLElement* AppendElement(tinyxml2::XMLElement* parent, const char* name)
{
    tinyxml2::XMLElement* child = parent->GetDocument()->NewElement(name);
    parent->InsertEndChild(child);
    return child;
}

void AddLabel(tinyxml2::XMLElement* labels, const char* name, int number)
{
    tinyxml2::XMLElement* label = labels->GetDocument()->NewElement(name);
    label->SetText(ToUtf8(ResourceSource::LoadString(number)).constData());
    labels->InsertEndChild(label);
}

namespace {

// The indented printer, except that "Heading" follows "Labels" on the same line: a template that
// copies the document's text (XSLT's built-in rules) then meets no more white space than it did
// before schedules carried a heading, and prints exactly what it printed then.
//
// It prints into a QByteArray of its own rather than into tinyxml2's buffer: that buffer grows by
// copying itself into fresh memory, and a schedule of several megabytes then spent more time on
// page faults and copies, and on one more copy out of the buffer, than on printing.
class SchedulePrinter : public tinyxml2::XMLPrinter {
public:
    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override
    {
        if (std::strcmp(element.Name(), "Heading") != 0)
            return tinyxml2::XMLPrinter::VisitEnter(element, attribute);
        OpenElement(element.Name(), true);
        for (; attribute; attribute = attribute->Next())
            PushAttribute(attribute->Name(), attribute->Value());
        return true;
    }

    QByteArray take()
    {
        m_text.resize(m_used);
        m_used = 0;
        return std::move(m_text);
    }

protected:
    void Write(const char* data, size_t size) override { std::memcpy(room(size), data, size); }
    void Putc(char ch) override { *room(1) = ch; }
    void PrintSpace(int depth) override
    {
        const size_t size = static_cast<size_t>(depth) * 4;
        std::memset(room(size), ' ', size);
    }
    void Print(const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        va_list again;
        va_copy(again, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, arguments);
        va_end(arguments);
        if (length > 0) {
            // Room for the NUL that vsnprintf ends with, which the next write covers.
            std::vsnprintf(room(static_cast<size_t>(length) + 1), static_cast<size_t>(length) + 1, format, again);
            --m_used;
        }
        va_end(again);
    }

private:
    // The next `size` bytes of the text, to be filled in. The array grows geometrically and in
    // place where it can (realloc); only `m_used` of its bytes are text.
    char* room(size_t size)
    {
        const qsizetype at = m_used;
        m_used += static_cast<qsizetype>(size);
        if (m_used > m_text.size())
            m_text.resize(std::max(m_used, m_text.size() * 2 + 4096));
        return m_text.data() + at;
    }

    QByteArray m_text;
    qsizetype m_used = 0;
};

} // namespace

QByteArray PrintScheduleDocument(const tinyxml2::XMLDocument& document)
{
    SchedulePrinter printer;
    document.Print(&printer);
    return printer.take();
}

bool SaveScheduleDocument(const QString& path, const tinyxml2::XMLDocument& document, const MessageSink& messages)
{
    const AtomicWriteResult result = writeFileAtomically(path, PrintScheduleDocument(document));
    switch (result.stage) {
    case AtomicWriteResult::Done:
        return true;
    case AtomicWriteResult::ExistingFileProtected:
        messages(MessageIcon::Information, systemErrorText(result.errorNumber));
        return false;
    case AtomicWriteResult::WriteFailed:
        messages(MessageIcon::Information, FileWriteFailureText(path, result.errorNumber));
        return false;
    }
    return false;
}

QString FileWriteFailureText(const QString& path, int errorNumber)
{
    return WithReason(QCoreApplication::translate("ScheduleDocument",
                                                  "The file %1 could not be written. Check that the disk has room "
                                                  "and that you may write there.")
                          .arg(QDir::toNativeSeparators(path)),
                      systemErrorText(errorNumber));
}

bool FinishScheduleDocument(const ScheduleDocument& schedule, const QString& path, const MessageSink& messages)
{
    if (SaveScheduleDocument(path, *schedule.document, messages))
        return true;
    messages(MessageIcon::None, QStringLiteral("Problem saving the XML file"));
    return false;
}

QString StylesheetReference(const QString& templatePath)
{
    return QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(templatePath, "/"));
}
