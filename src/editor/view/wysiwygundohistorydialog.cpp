/*
 * Builds the undo history window and turns a picked row into a jump of the undo stack. The list
 * would normally move the stack itself; here its connection is cut and the pick goes to
 * beforeUndoRedoSelectionChanged(), which flags the commands the jump will run and only then calls
 * setIndex().
 */
#include "editor/view/wysiwygundohistorydialog.h"

#include "editor/scene/componentcommand.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygundoview.h"

#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

WysiwygUndoHistoryDialog::WysiwygUndoHistoryDialog(QWidget *parent, WysiwygScene *scene)
    : QDialog(parent, Qt::Tool)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WysiwygUndoHistoryDialogClass"));
    resize(330, 415);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vboxLayout"));
    mUndoView = new WysiwygUndoView(this);
    mUndoView->setObjectName(QStringLiteral("undoView"));
    layout->addWidget(mUndoView);
    mButtonBox = new QDialogButtonBox(Qt::Horizontal, this);
    mButtonBox->setObjectName(QStringLiteral("buttonBox"));
    mButtonBox->setStandardButtons(QDialogButtonBox::Close);
    layout->addWidget(mButtonBox);
    retranslateUi();
    connect(mButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Close has the reject role, so the only button shown arrives here and not through accepted.
    connect(mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);

    setAttribute(Qt::WA_DeleteOnClose);
    if (scene)
        mUndoView->setStack(scene->undoStack());

    // A picked row no longer moves the stack by itself: the commands of the
    // jump are prepared first.
    QItemSelectionModel *selection = mUndoView->selectionModel();
    // QUndoView's model listens to this signal to move the stack. Left connected, it could run the
    // commands before their flags are set.
    disconnect(selection, &QItemSelectionModel::currentChanged, mUndoView->model(), nullptr);
    connect(selection, &QItemSelectionModel::currentChanged, this,
            &WysiwygUndoHistoryDialog::beforeUndoRedoSelectionChanged);
    setVisible(true);
}

WysiwygUndoHistoryDialog::~WysiwygUndoHistoryDialog() = default;

WysiwygUndoView *WysiwygUndoHistoryDialog::undoView() const
{
    return mUndoView;
}

void WysiwygUndoHistoryDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("WysiwygUndoHistoryDialogClass", "Undo Redo history"));
}

void WysiwygUndoHistoryDialog::beforeUndoRedoSelectionChanged(const QModelIndex &current,
                                                              const QModelIndex &previous)
{
    Q_UNUSED(previous)
    QUndoStack *stack = mUndoView->stack();
    // Without a stack, or when the list loses its current row, there is nowhere to jump.
    if (!stack || !current.isValid())
        return;
    // Row r is the state after command r - 1; the stack's own position is
    // where the jump starts.
    const int target = current.row();
    const int from = stack->index();
    // Also ends the echo: setIndex() below makes the list select the new row, which calls this
    // slot again with target equal to the stack's index.
    if (target == from)
        return;
    // Going back from index 5 to row 2 gives c = 1 and p = 4, so commands 4, 3, 2 are undone and 2
    // runs last. Going forward from 2 to 5 redoes 2, 3, 4 and 4 runs last.
    const int c = target - 1;
    const int p = from - 1;
    const int first = std::min(c, p) + 1;
    const int last = std::max(c, p);
    const int lastToRun = c > p ? last : first;
    for (int index = first; index <= last; ++index) {
        // The stack hands out const commands, while the flag has to be written. Commands of other
        // types are passed over.
        auto *command = dynamic_cast<ComponentCommand *>(const_cast<QUndoCommand *>(stack->command(index)));
        if (command)
            command->setSelectAffected(index == lastToRun);
    }
    stack->setIndex(target);
}
