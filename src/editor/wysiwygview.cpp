/*
 * Sets up the view, links it with its scene and builds the inspector on that scene, so attachScene
 * has to come before initializeWysiwygView.
 */
#include "editor/wysiwygview.h"

#include "editor/wysiwyginspector.h"
#include "editor/wysiwygscene.h"

WysiwygView::WysiwygView(QWidget *parent)
    : QGraphicsView(parent)
{
    setRenderHints(QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::RubberBandDrag);
}

WysiwygView::~WysiwygView() = default;

WysiwygScene *WysiwygView::scene() const
{
    return qobject_cast<WysiwygScene *>(QGraphicsView::scene());
}

void WysiwygView::attachScene(WysiwygScene *scene)
{
    if (!scene)
        scene = new WysiwygScene(parent());
    scene->setView(this);
    setScene(scene);
}

WysiwygInspector *WysiwygView::inspector() const
{
    return m_inspector;
}

void WysiwygView::setInspectorParent(QWidget *parent)
{
    m_inspectorParent = parent;
}

void WysiwygView::initializeWysiwygView()
{
    // The QPointer is null on a first call or once the inspector's parent has destroyed it, and
    // deleting null does nothing.
    delete m_inspector;
    m_inspector = new WysiwygInspector(m_inspectorParent ? m_inspectorParent : this, scene());
    createInspectorSheets();
}
