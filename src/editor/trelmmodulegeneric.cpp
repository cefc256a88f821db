/*
 * Defines the constructor and destructor, both defaulted, outside the class body.
 */
#include "editor/trelmmodulegeneric.h"

TrelmModuleGeneric::TrelmModuleGeneric() = default;

TrelmModuleGeneric::~TrelmModuleGeneric() = default;
