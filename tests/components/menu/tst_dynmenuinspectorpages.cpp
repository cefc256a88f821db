/*
 * Builds a real site with a page editor around it for each test, places a menu on the page, and
 * edits that menu through its two inspector pages. A test usually notes the undo count and a dump
 * of the menu, works a control or the entry tree, and compares the stored data with what the tree
 * and the fields show. verifyOneUndoStep closes many of the tests: it undoes the edit, so checks
 * of the edited state have to come before it. Labels are held per language as a flat list in
 * depth-first order of the entries, which is why the expected lists change order when an entry
 * moves. Data written directly to the menu reaches the pages only after rebind.
 */
#include "support/editorsite.h"
#include "menufontfixture.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "components/menu/dynmenutreeitem.h"
#include "components/menu/dynmenutreeview.h"
#include "components/menu/inspectordynmenu_design.h"
#include "components/menu/inspectordynmenu_general.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/menu/trelmmoduledynmenu.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/panels/fontcombobox.h"
#include "editor/panels/grouptextstylebuttonwidget.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "support/pageeditorwindow.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/editors/grouptextalignmentbuttonwidget.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "widgets/editors/pickergradientwidget.h"
#include "editor/links/trelmlinkdialog.h"
#include "widgets/styled/stylizedbutton.h"

#include <QComboBox>
#include <QDomDocument>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QKeyEvent>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Every leaf of an XML text as "path/of/elements[index]" -> text.
void flatten(const QDomElement &element, const QString &path, QMap<QString, QString> *leaves)
{
    // Attributes become leaves too, joined to the element's path with "@", so a changed attribute
    // shows up as a changed path just as a changed text does.
    const QDomNamedNodeMap attributes = element.attributes();
    for (int index = 0; index < attributes.count(); ++index) {
        const QDomAttr attribute = attributes.item(index).toAttr();
        leaves->insert(path + QLatin1Char('@') + attribute.name(), attribute.value());
    }
    // Counts the children by tag name, because siblings may share one. The first keeps the plain
    // name and later ones get their index: three "childs" elements become "/childs", "/childs[1]"
    // and "/childs[2]". Without the suffix the later ones would overwrite the first in the map.
    QMap<QString, int> seen;
    bool hasChild = false;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        hasChild = true;
        const int index = seen[child.tagName()]++;
        flatten(child, path + QLatin1Char('/') + child.tagName()
                           + (index ? QStringLiteral("[%1]").arg(index) : QString()),
                leaves);
    }
    // The text is recorded just for an element that has neither child elements nor attributes. For
    // other elements the leaves below them or their attributes stand in the map.
    if (!hasChild && attributes.isEmpty())
        leaves->insert(path, element.text());
}

// The walk starts with an empty path, so the root's tag name is left out and the paths begin with
// a slash, such as "/root_style/text_style/size". The field prefixes in the tests are written in
// that form.
QMap<QString, QString> leavesOf(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QMap<QString, QString> leaves;
    flatten(document.documentElement(), QString(), &leaves);
    return leaves;
}

// The paths whose text differs between two XML texts.
QStringList changedPaths(const QString &before, const QString &after)
{
    const QMap<QString, QString> a = leavesOf(before);
    const QMap<QString, QString> b = leavesOf(after);
    QStringList changed;
    // The union of both key sets, so that a path found in just one of the two texts is compared as
    // well.
    QSet<QString> keys;
    for (const QString &key : a.keys())
        keys.insert(key);
    for (const QString &key : b.keys())
        keys.insert(key);
    for (const QString &key : keys) {
        // value() gives an empty string for a missing key, which equals the text of an empty
        // element. The contains() comparison tells a path that appeared or vanished from one that
        // is merely empty.
        if (a.value(key) != b.value(key) || a.contains(key) != b.contains(key))
            changed << key;
    }
    // A QSet has no defined order. Sorting keeps the failure messages and list comparisons the
    // same from run to run.
    std::sort(changed.begin(), changed.end());
    return changed;
}

// Picks an entry by its item data, not by its position or text. setCurrentIndex alone does not
// emit activated, which Qt keeps for choices made by the user, so the signal is emitted by hand
// for code that listens to it. A failed check here returns from this helper only; the calling test
// runs on, though it is marked as failed.
void choose(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    QVERIFY2(index >= 0, qPrintable(combo->objectName()));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Accepts null, as for a language without a record, and gives an empty list for it.
QStringList labelTexts(const TrelmLanguageDataDynMenu *record)
{
    QStringList texts;
    if (record) {
        for (const DynMenuLabel &label : record->labels())
            texts << label.label();
    }
    return texts;
}

} // namespace

using ControlEdit = std::function<void(QWidget *)>;
// Lets a std::function travel through a QtTest data column, which stores its values as QVariant.
// The macro has to stand at global scope, outside the anonymous namespace and before the first use
// of the type as a column.
Q_DECLARE_METATYPE(ControlEdit)

// A menu placed in the page editor over a real site, edited through its two
// inspector pages: the entry tree, the entry fields and buttons, the
// orientation and the design. Each edit is one undo step.
class tst_DynMenuInspectorPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuGetsItsPages();
    void addingUnderAnEntry();
    void addingWithoutCurrentItem();
    void removing_data();
    void removing();
    void removingASubtreeAsksFirst();
    void rootStaysRoot();
    void dropping_data();
    void dropping();
    void foreignDragChangesNothing();
    void shortLabelListLeavesEmptyTexts();
    void emptyLanguageKeepsLabelsUnderHash();
    void keys();
    void labelEditing();
    void buttonsFollowTheSelection();
    void movingAmongSiblings();
    void doubleClickOpensTheLinkDialog();
    void linkButtonIgnoresRoot();
    void languageEntryShowsWhereEachCopyLeads();
    void orientation();
    void entryFieldsLayout();
    void cornerLists();
    void overStyleGroup();
    void subMenuBackgroundIsOnlyItsFirstColour();
    void unknownFontSizeHasNoEntry();
    void eachControlWritesItsOwnField_data();
    void eachControlWritesItsOwnField();
    void englishTexts();

