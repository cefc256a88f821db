/*
 * Builds a page view with its scene and inspector in a shown window, then lets tests create and
 * select components through the scene. The constructor's order matters: the sheet factory must be
 * set before resetEditor() makes the inspector's pages.
 */
#include "support/pageeditorstandin.h"

#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

PageEditorStandIn::PageEditorStandIn(const PageViewStandIn::SheetFactory &sheets,
                                     const QString &language, const QRectF &sceneRect)
    : m_view(new PageViewStandIn(&m_window))
{
    m_view->setSheetFactory(sheets);
    m_view->setLanguage(language);
    m_view->setInspectorParent(&m_window);
    m_view->attachScene(new WysiwygScene(m_view));
    m_scene = m_view->scene();
    if (!sceneRect.isNull())
        m_scene->setSceneRect(sceneRect);
    m_view->resetEditor();
    m_window.show();
}

WysiwygComponent *PageEditorStandIn::place(const QString &className, const QString &dump,
                                           bool isNew)
{
    // The scene answers with an id, not the object, so the component is looked up by it.
    const QString id = m_scene->createComponent(className, dump, true, QString(), isNew);
    return m_scene->componentById(id);
}

void PageEditorStandIn::select(const QList<WysiwygComponent *> &items)
{
    m_scene->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
}
