#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A server a request refused to trust, which the user may be asked about
// for the web space: a TLS certificate this computer does not trust (or
// made out to other names than the host), or an SSH host key met for the
// first time; or either one changed since the user accepted another.
struct UntrustedServer
{
    enum class Kind { None, Certificate, HostKey };

    Kind kind = Kind::None;
    QString host;
    quint16 port = 0;
    // What the server shows: a certificate's SHA-256 fingerprint as
    // colon-separated hex pairs, a host key's as OpenSSH shows it
    // ("SHA256:" and its digest in unpadded base 64).
    QString fingerprint;
    // What the user accepted before for the server, when what it shows
    // changed; empty when nothing was.
    QString acceptedFingerprint;
    // A certificate: the names it is made out to, when the host is not one
    // of them, each fit to show (see ServerText).
    QStringList names;
    // A host key: its type and key as a known_hosts line holds them after
    // the server's name ("ssh-ed25519 AAAA...").
    QByteArray hostKey;

    bool isValid() const { return kind != Kind::None && !fingerprint.isEmpty(); }
    bool hasChanged() const { return !acceptedFingerprint.isEmpty(); }
};

Q_DECLARE_METATYPE(UntrustedServer)