private:
    WysiwygComponent *placeMenu();
    // The menu's data becomes its reference data too, and the pages are
    // bound again.
    void rebind();
    WysiwygInspector *inspector() const { return view->inspector(); }
    InspectorDynMenu_general *generalPage() const
    {
        return qobject_cast<InspectorDynMenu_general *>(
            inspector()->sheetByClassName(QStringLiteral("InspectorDynMenu_general")));
    }
    InspectorDynMenu_design *designPage() const
    {
        return qobject_cast<InspectorDynMenu_design *>(
            inspector()->sheetByClassName(QStringLiteral("InspectorDynMenu_design")));
    }
    // Looks a control of the general page up by object name and type, anew at each call. The
    // result is null when the name or the type does not match, and most callers use it unchecked,
    // so a control renamed in the form makes its tests crash rather than fail.
    template<class T>
    T *general(const char *name) const
    {
        return generalPage()->findChild<T *>(QLatin1String(name));
    }
    template<class T>
    T *design(const char *name) const
    {
        return designPage()->findChild<T *>(QLatin1String(name));
    }
    DynMenuTreeView *tree() const { return general<DynMenuTreeView>("treeWidget_menu"); }
    StylizedButton *barButton(int index) const;
    DynMenuTreeItem *entry(const QString &label) const;
    // The component's own data, which is what a finished edit must have reached. The module's
    // reference data is a separate copy that rebind brings into line with it.
    TrelmDataDynMenu *menu() const
    {
        return m_item ? dynamic_cast<TrelmDataDynMenu *>(m_item->componentData()) : nullptr;
    }
    // The whole menu as text, used as a fingerprint: equal dumps count as equal menus. It is empty
    // while no menu is placed.
    QString dump() const { return menu() ? menu()->toXmlString(QStringLiteral("dump"), false) : QString(); }
    // The labels in depth-first order: for the sample menu "Home" is 0, its children "Chairs",
    // "Tables" and "Desks" are 1 to 3, "Products" is 4 and "Contact us" is 5.
    QStringList englishLabels() const
    {
        return labelTexts(menu()->languageData(QStringLiteral("en"), false));
    }
    QUndoStack &undoStack() const { return *view->scene()->undoStack(); }
    // The edit since mark was one undo step, and undoing it brings the dump
    // back.
    void verifyOneUndoStep(int mark, const QString &before);
    // Sends a drag of dragged with data over target and drops it; returns
    // whether the move over target was accepted.
    bool dragAndDrop(QMimeData *data, QTreeWidgetItem *target);

    // The window is built on the site's project, so the site is declared first and destroyed last.
    // The raw pointers below own nothing; init sets them again for each test.
    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    WysiwygTrelmaticView *view = nullptr;
    WysiwygComponent *m_item = nullptr;
    QString m_workingFolder;
};

