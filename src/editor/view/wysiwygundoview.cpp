#include "editor/view/wysiwygundoview.h"

#include "editor/scene/wysiwygscene.h"

WysiwygUndoView::WysiwygUndoView(QWidget *parent)
    : QUndoView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

WysiwygUndoView::~WysiwygUndoView() = default;

WysiwygScene *WysiwygUndoView::scene() const
{
    return mScene;
}

void WysiwygUndoView::setScene(WysiwygScene *scene)
{
    mScene = scene;
}
