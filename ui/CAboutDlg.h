#pragma once

#include <QDialog>

// The program's name and year, its version, its picture and where to find its maker.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent);
};