void tst_DynMenuInspectorPages::initTestCase()
{
    // A failure in initTestCase keeps QtTest from running any test function at all.
    QVERIFY(MenuFontFixture::pinned);
    // The folder is process-wide state, so the old one is remembered here and put back in
    // cleanupTestCase.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_DynMenuInspectorPages::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

// The steps build on each other: the site, then the window on its project, then the open page,
// then the menu on that page. A failed check in init makes QtTest skip the test function, so the
// tests can rely on the pages, the menu and the six entries being there.
void tst_DynMenuInspectorPages::init()
{
    site = std::make_unique<EditorSite>();
    QVERIFY(site->opened);
    site->project.staticFiles()->rebuild();
    window = std::make_unique<PageEditorWindow>(site->project);
    view = window->view();
    QVERIFY(window->show());
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
    // Placing the menu selects it, which makes its pages.
    m_item = placeMenu();
    QVERIFY(m_item);
    QVERIFY(generalPage());
    QVERIFY(designPage());
    QVERIFY(menu());
    // The sample menu has three entries, the first with three sub-entries;
    // they are named here, and the pages bound again.
    QCOMPARE(englishLabels().size(), 6);
    TrelmLanguageDataDynMenu *english = menu()->languageData(QStringLiteral("en"));
    // Labels belong to entries by position alone. Clearing the list and appending six texts in
    // depth-first order therefore names the existing entries without touching the structure of the
    // menu.
    english->clearLabels();
    for (const char *text : {"Home", "Chairs", "Tables", "Desks", "Products", "Contact us"})
        english->appendLabel(DynMenuLabel(QLatin1String(text)));
    // Fitted into the box as the editor fits them after every change.
    qobject_cast<TrelmModuleDynMenu *>(m_item->module())->updateMenuLayout();
    // The labels were written past the pages, so the tree still shows the sample texts until the
    // pages are bound again. The tests find entries by these names.
    rebind();
    QCOMPARE(englishLabels(), QStringList({"Home", "Chairs", "Tables", "Desks", "Products",
                                           "Contact us"}));
    QVERIFY(tree()->rootItem());
    QCOMPARE(tree()->rootItem()->childCount(), 3);
}

// The window goes before the site whose project it was given. The component pointer is cleared
// first, so that menu() returns null instead of reading a component that is gone.
void tst_DynMenuInspectorPages::cleanup()
{
    m_item = nullptr;
    window.reset();
    site.reset();
}

WysiwygComponent *tst_DynMenuInspectorPages::placeMenu()
{
    return window->place(QStringLiteral("TrelmDataDynMenu"));
}

void tst_DynMenuInspectorPages::rebind()
{
    // A recorded change carries the reference copy into the menu. With an old copy, the next edit
    // would bring the old values back along with the new one.
    m_item->module()->referenceData()->copyFrom(menu());
    // The menu is normally selected already. Clearing the selection first makes the selection that
    // follows a real change, which is what binds the pages.
    view->scene()->clearSelection();
    view->scene()->selectComponents({m_item});
}

// The index must be 0 to 3 and is not checked. The buttons are told apart by their untranslated
// English tool tips, so a changed tool tip makes this return null, which the callers that click at
// once do not test for.
StylizedButton *tst_DynMenuInspectorPages::barButton(int index) const
{
    const QList<StylizedButton *> buttons = generalPage()->findChildren<StylizedButton *>();
    // add, delete, up, down: told by their tool tips.
    static const char *const tips[] = {"Add a menu", "Delete the menu", "Move menu up",
                                       "Move menu down"};
    for (StylizedButton *button : buttons) {
        if (button->toolTip() == QLatin1String(tips[index]))
            return button;
    }
    return nullptr;
}

// Finds an entry at any depth by its exact label in the edited language. Null means that no entry
// has the label or that several share it, so a test has to keep the labels it looks for unique.
DynMenuTreeItem *tst_DynMenuInspectorPages::entry(const QString &label) const
{
    const QList<QTreeWidgetItem *> found =
        tree()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? dynamic_cast<DynMenuTreeItem *>(found.first()) : nullptr;
}

// mark is the undo count before the edit and before is the dump of that moment; both must be taken
// with no undone steps on the stack, since a new step discards those. Afterwards the menu is back
// in its old state, but the count stays at mark + 1, because QUndoStack counts undone steps as
// well.
void tst_DynMenuInspectorPages::verifyOneUndoStep(int mark, const QString &before)
{
    QCOMPARE(undoStack().count(), mark + 1);
    // A step that changed nothing would pass the comparison after the undo, so the edit has to
    // show in the dump first.
    QVERIFY(dump() != before);
    undoStack().undo();
    const QString after = dump();
    // On failure the message names the paths that the undo did not restore, which is far easier to
    // read than two whole dumps.
    QVERIFY2(after == before, qPrintable(changedPaths(before, after).join(QLatin1Char(' '))));
}

// Plays a drag by sending the three events straight to the view, so no real drag loop runs and
// nothing depends on the mouse. The function takes ownership of data, so callers must not delete
// it or use it again.
bool tst_DynMenuInspectorPages::dragAndDrop(QMimeData *data, QTreeWidgetItem *target)
{
    std::unique_ptr<QMimeData> owned(data);
    // Drag events for an item view arrive at its viewport, and visualItemRect is given in viewport
    // coordinates as well. Without a target the drag goes to a point near the top left corner.
    QWidget *viewport = tree()->viewport();
    const QPoint at = target ? tree()->visualItemRect(target).center() : QPoint(2, 2);
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // Read before the drop is sent. The drop follows even when the move was refused, so that the
    // tests also show that a refused drop leaves the menu alone.
    const bool accepted = enter.isAccepted() && move.isAccepted();
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    // Closes the drag that startEntryDrag opened, so that the next one in the same test starts
    // afresh.
    tree()->endEntryDrag();
    return accepted;
}

// The pages

void tst_DynMenuInspectorPages::menuGetsItsPages()
{
    // Collected in the order in which the tool bar offers the pages, so the comparison below fixes
    // their order as well as their number.
    QStringList offered;
    for (QWidget *page : inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(page->metaObject()->className());
    QCOMPARE(offered, QStringList({"InspectorDynMenu_general", "InspectorDynMenu_design",
                                   "InspectorGeometry"}));
    QCOMPARE(generalPage()->iconName(), QStringLiteral("general_dynmenu.png"));
    QCOMPARE(designPage()->iconName(), QStringLiteral("dynmenu_design.png"));
    QVERIFY(!generalPage()->acceptsMultipleSelection());
    QVERIFY(designPage()->acceptsMultipleSelection());
    for (const char *icon : {"general_dynmenu.png", "dynmenu_design.png"}) {
        const QImage image(QString::fromUtf8(TestPaths::DatasDir)
                           + QStringLiteral("/skins/default/images/wysiwyg/") + QLatin1String(icon));
        // An image that cannot be loaded has the size 0 x 0, so the size check also shows that the
        // file exists and can be read.
        QCOMPARE(image.size(), QSize(24, 24));
    }
    for (const char *icon : {"minus.png", "up.png", "down.png", "add.png"})
        QCOMPARE(QImage(QStringLiteral(":/normal_mac_icones/") + QLatin1String(icon)).size(),
                 QSize(16, 16));
    // The tree as the form sets it up.
    QVERIFY(tree()->acceptDrops());
    QVERIFY(!tree()->rootIsDecorated());
    QVERIFY(tree()->isSortingEnabled());
    QVERIFY(tree()->isHeaderHidden());
    QCOMPARE(tree()->columnCount(), 1);
    QCOMPARE(tree()->rootItem()->text(0), QStringLiteral("ROOT"));
}

// The tree

void tst_DynMenuInspectorPages::addingUnderAnEntry()
{
    DynMenuTreeItem *home = entry(QStringLiteral("Home"));
    QVERIFY(home);
    QCOMPARE(home->childCount(), 3);
    // Collapsed on purpose: the check for isExpanded() further down then shows that adding an
    // entry opens its parent.
    home->setExpanded(false);
    tree()->setCurrentItem(home);
    const int mark = undoStack().count();
    const QString before = dump();
    QSignalSpy reported(tree(), &DynMenuTreeView::valueXmlChanged);

    barButton(0)->click();

    QCOMPARE(home->childCount(), 4);
    // The new entry goes behind the three existing children, so it has index 3, and its order
    // value has to agree with that.
    auto *added = dynamic_cast<DynMenuTreeItem *>(home->child(3));
    QVERIFY(added);
    QCOMPARE(added->order(), 3);
    QCOMPARE(added->text(0), QStringLiteral("new menu"));
    QVERIFY(home->isExpanded());
    // Only the edited language has a label for it; the other gets an empty one.
    QCOMPARE(englishLabels(), QStringList({"Home", "Chairs", "Tables", "Desks", "new menu",
                                           "Products", "Contact us"}));
    // The lists of all languages must stay equally aligned with the entries. The new entry follows
    // "Desks", at position 4, so the French list grows from six to seven and its empty text stands
    // at 4 too, not at the end.
    QCOMPARE(labelTexts(menu()->languageData(QStringLiteral("fr"), false)).size(), 7);
    QVERIFY(labelTexts(menu()->languageData(QStringLiteral("fr"), false)).at(4).isEmpty());
    QCOMPARE(menu()->menu_data.children().at(0).children().size(), 4);
    // The report: the declaration line, then "dump" with one "childs".
    QCOMPARE(reported.count(), 1);
    const QString xml = reported.first().first().toString();
    QVERIFY(xml.startsWith(QLatin1String("<?xml")));
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("dump"));
    QCOMPARE(document.documentElement().childNodes().count(), 1);
    QCOMPARE(document.documentElement().firstChildElement().tagName(), QStringLiteral("childs"));

    verifyOneUndoStep(mark, before);
}

void tst_DynMenuInspectorPages::addingWithoutCurrentItem()
{
    // With no current entry the new one goes under ROOT, behind the three top-level entries, and
    // its label therefore ends up last in the flat list.
    tree()->setCurrentItem(nullptr);
    QVERIFY(!tree()->currentItem());
    const int mark = undoStack().count();
    const QString before = dump();

    barButton(0)->click();

    QCOMPARE(menu()->menu_data.children().size(), 4);
    QCOMPARE(englishLabels().last(), QStringLiteral("new menu"));
    QCOMPARE(tree()->rootItem()->childCount(), 4);
    QCOMPARE(tree()->rootItem()->child(3)->text(0), QStringLiteral("new menu"));
    verifyOneUndoStep(mark, before);
}

// After a removal the previous sibling becomes current, or the next one if the first was removed:
// without "Tables" it is "Chairs", without "Chairs" it is "Tables". The current column holds that
// expectation.
void tst_DynMenuInspectorPages::removing_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("second of three") << "Tables" << "Chairs"
                                     << QStringList({"Home", "Chairs", "Desks", "Products", "Contact us"});
    QTest::newRow("first of three") << "Chairs" << "Tables"
                                    << QStringList({"Home", "Tables", "Desks", "Products", "Contact us"});
    QTest::newRow("last top-level") << "Contact us" << "Products"
                                    << QStringList({"Home", "Chairs", "Tables", "Desks", "Products"});
}

