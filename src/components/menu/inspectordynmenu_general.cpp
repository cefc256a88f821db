/*
 * Builds the sheet that edits one navigation menu's entries and keeps its buttons and fields in
 * step with the tree. initMapProperties supplies the menu, its language code and the tree's
 * contents; m_data stays null when the selection is no menu. Edits then follow one path: a slot
 * changes the tree or one of its items and calls notifyChange on the tree, which is bound to
 * menu_data. In the other direction, a change of the current item runs updateEntryFields, which
 * fills the label and link fields without that counting as an edit. The root item can be current,
 * but it cannot be renamed or given a link here.
 */
#include "components/menu/inspectordynmenu_general.h"

#include "widgets/styled/widgetlayouthelpers.h"
#include "components/menu/dynmenutreeitem.h"
#include "components/menu/dynmenutreeview.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmmoduledynmenu.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/view/wysiwygview.h"
#include "model/site/webproject.h"
#include "widgets/editors/pickercombolistintwidget.h"
#include "editor/links/trelmlinkdialog.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/widgethelpers.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// The page's form: its object name is also the translation context of its
// texts.
struct MenuGeneralForm
{
    static constexpr char name[] = "inspect_dynmenu_generalClass";
    // Texts set in setupForm are looked up under this context, those in the constructor through
    // tr() under the class's own. A text moved from one place to the other would no longer find
    // its translation.
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
};

// "No link", internal pages and files, web addresses, e-mail and language
// links, and links to pages of the site; no shop or blog entries.
constexpr int MenuLinkOptions = 0x6F;

// Returns a new item on each call because the layout it is added to takes ownership; one item
// cannot serve several rows.
QSpacerItem *rowGap()
{
    return new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

} // namespace

// setupForm has to run first: it creates the tree, the fields and the button group that the rest
// of the constructor fills and connects.
InspectorDynMenu_general::InspectorDynMenu_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupForm();
    setWidgetFontPixelSize(treeWidget_menu, 11, false);

    // The numbers are the values that the binding in initMapProperties exchanges with
    // menu_orientation, so they must stay in line with what saved menus hold.
    cb_main_menu_orientation->addItem(tr("Horizontal"), 0);
    cb_main_menu_orientation->addItem(tr("Vertical"), 1);

    const auto makeButton = [this](const char *icon, const QString &toolTip,
                                   void (InspectorDynMenu_general::*slot)()) {
        auto *button = new StylizedButton(this);
        button->setImagePath(QStringLiteral(":/styled_button-new"));
        setEmbossedButtonIcon(button, QPixmap(QLatin1String(icon)));
        button->setToolTip(toolTip);
        connect(button, &QAbstractButton::clicked, this, slot);
        return button;
    };
    m_addButton = makeButton(":/normal_mac_icones/add.png", tr("Add a menu"),
                             &InspectorDynMenu_general::onNewFolder);
    m_deleteButton = makeButton(":/normal_mac_icones/minus.png", tr("Delete the menu"),
                                &InspectorDynMenu_general::onRemoveItem);
    m_upButton = makeButton(":/normal_mac_icones/up.png", tr("Move menu up"),
                            &InspectorDynMenu_general::onItemUp);
    m_downButton = makeButton(":/normal_mac_icones/down.png", tr("Move menu down"),
                              &InspectorDynMenu_general::onItemDown);

    group_button_tree_label->setOrientation(Qt::Vertical);
    // Nothing is selected yet. on_treeWidget_menu_itemSelectionChanged enables these three as soon
    // as the selection allows it; adding stays possible at any time.
    m_deleteButton->setEnabled(false);
    m_upButton->setEnabled(false);
    m_downButton->setEnabled(false);
    for (StylizedButton *button : {m_addButton, m_deleteButton, m_upButton, m_downButton})
        group_button_tree_label->addButton(button);

    connect(treeWidget_menu, &QTreeWidget::currentItemChanged, this,
            &InspectorDynMenu_general::currentItemChanged);
    connect(treeWidget_menu, &QTreeWidget::itemDoubleClicked, this,
            &InspectorDynMenu_general::onItemDoubleClicked);
    connect(editLabelMenu, &QLineEdit::textChanged, this,
            &InspectorDynMenu_general::onTextChanged);
    connect(buttonChooseLink, &QAbstractButton::clicked, this,
            &InspectorDynMenu_general::onModifyLink);
    // With Qt::WidgetShortcut the keys work only while the tree itself has the focus, so Delete in
    // the label field still deletes text.
    installDeleteShortcuts(treeWidget_menu, this, &InspectorDynMenu_general::onRemoveItem,
                           Qt::WidgetShortcut);
}

