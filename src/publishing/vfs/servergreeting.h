#pragma once

#include <QByteArray>
#include <QString>

// What the first line a server sends on a new connection tells of the
// protocol it speaks. An FTP server greets with a reply ("220 (vsFTPd
// 3.0.3)"), an SSH server with its identification ("SSH-2.0-OpenSSH_9.2p1");
// both speak first, so that a port given for the wrong protocol is known by
// its first line, at once.
class ServerGreeting
{
public:
    enum class Protocol {
        Unknown,
        Ftp,
        Ssh,
        Http, // a web server's answer ("HTTP/1.1 400 Bad Request")
        Tls, // a TLS record (an alert or a handshake): implicit TLS, HTTPS
        NotSsh, // bytes no SSH server sends first: a null one, a line without end
    };

    // The characters of a first line that are shown: as many as an SSH
    // identification holds, its line's end included.
    static constexpr int MaximumLineLength = 255;
    // The bytes of a first line worth keeping: the shown characters in any
    // encoding, and more.
    static constexpr int MaximumLineBytes = 1024;

    // The protocol a line speaks: an FTP reply starts with its three-digit
    // code, an SSH identification with "SSH-" and the protocol's version,
    // a web server's answer with "HTTP/" and its version, a TLS record
    // with its type (21 or 22) and the major version 3.
    static Protocol protocolOf(const QByteArray &line);
    // The line made fit to show (see ServerText), without its line's end,
    // cut after MaximumLineLength characters.
    static QString shown(const QByteArray &line);
    // What a client speaks first to a server that waits for it in TLS: a
    // ClientHello record that any TLS server answers, with its choice or
    // with an alert.
    static QByteArray tlsClientHello();
};
