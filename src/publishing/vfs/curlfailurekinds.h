#pragma once

// What a libcurl result code says of where a request of the libcurl
// transport failed.
class CurlFailureKinds
{
public:
    // Failures met before any byte could reach the server, or where a further
    // request could only wait as long again.
    static bool failedBeforeTransfer(int code);
    // Failures of this side: reading the file to send, writing what came, an abort.
    static bool failedHere(int code);
    // Failures after which the connection may have gone.
    static bool mayHaveLostConnection(int code);
};
