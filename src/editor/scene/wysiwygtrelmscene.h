#pragma once

#include "editor/scene/pagebackground.h"
#include "editor/scene/wysiwygscene.h"

#include <QPointer>
#include <QString>

class QAction;
class QMimeData;
class QPoint;

// The scene of the page editor: a WysiwygScene that knows the open site.
// Its clipboard operations carry the site and page they come from, pasted
// or dropped pictures and text become image and text components, it paints
// the page's background under the components, offers the page's context
// menu and keeps its edit actions enabled as the selection and the
// clipboard allow.
class WysiwygTrelmScene : public WysiwygScene
{
    Q_OBJECT

public:
    explicit WysiwygTrelmScene(QObject *parent = nullptr);
    ~WysiwygTrelmScene() override;

    const PageBackground &pageBackground() const;
    // The background brush becomes the record's colour.
    void setPageBackground(const PageBackground &background);

    // Editing is restricted to the layer layerId (-1: to none); the
    // selection is cleared and the page drawn anew.
    void setIsolatedLayer(int layerId);

    // The main window's page-properties action, shown in the context menu;
    // not owned.
    QAction *pagePropertiesAction() const;
    void setPagePropertiesAction(QAction *action);
    // Offered in the context menu of a multilingual site; the view connects
    // it to its language transfer.
    QAction *transfertLanguagesDatasAction() const;

    // Whether the clipboard holds pictures, components or text.
    bool canPaste() const;
    // Inserts the pictures, components or text that mimeData carries, at
    // position when given; false without an open site or when mimeData
    // carries none of them.
    bool pasteMimeData(const QMimeData *mimeData, const QPoint *position = nullptr);

    void resetUndoActionTexts() override;
    void updateActionsEnabled() override;
    void prepareComponentData(WysiwygDataGeneric *data) override;
    void dropOnScene(QGraphicsSceneDragDropEvent *event) override;
    void drawBackgroundExtra(QPainter *painter, const QRectF &rect, bool onScreen) override;
    void drawForegroundExtra(QPainter *painter, const QRectF &rect, bool onScreen) override;

public slots:
    void action_copySelection() override;
    void action_pasteSelection() override;
    void action_duplicate() override;
    // Moves the selection into the layer whose id is the data of the
    // triggering action.
    void addSelectedComponentToExistingLayer();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // The text component and the image component made from mimeData.
    void pasteText(const QString &undoText, const QMimeData *mimeData, const QPoint *position);
    void pasteImages(const QString &undoText, const QMimeData *mimeData, const QPoint *position);
    // The top-left corner where a box of size fits inside the editable
    // area, as near to position (or to the origin) as it can be.
    QPoint clampedPosition(const QPoint *position, const QSize &size) const;

    QPointer<QAction> mPagePropertiesAction;
    QPointer<QAction> mTransfertLanguagesDatasAction;
    PageBackground mPageBackground;
};
