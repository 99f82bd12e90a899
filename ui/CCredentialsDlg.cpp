/*
 * Shows a fixed-size sign-in dialog whose explanation names `where` as either a proxy server or a
 * server, above a user-name field and a masked password field. OK accepts and Cancel rejects;
 * after exec() returns Accepted the caller reads userName() and password(). Both come back exactly
 * as typed, without trimming.
 */
#include "CCredentialsDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CCredentialsDlg::CCredentialsDlg(QWidget* parent, bool forProxy, const QString& where)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("credentialsDialog"));
    setWindowTitle(tr("Sign In"));
    auto* explanation = new QLabel(forProxy ? tr("The proxy server %1 asks for a user name and a password.").arg(where)
                                            : tr("The server %1 asks for a user name and a password.").arg(where),
                                   this);
    explanation->setWordWrap(true);
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("userName"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    // Password echo mode hides the characters on screen only; password() still returns the full
    // typed text.
    m_password->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("&Password:"), m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus is set before the dialog is shown, so the user-name field has it the moment exec()
    // opens the window.
    m_user->setFocus();
}

// Reads the field at call time, so it is meaningful only after exec() has returned Accepted.
QString CCredentialsDlg::userName() const
{
    return m_user->text();
}

QString CCredentialsDlg::password() const
{
    return m_password->text();
}
