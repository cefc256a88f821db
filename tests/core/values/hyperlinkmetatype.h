#pragma once

#include "core/values/hyperlink.h"

#include <QMetaType>

// Links in the tests' data tables.
Q_DECLARE_METATYPE(HyperLink)
