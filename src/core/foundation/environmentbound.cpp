/*
 * Reads an environment variable as a bounded int, falling back to the caller's default instead of
 * clamping.
 */
#include "core/foundation/environmentbound.h"

#include <QtGlobal>

int EnvironmentBound::value(const char *variable, int usual, int minimum, int maximum)
{
    // A variable set to empty text passes this test, then fails conversion and warns.
    if (!qEnvironmentVariableIsSet(variable))
        return usual;
    bool valid = false;
    const int chosen = qEnvironmentVariableIntValue(variable, &valid);
    // Both bounds are themselves accepted; usual is never checked against them.
    if (!valid || chosen < minimum || chosen > maximum) {
        qWarning("%s is not a whole number from %d to %d: %d is used", variable, minimum, maximum,
                 usual);
        return usual;
    }
    return chosen;
}
