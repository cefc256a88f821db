#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
struct UntrustedServer;

// Asks the user whether to trust, for one web space, a server the
// transport refused: a TLS certificate this computer does not trust (or
// made out to other names than the host), an SSH host key met for the
// first time, or either one changed since another was accepted. The box
// shows the fingerprint whole, on a line of its own (both, the accepted
// one first, when it changed); yes records it for the web space, in place
// of the earlier one (see CertificateTrust and KnownHosts), owner-only.
class ServerTrustQuestion
{
    Q_DECLARE_TR_FUNCTIONS(ServerTrustQuestion)

public:
    // True once the user said yes and it is recorded. False when the user
    // said no or the web space has no file to record it in (error left
    // empty), or when it could not be recorded (the reason in error).
    static bool ask(QWidget *parent, const QString &webSpaceName, const UntrustedServer &server,
                    QString *error);

private:
    // Records what the user accepted; false with the reason in error.
    static bool record(const QString &webSpaceName, const UntrustedServer &server,
                       QString *error);
};
