#pragma once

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
};
