#pragma once

#include "core/serialization/xmlmappingvector.h"
#include "model/legacy/flashvarentry.h"

#include <QDialog>
#include <QList>

class FlashVariable;
class FlashVariablesDelegate;
class FlashVariablesModel;
class QDialogButtonBox;
class QHBoxLayout;
class QItemSelection;
class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;
class QVBoxLayout;
class StylizedButton;
class StylizedGroupButton;

// The panel in which the user edits a component's Flash variables: a label,
// add and remove buttons, the table of names and values, and a button that
// puts every variable back on its defaults. Inspector pages embed it; it
// can also run as a dialog with OK and Cancel.
//
// It is bound to one stored list of the edited component. Loading (preset
// rows, bind()) writes nothing; after every change the whole table is
// written back into that list and notifyPropertyChanged() is emitted, which
// the embedding page hands to its properties manager so that each change
// becomes one undoable step.
class UIFlashVariablesEditor : public QDialog
{
    Q_OBJECT

public:
    explicit UIFlashVariablesEditor(QWidget *parent = nullptr, bool asDialog = true);
    ~UIFlashVariablesEditor() override;

    // The rows become these variables, in order.
    void setPredefinedVariables(const QList<FlashVariable> &variables);
    // Remembers the list and merges its entries into the rows: an entry
    // named like a row only carries its value over; the others become new
    // untyped rows the user may rename and remove. Pages set the preset
    // rows first, so that no row of a component shown earlier remains.
    void bind(XmlMappingVector<FlashVarEntry> *variables);
    // An inspector page's binding to one component: the rows become the
    // presets, then the component's stored list is bound. The list belongs
    // to the component whose editor object is owner: when owner goes away
    // the editor lets go of the list and empties its rows, so that no later
    // change writes into a freed list.
    void bindComponentVariables(const QList<FlashVariable> &presets,
                                XmlMappingVector<FlashVarEntry> *variables, QObject *owner);
    QList<FlashVariable> variables() const;
    XmlMappingVector<FlashVarEntry> *boundVariables() const { return mBoundVariables; }
    QDialogButtonBox *buttonBox() const { return dbbButtons; }

    FlashVariablesModel *model() const { return mModel; }
    StylizedButton *addButton() const { return mAddButton; }
    StylizedButton *removeButton() const { return mRemoveButton; }

    QVBoxLayout *vlDialog = nullptr;
    QLabel *lText = nullptr;
    StylizedGroupButton *sgbButtons = nullptr;
    QTreeView *tvVariables = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *pbResetAll = nullptr;
    QWidget *wButtons = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;

signals:
    void notifyPropertyChanged();

public slots:
    // Closes only while OK and Cancel are shown: embedded, the Escape and
    // Enter keys never hide the panel.
    void done(int result) override;
    void setLabelText(const QString &text);
    // Shown: margins of 10; hidden: no margins.
    void setButtonBoxVisible(bool visible);
    // Writes every row, with its effective name and value, into the bound
    // list and announces it. Without a bound list nothing is written and
    // nothing is announced.
    void updateData();
    void model_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void tvVariables_selectionModel_selectionChanged();
    // A new text variable named "my name <n>", n counting every add of the
    // program; its row becomes current with its name open for editing.
    void addVariable();
    void removeVariable();
    void resetAllVariables();

private:
    void setupForm();

    XmlMappingVector<FlashVarEntry> *mBoundVariables = nullptr;
    QMetaObject::Connection mOwnerConnection;
    FlashVariablesModel *mModel = nullptr;
    FlashVariablesDelegate *mDelegate = nullptr;
    StylizedButton *mAddButton = nullptr;
    StylizedButton *mRemoveButton = nullptr;

    // Shared by every editor: new variables never repeat a name in a run.
    static int sNewVariableCounter;
};
