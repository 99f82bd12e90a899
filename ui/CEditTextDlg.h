#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks for one line of text under a prompt from the string table. The text is not examined:
// empty text and surrounding spaces come back exactly as typed.
class CEditTextDlg : public QDialog {
    Q_OBJECT
public:
    // Throws std::invalid_argument for a prompt number the string table does not hold.
    CEditTextDlg(QWidget* parent, int promptNumber);

    QString text() const;
    void setText(const QString& text);
    // At most this many characters can be typed.
    void setMaxLength(int length);

private:
    QLabel* m_prompt;
    QLineEdit* m_edit;
};
