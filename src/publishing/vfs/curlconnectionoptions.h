#pragma once

class VFSConnectionInfo;

// The options of the libcurl transport's handle that hold for every request
// of a connection: how its connections are made and bounded, how remote
// paths are walked, the callbacks of its requests and, over SFTP, the check
// of the server's host key. TLS and the SSH login are set up by their own
// classes (CurlTlsSetup, SshLoginSetup).
class CurlConnectionOptions
{
public:
    // Sets handle (a CURL *) up for the connection info, whose server is
    // given up after silenceSeconds without a word.
    static void apply(void *handle, const VFSConnectionInfo &info, long silenceSeconds);
};
