#pragma once

#include "platform/UserMessages.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

using MessageSink = UserMessages::Handler;

// A schedule under construction: the document, its root "ScheduleData" and its "Labels".
struct ScheduleDocument {
    ScheduleDocument();
    ~ScheduleDocument();
    ScheduleDocument(ScheduleDocument&&) noexcept;
    ScheduleDocument& operator=(ScheduleDocument&&) noexcept;

    std::unique_ptr<tinyxml2::XMLDocument> document;
    tinyxml2::XMLElement* root = nullptr;
    tinyxml2::XMLElement* labels = nullptr;
};

// The frame every schedule shares: the XML declaration, the xml-stylesheet instruction naming
// `stylesheetHref` as given, and "ScheduleData" (Version, Direction of the interface language)
// holding an empty "Labels".
ScheduleDocument BeginScheduleDocument(const QString& stylesheetHref);
// Appends <name>text of string `number`</name> to "Labels".
void AddLabel(tinyxml2::XMLElement* labels, const char* name, int number);
// The text with every character that XML 1.0 does not allow (control characters, lone surrogates,
// U+FFFE and U+FFFF) replaced by U+FFFD, so that a document holding it always parses.
QString XmlSafeText(const QString& text);
// The text as UTF-8, made XML-safe on the way.
QByteArray ToUtf8(const QString& text);
// Appends a new, empty element `name` as the last child of `parent` and returns it.
tinyxml2::XMLElement* AppendElement(tinyxml2::XMLElement* parent, const char* name);

// The document as it is saved: UTF-8 without a byte-order mark, indented, LF line ends.
QByteArray PrintScheduleDocument(const tinyxml2::XMLDocument& document);
// Writes the document; the previous file at `path` stays whole until the new one is complete.
// On failure the reason has been given to `messages` and the result is false.
bool SaveScheduleDocument(const QString& path, const tinyxml2::XMLDocument& document, const MessageSink& messages);
// "The file ... could not be written: <the system's reason>." for a failed write.
QString FileWriteFailureText(const QString& path, int errorNumber);
// Saves a finished schedule; on failure also says "Problem saving the XML file".
bool FinishScheduleDocument(const ScheduleDocument& schedule, const QString& path, const MessageSink& messages);

// A reference to a template file for the xml-stylesheet instruction that a browser resolves
// whatever the path holds (spaces, '#', '%', quotes, non-ASCII letters): a file URL with every
// byte outside the unreserved characters and '/' percent-encoded.
QString StylesheetReference(const QString& templatePath);
