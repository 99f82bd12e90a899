// The document title goes into the engine's PDF as an incremental update that PDF readers take.

#include "report/PdfTitle.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QProcess>

namespace {

// A one-page PDF with a classic cross-reference table, as the browser engine writes them.
QByteArray minimalPdf(bool withInfo)
{
    // The catalog, page tree and single page are objects 1 to 3, and the optional info dictionary
    // becomes object 4. Its Creator string holds escaped parentheses and a literal '>>', so the
    // fixture includes string content that looks like the end of a dictionary.
    QList<QByteArray> objects = {"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
                                 "<</Type /Page /Parent 2 0 R /MediaBox [0 0 200 200]>>"};
    if (withInfo)
        objects.push_back("<</Creator (Chromium \\(test\\) >>)\n/Producer (Skia/PDF m102)>>");
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Each offset is taken before its object is appended, so it is the byte position of that
        // object's 'N 0 obj' line. For object 1 that is 9, the length of the header line.
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // startxref must hold the offset of the 'xref' keyword, so it is read before the table is
    // appended.
    const qsizetype xref = pdf.size();
    // The table starts at object 0, the head of the free list, so it has one more entry than there
    // are objects, and /Size repeats that count.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<</Size " + QByteArray::number(objects.size() + 1) + "\n/Root 1 0 R" +
           (withInfo ? QByteArray("\n/Info 4 0 R") : QByteArray()) + ">>\nstartxref\n" + QByteArray::number(xref) +
           "\n%%EOF";
    return pdf;
}

class PdfTitleTest : public IsolatedEnvironment {
protected:
    // Writes the bytes to a file and runs the pdfinfo tool on it with UTF-8 output. It expects the
    // tool to finish within 30 seconds and exit with 0, then returns the report text.
    QString info(const QByteArray& pdf)
    {
        const QString file = writeFile(QStringLiteral("t.pdf"), pdf);
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file});
        EXPECT_TRUE(pdfinfo.waitForFinished(30000));
        EXPECT_EQ(pdfinfo.exitCode(), 0) << pdfinfo.readAllStandardError().constData();
        EXPECT_TRUE(pdfinfo.readAllStandardError().isEmpty());
        return QString::fromUtf8(pdfinfo.readAllStandardOutput());
    }
};

} // namespace

TEST_F(PdfTitleTest, ReadersShowTheTitleAndTheEnginesEntriesStay)
{
    const QString title =
        QString::fromUtf8("Επισκέψεις ποιμαντικής & \"Co\", Δεκέμβριος 2026 \u2013 Ιανουάριος 2027 \U0001F600");
    // With and without an existing info dictionary, the title must follow the untouched original
    // bytes. An outside reader must show it along with the page count and, when present, the
    // engine's Producer entry.
    for (const bool withInfo : {true, false}) {
        const QByteArray original = minimalPdf(withInfo);
        const QByteArray titled = PdfWithTitle(original, title);
        EXPECT_TRUE(titled.startsWith(original)) << "the engine's bytes stay as they are";
        const QString shown = info(titled);
        EXPECT_TRUE(shown.contains(QStringLiteral("Title:           ") + title)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Pages:           1"))) << shown.toStdString();
        if (withInfo)
            EXPECT_TRUE(shown.contains(QStringLiteral("Producer:        Skia/PDF m102"))) << shown.toStdString();
    }
}

TEST_F(PdfTitleTest, WhatCannotBeReadOrIsTitledAlreadyStaysAsItIs)
{
    const QByteArray pdf = minimalPdf(true);
    const QByteArray titled = PdfWithTitle(pdf, QStringLiteral("First"));
    // Titling an already titled file returns it byte for byte, and an empty title leaves the input
    // unchanged.
    EXPECT_EQ(PdfWithTitle(titled, QStringLiteral("Second")), titled);
    EXPECT_EQ(PdfWithTitle(pdf, QString()), pdf);
    // Input that is not a PDF, is cut in half, lacks its /Root entry or is empty comes back
    // unchanged.
    for (const QByteArray& broken :
         {QByteArray("not a pdf"), pdf.left(pdf.size() / 2), QByteArray(pdf).replace("/Root 1 0 R", ""), QByteArray()})
        EXPECT_EQ(PdfWithTitle(broken, QStringLiteral("T")), broken);
}
