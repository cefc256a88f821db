#include "publishing/publisher/certificatetrustquestion.h"

#include "publishing/publisher/publisher.h"
#include "publishing/vfs/certificatetrust.h"
#include "widgets/styled/stylizedmessagebox.h"

bool CertificateTrustQuestion::ask(QWidget *parent, const QString &webSpaceName,
                                   const QString &host, quint16 port, const QString &fingerprint,
                                   QString *error)
{
    if (error)
        error->clear();
    const QString file = Publisher::acceptedCertificatesFile(webSpaceName);
    if (file.isEmpty())
        return false;
    const int answer = StylizedMessageBox::warning(
        parent, tr("Untrusted certificate"), tr("Trust this certificate for this web space?"),
        tr("This computer does not trust the certificate of %1. Its SHA-256 fingerprint is "
           "%2.")
            .arg(host, fingerprint),
        tr("Trust it only if your provider gives this very fingerprint for your server. It is "
           "then accepted for this web space alone, and a different certificate is refused."),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes)
        return false;
    CertificateTrust trust(file);
    if (!trust.accept(host, port, fingerprint)) {
        if (error)
            *error = trust.errorString();
        return false;
    }
    return true;
}