void tst_DynMenuInspectorPages::removing()
{
    QFETCH(QString, removed);
    QFETCH(QString, current);
    QFETCH(QStringList, labels);
    // Set to Cancel so that an unexpected question would be answered at once instead of blocking
    // the test, and would then show up in the list of boxes.
    MessageBoxAnswerer answerer(QDialogButtonBox::Cancel);
    tree()->setCurrentItem(entry(removed));
    const int mark = undoStack().count();
    const QString before = dump();

    barButton(1)->click();

    // A leaf goes without a question.
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(!entry(removed));
    QVERIFY(tree()->currentItem());
    QCOMPARE(tree()->currentItem()->text(0), current);
    QCOMPARE(englishLabels(), labels);
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuInspectorPages::removingASubtreeAsksFirst()
{
    MessageBoxAnswerer answerer(QDialogButtonBox::Cancel);
    tree()->setCurrentItem(entry(QStringLiteral("Home")));
    const int mark = undoStack().count();
    const QString before = dump();

    barButton(1)->click();
    QCOMPARE(answerer.boxes().size(), 1);
    // A cancelled question must leave no undo step behind. The same mark and dump can therefore
    // serve for the confirmed removal below.
    QCOMPARE(undoStack().count(), mark);
    QCOMPARE(dump(), before);
    QVERIFY(entry(QStringLiteral("Chairs")));

    answerer.setAnswer(QDialogButtonBox::Yes);
    barButton(1)->click();
    // The answerer keeps its earlier boxes, so the second question makes two. Confirming it takes
    // "Home" and its three children away, and four of the six labels with them.
    QCOMPARE(answerer.boxes().size(), 2);
    QCOMPARE(englishLabels(), QStringList({"Products", "Contact us"}));
    QVERIFY(!entry(QStringLiteral("Chairs")));
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuInspectorPages::rootStaysRoot()
{
    DynMenuTreeItem *root = tree()->rootItem();
    tree()->setCurrentItem(root);
    const int mark = undoStack().count();
    // Both ways of removing are tried, the tree's own method and the page's slot. The slot is
    // called directly because the button is disabled while ROOT is selected.
    QVERIFY(!tree()->removeCurrentEntry());
    generalPage()->onRemoveItem();
    QCOMPARE(undoStack().count(), mark);
    QCOMPARE(tree()->rootItem()->childCount(), 3);

    // Never dragged.
    QVERIFY(!dragAndDrop(tree()->startEntryDrag(root), entry(QStringLiteral("Products"))));
    QCOMPARE(undoStack().count(), mark);

    // "ROOT" in every language.
    for (const QString &language : {QStringLiteral("fr"), QString(), QStringLiteral("en")}) {
        // The data and the language come before the XML text, because the labels are not part of
        // that text: the tree takes them from the data it was given here.
        tree()->setEditedData(menu(), language, {QStringLiteral("en"), QStringLiteral("fr")});
        tree()->setXmlValue(menu()->menu_data.toXmlString(QStringLiteral("dump"), true));
        QCOMPARE(tree()->rootItem()->text(0), QStringLiteral("ROOT"));
        // Each pass loads the tree again. A second top-level item would mean that the previous
        // content had not been replaced.
        QCOMPARE(tree()->topLevelItemCount(), 1);
    }
}

// A dropped entry becomes the first child of its target, so its label lands directly behind the
// target's. For a drop onto ROOT that is the very start of the list.
void tst_DynMenuInspectorPages::dropping_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("labels");
    const QStringList unchanged = {"Home", "Chairs", "Tables", "Desks", "Products", "Contact us"};
    QTest::newRow("onto another entry") << "Products" << "Home" << true
        << QStringList({"Home", "Products", "Chairs", "Tables", "Desks", "Contact us"});
    // "Contact us" leaves position 5 and lands directly behind "Tables", which had no children
    // until then. "Desks" and "Products" each move back by one.
    QTest::newRow("onto a leaf") << "Contact us" << "Tables" << true
        << QStringList({"Home", "Chairs", "Tables", "Contact us", "Desks", "Products"});
    QTest::newRow("onto ROOT") << "Desks" << "ROOT" << true
        << QStringList({"Desks", "Home", "Chairs", "Tables", "Products", "Contact us"});
    // The refused cases: an entry already under the target, an entry onto itself, and an entry
    // into its own subtree, which would cut the branch off from ROOT.
    QTest::newRow("onto its parent") << "Tables" << "Home" << false << unchanged;
    QTest::newRow("onto itself") << "Home" << "Home" << false << unchanged;
    QTest::newRow("into its subtree") << "Home" << "Chairs" << false << unchanged;
}

void tst_DynMenuInspectorPages::dropping()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(bool, accepted);
    QFETCH(QStringList, labels);
    QTreeWidgetItem *draggedItem = entry(dragged);
    // The labels of the data rows are looked up with entry(), while ROOT is not a menu entry and
    // is taken from the tree directly.
    QTreeWidgetItem *targetItem = target == QLatin1String("ROOT") ? tree()->rootItem() : entry(target);
    QVERIFY(draggedItem);
    QVERIFY(targetItem);
    const int mark = undoStack().count();
    const QString before = dump();
    QSignalSpy reported(tree(), &DynMenuTreeView::valueXmlChanged);

    QCOMPARE(dragAndDrop(tree()->startEntryDrag(draggedItem), targetItem), accepted);

    QCOMPARE(englishLabels(), labels);
    if (!accepted) {
        // A refused drop must be silent as well: no undo step, and no report that would make the
        // page store the same data again.
        QCOMPARE(undoStack().count(), mark);
        QVERIFY(reported.isEmpty());
        return;
    }
    // The entry is the target's first child, and so in the report.
    QCOMPARE(targetItem->child(0), draggedItem);
    QCOMPARE(reported.count(), 1);
    // The report is read into an entry and written out again with the same arguments as the stored
    // data. Differences in declaration or layout of the text then do not matter, just the content
    // does.
    DynMenuItem sent;
    QVERIFY(sent.fromXmlString(reported.first().first().toString(), QStringLiteral("dump")));
    DynMenuItem stored = menu()->menu_data;
    QCOMPARE(sent.toXmlString(QStringLiteral("dump"), false),
             stored.toXmlString(QStringLiteral("dump"), false));
    // The order values of the target's children have to run from 0 without gaps after the
    // insertion. The tree has sorting enabled, so a wrong value could put an entry in the wrong
    // place.
    for (int index = 0; index < targetItem->childCount(); ++index)
        QCOMPARE(static_cast<DynMenuTreeItem *>(targetItem->child(index))->order(), index);
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuInspectorPages::foreignDragChangesNothing()
{
    // Text dragged in from another window, while the view's selection is an
    // entry.
    tree()->setCurrentItem(entry(QStringLiteral("Products")));
    const int mark = undoStack().count();
    const QString before = dump();
    auto *text = new QMimeData;
    // The text equals the label of the current entry, so a view that went by the text or by its
    // own selection instead of by a drag of its own would move "Products" here.
    text->setText(QStringLiteral("Products"));
    QVERIFY(!dragAndDrop(text, entry(QStringLiteral("Home"))));
    QCOMPARE(dump(), before);
    QCOMPARE(undoStack().count(), mark);

    // Nor does a copy of an older drag's data once that drag is over.
    QMimeData *old = tree()->startEntryDrag(entry(QStringLiteral("Products")));
    // Ending the drag before the data is dropped makes it out of date, although the object itself
    // still exists and came from this very tree.
    tree()->endEntryDrag();
    QVERIFY(!dragAndDrop(old, entry(QStringLiteral("Home"))));
    QCOMPARE(dump(), before);
}

void tst_DynMenuInspectorPages::shortLabelListLeavesEmptyTexts()
{
    TrelmLanguageDataDynMenu *french = menu()->languageData(QStringLiteral("fr"));
    // Two labels for six entries: by position they belong to "Home" and its first child, and the
    // entries behind them have no French text.
    french->clearLabels();
    french->appendLabel(DynMenuLabel(QStringLiteral("Accueil")));
    french->appendLabel(DynMenuLabel(QStringLiteral("Chaises")));
    tree()->setEditedData(menu(), QStringLiteral("fr"), {QStringLiteral("en"), QStringLiteral("fr")});
    tree()->setXmlValue(menu()->menu_data.toXmlString(QStringLiteral("dump"), true));

    QCOMPARE(tree()->rootItem()->child(0)->text(0), QStringLiteral("Accueil"));
    QCOMPARE(tree()->rootItem()->child(0)->child(0)->text(0), QStringLiteral("Chaises"));
    QVERIFY(tree()->rootItem()->child(0)->child(1)->text(0).isEmpty());
    QVERIFY(tree()->rootItem()->child(2)->text(0).isEmpty());
    // The other language's labels are all there.
    auto *contact = static_cast<DynMenuTreeItem *>(tree()->rootItem()->child(2));
    QCOMPARE(contact->labelFor(QStringLiteral("en")).label(), QStringLiteral("Contact us"));
}

void tst_DynMenuInspectorPages::emptyLanguageKeepsLabelsUnderHash()
{
    // A language with an empty code needs a key of its own in the entry's labels, and "#" stands
    // for it. Other codes are used unchanged.
    QCOMPARE(DynMenuTreeItem::languageKey(QString()), QStringLiteral("#"));
    QCOMPARE(DynMenuTreeItem::languageKey(QStringLiteral("fr")), QStringLiteral("fr"));
    // As a binding gives it: the reference copy, which the recorded change
    // then carries into the menu.
    auto *reference = dynamic_cast<TrelmDataDynMenu *>(m_item->module()->referenceData());
    QVERIFY(reference);
    tree()->setEditedData(reference, QString(), {QString(), QStringLiteral("en")});
    tree()->setXmlValue(reference->menu_data.toXmlString(QStringLiteral("dump"), true));
    tree()->setCurrentItem(tree()->rootItem());
    // The tree's own method is used here instead of the button, so the page takes no part, and the
    // change is passed on by the explicit notifyChange() further down.
    QVERIFY(tree()->addEntry());
    QCOMPARE(tree()->rootItem()->childCount(), 4);
    auto *added = static_cast<DynMenuTreeItem *>(tree()->rootItem()->child(3));
    QCOMPARE(added->text(0), QStringLiteral("new menu"));
    QCOMPARE(added->labelFor(QString()).label(), QStringLiteral("new menu"));
    QVERIFY(added->labelFor(QStringLiteral("en")).label().isEmpty());
    // Stored for the empty code, the English labels kept.
    tree()->notifyChange();
    const TrelmLanguageDataDynMenu *unnamed = menu()->languageData(QString(), false);
    // Six existing entries and the new one make seven labels. The new entry is the last one under
    // ROOT, so its text stands at position 6.
    QVERIFY(unnamed);
    QCOMPARE(labelTexts(unnamed).size(), 7);
    QCOMPARE(labelTexts(unnamed).at(6), QStringLiteral("new menu"));
    // The English labels stay, the new entry has none in English.
    QCOMPARE(englishLabels(), QStringList({"Home", "Chairs", "Tables", "Desks", "Products",
                                           "Contact us", QString()}));
}

// The general page

void tst_DynMenuInspectorPages::keys()
{
    QSignalSpy deletes(tree(), &DynMenuTreeView::sig_keyDelete);
    QSignalSpy returns(tree(), &DynMenuTreeView::sig_keyReturn);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    // Enter on the keypad and Return are two keys in Qt, and the tree's signal belongs to Return
    // alone. The count of 0 pins that difference down.
    QApplication::sendEvent(tree(), &enter);
    QCOMPARE(returns.count(), 0);
    QKeyEvent keyReturn(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tree(), &keyReturn);
    QCOMPARE(returns.count(), 1);
    QKeyEvent keyDelete(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(tree(), &keyDelete);
    QCOMPARE(deletes.count(), 1);

    // The page's Delete removes the current entry only while the tree has
    // the keyboard focus.
    tree()->setCurrentItem(entry(QStringLiteral("Desks")));
    tree()->clearFocus();
    // The return value tells whether the page used the shortcut. Without focus in the tree it must
    // decline, or pressing Delete while typing in a field would remove an entry.
    QVERIFY(!generalPage()->processShortcut(QKeySequence(QKeySequence::Delete)));
    QVERIFY(entry(QStringLiteral("Desks")));
    QWidget *top = tree()->window();
    top->show();
    // A widget gets the keyboard focus only in an active window. The window is therefore shown,
    // activated and waited for before the focus is set, and the focus itself is polled because it
    // may arrive later.
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    tree()->setFocus();
    QTRY_VERIFY(tree()->hasFocus());
    QVERIFY(!generalPage()->processShortcut(QKeySequence(Qt::Key_A)));
    QVERIFY(generalPage()->processShortcut(QKeySequence(QKeySequence::Delete)));
    QVERIFY(!entry(QStringLiteral("Desks")));
    QCOMPARE(englishLabels(), QStringList({"Home", "Chairs", "Tables", "Products", "Contact us"}));
}

void tst_DynMenuInspectorPages::labelEditing()
{
    auto *label = general<QLineEdit>("editLabelMenu");
    auto *link = general<QLineEdit>("editLinkDescription");
    tree()->setCurrentItem(tree()->rootItem());
    // ROOT has no label of its own, so the field is disabled and empty for it, and it is disabled
    // as well when there is no current entry.
    QVERIFY(!label->isEnabled());
    QVERIFY(label->text().isEmpty());
    QVERIFY(link->text().isEmpty());
    tree()->setCurrentItem(nullptr);
    QVERIFY(!label->isEnabled());

    tree()->setCurrentItem(entry(QStringLiteral("Products")));
    QVERIFY(label->isEnabled());
    QCOMPARE(label->text(), QStringLiteral("Products"));
    const int mark = undoStack().count();
    const QString before = dump();
    // setText emits textChanged like typing does, so the page treats this as an edit. The line
    // break is dropped without a space in its place, which turns "Shop\nnow" into "Shopnow" in the
    // tree and in the data.
    label->setText(QStringLiteral("Shop\nnow"));
    QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("Shopnow"));
    QCOMPARE(englishLabels().at(4), QStringLiteral("Shopnow"));
    // "Products" is at position 4 in every language. Editing the English label must leave the
    // French one at that position empty.
    QVERIFY(labelTexts(menu()->languageData(QStringLiteral("fr"), false)).at(4).isEmpty());
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuInspectorPages::buttonsFollowTheSelection()
{
    StylizedButton *remove = barButton(1);
    StylizedButton *up = barButton(2);
    StylizedButton *down = barButton(3);
    QVERIFY(remove && up && down);

    // The buttons go by the selected entries, not by the current one, so this test sets the
    // selection directly and clears it between the cases.
    tree()->clearSelection();
    tree()->rootItem()->setSelected(true);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!up->isEnabled());
    QVERIFY(!down->isEnabled());

    tree()->clearSelection();
    entry(QStringLiteral("Tables"))->setSelected(true);
    // "Tables" is the middle one of three children and can go either way. "Chairs", used at the
    // end, is the first child and can only go down.
    QVERIFY(remove->isEnabled());
    QVERIFY(up->isEnabled());
    QVERIFY(down->isEnabled());

    // Entries of two parents.
    entry(QStringLiteral("Products"))->setSelected(true);
    // This relies on the tree allowing several selected entries. Removing still makes sense for
    // entries of different parents, but moving has no common list of siblings to work in.
    QCOMPARE(tree()->selectedItems().size(), 2);
    QVERIFY(remove->isEnabled());
    QVERIFY(!up->isEnabled());
    QVERIFY(!down->isEnabled());

    tree()->clearSelection();
    entry(QStringLiteral("Chairs"))->setSelected(true);
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
}

void tst_DynMenuInspectorPages::movingAmongSiblings()
{
    // At the ends nothing moves and nothing is recorded.
    tree()->setCurrentItem(entry(QStringLiteral("Chairs")));
    const int mark = undoStack().count();
    const QString before = dump();
    // The slots are called directly, since click() on a disabled button does nothing and would not
    // show that the slots themselves stop at the ends.
    generalPage()->onItemUp();
    tree()->setCurrentItem(entry(QStringLiteral("Desks")));
    generalPage()->onItemDown();
    tree()->setCurrentItem(tree()->rootItem());
    generalPage()->onItemUp();
    QCOMPARE(undoStack().count(), mark);
    QCOMPARE(dump(), before);

    tree()->setCurrentItem(entry(QStringLiteral("Tables")));
    // The refused moves recorded nothing, so mark and before are still valid. "Tables" changes
    // places with "Chairs", from second child to first, and the labels follow.
    generalPage()->onItemUp();
    QCOMPARE(englishLabels(), QStringList({"Home", "Tables", "Chairs", "Desks", "Products",
                                           "Contact us"}));
    // Still under its parent.
    QCOMPARE(entry(QStringLiteral("Tables"))->parent(), entry(QStringLiteral("Home")));
    verifyOneUndoStep(mark, before);
}

// A language entry stored as older sites store it, one language for every
// copy: the page and the link dialog show where each copy of the page leads.
void tst_DynMenuInspectorPages::languageEntryShowsWhereEachCopyLeads()
{
    // A reference into the menu's own data: entry 2 is "Contact us", the third at top level.
    // Writing through it bypasses the pages, hence the rebind() below.
    HyperLink &link = menu()->menu_data.children()[2].nodeData().link();
    link.setTypeValue(HyperLink::LanguageLink);
    link.setTargetLanguage(QStringLiteral("fr"));
    rebind();
    // The stored target is French for every copy. The English copy leads there, while the French
    // copy cannot lead to itself and is shown leading to English.
    tree()->setCurrentItem(entry(QStringLiteral("Contact us")));
    QCOMPARE(general<QLineEdit>("editLinkDescription")->text(),
             QStringLiteral("English \u2192 French, French \u2192 English"));

    // A modal dialog blocks the click that opens it, so the handler has to be in place beforehand.
    // It reads the rows for English and then French, which gives "fr" and "en", and closes the
    // dialog without accepting.
    ModalDialogWatcher watcher;
    QStringList shown;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        for (const char *name : {"cb_language_en", "cb_language_fr"}) {
            auto *row = dialog->findChild<QComboBox *>(QLatin1String(name));
            shown << (row ? row->currentData().toString() : QStringLiteral("none"));
        }
        return false; // Cancel.
    });
    general<QPushButton>("buttonChooseLink")->click();
    QCOMPARE(shown, QStringList({"fr", "en"}));
}

