#pragma once

// A real page scene with the layer service and the layers dock around it,
// as the main window builds them, plus helpers that describe and fill the
// layer tree. Include it after scenetestkinds.h in one source file.

#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/panels/layercompfactory.h"
#include "layeritemdatametatype.h"
#include "model/site/layeritemdata.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"

#include <QStringList>

inline LayerItemData layerEntry(int id, int parent, bool folder = false, bool hidden = false,
                                bool blocked = false, int association = -1)
{
    LayerItemData data;
    data.id = id;
    data.id_parent = parent;
    data.folder = folder;
    data.hidden = hidden;
    data.blocked = blocked;
    data.associated_layer = association;
    data.title = QStringLiteral("entry %1").arg(id);
    return data;
}

inline LayerListData layerTree(const QList<LayerItemData> &entries)
{
    LayerListData layers;
    for (const LayerItemData &item : entries)
        layers.items.append(item);
    return layers;
}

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
