#pragma once

// A real page scene with the layer service and the layers dock around it,
// as the main window builds them, plus helpers that describe and fill the
// layer tree. Include it after scenetestkinds.h in one source file.

#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/panels/layercompfactory.h"
#include "editor/layerentries.h"
#include "layeritemdatametatype.h"
#include "model/site/layeritemdata.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "editor/scene/layermodel.h"

#include <QStringList>

// "1{2,3},4": the ids of the rows, a folder's rows in braces.
inline QString rowsShape(const QList<ListLayerWidgetItem *> &rows)
{
    QStringList parts;
    for (const ListLayerWidgetItem *row : rows) {
        QString part = QString::number(row->id());
        if (row->childCount() > 0) {
            QList<ListLayerWidgetItem *> children;
            for (int i = 0; i < row->childCount(); ++i)
                children.append(row->child(i));
            part += QLatin1Char('{') + rowsShape(children) + QLatin1Char('}');
        }
        parts.append(part);
    }
    return parts.join(QLatin1Char(','));
}

inline QString treeShape(const ListLayerWidget *list)
{
    QList<ListLayerWidgetItem *> rows;
    for (int i = 0; i < list->topLevelCount(); ++i)
        rows.append(list->topLevelItem(i));
    return rowsShape(rows);
}

// The tree as the dock's rows show it, in treeShape()'s form: after an id
// "h" for a hidden row, "l" for a locked one, "aN" for one of association
// N, "c" for a closed folder, each as the row reads it.
inline QString rowStates(const QList<ListLayerWidgetItem *> &rows)
{
    QStringList parts;
    for (const ListLayerWidgetItem *row : rows) {
        QString part = QString::number(row->id());
        if (row->isHiddenInTree())
            part += QLatin1Char('h');
        if (row->isLockedInTree())
            part += QLatin1Char('l');
        if (row->isAssociated())
            part += QStringLiteral("a%1").arg(row->associationNumber());
        if (row->isFolder() && !row->isOpened())
            part += QLatin1Char('c');
        QList<ListLayerWidgetItem *> children;
        for (int i = 0; i < row->childCount(); ++i)
            children.append(row->child(i));
        if (!children.isEmpty())
            part += QLatin1Char('{') + rowStates(children) + QLatin1Char('}');
        parts.append(part);
    }
    return parts.join(QLatin1Char(','));
}

inline QString rowStates(const ListLayerWidget *list)
{
    QList<ListLayerWidgetItem *> rows;
    for (int i = 0; i < list->topLevelCount(); ++i)
        rows.append(list->topLevelItem(i));
    return rowStates(rows);
}

// The same of the layer model itself, from its entries and worked-out
// states.
inline QString modelStates(const LayerModel &model, const QList<int> &keys)
{
    QStringList parts;
    for (const int key : keys) {
        const LayerItemData entry = model.entry(key);
        const LayerModel::Layer state = model.state(key);
        QString part = QString::number(entry.id);
        if (state.hidden)
            part += QLatin1Char('h');
        if (state.locked)
            part += QLatin1Char('l');
        if (state.association != -1)
            part += QStringLiteral("a%1").arg(state.association);
        if (entry.folder && !entry.opened)
            part += QLatin1Char('c');
        if (!model.childKeys(key).isEmpty())
            part += QLatin1Char('{') + modelStates(model, model.childKeys(key)) + QLatin1Char('}');
        parts.append(part);
    }
    return parts.join(QLatin1Char(','));
}

inline QString modelStates(const LayerModel &model)
{
    return modelStates(model, model.topLevelKeys());
}

struct LayerFixture
{
    LayerFixture()
        : dock(nullptr, &factory, &scene)
    {
        scene.setLayerPanel(&factory);
        factory.undoStack = scene.undoStack();
        list()->resize(200, list()->height());
    }

    ListLayerWidget *list() const { return dock.listLayerWidget(); }
    void load(const QList<LayerItemData> &entries)
    {
        const LayerListData layers = layerTree(entries);
        dock.loadLayers(&layers);
    }
    WysiwygComponent *addComponent(const QString &caption, int layer, const QPoint &pos = QPoint())
    {
        return scene.componentById(scene.createComponent(
            QStringLiteral("TestsDataButton"), buttonDump(caption, pos, QSize(100, 50), 0, layer),
            true, QString(), false));
    }
    ListLayerWidgetItem *row(int id) const { return list()->itemById(id); }

    LayerCompFactory factory;
    WysiwygTrelmScene scene;
    LayerManagerWidget dock;
};