void tst_DynMenuInspectorPages::doubleClickOpensTheLinkDialog()
{
    DynMenuTreeItem *products = entry(QStringLiteral("Products"));
    tree()->setCurrentItem(products);
    // A copy by value, so later changes to the entry cannot alter what it is compared with.
    const HyperLink kept = products->nodeData().link();
    const QString before = dump();

    ModalDialogWatcher watcher;
    QStringList opened;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        opened << QLatin1String(dialog->metaObject()->className());
        if (auto *links = qobject_cast<TrelmLinkDialog *>(dialog))
            opened << QString::number(links->linkWidget() != nullptr);
        return false; // Cancel.
    });
    // Has to be announced before the double click. QtTest also fails the test if the message never
    // comes, so this shows that the slot really ran.
    QTest::ignoreMessage(QtWarningMsg, "onItemDoubleClicked");
    const QPoint at = tree()->visualItemRect(products).center();
    // Confirms that the point hits the entry, since a click beside it would make the rest of the
    // test meaningless.
    QVERIFY(tree()->itemAt(at) == products);
    // An item view reports a double click only on the item that was pressed before, so a plain
    // click comes first. The position is worked out anew for the double click in case the first
    // click moved the content.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       tree()->visualItemRect(products).center());
    // Exactly one dialog opened, and the "1" behind its name says that it has a link widget.
    QCOMPARE(opened, QStringList({"TrelmLinkDialog", "1"}));
    QCOMPARE(entry(QStringLiteral("Products"))->nodeData().link().toXmlString(QStringLiteral("dump"), false),
             kept.toXmlString(QStringLiteral("dump"), false));
    QCOMPARE(dump(), before);

    // Accepted: the entry leads to the other page, and its summary shows it.
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        auto *links = qobject_cast<TrelmLinkDialog *>(dialog);
        if (!links)
            return false;
        HyperLink page;
        page.setTypeValue(HyperLink::PageLink);
        page.setUrl(QStringLiteral("other.wpml"));
        // Hands the link over as if a control of the dialog had reported it, so the test does not
        // depend on the dialog's layout. accept() then ends the dialog the way its confirmation
        // does.
        links->onValueChanged(page);
        links->accept();
        return true;
    });
    // Counted on a clear history.
    undoStack().clear();
    const int mark = undoStack().count();
    general<QPushButton>("buttonChooseLink")->click();
    // "Products" is entry 1 at top level. The cancelled dialog changed nothing, so the dump taken
    // at the start is still the right one for the undo check.
    QCOMPARE(menu()->menu_data.children().at(1).nodeData().link().trimmedUrl(), QStringLiteral("other.wpml"));
    QVERIFY(menu()->menu_data.children().at(1).nodeData().link().isPageLink());
    QVERIFY(!general<QLineEdit>("editLinkDescription")->text().isEmpty());
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuInspectorPages::linkButtonIgnoresRoot()
{
    ModalDialogWatcher watcher;
    QStringList opened;
    // Records a dialog that should not appear and closes it at once, so that a failure shows as a
    // failed check instead of a hanging test.
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        opened << QLatin1String(dialog->metaObject()->className());
        return false;
    });
    tree()->setCurrentItem(tree()->rootItem());
    const int mark = undoStack().count();
    general<QPushButton>("buttonChooseLink")->click();
    tree()->setCurrentItem(nullptr);
    general<QPushButton>("buttonChooseLink")->click();
    QVERIFY(opened.isEmpty());
    QCOMPARE(undoStack().count(), mark);
}

