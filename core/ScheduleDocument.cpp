#include "ScheduleDocument.h"

#include "LanguageTable.h"
#include "ResourceSource.h"

#include "platform/AtomicFile.h"
#include "platform/SystemError.h"

#include <QUrl>

#include <tinyxml2.h>

ScheduleDocument::ScheduleDocument() = default;
ScheduleDocument::~ScheduleDocument() = default;
ScheduleDocument::ScheduleDocument(ScheduleDocument&&) noexcept = default;
ScheduleDocument& ScheduleDocument::operator=(ScheduleDocument&&) noexcept = default;

QByteArray ToUtf8(const QString& text)
{
    return text.toUtf8();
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

QByteArray PrintScheduleDocument(const tinyxml2::XMLDocument& document)
{
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return QByteArray(printer.CStr(), printer.CStrSize() - 1);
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
        messages(MessageIcon::Information,
                 QStringLiteral("%1 %2 %3").arg(path, systemErrorText(result.errorNumber)).arg(result.errorNumber));
        return false;
    }
    return false;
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
