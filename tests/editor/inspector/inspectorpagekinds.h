#pragma once

// Small registered box components for the tests of the generic inspector
// pages, and a page editor that registers those pages. The colour-zone and
// map kinds are told apart by what their family declares, as the pages ask
// the registry. Several test classes of one program may include it: the
// classes register once.

#include "model/site/trelmdatageneric.h"
#include "editor/framework/componentfamily.h"
#include "editor/framework/componentregistry.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/inspectorhyperlink.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "support/inlineregistration.h"
#include "support/pageeditorstandin.h"

#include <QPainter>
#include <QStringList>

namespace {

// A box drawn flat, without a renderer.
class BoxModule : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    void paintComponent(QPainter *painter) override
    {
        painter->fillRect(QRectF(QPointF(0, 0), QSizeF(data()->geometry.size)), Qt::gray);
    }
    QStringList inspectorSheetNames() const override
    {
        return {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink"),
                QStringLiteral("InspectorDialogCustomization")};
    }
    QString inspectorTitle() const override { return QStringLiteral("Box"); }
};

class ZoneModule : public BoxModule
{
    Q_OBJECT
};

class MapModule : public BoxModule
{
    Q_OBJECT
};

} // namespace

class PageBoxData : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override { return new BoxModule; }
};

class PageColorZoneData : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override { return new ZoneModule; }
};

class PageMapData : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override { return new MapModule; }
};

QUILLORA_REGISTER_XML_CLASS_INLINE(PageBoxData);
QUILLORA_REGISTER_XML_CLASS_INLINE(PageColorZoneData);
QUILLORA_REGISTER_XML_CLASS_INLINE(PageMapData);

// The zone's link kinds, those a colour zone offers (it keeps no link).
inline ComponentRegistry::LinkBinding zoneLink(WysiwygDataGeneric *)
{
    ComponentRegistry::LinkBinding binding;
    binding.linkOptions = InspectorHyperlink::ColorZoneLinkOptions;
    return binding;
}

// The zone and the map as a family declares them: the zone's background
// has an opacity and its link the colour zone's options, the map's
// background shows no picture or colour. Registered once, by the first page
// editor.
inline void registerPageKinds()
{
    static const bool registered = [] {
        ComponentFamily family;
        family.name = QStringLiteral("inspector page kinds");
        ComponentRegistry::Kind zone = ComponentRegistry::kindOf<PageColorZoneData, ZoneModule>(
            ComponentRegistry::developmentEntry(ComponentRegistry::InsertionSection(90), 1), {});
        zone.background.opacity = true;
        zone.link = &zoneLink;
        ComponentRegistry::Kind map = ComponentRegistry::kindOf<PageMapData, MapModule>(
            ComponentRegistry::developmentEntry(ComponentRegistry::InsertionSection(90), 2), {});
        map.background.fill = false;
        // Neither has an icon of its own.
        zone.insertion.icon.clear();
        map.insertion.icon.clear();
        family.kinds = {zone, map};
        QString error;
        if (!ComponentRegistry::instance().registerFamily(family, &error))
            qFatal("%s", qPrintable(error));
        return true;
    }();
    Q_UNUSED(registered)
}

// A page editor whose inspector holds the pages a test creates, on a scene
// whose size follows its components.
struct PagesEditor : PageEditorStandIn
{
    explicit PagesEditor(const PageViewStandIn::SheetFactory &makePages)
        : PageEditorStandIn(makePages, QString(), QRectF())
    {
        registerPageKinds();
    }

    // A new component of kind from its stored data, 60 x 40 unless sized.
    WysiwygComponent *add(const QString &kind, TrelmDataGeneric &data, const QPoint &pos)
    {
        data.geometry.pos = pos;
        if (data.geometry.size.isEmpty())
            data.geometry.size = QSize(60, 40);
        return place(kind, data.toXmlString(QStringLiteral("dump"), true));
    }
};

inline TrelmDataGeneric *storedBox(const WysiwygComponent *item)
{
    return item ? dynamic_cast<TrelmDataGeneric *>(item->componentData()) : nullptr;
}

// The copy of a component's data that the inspector pages edit.
inline TrelmDataGeneric *editedBox(const WysiwygComponent *item)
{
    return item && item->module() ? dynamic_cast<TrelmDataGeneric *>(item->module()->referenceData())
                                  : nullptr;
}
