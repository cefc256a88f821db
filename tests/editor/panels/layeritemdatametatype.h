#pragma once

#include "model/site/layeritemdata.h"

#include <QList>
#include <QMetaType>

// Lists of layer entries in the tests' data tables.
Q_DECLARE_METATYPE(QList<LayerItemData>)
