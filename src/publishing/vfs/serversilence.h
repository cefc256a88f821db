#pragma once

// How long every transport waits for a server that says nothing: for the
// greeting of a connection it took, for a connection to be made and logged
// in, for the answer to a command, for a sign of life in a transfer.
struct ServerSilence
{
    static constexpr int Seconds = 20;
};
