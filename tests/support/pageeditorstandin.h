#pragma once

#include "support/pageviewstandin.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

class WysiwygComponent;
class WysiwygScene;

// The page editor as the program sets it up, for the tests of inspector
// pages and component editor objects: a window holding a PageViewStandIn
// (see there for sheets and language) with its scene and its inspector. The
// inspector belongs to the window, the scene (sceneRect; automatic when
// null) to the view; the editor is reset, so the inspector holds its
// pages, and the window is shown. It owns the window, which owns the rest.
class PageEditorStandIn
{
public:
    explicit PageEditorStandIn(const PageViewStandIn::SheetFactory &sheets = {},
                               const QString &language = QString(),
                               const QRectF &sceneRect = QRectF(0, 0, 1000, 1000));

    QWidget *window() { return &m_window; }
    PageViewStandIn *view() const { return m_view; }
    WysiwygScene *scene() const { return m_scene; }
    template<class Sheet>
    Sheet *sheet() const
    {
        return m_view->sheet<Sheet>();
    }

    // A component of className read from dump (the class's defaults when
    // empty), as one the user inserts when isNew; null when the scene made
    // none. Not selected.
    WysiwygComponent *place(const QString &className, const QString &dump, bool isNew = false);
    // Selects items alone, which binds the inspector's pages to them.
    void select(const QList<WysiwygComponent *> &items);

private:
    QWidget m_window;
    PageViewStandIn *m_view;
    WysiwygScene *m_scene;
};
