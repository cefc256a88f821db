#include "model/resourcereferencetarget.h"

ResourceReferenceTarget::~ResourceReferenceTarget() = default;
