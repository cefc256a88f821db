#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QGraphicsSceneDragDropEvent;
class QKeySequence;
class QMenu;
class QMimeData;
class QPainter;
class QPixmap;
class WysiwygComponent;
class WysiwygComponentButton;
class WysiwygDataGeneric;
class WysiwygInspectorSheet;

// The editor object of one page component. It owns the component's data and
// a reference copy of it, and answers what the item, the scene, the view and
// the inspector need to know about one kind of component. Every operation
// has a default answer here, except painting and the inspector pages.
class WysiwygModuleGeneric : public QObject
{
    Q_OBJECT

public:
    WysiwygModuleGeneric();
    ~WysiwygModuleGeneric() override;

    // Lets the component add its own entries to its context menu.
    virtual void fillContextMenu(QMenu *menu);
    virtual void updateContent();
    // Once, when the item is bound to this object; a new component fills its
    // data with sample content.
    virtual void initComponent(bool isNew);
    // The item applied a geometry (empty reason), is being resized
    // ("resizing") or took a stored state (the previous "dump" text).
    virtual void geometryChanged(const QString &reason);
    virtual void dropMimeData(QGraphicsSceneDragDropEvent *event);
    virtual bool canDropMimeData(const QMimeData *mimeData) const;
    // An inspector widget (sender) changed referenceData; true when the
    // component changed its own geometry in answer.
    virtual bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                   WysiwygDataGeneric *referenceData);
    // A key sequence for the component being edited in place.
    virtual void processShortcut(const QKeySequence &sequence);
    // The name shown in undo texts: the meta-object's class name here.
    virtual QString componentName() const;
    // Paints the content in the unrotated frame (0, 0, width, height).
    virtual void paintComponent(QPainter *painter) = 0;
    virtual void inspectorSheetActivated(WysiwygInspectorSheet *sheet);
    virtual bool isRotatable() const;
    // The stacking value of the item on the scene, from its stored z.
    virtual int zValue() const;
    virtual bool canEditInPlace() const;
    virtual void setInPlaceEditing(bool on);
    // The buttons shown beside the selected component; the item keeps them.
    virtual QList<WysiwygComponentButton *> createActionButtons();
    virtual void reloadContent();
    virtual void sizeChanged();
    // Class names of the inspector pages of the component, in the order of
    // the inspector's tool bar: the pages its kind declares (ComponentRegistry),
    // those of in-place editing among them while it is edited in place.
    virtual QStringList inspectorSheetNames() const;
    // Pages offered besides those while the component is edited in place.
    virtual QStringList secondaryInspectorSheetNames() const;
    virtual QString inspectorTitle() const = 0;
    // The size whose proportions a keep-ratio resize keeps.
    virtual QSize originalSize(WysiwygDataGeneric *data) const;
    virtual int borderSize(WysiwygDataGeneric *data) const;

    WysiwygDataGeneric *data() const;
    // The working copy the inspector pages edit; null when the data's class
    // is not registered.
    WysiwygDataGeneric *referenceData() const;
    // Takes ownership of data and keeps a clone of it as the reference copy.
    void setData(WysiwygDataGeneric *data);

    // The item that shows the component; not owned.
    WysiwygComponent *item() const;
    void setItem(WysiwygComponent *item);

    // One cache of pixmaps shared by every editor object, GUI thread only.
    // The pixmap of key, loaded from fileName on first use (scaled into size
    // keeping its proportions when size is valid); a file that cannot be
    // read gives a null pixmap, kept all the same. The pointer stays valid
    // until the application ends or the key is stored again.
    static QPixmap *pixmapCache(const QString &key, const QString &fileName, const QSize &size);
    static void cachePixmap(const QString &key, const QPixmap &pixmap);
    static bool hasCachedPixmap(const QString &key);

public slots:
    // Removes the component, undoably.
    void action_remove();
    void action_show_inspector();
    void repaintComponent();

private:
    WysiwygComponent *m_item = nullptr;
    std::unique_ptr<WysiwygDataGeneric> m_data;
    std::unique_ptr<WysiwygDataGeneric> m_referenceData;
};
