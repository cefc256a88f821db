#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Asks the user whether to trust, for one web space, a server certificate
// this computer does not trust, showing its SHA-256 fingerprint; yes records
// it for the web space (see CertificateTrust), owner-only.
class CertificateTrustQuestion
{
    Q_DECLARE_TR_FUNCTIONS(CertificateTrustQuestion)

public:
    // True once the user said yes and the certificate is recorded. False
    // when the user said no or the web space has no file to record it in
    // (error left empty), or when it could not be recorded (the reason in
    // error).
    static bool ask(QWidget *parent, const QString &webSpaceName, const QString &host,
                    quint16 port, const QString &fingerprint, QString *error);
};
