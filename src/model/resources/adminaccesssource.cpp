/*
 * Gives the interface's virtual destructor its single, out-of-line definition.
 */
#include "model/resources/adminaccesssource.h"

AdminAccessSource::~AdminAccessSource() = default;