void tst_DynMenuInspectorPages::orientation()
{
    auto *list = general<QComboBox>("cb_main_menu_orientation");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("Horizontal"));
    QCOMPARE(list->itemData(1).toInt(), 1);
    QCOMPARE(list->currentIndex(), 0);
    const int mark = undoStack().count();
    const QString before = dump();
    // The value 1 is also the index of the second entry here, and the list starts at index 0, so
    // this is a real change.
    choose(list, 1);
    QCOMPARE(menu()->menu_graphics.menu_orientation, 1);
    verifyOneUndoStep(mark, before);

    // A value the list does not know leaves it as it was.
    choose(list, 1);
    // 7 is the data of no entry. The list was moved to index 1 beforehand, because a list left
    // alone at 0 could not be told from one that was reset to its first entry.
    menu()->menu_graphics.menu_orientation = 7;
    rebind();
    QCOMPARE(list->currentIndex(), 1);
}

void tst_DynMenuInspectorPages::entryFieldsLayout()
{
    auto *link = general<QLineEdit>("editLinkDescription");
    QVERIFY(link->isReadOnly());
    tree()->setCurrentItem(entry(QStringLiteral("Home")));
    const QString shown = link->text();
    link->setFocus();
    // The typed keys must have no effect: the field only summarises the link, which is changed
    // through the dialog.
    QTest::keyClicks(link, QStringLiteral("typed"));
    QCOMPARE(link->text(), shown);

    InspectorDynMenu_general *page = generalPage();
    // Made far larger than the controls need, so the small heights and widths below come from
    // their own limits and not from a lack of room.
    page->resize(900, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page) || page->isVisible());
    // Layouts are normally worked out later by an event. Activating the layout now makes the sizes
    // read below current.
    page->layout()->activate();
    QVERIFY(general<QPushButton>("buttonChooseLink")->height() <= 33);
    QVERIFY(general<QLineEdit>("editLabelMenu")->width() <= 250);
    QVERIFY(link->width() <= 250);
    QCOMPARE(general<QPushButton>("buttonChooseLink")->text(), QStringLiteral("Modify link"));
}

