/*
 * Asks for one line of text: a prompt label loaded from the string table, a line edit that is its
 * buddy, a hidden problem label and OK and Cancel. OK goes to this class's accept(). In name mode
 * accept() refuses a blank name, then consults the confirm callback before closing. Typing clears
 * any problem shown. text() tidies the result only in name mode, so the checks and the caller see
 * the same value.
 */
#include "CEditTextDlg.h"

#include "core/ResourceSource.h"
#include "core/SortedNameList.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CEditTextDlg::CEditTextDlg(QWidget* parent, int promptNumber)
    : QDialog(parent)
{
    // The prompt is loaded before any child widget is made, so a bad number throws out of the
    // constructor with nothing built.
    const QString prompt = ResourceSource::LoadString(promptNumber); // may throw: no dialog then
    setWindowTitle(tr("Enter Text"));
    setObjectName(QStringLiteral("editTextDialog"));

    m_prompt = new QLabel(prompt, this);
    m_prompt->setObjectName(QStringLiteral("prompt"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("text"));
    // About 36 average characters wide, so ordinary names fit without the box growing.
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    // The mnemonic ampersand and the colon are taken out for screen readers: "&Name:" becomes
    // "Name".
    m_edit->setAccessibleName(QString(prompt).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
    m_prompt->setBuddy(m_edit);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CEditTextDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // textEdited fires only for typing, not for setText, so a preset text never clears a problem,
    // while any keystroke hides one.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { showProblem(QString()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addWidget(m_problem);
    layout->addSpacing(4);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CEditTextDlg::text() const
{
    // Only in name mode is the text passed through TidyName; otherwise it is returned untouched,
    // blanks included.
    return m_isName ? TidyName(m_edit->text()) : m_edit->text();
}

void CEditTextDlg::setText(const QString& text)
{
    m_edit->setText(text);
    // All the text is selected so that typing replaces the old value at once.
    m_edit->selectAll();
}

void CEditTextDlg::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

void CEditTextDlg::askForName(std::function<bool(const QString&)> confirm)
{
    m_isName = true;
    m_confirm = std::move(confirm);
}

void CEditTextDlg::accept()
{
    // text() is already tidied here, so a name made only of blanks counts as empty and is refused.
    if (m_isName && text().isEmpty()) {
        showProblem(tr("Type a name, or press Cancel."));
        return;
    }
    if (m_isName && m_confirm && !m_confirm(text())) {
        // When the callback refuses, the dialog stays open with focus back in the edit, and it
        // shows no message of its own.
        m_edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

void CEditTextDlg::showProblem(const QString& problem)
{
    // An unchanged text returns early: clearing on every keystroke does nothing, and a repeated OK
    // with the same problem raises no second alert.
    if (problem == m_problem->text())
        return;
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // A screen reader reads the reason with the box the user is sent back to.
    m_edit->setAccessibleDescription(problem);
    if (!problem.isEmpty()) {
        m_edit->setFocus(Qt::OtherFocusReason);
        // The Alert event is raised on the problem label so a screen reader announces the reason
        // as focus returns to the edit.
        QAccessibleEvent event(m_problem, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}
