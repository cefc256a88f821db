#pragma once

#include "model/publication/synchroelement.h"

#include <QStringList>
#include <QVector>

// What a publication must do to bring a copy of a site up to date with
// another: the names to remove from it and the elements to send to it.
struct SynchroDifference
{
    QStringList toRemove;
    QVector<SynchroElement> toSend;
};
