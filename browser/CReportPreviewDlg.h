#pragma once

#include "ui/CResizingDialog.h"

class CWebBrowser;
class QPushButton;

// Shows one schedule report as its template makes it, with Print Preview (the browser's print
// dialog with its preview), Save as PDF, Save Each as PDF (a PDF per elder or group), Send by
// E-mail and Close. Resizable, and it reopens as it was left. From the keyboard: Escape closes,
// Ctrl++, Ctrl+- and Ctrl+0 zoom the report.
class CReportPreviewDlg : public CResizingDialog {
    Q_OBJECT
public:
    CReportPreviewDlg(QWidget* parent, AppProfile& profile, const QString& reportFile);
    ~CReportPreviewDlg() override;

    CWebBrowser* browser() const { return m_browser; }

    void done(int result) override;

    // What a saved PDF of this report is called: "<title>, <period>.pdf".
    QString pdfFileName() const;
    // Where Save as PDF starts: the folder of the last PDF saved in this run, else the documents.
    static QString pdfFolder();
    // The folder Send by E-mail saves into.
    static QString mailFolder();
    // How large the report is shown (1 is its own size).
    double zoomFactor() const;

public slots:
    void printPreview();
    void saveAsPdf();
    void saveEachAsPdf();
    void sendByEmail();
    void zoomIn();
    void zoomOut();
    void resetZoom();

signals:
    // The report (or the page explaining why it cannot be shown) has been loaded.
    void reportShown();
    // The mail program was opened with `pdf` attached.
    void mailProgramStarted(const QString& pdf);

private:
    void addKeyboardCommands();
    void setZoomFactor(double factor);
    void showReport();
    void checkReportPage();
    void showProblem(const QString& problem);
    void attachToMail(const QString& pdf);
    void tellWhereSaved(const QString& pdf);

    QString m_reportFile;
    CWebBrowser* m_browser;
    QPushButton* m_printPreview;
    QPushButton* m_saveAsPdf;
    QPushButton* m_saveEach;
    QPushButton* m_sendByEmail;
    QString m_displayName;
    QPushButton* m_close;
};
