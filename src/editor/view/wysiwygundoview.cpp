/*
 * A QUndoView that takes keyboard focus by click and by tab.
 */
#include "editor/view/wysiwygundoview.h"

WysiwygUndoView::WysiwygUndoView(QWidget *parent)
    : QUndoView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

WysiwygUndoView::~WysiwygUndoView() = default;
