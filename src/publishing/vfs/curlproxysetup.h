#pragma once

class QString;
class QUrl;

// The proxy through which libcurl reaches a server: the one the system names
// for the server's address, as Qt finds it, or none.
class CurlProxySetup
{
public:
    // Sets the proxy options of a libcurl easy handle (a CURL *) for a
    // connection to address. With tunnel, even a connection of a scheme the
    // proxy speaks itself goes through it as a tunnel (HTTP CONNECT).
    static void apply(void *handle, const QUrl &address, bool tunnel = false);
    // Sets a libcurl easy handle to open a bare connection to an SSH server
    // (port 0: the SFTP default), through the proxy as the SFTP transport
    // goes, within timeoutMilliseconds; the caller speaks on the socket.
    static void connectOnlyToSsh(void *handle, const QString &host, int port,
                                 long timeoutMilliseconds);
};
