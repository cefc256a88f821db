#pragma once

#include <QCoreApplication>
#include <QString>

// What the user accepted for one web space: the certificates and the SSH
// host keys recorded beside its settings (see CertificateTrust and
// KnownHosts), which the web space's settings can forget; each server is
// then asked about again at its next connection.
class ServerTrustRecords
{
    Q_DECLARE_TR_FUNCTIONS(ServerTrustRecords)

public:
    ServerTrustRecords(const QString &certificatesFile, const QString &knownHostsFile);

    // Counts the records. False when one of the files cannot be taken as a
    // record (see TrustRecordFile), with the reason in errorString().
    bool read();
    int certificates() const { return m_certificates; }
    int hostKeys() const { return m_hostKeys; }

    // Removes both records. False, with the reason in errorString(), when
    // one is still there: a folder in a record's place is left to the user.
    bool forget();

    QString errorString() const { return m_error; }

private:
    bool count(const QString &file, int *records);
    bool remove(const QString &file);

    QString m_certificatesFile;
    QString m_knownHostsFile;
    int m_certificates = 0;
    int m_hostKeys = 0;
    QString m_error;
};
