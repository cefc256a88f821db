#include "app/dialogs/countrymessages.h"
