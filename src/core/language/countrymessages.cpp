#include "core/language/countrymessages.h"
