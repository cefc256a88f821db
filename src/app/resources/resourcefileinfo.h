#pragma once

#include <QString>

// One file of the site's resources as its list records it: the file name it
// is known by, the modification id of its content and the file it was last
// copied from.
struct ResourceFileInfo
{
    QString key;
    QString idModif;
    QString fileSource;
};
