/*
 * Puts a server the transport refused before the user and, on a yes, stores what was accepted in a
 * file of the web space. ask() chooses file and wording by two things, whether a host key or a
 * certificate is in question and whether it changed since an earlier acceptance, then hands over
 * to record(), which writes through KnownHosts or CertificateTrust.
 */
#include "publishing/publisher/servertrustquestion.h"

#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/certificatetrust.h"
#include "publishing/vfs/knownhosts.h"
#include "publishing/vfs/untrustedserver.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QStringList>

namespace {

// The type of a host key as OpenSSH's client names it ("ED25519").
QString keyTypeName(const QByteArray &hostKey)
{
    // The type is the word before the first space; a key without a space is taken whole as its
    // type.
    const QByteArray type = hostKey.split(' ').value(0);
    if (type == "ssh-ed25519")
        return QStringLiteral("ED25519");
    // The curve follows the prefix, so "ecdsa-sha2-nistp256" and "ecdsa-sha2-nistp521" both give
    // ECDSA.
    if (type.startsWith("ecdsa-"))
        return QStringLiteral("ECDSA");
    if (type == "ssh-rsa")
        return QStringLiteral("RSA");
    if (type == "ssh-dss")
        return QStringLiteral("DSA");
    // A type not listed above is shown as the key spells it.
    return QString::fromLatin1(type);
}

} // namespace

bool ServerTrustQuestion::ask(QWidget *parent, const QString &webSpaceName,
                              const UntrustedServer &server, QString *error)
{
    // Cleared first, so that false with an empty error means a refusal or nothing to ask, not a
    // text left from an earlier call.
    if (error)
        error->clear();
    const bool hostKey = server.kind == UntrustedServer::Kind::HostKey;
    const QString file = hostKey ? WebSpaceConnection::knownHostsFile(webSpaceName)
                                 : WebSpaceConnection::acceptedCertificatesFile(webSpaceName);
    // Tested before the box opens: a yes that has no file to go to could not be kept.
    if (file.isEmpty() || !server.isValid())
        return false;

    // Whatever the server wrote is quoted, so that it cannot read as the
    // question's own words, and the fingerprint to compare stands whole on
    // a line of its own.
    QString windowTitle;
    QString title;
    QString text;
    if (server.hasChanged()) {
        windowTitle = hostKey ? tr("Changed host key") : tr("Changed certificate");
        title = hostKey ? tr("Trust the new host key for this web space?")
                        : tr("Trust the new certificate for this web space?");
        // The outer parentheses let arg() fill whichever text was chosen; without them it would
        // apply to the certificate's text alone and the host key's would show a bare %1.
        text = (hostKey ? tr("The host key of %1 has changed since it was accepted. The "
                             "fingerprint accepted then, and the one the server shows now:")
                        : tr("The certificate of %1 has changed since it was accepted. The "
                             "SHA-256 fingerprint accepted then, and the one the server shows "
                             "now:"))
                   .arg(server.host);
    } else if (hostKey) {
        windowTitle = tr("Unknown SSH server");
        title = tr("Trust this SSH server for this web space?");
        text = tr("This computer has not met the SSH server %1 before. Its %2 host key has the "
                  "fingerprint:")
                   .arg(server.host, keyTypeName(server.hostKey));
    } else {
        windowTitle = tr("Untrusted certificate");
        title = tr("Trust this certificate for this web space?");
        QStringList quoted;
        for (const QString &name : server.names)
            quoted << QStringLiteral("\u201c%1\u201d").arg(name);
        // The names come from the certificate and may themselves contain "%1". The arg() with two
        // arguments fills both places in one pass, so such a name is shown as it stands, while the
        // host goes into both %1 of the text.
        text = server.names.isEmpty()
                   ? tr("This computer does not trust the certificate of %1. Its SHA-256 "
                        "fingerprint is:")
                         .arg(server.host)
                   : tr("The certificate of %1 is made out to %2, not to %1. Its SHA-256 "
                        "fingerprint is:")
                         .arg(server.host, quoted.join(QStringLiteral(", ")));
    }
    const QString fingerprints =
        server.hasChanged() ? server.acceptedFingerprint + QLatin1Char('\n') + server.fingerprint
                            : server.fingerprint;
    const int answer = StylizedMessageBox::warningWithFixedWidthLine(
        parent, windowTitle, title, text, fingerprints,
        tr("Trust it only if your provider gives this very fingerprint for your server. It is "
           "then accepted for this web space alone, and a different one is asked about again."),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    // Anything but Yes refuses and leaves error empty, which tells the caller that nothing failed.
    if (answer != QDialogButtonBox::Yes)
        return false;
    return record(webSpaceName, server, error);
}

bool ServerTrustQuestion::record(const QString &webSpaceName, const UntrustedServer &server,
                                 QString *error)
{
    QString problem;
    if (server.kind == UntrustedServer::Kind::HostKey) {
        // The host key is handed over whole, the certificate below only by its fingerprint, each
        // together with host and port.
        KnownHosts hosts(WebSpaceConnection::knownHostsFile(webSpaceName));
        if (hosts.accept(server.host, server.port, server.hostKey))
            return true;
        // Copied out here because hosts, which holds the reason, ends with this block.
        problem = hosts.errorString();
    } else {
        CertificateTrust trust(WebSpaceConnection::acceptedCertificatesFile(webSpaceName));
        if (trust.accept(server.host, server.port, server.fingerprint))
            return true;
        problem = trust.errorString();
    }
    if (error)
        *error = problem;
    return false;
}
