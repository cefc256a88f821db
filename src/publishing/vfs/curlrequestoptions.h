#pragma once

class CurlSockets;
class QUrl;
struct VFSCurlRequest;

// The options of the libcurl transport's handle that point it at one
// request: the address, whether it sends, receives or only looks, and the
// request as the data of every callback, which no later request may meet.
class CurlRequestOptions
{
public:
    // Sets handle (a CURL *) to run request at url over SFTP or FTP, the
    // request's connections being sockets'.
    static void apply(void *handle, VFSCurlRequest &request, const QUrl &url, bool sftp,
                      CurlSockets *sockets);
    // Takes back what of request the handle still points at once it ran.
    static void release(void *handle);
};
