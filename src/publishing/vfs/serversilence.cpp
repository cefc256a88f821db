#include "publishing/vfs/serversilence.h"

#include <QtGlobal>

int ServerSilence::seconds()
{
    bool valid = false;
    const int chosen = qEnvironmentVariableIntValue("QUILLORA_SERVER_SILENCE_SECONDS", &valid);
    if (!valid) {
        if (qEnvironmentVariableIsSet("QUILLORA_SERVER_SILENCE_SECONDS"))
            qWarning("QUILLORA_SERVER_SILENCE_SECONDS is no whole number of seconds: %d are waited",
                     Seconds);
        return Seconds;
    }
    if (chosen < 1 || chosen > MaximumSeconds) {
        qWarning("QUILLORA_SERVER_SILENCE_SECONDS is not from 1 to %d: %d seconds are waited",
                 MaximumSeconds, Seconds);
        return Seconds;
    }
    return chosen;
}
