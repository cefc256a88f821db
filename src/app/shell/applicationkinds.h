#pragma once

#include "editor/framework/componentfamily.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every kind this program knows, in one list registered once, in a fixed
// order, when the program starts (and by the main of every test program and
// benchmark): the site's own stored records, the component families, the
// kinds of site-wide files every site holds, what the shop attaches to every
// site, and what the shop fills in of the lower floors' dialogs (its page of
// the publication information dialog, the shop settings dialog the market
// place opens). Nothing registers itself while static objects start.
class ApplicationKinds
{
public:
    // The component families, in the order they are registered.
    static QList<ComponentFamily> families();

    // Registers every kind, the families' script files found in the
    // library folder of the installation in installationFolder (the folder
    // that holds "datas/"); returns the refusals, each naming what was
    // refused (empty when everything was registered). A second call refuses
    // everything again: each kind is registered once.
    static QStringList registerAll(const QString &installationFolder);
    // registerAll(), stopping the program with the refusals' messages when
    // there is one: a program whose kinds are not all known would read and
    // write sites wrongly.
    static void registerAllOrStop(const QString &installationFolder);
};
