#pragma once

// Small registered box components for the tests of the generic inspector
// pages, and a page view that registers those pages. The colour-zone and
// map kinds are told apart by the class names of their editor objects, as
// the pages tell them. Several test classes of one program may
// include it: the classes register once.

#include "model/site/trelmdatageneric.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "support/inlineregistration.h"

#include <QPainter>
#include <QStringList>

#include <functional>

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

class TrelmModuleColorZone : public BoxModule
{
    Q_OBJECT
};

class TrelmModuleGoogleMap : public BoxModule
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
    WysiwygModuleGeneric *createModule() override { return new TrelmModuleColorZone; }
};

class PageMapData : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override { return new TrelmModuleGoogleMap; }
};

QUILLORA_REGISTER_XML_CLASS_INLINE(PageBoxData);
QUILLORA_REGISTER_XML_CLASS_INLINE(PageColorZoneData);
QUILLORA_REGISTER_XML_CLASS_INLINE(PageMapData);

// A page view whose inspector holds the pages a test creates.
class PagesView : public WysiwygView
{
public:
    using WysiwygView::WysiwygView;
    using WysiwygView::resetEditor;

    std::function<QList<WysiwygInspectorSheet *>(WysiwygInspector *)> makePages;
    QList<WysiwygInspectorSheet *> pages;

protected:
    void createInspectorSheets() override
    {
        pages = makePages ? makePages(inspector()) : QList<WysiwygInspectorSheet *>();
        for (WysiwygInspectorSheet *page : qAsConst(pages))
            inspector()->addSheet(page);
    }
};

// A main window stand-in holding a page view with its scene.
struct PagesEditor
{
    explicit PagesEditor(
        const std::function<QList<WysiwygInspectorSheet *>(WysiwygInspector *)> &makePages)
    {
        view = new PagesView(&window);
        view->makePages = makePages;
        view->setInspectorParent(&window);
        view->attachScene(new WysiwygScene(view));
        scene = view->scene();
        view->resetEditor();
        window.show();
    }

    // A new component of kind from its stored data.
    WysiwygComponent *add(const QString &kind, TrelmDataGeneric &data, const QPoint &pos)
    {
        data.geometry.pos = pos;
        if (data.geometry.size.isEmpty())
            data.geometry.size = QSize(60, 40);
        const QString id = scene->createComponent(
            kind, data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
        return scene->componentById(id);
    }

    void select(const QList<WysiwygComponent *> &items)
    {
        scene->clearSelection();
        for (WysiwygComponent *item : items)
            item->setSelected(true);
    }

    template<class Page>
    Page *page() const
    {
        for (WysiwygInspectorSheet *sheet : view->pages) {
            if (auto *typed = qobject_cast<Page *>(sheet))
                return typed;
        }
        return nullptr;
    }

    QWidget window;
    PagesView *view = nullptr;
    WysiwygScene *scene = nullptr;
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
