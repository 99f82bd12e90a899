#pragma once

#include <QDialog>

// The program's name and year, its version, its picture, its rights notice, where to find its
// maker, and links to the help and the licence (in `helpFolder`).
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(QWidget* parent, const QString& helpFolder);
};
