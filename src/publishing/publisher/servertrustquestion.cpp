#include "publishing/publisher/servertrustquestion.h"

#include "publishing/publisher/publisher.h"
#include "publishing/vfs/certificatetrust.h"
#include "widgets/styled/stylizedmessagebox.h"

bool ServerTrustQuestion::ask(QWidget *parent, const QString &webSpaceName,
                                   const QString &host, quint16 port, const QString &fingerprint,
                                   const QStringList &names, QString *error)
{
    if (error)
        error->clear();
    const QString file = Publisher::acceptedCertificatesFile(webSpaceName);
    if (file.isEmpty())
        return false;
    // The names are the certificate maker's choice: each is quoted, so that
    // what one holds cannot read as the question's own words, and the
    // fingerprint stands on a line of its own.
    QStringList quoted;
    for (const QString &name : names)
        quoted << QStringLiteral("\u201c%1\u201d").arg(name);
    const QString shown =
        names.isEmpty()
            ? tr("This computer does not trust the certificate of %1. Its SHA-256 fingerprint "
                 "is:")
                  .arg(host)
            : tr("The certificate of %1 is made out to %2, not to %1. Its SHA-256 fingerprint "
                 "is:")
                  .arg(host, quoted.join(QStringLiteral(", ")));
    const int answer = StylizedMessageBox::warningWithFixedWidthLine(
        parent, tr("Untrusted certificate"), tr("Trust this certificate for this web space?"),
        shown, fingerprint,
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
