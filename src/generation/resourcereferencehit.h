#pragma once

#include <QString>

// One place where a searched reference was found: a page, or a component
// (kind 0, with its class name and size) inside it.
struct ResourceReferenceHit
{
    QString ownerName;
    int kind = 1;
    QString className;
    int width = -1;
    int height = -1;
};
