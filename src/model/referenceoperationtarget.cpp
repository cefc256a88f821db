/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "model/referenceoperationtarget.h"

ReferenceOperationTarget::~ReferenceOperationTarget() = default;
