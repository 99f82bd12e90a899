#pragma once

#include <QByteArray>
#include <QString>

// The PDF with `title` as its document title, the name a PDF viewer shows in its title bar and a
// mail program beside the attachment. The browser engine writes none, so the title goes in as an
// incremental update: the engine's bytes stay as they are and a new document information
// dictionary (its other entries kept) is appended. A PDF this cannot read, one that has a title
// already, or an empty title give the PDF unchanged.
QByteArray PdfWithTitle(const QByteArray& pdf, const QString& title);