InspectorDynMenu_general::~InspectorDynMenu_general() = default;

void InspectorDynMenu_general::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(MenuGeneralForm::name));
    resize(200, 436);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));

    gridLayout = named(new QGridLayout(this), "gridLayout");
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(10);
    // No spacing between rows: the distance between the groups comes from the rowGap items in rows
    // 1, 3 and 5, which keeps the link button and its description close together.
    gridLayout->setVerticalSpacing(0);

    auto *horizontalLayout_2 = named(new QHBoxLayout, "horizontalLayout_2");
    horizontalLayout_2->setSpacing(0);
    cb_main_menu_orientation = named(new PickerComboListIntWidget(this),
                                     "cb_main_menu_orientation");
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHeightForWidth(cb_main_menu_orientation->sizePolicy().hasHeightForWidth());
    cb_main_menu_orientation->setSizePolicy(fixed);
    horizontalLayout_2->addWidget(cb_main_menu_orientation);
    horizontalLayout_2->addItem(
        new QSpacerItem(149, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout_2, 0, 0, 1, 2);
    gridLayout->addItem(rowGap(), 1, 0, 1, 2);

    treeWidget_menu = named(new DynMenuTreeView(this), "treeWidget_menu");
    treeWidget_menu->setAcceptDrops(true);
    treeWidget_menu->setRootIsDecorated(false);
    // With sorting on, an entry's row follows from the sort and not from where it was inserted.
    // Moving an entry therefore means changing its order number, as swapEntries does.
    treeWidget_menu->setSortingEnabled(true);
    treeWidget_menu->setWordWrap(true);
    treeWidget_menu->setColumnCount(1);
    treeWidget_menu->header()->setVisible(false);
    gridLayout->addWidget(treeWidget_menu, 2, 0);
    group_button_tree_label = named(new StylizedGroupButton(this, Qt::Horizontal),
                                    "group_button_tree_label");
    group_button_tree_label->setMinimumSize(16, 0);
    gridLayout->addWidget(group_button_tree_label, 2, 1);
    gridLayout->addItem(rowGap(), 3, 0, 1, 2);

    auto *verticalLayout = named(new QVBoxLayout, "verticalLayout");
    verticalLayout->setSpacing(6);
    title_edit_label = named(new QLabel(this), "title_edit_label");
    title_edit_label->setWordWrap(true);
    verticalLayout->addWidget(title_edit_label);
    editLabelMenu = named(new QLineEdit(this), "editLabelMenu");
    editLabelMenu->setMaximumSize(250, 16777215);
    verticalLayout->addWidget(editLabelMenu);
    gridLayout->addLayout(verticalLayout, 4, 0, 1, 2);
    gridLayout->addItem(rowGap(), 5, 0, 1, 2);

    auto *horizontalLayout = named(new QHBoxLayout, "horizontalLayout");
    horizontalLayout->setSpacing(0);
    buttonChooseLink = named(new QPushButton(this), "buttonChooseLink");
    QSizePolicy buttonPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttonPolicy.setHeightForWidth(buttonChooseLink->sizePolicy().hasHeightForWidth());
    buttonChooseLink->setSizePolicy(buttonPolicy);
    buttonChooseLink->setMaximumSize(16777215, 33);
    horizontalLayout->addWidget(buttonChooseLink);
    horizontalLayout->addItem(
        new QSpacerItem(8, 8, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 6, 0, 1, 2);

    editLinkDescription = named(new QLineEdit(this), "editLinkDescription");
    editLinkDescription->setMaximumSize(250, 16777215);
    editLinkDescription->setReadOnly(true);
    gridLayout->addWidget(editLinkDescription, 7, 0, 1, 2);

    setWindowTitle(MenuGeneralForm::translated("inspect_dynmenu_generalClass"));
    title_edit_label->setText(MenuGeneralForm::translated("Menu label"));
    buttonChooseLink->setText(MenuGeneralForm::translated("Modify link"));

    // Connects on_treeWidget_menu_itemSelectionChanged to the tree by matching the slot's name
    // with the object name "treeWidget_menu". It must come after the tree is created and named,
    // and renaming either one would leave the buttons without updates.
    QMetaObject::connectSlotsByName(this);
}

// Returning false leaves the key to others. That happens whenever the tree lacks the focus, so
// that Delete pressed in a text field does not remove an entry.
bool InspectorDynMenu_general::processShortcut(const QKeySequence &sequence)
{
    if (!treeWidget_menu->hasFocus()
        || sequence.matches(QKeySequence(QKeySequence::Delete)) == QKeySequence::NoMatch)
        return false;
    onRemoveItem();
    return true;
}

int InspectorDynMenu_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorDynMenu_general::iconName() const
{
    return QStringLiteral("general_dynmenu.png");
}

bool InspectorDynMenu_general::acceptsMultipleSelection() const
{
    return false;
}

void InspectorDynMenu_general::initMapProperties(WysiwygDataGeneric *data,
                                                 WysiwygModuleGeneric *module)
{
    // Cleared before the casts, so that a selection that is no menu does not leave a pointer to
    // the menu edited before.
    m_data = nullptr;
    auto *menuModule = qobject_cast<TrelmModuleDynMenu *>(module);
    auto *menu = menuModule ? dynamic_cast<TrelmDataDynMenu *>(data) : nullptr;
    if (!menu)
        return;
    // The language and the menu are set before the tree is filled: if filling it changes the
    // current item, updateEntryFields already reads both.
    m_langCode = menuModule->getCurrentLangCode();
    m_data = menu;
    treeWidget_menu->setEditedData(menu, m_langCode, menuModule->editedLanguages());
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindComboBox(cb_main_menu_orientation, &menu->menu_graphics.menu_orientation);
    manager->bindXmlValue(treeWidget_menu, &menu->menu_data);
    updateEntryFields();
}

void InspectorDynMenu_general::updateEntryFields()
{
    auto *entry = dynamic_cast<DynMenuTreeItem *>(treeWidget_menu->currentItem());
    // From here on a null entry stands both for no current item and for the root, and both leave
    // the fields empty and the label field disabled.
    if (entry == treeWidget_menu->rootItem())
        entry = nullptr;
    // Without the blocker, setText and clear would emit textChanged, and onTextChanged would write
    // the label back and report a change nobody made.
    const QSignalBlocker blocker(editLabelMenu);
    editLabelMenu->setEnabled(entry != nullptr);
    if (entry) {
        editLabelMenu->setText(entry->labelFor(m_langCode).label());
        editLinkDescription->setText(publishedLink(entry).description(WebProject::current(), true));
    } else {
        editLabelMenu->clear();
        editLinkDescription->clear();
    }
}

// Works on a copy, so the link stored in the entry stays as it is. Links other than language
// links, and calls without a menu, return unchanged.
HyperLink InspectorDynMenu_general::publishedLink(const DynMenuTreeItem *entry) const
{
    HyperLink link = entry->nodeData().link();
    const WebProject *site = WebProject::current();
    if (m_data && link.isLanguageLink()) {
        const QStringList copies = m_data->menu_data.copiesLeadingBack(site);
        for (const QString &copy : copies)
            link.leadAwayFrom(site, copy);
    }
    return link;
}

void InspectorDynMenu_general::currentItemChanged(QTreeWidgetItem *, QTreeWidgetItem *)
{
    updateEntryFields();
}

// Runs at each change of the text, so every typed character is stored and reported. The root is
// left alone, since it has no label of its own to edit.
void InspectorDynMenu_general::onTextChanged(const QString &)
{
    auto *entry = dynamic_cast<DynMenuTreeItem *>(treeWidget_menu->currentItem());
    if (!entry || entry == treeWidget_menu->rootItem())
        return;
    // The existing label is fetched and only its text replaced, so whatever else the label object
    // holds for this language is kept.
    DynMenuLabel label = entry->labelFor(m_langCode);
    label.setLabel(editLabelMenu->text());
    entry->setLabelFor(label, m_langCode);
    entry->refresh();
    treeWidget_menu->notifyChange();
}

void InspectorDynMenu_general::onNewFolder()
{
    // Makes the root current when nothing is, so that addEntry has an item to start from.
    if (!treeWidget_menu->currentItem())
        treeWidget_menu->setCurrentItem(treeWidget_menu->rootItem());
    treeWidget_menu->addEntry();
    treeWidget_menu->notifyChange();
}

void InspectorDynMenu_general::onRemoveItem()
{
    // When nothing was removed, no change is reported and no undo step can arise from it.
    if (!treeWidget_menu->removeCurrentEntry())
        return;
    treeWidget_menu->notifyChange();
    on_treeWidget_menu_itemSelectionChanged();
}

void InspectorDynMenu_general::onItemUp()
{
    moveCurrentEntry(-1);
}

void InspectorDynMenu_general::onItemDown()
{
    moveCurrentEntry(1);
}

// Step is -1 for up and 1 for down. The root has no parent and so never moves. Among three
// siblings, index 0 with step -1 gives -1 and index 2 with step 1 gives 3; both fall outside 0 to
// 2 and end the call.
void InspectorDynMenu_general::moveCurrentEntry(int step)
{
    QTreeWidgetItem *entry = treeWidget_menu->currentItem();
    QTreeWidgetItem *parent = entry ? entry->parent() : nullptr;
    if (!parent)
        return;
    const int index = parent->indexOfChild(entry);
    const int neighbour = index + step;
    if (neighbour < 0 || neighbour >= parent->childCount())
        return;
    swapEntries(parent->child(neighbour), entry);
}

void InspectorDynMenu_general::swapEntries(QTreeWidgetItem *first, QTreeWidgetItem *second)
{
    auto *one = dynamic_cast<DynMenuTreeItem *>(first);
    auto *other = dynamic_cast<DynMenuTreeItem *>(second);
    if (!one || !other)
        return;
    if (m_data)
        m_data->languageData(m_langCode);
    const int a = one->order();
    const int b = other->order();
    // An order of -1 on either side means there is no number to exchange. Otherwise orders 3 and
    // 4, for example, become 4 and 3, and the sort below puts the rows in their new places.
    if (a != -1 && b != -1) {
        one->setOrder(b);
        other->setOrder(a);
        one->refresh();
        other->refresh();
        treeWidget_menu->sortItems(0, Qt::AscendingOrder);
        // Called by hand because the same entry stays selected, so the tree sends no selection
        // signal, although its new row may be the first or last and change which move buttons
        // apply.
        on_treeWidget_menu_itemSelectionChanged();
    }
    treeWidget_menu->notifyChange();
}

void InspectorDynMenu_general::on_treeWidget_menu_itemSelectionChanged()
{
    QList<QTreeWidgetItem *> selected = treeWidget_menu->selectedItems();
    // The root does not count as a selection here, so selecting it alone keeps the delete button
    // off.
    selected.removeAll(treeWidget_menu->rootItem());
    m_deleteButton->setEnabled(!selected.isEmpty());
    // Entries move among their siblings only.
    bool up = false;
    bool down = false;
    selectedSiblingRows(treeWidget_menu, &up, &down);
    m_upButton->setEnabled(up);
    m_downButton->setEnabled(down);
}

void InspectorDynMenu_general::onItemDoubleClicked(QTreeWidgetItem *, int)
{
    qWarning() << "onItemDoubleClicked";
    onModifyLink();
}

void InspectorDynMenu_general::onModifyLink()
{
    auto *entry = dynamic_cast<DynMenuTreeItem *>(treeWidget_menu->currentItem());
    // "ROOT" has no link of its own in the stored tree.
    if (!entry || entry == treeWidget_menu->rootItem())
        return;
    // A copy of the node's data, of which only the link is replaced; the rest goes back unchanged
    // through setNodeData.
    DynMenuNodeData data = entry->nodeData();
    {
        // The dialog starts from the published link, the same one the description field shows, so
        // the user edits what was on display.
        TrelmLinkDialog dialog(view(), publishedLink(entry), MenuLinkOptions, nullptr);
        if (dialog.exec() == QDialog::Accepted) {
            data.setLink(dialog.link);
            entry->setNodeData(data);
            entry->refresh();
            updateEntryFields();
        }
    }
    treeWidget_menu->notifyChange();
}
