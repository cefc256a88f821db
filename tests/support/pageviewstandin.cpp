/*
 * Fills the inspector with the sheets a test's factory makes, and can set the view up as an active
 * window.
 */
#include "support/pageviewstandin.h"

#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"

#include <QtTest>

PageViewStandIn::PageViewStandIn(QWidget *parent)
    : WysiwygView(parent)
{
}

void PageViewStandIn::createInspectorSheets()
{
    WysiwygInspector *window = inspector();
    // An empty std::function must not be called, so a view without a factory gets no sheets.
    m_sheets = m_factory ? m_factory(window) : QList<WysiwygInspectorSheet *>();
    for (WysiwygInspectorSheet *page : qAsConst(m_sheets))
        window->addSheet(page);
}

bool PageViewStandIn::showAsWindow(const QSize &size, const QRectF &sceneRect)
{
    setInspectorParent(this);
    attachScene(new WysiwygScene(this));
    scene()->setSceneRect(sceneRect);
    resetEditor();
    resize(size);
    show();
    activateWindow();
    return QTest::qWaitForWindowActive(this);
}
