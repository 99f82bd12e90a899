#pragma once

#include "ui/CResizingDialog.h"

class CWebBrowser;
class QPushButton;

// Shows one schedule report as its template makes it, with Print Preview (the browser's print
// dialog with its preview), Save as PDF and Close. Resizable, and it reopens as it was left.
class CReportPreviewDlg : public CResizingDialog {
    Q_OBJECT
public:
    CReportPreviewDlg(QWidget* parent, AppProfile& profile, const QString& reportFile);
    ~CReportPreviewDlg() override;

    CWebBrowser* browser() const { return m_browser; }

public slots:
    void printPreview();
    void saveAsPdf();

signals:
    // The report (or the page explaining why it cannot be shown) has been loaded.
    void reportShown();

private:
    void showReport();
    void checkReportPage();
    void showProblem(const QString& problem);

    QString m_reportFile;
    CWebBrowser* m_browser;
    QPushButton* m_printPreview;
    QPushButton* m_saveAsPdf;
    QPushButton* m_close;
};
