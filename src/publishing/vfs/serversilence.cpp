/*
 * Lets the environment set the wait for a silent server, within bounds.
 */
#include "publishing/vfs/serversilence.h"

#include "core/foundation/environmentbound.h"

int ServerSilence::seconds()
{
    return EnvironmentBound::value("QUILLORA_SERVER_SILENCE_SECONDS", Seconds, 1, MaximumSeconds);
}
