#pragma once

#include "core/serialization/xmlmapping.h"
#include "editor/framework/componentregistry.h"
#include "model/site/componentkinds.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Everything one page component family brings, declared once in the
// family's folder and registered by the program's list of families
// (ComponentRegistry::registerFamily): the stored classes (its components'
// data, their per-language records, the older records of earlier pages that
// become its components), its kinds with their editor objects and inspector
// pages, and what the editor and the site model ask of them: the script
// groups it brings and those its kinds' components need, and what the site
// search makes of a hit inside one of its components.
struct ComponentFamily
{
    // Names the family in messages, e.g. "image".
    QString name;
    QList<XmlMapping::Kind> storedClasses;
    // Names its stored classes were stored under before: (older name,
    // current class name), read as the current class.
    QList<QPair<QString, QString>> olderClassNames;
    // Its stored classes that are records of earlier pages: a page read
    // converts each into current components.
    QStringList olderRecords;
    QList<ComponentRegistry::Kind> kinds;

    // What the scene makes for a type name no data class has.
    QList<QPair<QString, ComponentRegistry::StandIn>> standIns;
    // The component a dropped or pasted text, or picture, becomes: one
    // family at most brings each.
    ComponentRegistry::TextComponent textComponent = nullptr;
    ComponentRegistry::PictureComponent pictureComponent = nullptr;
    ComponentRegistry::RenderingConnection renderingConnection = nullptr;

    // What the site model asks: how an older kind read from a page becomes
    // current components, the code a script-library group adds to a page's
    // head and to what the page runs once read, the page a kind's
    // component shows.
    QList<QPair<QString, ComponentKinds::Upgrader>> upgrades;
    // Codes of the family's own script groups.
    QList<QPair<ScriptGroupName, ComponentKinds::HeadCode>> headCodes;
    QList<QPair<ScriptGroupName, ComponentKinds::ReadyCode>> readyCodes;
    QList<QPair<QString, ComponentKinds::ShownPage>> shownPages;

    // The script-library groups the family brings: their files, what a
    // page using one includes in its head and where, whether that waits for
    // the page's first paint, and the groups each needs as well. Their names
    // are constants of the family's declaration, which the code of other
    // families or floors that needs a group names.
    QList<ComponentKinds::ScriptGroup> scriptGroups;
    // The groups a page holding a component of a kind needs: those always
    // needed (the family's own, the site's or those of a family registered
    // before), and what depends on the component or the site (may be null).
    struct KindScripts
    {
        QString dataClass;
        QList<ScriptGroupName> groups;
        ComponentKinds::ScriptGroupsOf more = nullptr;
    };
    QList<KindScripts> kindScripts;
    QList<QPair<QString, ComponentKinds::SearchItem>> searchItems;
};
