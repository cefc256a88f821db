/*
 * Gives the otherwise abstract interface its virtual destructor, defined out of line.
 */
#include "core/values/resourcereferencetarget.h"

ResourceReferenceTarget::~ResourceReferenceTarget() = default;
