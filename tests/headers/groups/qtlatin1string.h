// Latin-1 text.
#pragma once
#include <QLatin1String>
