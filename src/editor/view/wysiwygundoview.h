#pragma once

#include <QPointer>
#include <QUndoView>

class WysiwygScene;

// The list of the undo history window: the clean state of the page, then
// one row per command of the scene's undo stack.
class WysiwygUndoView : public QUndoView
{
    Q_OBJECT

public:
    explicit WysiwygUndoView(QWidget *parent = nullptr);
    ~WysiwygUndoView() override;

    WysiwygScene *scene() const;
    // Not owned.
    void setScene(WysiwygScene *scene);

private:
    QPointer<WysiwygScene> mScene;
};