// The design page

void tst_DynMenuInspectorPages::cornerLists()
{
    for (const char *name : {"cb_menu_corner_size_1", "cb_menu_corner_size_2"}) {
        auto *list = design<QComboBox>(name);
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->itemText(0), QStringLiteral("No"));
        // The item data is the corner size in pixels, with "No" standing for 0. Position and value
        // are the same from 0 to 5.
        QCOMPARE(list->itemData(0).toInt(), 0);
        for (int corner = 1; corner <= 5; ++corner) {
            QCOMPARE(list->itemText(corner), QStringLiteral("%1 px").arg(corner));
            QCOMPARE(list->itemData(corner).toInt(), corner);
        }
    }
    auto *tabs = design<QTabWidget>("tabWidget_2");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->count(), 2);
}

void tst_DynMenuInspectorPages::overStyleGroup()
{
    auto *box = design<QGroupBox>("cb_over_style_box_1");
    auto *textColour = design<ColorControlPicker>("bt_over_text_color_1");
    // Switched on first, so that unchecking the box below is a real change, and so that the colour
    // is set while the group is active.
    box->setChecked(true);
    QVERIFY(menu()->menu_graphics.root_style.overStyle().isEnabled());
    textColour->onColorChanged(QColor("#123456"));
    QCOMPARE(menu()->menu_graphics.root_style.overStyle().textColor().color(), QColor("#123456"));

    // The two changes above would merge with the next one.
    undoStack().clear();
    const int mark = undoStack().count();
    const QString before = dump();
    box->setChecked(false);
    QVERIFY(!menu()->menu_graphics.root_style.overStyle().isEnabled());
    for (const char *name : {"bt_over_text_color_1", "bt_over_bg_color_1", "cb_over_text_underlined_1"})
        QVERIFY2(!design<QWidget>(name)->isEnabled(), name);
    // Switching the group off keeps its colour, so it is there again when the group is switched
    // back on. The sub menu has an over style of its own, which must not follow.
    QCOMPARE(menu()->menu_graphics.root_style.overStyle().textColor().color(), QColor("#123456"));
    QVERIFY(menu()->menu_graphics.submenu_style.overStyle().isEnabled());
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuInspectorPages::subMenuBackgroundIsOnlyItsFirstColour()
{
    const QString before = menu()->menu_graphics.toXmlString(QStringLiteral("dump"), false);
    design<ColorControlPicker>("bt_color_bg_menu_2")->onColorChanged(QColor("#336699"));
    const QString after = menu()->menu_graphics.toXmlString(QStringLiteral("dump"), false);
    const QStringList changed = changedPaths(before, after);
    QVERIFY2(!changed.isEmpty(), "nothing written");
    // The sub menu's background is stored as a gradient, but the page offers a single colour for
    // it. The rest of the gradient must stay as it was, so each changed path has to lie under
    // col1.
    for (const QString &path : changed)
        QVERIFY2(path.startsWith(QLatin1String("/gradient_bg_sub_menu/col1")), qPrintable(path));
    QCOMPARE(menu()->menu_graphics.gradient_bg_sub_menu.col1.color(), QColor("#336699"));
}

void tst_DynMenuInspectorPages::unknownFontSizeHasNoEntry()
{
    auto *sizes = design<QComboBox>("comboSize_1");
    QVERIFY(sizes->findData(12) >= 0);
    QCOMPARE(sizes->findData(37), -1);
    menu()->menu_graphics.root_style.textStyle().setFontSize(37);
    rebind();
    // Loading a size the list does not offer must neither add it as data nor as text.
    QCOMPARE(sizes->findData(37), -1);
    QVERIFY(sizes->findText(QStringLiteral("37")) < 0);
}

void tst_DynMenuInspectorPages::eachControlWritesItsOwnField_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    QTest::addColumn<ControlEdit>("edit");

    // The edits below set values meant to differ from those of a new menu. An edit that wrote the
    // value already there would fail as "nothing written".
    const ControlEdit colour = [](QWidget *widget) {
        static_cast<ColorControlPicker *>(widget)->onColorChanged(QColor("#a1b2c3"));
    };
    const ControlEdit font = [](QWidget *widget) {
        QFont chosen(QStringLiteral("Times New Roman"));
        emit static_cast<FontComboBox *>(widget)->currentFontChanged(chosen);
    };
    // 20 is the font size itself, since choose() goes by item data. The corner edit works the same
    // way with 4.
    const ControlEdit size = [](QWidget *widget) { choose(static_cast<QComboBox *>(widget), 20); };
    const ControlEdit corner = [](QWidget *widget) { choose(static_cast<QComboBox *>(widget), 4); };
    const ControlEdit align = [](QWidget *widget) {
        emit static_cast<GroupTextAlignmentButtonWidget *>(widget)->valueChanged(int(Qt::AlignRight));
    };
    const ControlEdit italic = [](QWidget *widget) {
        auto *group = static_cast<GroupTextStyleButtonWidget *>(widget);
        // XOR flips the italic bit and keeps the others, so the edit is a change whatever the
        // style was before, and just the italic field may differ.
        emit group->styleChanged(group->style() ^ GroupTextStyleButtonWidget::Italic);
    };
    const ControlEdit toggle = [](QWidget *widget) {
        // A checkable group box is not a button and has no click(), so its state is set directly.
        // The check boxes are clicked as a user would.
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            box->setChecked(!box->isChecked());
        else
            static_cast<QCheckBox *>(widget)->click();
    };
    // Changes two things at once, the gradient switch and the second colour. The row for this
    // control therefore names the whole gradient, with a trailing slash, instead of a single
    // field.
    const ControlEdit gradient = [](QWidget *widget) {
        GradientData value;
        value.has_gradient = true;
        value.col2.setColor(QColor("#445566"));
        emit static_cast<PickerGradientWidget *>(widget)->valueXmlChanged(
            value.toXmlString(QStringLiteral("dump"), true));
    };

    // Each row pairs a control with the start of the path it may write. Names ending in 1 belong
    // to the main menu and those ending in 2 to the sub menu, so two swapped connections show up
    // as a path under the wrong branch.
    const struct {
        const char *control;
        const char *field;
        ControlEdit edit;
    } rows[] = {
        {"comboFont_1", "/root_style/text_style/family", font},
        {"comboSize_1", "/root_style/text_style/size", size},
        {"group_text_align_1", "/root_style/text_style/align", align},
        {"group_text_style_1", "/root_style/text_style/italic", italic},
        {"bt_text_color_1", "/root_style/text_style/color", colour},
        {"gradient_bg_menu_1", "/gradient_bg_main_menu/", gradient},
        {"cb_over_style_box_1", "/root_style/over_style/enabled", toggle},
        {"bt_over_text_color_1", "/root_style/over_style/color_text", colour},
        {"bt_over_bg_color_1", "/root_style/over_style/color_bg", colour},
        {"cb_over_text_underlined_1", "/root_style/over_style/underline", toggle},
        {"cb_menu_corner_size_1", "/main_menu_corner_size", corner},
        {"bt_separator_color_1", "/color_separator", colour},
        {"bt_menu_border_color_1", "/main_menu_border_color", colour},
        {"comboFont_2", "/submenu_style/text_style/family", font},
        {"comboSize_2", "/submenu_style/text_style/size", size},
        {"group_text_align_2", "/submenu_style/text_style/align", align},
        {"group_text_style_2", "/submenu_style/text_style/italic", italic},
        {"bt_text_color_2", "/submenu_style/text_style/color", colour},
        {"bt_color_bg_menu_2", "/gradient_bg_sub_menu/col1", colour},
        {"cb_over_style_box_2", "/submenu_style/over_style/enabled", toggle},
        {"bt_over_text_color_2", "/submenu_style/over_style/color_text", colour},
        {"bt_over_bg_color_2", "/submenu_style/over_style/color_bg", colour},
        {"cb_over_text_underlined_2", "/submenu_style/over_style/underline", toggle},
        {"cb_menu_corner_size_2", "/sub_menu_corner_size", corner},
        {"bt_menu_border_color_2", "/sub_menu_border_color", colour},
        {"cb_sub_menu_has_shadow", "/sub_menu_has_shadow", toggle},
    };
    // The control's name is also the row's name, so a failure names the control and a single one
    // can be run from the command line.
    for (const auto &row : rows)
        QTest::newRow(row.control) << QString::fromLatin1(row.control)
                                   << QString::fromLatin1(row.field) << row.edit;
}

