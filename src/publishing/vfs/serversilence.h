#pragma once

// How long every transport waits for a server that says nothing: for the
// greeting of a connection it took, for a connection to be made and logged
// in, for the answer to a command, for a sign of life in a transfer.
struct ServerSilence
{
    // The wait in seconds: Seconds, unless the environment's
    // QUILLORA_SERVER_SILENCE_SECONDS names a whole number from 1 to
    // MaximumSeconds. A host known to be slow may be given longer, and the
    // tests of a silent server wait a second where a user waits the full
    // time. Read anew for each connection.
    static int seconds();
    static constexpr int MaximumSeconds = 3600;
    static constexpr int Seconds = 20;
    // How long a new FTP connection may go without the server's greeting
    // before the transport looks whether the port waits for TLS instead,
    // unless the connection's record says otherwise.
    static constexpr int GreetingLookMilliseconds = 2000;
};
