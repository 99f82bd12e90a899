#include "CEditTextDlg.h"

#include "core/ResourceSource.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CEditTextDlg::CEditTextDlg(QWidget* parent, int promptNumber)
    : QDialog(parent)
{
    const QString prompt = ResourceSource::LoadString(promptNumber); // may throw: no dialog then
    setWindowTitle(tr("Enter Text"));
    setObjectName(QStringLiteral("editTextDialog"));

    m_prompt = new QLabel(prompt, this);
    m_prompt->setObjectName(QStringLiteral("prompt"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("text"));
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    m_prompt->setBuddy(m_edit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addSpacing(4);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CEditTextDlg::text() const
{
    return m_edit->text();
}

void CEditTextDlg::setText(const QString& text)
{
    m_edit->setText(text);
    m_edit->selectAll();
}

void CEditTextDlg::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}
