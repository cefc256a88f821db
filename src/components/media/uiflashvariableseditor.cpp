/*
 * Shows Flash variables in a tree view and writes the edits back into a list that belongs to the
 * caller. Presets go into the model first; bind() then merges the stored entries into it and keeps
 * the pointer. From then on edits, additions, removals and resets end in updateData(), which
 * rewrites the bound list from the model and emits notifyPropertyChanged. The same form works as a
 * dialog with OK and Cancel or, without them, as a panel inside another widget. The bound list
 * must outlive its binding.
 */
#include "components/media/uiflashvariableseditor.h"

#include "components/media/flashvariable.h"
#include "components/media/flashvariablesdelegate.h"
#include "components/media/flashvariablesmodel.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTreeView>
#include <QVBoxLayout>

// Shared by all editors, so two of them open at once do not hand out the same number.
int UIFlashVariablesEditor::sNewVariableCounter = 0;

namespace {

const QString ButtonImages = QStringLiteral(":/styled_button-new");

} // namespace

UIFlashVariablesEditor::UIFlashVariablesEditor(QWidget *parent, bool asDialog)
    : QDialog(parent)
{
    // Has to come first: the view, the button group and the reset button used below are created
    // there.
    setupForm();

    mModel = new FlashVariablesModel(this);
    mDelegate = new FlashVariablesDelegate(tvVariables, mModel);
    tvVariables->setModel(mModel);
    tvVariables->setItemDelegate(mDelegate);
    // Needs the model in place, because the header has no section 0 before that.
    tvVariables->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    mAddButton = new StylizedButton(this);
    mAddButton->setImagePath(ButtonImages);
    setEmbossedButtonIcon(mAddButton, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    mAddButton->setToolTip(tr("Add a new variable"));
    connect(mAddButton, &QAbstractButton::clicked, this, &UIFlashVariablesEditor::addVariable);

    mRemoveButton = new StylizedButton(this);
    mRemoveButton->setImagePath(ButtonImages);
    setEmbossedButtonIcon(mRemoveButton,
                          QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    mRemoveButton->setToolTip(tr("Remove the current variable"));
    mRemoveButton->setEnabled(false);
    connect(mRemoveButton, &QAbstractButton::clicked, this,
            &UIFlashVariablesEditor::removeVariable);

    sgbButtons->setOrientation(Qt::Horizontal);
    sgbButtons->addButton(mAddButton);
    sgbButtons->addButton(mRemoveButton);

    // A QDialog is a window of its own even when it has a parent. Clearing the window flags makes
    // it an ordinary child widget that can sit in a layout.
    if (asDialog)
        setWindowTitle(tr("Edit variables..."));
    else
        setWindowFlags(Qt::WindowFlags());
    setButtonBoxVisible(asDialog);

    // This signal covers changed cells only. Qt models announce inserted and removed rows by other
    // signals, so addVariable() and removeVariable() call updateData() themselves.
    connect(mModel, &QAbstractItemModel::dataChanged, this,
            &UIFlashVariablesEditor::model_dataChanged);
    // setModel() gives the view a new selection model, so this connection must follow it; a later
    // setModel() would leave it attached to the old one.
    connect(tvVariables->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &UIFlashVariablesEditor::tvVariables_selectionModel_selectionChanged);
    connect(pbResetAll, &QAbstractButton::clicked, this,
            &UIFlashVariablesEditor::resetAllVariables);
}

UIFlashVariablesEditor::~UIFlashVariablesEditor()
{
    // The dialog hides itself in the base class's destructor, which ends a
    // cell edit still open and commits it to the model: that change must not
    // reach this editor, which is gone by then.
    disconnect(mModel, nullptr, this, nullptr);
}

void UIFlashVariablesEditor::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UIFlashVariablesEditor"));
    resize(515, 365);

    vlDialog = new QVBoxLayout(this);
    vlDialog->setObjectName(QStringLiteral("vlDialog"));
    vlDialog->setSpacing(10);
    vlDialog->setContentsMargins(10, 10, 10, 10);

    lText = new QLabel(this);
    lText->setObjectName(QStringLiteral("lText"));
    lText->setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    lText->setWordWrap(true);
    lText->setOpenExternalLinks(true);
    vlDialog->addWidget(lText);

    sgbButtons = new StylizedGroupButton(this);
    sgbButtons->setObjectName(QStringLiteral("sgbButtons"));
    vlDialog->addWidget(sgbButtons);

    tvVariables = new QTreeView(this);
    tvVariables->setObjectName(QStringLiteral("tvVariables"));
    tvVariables->setMouseTracking(true);
    tvVariables->setFocusPolicy(Qt::NoFocus);
    tvVariables->setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    tvVariables->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // These triggers include a change of the current cell, so moving to an editable cell opens it
    // without a double click.
    tvVariables->setEditTriggers(QAbstractItemView::AllEditTriggers);
    tvVariables->setTabKeyNavigation(true);
    tvVariables->setAlternatingRowColors(true);
    tvVariables->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tvVariables->setIndentation(2);
    tvVariables->setRootIsDecorated(false);
    tvVariables->setUniformRowHeights(true);
    tvVariables->setItemsExpandable(false);
    tvVariables->setAnimated(false);
    tvVariables->setAllColumnsShowFocus(false);
    tvVariables->setExpandsOnDoubleClick(false);
    vlDialog->addWidget(tvVariables);

    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    pbResetAll = new QPushButton(widget);
    pbResetAll->setObjectName(QStringLiteral("pbResetAll"));
    // Stays disabled until the model has rows; tvVariables_selectionModel_selectionChanged()
    // decides that.
    pbResetAll->setEnabled(false);
    horizontalLayout_2->addWidget(pbResetAll);
    horizontalLayout_2->addItem(
        new QSpacerItem(277, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vlDialog->addWidget(widget);

    wButtons = new QWidget(this);
    wButtons->setObjectName(QStringLiteral("wButtons"));
    horizontalLayout = new QHBoxLayout(wButtons);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    dbbButtons = new QDialogButtonBox(wButtons);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    horizontalLayout->addWidget(dbbButtons);
    vlDialog->addWidget(wButtons);

    setWindowTitle(tr("UIFlashVariablesEditor"));
    pbResetAll->setText(tr("Reset all variables to default"));
    pbResetAll->setToolTip(tr("Reset all variables to their default values"));

    connect(dbbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Matches slots to child widgets by object name, so it must run after the names are set.
    QMetaObject::connectSlotsByName(this);
}

// QDialog's accept and reject both end here, the Escape key included. Without its button box the
// editor is a panel, and closing it would leave a gap in the surrounding widget, so the call is
// ignored. isVisibleTo() asks whether the box was hidden within this editor, whether or not the
// editor itself is on screen.
void UIFlashVariablesEditor::done(int result)
{
    if (dbbButtons->isVisibleTo(this))
        QDialog::done(result);
}

void UIFlashVariablesEditor::setLabelText(const QString &text)
{
    lText->setText(text);
}

void UIFlashVariablesEditor::setButtonBoxVisible(bool visible)
{
    // As a panel the editor gives up its own margins and leaves the spacing to the surrounding
    // layout.
    const int margin = visible ? 10 : 0;
    vlDialog->setContentsMargins(margin, margin, margin, margin);
    wButtons->setVisible(visible);
}

void UIFlashVariablesEditor::setPredefinedVariables(const QList<FlashVariable> &variables)
{
    // Loading is not an edit by the user, so notifyPropertyChanged is held back until the function
    // returns. The blocker silences this editor's signals only; the model's still arrive.
    const QSignalBlocker blocker(this);
    mModel->setVariables(variables);
    tvVariables_selectionModel_selectionChanged();
}

// Merges into what the model already holds, so presets have to be loaded before this call. With
// null the rows stay as they are, but later edits are no longer written anywhere.
void UIFlashVariablesEditor::bind(XmlMappingVector<FlashVarEntry> *variables)
{
    const QSignalBlocker blocker(this);
    mBoundVariables = variables;
    if (variables)
        mModel->mergeVariables(FlashVariablesModel::fromFlashVarDataList(*variables));
    // Called by hand because loading need not change the selection, while the buttons also depend
    // on the number of rows.
    tvVariables_selectionModel_selectionChanged();
}

void UIFlashVariablesEditor::bindComponentVariables(const QList<FlashVariable> &presets,
                                                    XmlMappingVector<FlashVarEntry> *variables,
                                                    QObject *owner)
{
    // Drops the link to the previous owner first; otherwise its destruction later on would empty
    // the editor while it shows another component's variables.
    disconnect(mOwnerConnection);
    setPredefinedVariables(presets);
    bind(variables);
    // Without an owner nothing ends the binding automatically, and the caller must call
    // bind(nullptr) before the list goes away. Passing this as the context also removes the
    // connection if the editor is destroyed first.
    if (owner) {
        mOwnerConnection = connect(owner, &QObject::destroyed, this, [this] {
            setPredefinedVariables(QList<FlashVariable>());
            bind(nullptr);
        });
    }
}

QList<FlashVariable> UIFlashVariablesEditor::variables() const
{
    return mModel->variables();
}

void UIFlashVariablesEditor::updateData()
{
    // Nothing was bound: there is no list to write into, and announcing a
    // change would record an empty undo step.
    if (!mBoundVariables)
        return;
    // Clearing first loses nothing: the new content comes from the model, not from the bound list.
    mBoundVariables->clear();
    *mBoundVariables = FlashVariablesModel::toFlashVarDataList(variables());
    emit notifyPropertyChanged();
}

void UIFlashVariablesEditor::model_dataChanged(const QModelIndex &, const QModelIndex &)
{
    updateData();
}

void UIFlashVariablesEditor::tvVariables_selectionModel_selectionChanged()
{
    const QModelIndexList selected = tvVariables->selectionModel()->selectedIndexes();
    // A selection may span several cells; only its first index counts, here and in
    // removeVariable().
    const QModelIndex first = selected.isEmpty() ? QModelIndex() : selected.first();
    const FlashVariable variable = mModel->variable(first);
    // The index is tested as well as the flag, since with nothing selected the model is asked for
    // the variable of an invalid index.
    mRemoveButton->setEnabled(first.isValid() && variable.deletable);
    pbResetAll->setEnabled(mModel->rowCount() > 0);
}

void UIFlashVariablesEditor::addVariable()
{
    // The number is taken before counting up, so the names run "my name 0", "my name 1" and so on.
    // Removing a variable does not free its number.
    const int number = sNewVariableCounter++;
    const FlashVariable variable(QStringLiteral("my name %1").arg(number),
                                 QStringLiteral("my value"), QVariant::String);
    const QModelIndex index = mModel->addVariable(variable);
    // Making the new cell current selects it, which in turn updates the remove button.
    tvVariables->setCurrentIndex(index);
    tvVariables->scrollTo(index, QAbstractItemView::EnsureVisible);
    updateData();
}

void UIFlashVariablesEditor::removeVariable()
{
    const QModelIndexList selected = tvVariables->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // Whether the variable may be deleted is not tested here; the button's enabled state, set on
    // each selection change, is what keeps to that rule.
    mModel->removeVariable(mModel->variable(selected.first()));
    updateData();
    tvVariables->viewport()->update();
}

// Hands the model an invalid QVariant for columns 0 and 1 of each row and leaves the choice of the
// default to it. With three rows that makes six setData() calls, and each dataChanged they raise
// already runs updateData().
void UIFlashVariablesEditor::resetAllVariables()
{
    for (int row = 0; row < mModel->rowCount(); ++row) {
        mModel->setData(mModel->index(row, 0), QVariant(), Qt::EditRole);
        mModel->setData(mModel->index(row, 1), QVariant(), Qt::EditRole);
    }
    // Writes the final state once more, even if the model reported no change.
    updateData();
}
