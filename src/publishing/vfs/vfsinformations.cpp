/*
 * Builds an account record that starts invalid, with its numbers at -1.
 */
#include "publishing/vfs/vfsinformations.h"

VFSInformations::VFSInformations() = default;
