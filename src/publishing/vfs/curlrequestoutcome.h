#pragma once

class QString;
class SshGreetingCheck;
class VirtualFileSystem;
struct CurlReply;
struct VFSCurlRequest;

// What a request of the libcurl transport came to once the library gave it
// back: the result code the transport goes by, which tells an abort, a
// silent server, a file changed on its way and a server of another protocol
// for what they are, and what the server and the library said of it.
class CurlRequestOutcome
{
public:
    // transport is the one whose request it reads: whether it was aborted
    // and what it connects to; reachedServer whether a request of it reached
    // the server since it connected; silence how long its requests wait for
    // a silent server, in seconds; greetingCheck the look at what its server
    // greeted with.
    CurlRequestOutcome(const VirtualFileSystem &transport, bool reachedServer, long silence,
                       SshGreetingCheck &greetingCheck);

    // Reads request, which the library ended with code, into reply, and
    // into loginFolder the full path of the folder the login starts in
    // where the library learnt it; gives the transport's result code.
    int read(VFSCurlRequest &request, int code, CurlReply *reply, QString *loginFolder) const;

private:
    bool isSftp() const;

    const VirtualFileSystem &m_transport;
    bool m_reachedServer;
    long m_silence;
    SshGreetingCheck &m_greetingCheck;
};
