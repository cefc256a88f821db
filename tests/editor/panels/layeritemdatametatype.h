#pragma once

#include "editor/panels/layeritemdata.h"

#include <QList>
#include <QMetaType>

// Lists of layer entries in the tests' data tables.
Q_DECLARE_METATYPE(QList<LayerItemData>)
