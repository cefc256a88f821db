#include "publishing/vfsinformations.h"

VFSInformations::VFSInformations() = default;
