#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

// Asks the user whether to trust, for one web space, a server certificate
// this computer does not trust, or that is made out to other names than the
// host, showing its SHA-256 fingerprint and those names; yes records it for
// the web space (see CertificateTrust), owner-only.
class ServerTrustQuestion
{
    Q_DECLARE_TR_FUNCTIONS(ServerTrustQuestion)

public:
    // True once the user said yes and the certificate is recorded. False
    // when the user said no or the web space has no file to record it in
    // (error left empty), or when it could not be recorded (the reason in
    // error).
    // names: those the certificate is made out to, when the host is not one
    // of them; empty otherwise.
    static bool ask(QWidget *parent, const QString &webSpaceName, const QString &host,
                    quint16 port, const QString &fingerprint, const QStringList &names,
                    QString *error);
};
