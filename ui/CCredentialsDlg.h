#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a user name and password when a server or proxy wants them. The password lives only
// in memory, for the request that asked; it is never written anywhere.
class CCredentialsDlg : public QDialog {
    Q_OBJECT
public:
    // `forProxy`: the proxy asks, not the server; `where` names it.
    CCredentialsDlg(QWidget* parent, bool forProxy, const QString& where);

    QString userName() const;
    QString password() const;

private:
    QLineEdit* m_user;
    QLineEdit* m_password;
};
