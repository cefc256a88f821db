#pragma once

#include "model/values/hyperlink.h"

#include <QList>
#include <QMetaType>

// Links travel inside QVariants in item data and value maps: HyperLink and
// QList<HyperLink> are meta types whose variants compare by value.
Q_DECLARE_METATYPE(HyperLink)

// Registers both meta types with their equality, so that QVariant and
// QMap<int, QVariant> comparisons of links compare the links. Safe to call
// any number of times.
void registerHyperLinkMetaTypes();