void tst_DynMenuInspectorPages::eachControlWritesItsOwnField()
{
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(ControlEdit, edit);
    QWidget *widget = designPage()->findChild<QWidget *>(control);
    QVERIFY(widget);
    // The over groups are switched on first, so that their controls act.
    for (const char *name : {"cb_over_style_box_1", "cb_over_style_box_2"})
        design<QGroupBox>(name)->setChecked(true);

    // Taken after the groups were switched on, so that this preparation is not counted as part of
    // the edit.
    const int mark = undoStack().count();
    const QString before = dump();
    // From here on this local text hides the member function design(), so controls have to be
    // looked up above this point.
    const QString design = menu()->menu_graphics.toXmlString(QStringLiteral("dump"), false);
    edit(widget);
    const QStringList changed =
        changedPaths(design, menu()->menu_graphics.toXmlString(QStringLiteral("dump"), false));
    // The loop below passes on an empty list, so a control that is connected to nothing is caught
    // here.
    QVERIFY2(!changed.isEmpty(), "nothing written");
    for (const QString &path : changed) {
        // The editor measures the line heights again after a font change.
        if (path.startsWith(QLatin1String("/height_rootmenu"))
            || path.startsWith(QLatin1String("/height_submenu")))
            continue;
        // Compared as a prefix, because a field may be stored as several leaves or attributes
        // below its path. The message gives both the path and the control that wrote it.
        QVERIFY2(path.startsWith(field), qPrintable(path + QLatin1String(" by ") + control));
    }
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuInspectorPages::englishTexts()
{
    QTranslator translator;
    // The translator is loaded but not installed, so the file is asked directly and the texts of
    // the running program stay untranslated.
    QVERIFY(translator.load(QString::fromUtf8(TestPaths::DatasDir)
                            + QStringLiteral("/languages/app_en.qm")));
    const auto english = [&](const char *context, const char *key) {
        // A key missing from the file gives an empty string and not the key itself, so the
        // isEmpty() checks below do find missing translations.
        return translator.translate(context, key);
    };
    QCOMPARE(english("inspect_dynmenu_generalClass", "inspect_dynmenu_generalClass"),
             QStringLiteral("Menu entries"));
    QCOMPARE(english("inspect_dynmenu_designClass", "inspect_dynmenu_designClass"),
             QStringLiteral("Menu design"));
    // The key carries a "tab:" prefix that must not reach the user. Without a translation the tab
    // would show the prefix too, so the exact text is compared here.
    QCOMPARE(english("inspect_dynmenu_designClass", "tab:Main menu"), QStringLiteral("Main menu"));
    QCOMPARE(english("inspect_dynmenu_designClass", "tab:Sub menu"), QStringLiteral("Sub menu"));
    for (const char *key : {"Menu label", "Modify link"})
        QVERIFY2(!english("inspect_dynmenu_generalClass", key).isEmpty(), key);
    for (const char *key : {"Horizontal", "Vertical", "Add a menu", "Delete the menu",
                            "Move menu up", "Move menu down"})
        QVERIFY2(!english("InspectorDynMenu_general", key).isEmpty(), key);
    // The context has to match the class that asks for the text: the tree's own texts stand under
    // its class name, apart from those of the pages.
    for (const char *key : {"new menu", "Do you want to remove no empty element"})
        QVERIFY2(!english("DynMenuTreeView", key).isEmpty(), key);
    for (const char *key : {"Background", "Has custom over style", "Text color", "Background color",
                            "Underlined", "Border", "Corner", "Color separator", "Shadow"})
        QVERIFY2(!english("inspect_dynmenu_designClass", key).isEmpty(), key);
}

// The moc output is included below because the class with Q_OBJECT is declared in a source file
// and not in a header.
QUILLORA_TEST_MAIN(tst_DynMenuInspectorPages)
#include "tst_dynmenuinspectorpages.moc"
