#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

// Asks for one line of text under a prompt from the string table. By default the text is not
// examined: empty text and surrounding spaces come back exactly as typed. Asked for a name, it
// refuses a blank one and gives the name back without its surrounding blanks.
class CEditTextDlg : public QDialog {
    Q_OBJECT
public:
    // Throws std::invalid_argument for a prompt number the string table does not hold.
    CEditTextDlg(QWidget* parent, int promptNumber);

    QString text() const;
    void setText(const QString& text);
    // At most this many characters can be typed.
    void setMaxLength(int length);
    // The text is a name. OK on a blank one keeps the dialog open and says why; otherwise
    // `confirm` (when given) is asked about the name and false keeps the dialog open too.
    void askForName(std::function<bool(const QString& name)> confirm = {});

    void accept() override;

private:
    void showProblem(const QString& problem);

    QLabel* m_prompt;
    QLineEdit* m_edit;
    QLabel* m_problem;
    bool m_isName = false;
    std::function<bool(const QString&)> m_confirm;
};
