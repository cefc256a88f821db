#pragma once

#include <QDialog>

class QDialogButtonBox;
class QModelIndex;
class WysiwygScene;
class WysiwygUndoView;

// The undo history of the page editor: a tool window listing the page's
// clean state and every change since, in which picking a row brings the page
// to that point. Of the commands a jump runs, only the last one selects the
// components it touched. The window deletes itself when closed.
class WysiwygUndoHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows the window at once.
    WysiwygUndoHistoryDialog(QWidget *parent, WysiwygScene *scene);
    ~WysiwygUndoHistoryDialog() override;

    WysiwygUndoView *undoView() const;

public slots:
    // A row was picked: prepares the commands between the stack's position
    // and that row, then moves the stack there.
    void beforeUndoRedoSelectionChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    void retranslateUi();

    WysiwygUndoView *mUndoView;
    QDialogButtonBox *mButtonBox;
};
