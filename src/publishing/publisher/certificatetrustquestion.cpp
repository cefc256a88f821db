/*
 * Puts an untrusted certificate to the user and stores the answer only when it is yes. The
 * accepted fingerprint is written to the web space's own file together with host and port.
 */
#include "publishing/publisher/certificatetrustquestion.h"

#include "publishing/publisher/publisher.h"
#include "publishing/vfs/certificatetrust.h"
#include "widgets/styled/stylizedmessagebox.h"

bool CertificateTrustQuestion::ask(QWidget *parent, const QString &webSpaceName,
                                   const QString &host, quint16 port, const QString &fingerprint,
                                   const QStringList &names, QString *error)
{
    if (error)
        error->clear();
    // Looked up before the dialog, so that nobody is asked for a consent that has nowhere to be
    // kept.
    const QString file = Publisher::acceptedCertificatesFile(webSpaceName);
    if (file.isEmpty())
        return false;
    // An empty list of names selects the plain "not trusted" text; otherwise the names the
    // certificate carries are shown against the host.
    const QString shown =
        names.isEmpty()
            ? tr("This computer does not trust the certificate of %1. Its SHA-256 fingerprint is "
                 "%2.")
                  .arg(host, fingerprint)
            : tr("The certificate of %1 is made out to %2, not to %1. Its SHA-256 fingerprint "
                 "is %3.")
                  .arg(host, names.join(QStringLiteral(", ")), fingerprint);
    const int answer = StylizedMessageBox::warning(
        parent, tr("Untrusted certificate"), tr("Trust this certificate for this web space?"),
        shown,
        tr("Trust it only if your provider gives this very fingerprint for your server. It is "
           "then accepted for this web space alone, and a different certificate is refused."),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    // Every answer but Yes counts as a refusal and records nothing.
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
