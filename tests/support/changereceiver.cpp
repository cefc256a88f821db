/*
 * Raises a public counter by one per call; nothing here resets it.
 */
#include "changereceiver.h"

void ChangeReceiver::onChanged()
{
    ++calls;
}
