#pragma once

// How long every transport waits for a server that says nothing: for the
// greeting of a connection it took, for a connection to be made and logged
// in, for the answer to a command, for a sign of life in a transfer.
struct ServerSilence
{
    static constexpr int Seconds = 20;
    // How long a new FTP connection may go without the server's greeting
    // before the transport looks whether the port waits for TLS instead,
    // unless the connection's record says otherwise.
    static constexpr int GreetingLookMilliseconds = 2000;
};
