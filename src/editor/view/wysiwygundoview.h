#pragma once

#include <QUndoView>

// The list of the undo history window: the clean state of the page, then
// one row per command of the page's undo stack.
class WysiwygUndoView : public QUndoView
{
    Q_OBJECT

public:
    explicit WysiwygUndoView(QWidget *parent = nullptr);
    ~WysiwygUndoView() override;
};
