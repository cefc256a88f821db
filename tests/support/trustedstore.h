#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The certificate authorities a user's computer trusts, with a test's own
// authority added as a user would add their server's: a private copy of the
// system's bundle, named by SSL_CERT_FILE as OpenSSL reads it. The program
// finds it as it finds any user's store; nothing is installed in the
// system. The variable is put back when the object goes.
class TrustedStore
{
public:
    ~TrustedStore();

    // False, with the reason in errorString(), when the system's bundle
    // could not be read or the copy written.
    bool install(const QString &authorityFile);
    // While suspended the variable is as it was before install(): only the
    // system's authorities are trusted.
    void setSuspended(bool suspended);

    QString file() const { return m_dir.filePath(QStringLiteral("trusted.pem")); }
    QString errorString() const { return m_error; }

private:
    void restore();

    QTemporaryDir m_dir;
    QString m_error;
    bool m_installed = false;
    bool m_hadVariable = false;
    QByteArray m_previous;
};
