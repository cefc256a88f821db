#pragma once

#include <QString>

// The server certificates the user accepted for one web space although this
// computer does not trust them: one line per server, "host:port" and the
// certificate's SHA-256 fingerprint. A certificate is accepted for the
// server it was shown by alone; the file is its owner's only.
class CertificateTrust
{
public:
    explicit CertificateTrust(const QString &file);

    QString fileName() const { return m_file; }

    // The fingerprint accepted for the server, as colon-separated upper-case
    // hex pairs; empty when none was, or the file cannot be taken as a
    // record (see errorString()).
    QString acceptedFingerprint(const QString &host, quint16 port) const;
    // Records the fingerprint as the one accepted for the server, in place of
    // any earlier one. False, with the reason in errorString(), when the
    // fingerprint is not one or the file could not be written.
    bool accept(const QString &host, quint16 port, const QString &fingerprint);

    QString errorString() const { return m_error; }

    // Whether the text is a SHA-256 fingerprint as the transports show it.
    static bool isFingerprint(const QString &text);

private:
    static QString serverOf(const QString &host, quint16 port);
    // The file's lines; false when it exists but cannot be taken as a
    // record (see TrustRecordFile).
    bool readLines(QList<QByteArray> *lines) const;

    QString m_file;
    mutable QString m_error;
};
