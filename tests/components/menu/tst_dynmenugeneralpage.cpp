/*
 * Drives the menu's entry tree and its inspector page through clicks, key events, drags and direct
 * slot calls, then compares the places where one edit has to show: the tree items, the stored
 * menu_data, the label record of each language and the undo stack. The usual path is to note the
 * undo count and a dump, make one edit, and pass both to verifyOneUndoStep(); refused or cancelled
 * edits are checked by an unchanged count or dump. Some tests write into the menu data directly,
 * and must then reload the view with setEditedData() followed by setXmlValue(), or with rebind(),
 * before they look at it.
 */
#include "support/editorsite.h"
#include "support/dynmenuinspectorfixture.h"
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

// A menu placed in the page editor over a real site, edited through its
// general inspector page: the entry tree, the entry fields and buttons, the
// orientation. Each edit is one undo step.
class tst_DynMenuGeneralPage : public QObject, public DynMenuInspectorFixture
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
};

void tst_DynMenuGeneralPage::initTestCase()
{
    // A failed check here returns before the build folder is entered, and Qt Test then runs none
    // of the test functions.
    QVERIFY(MenuFontFixture::pinned);
    enterBuildFolder();
}

void tst_DynMenuGeneralPage::cleanupTestCase()
{
    leaveBuildFolder();
}

// Qt Test calls this before each test function and again before each data row, so every row of
// removing() and dropping() starts from the complete sample: Home with Chairs, Tables and Desks,
// then Products and Contact us.
void tst_DynMenuGeneralPage::init()
{
    placeSampleMenu();
}

void tst_DynMenuGeneralPage::cleanup()
{
    closeSite();
}

// The pages

void tst_DynMenuGeneralPage::menuGetsItsPages()
{
    // The class names are gathered in the order the tool bar offers the pages, so a missing, extra
    // or reordered page fails the comparison.
    QStringList offered;
    for (QWidget *page : inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(page->metaObject()->className());
    QCOMPARE(offered, QStringList({"InspectorDynMenu_general", "InspectorDynMenu_design",
                                   "InspectorGeometry"}));
    QCOMPARE(generalPage()->iconName(), QStringLiteral("general_dynmenu.png"));
    QCOMPARE(designPage()->iconName(), QStringLiteral("dynmenu_design.png"));
    QVERIFY(!generalPage()->acceptsMultipleSelection());
    QVERIFY(designPage()->acceptsMultipleSelection());
    // An image that cannot be loaded is null and has the size 0 x 0, so the size check also
    // catches a missing or unreadable icon.
    for (const char *icon : {"general_dynmenu.png", "dynmenu_design.png"}) {
        const QImage image(QString::fromUtf8(TestPaths::DatasDir)
                           + QStringLiteral("/skins/default/images/wysiwyg/") + QLatin1String(icon));
        QCOMPARE(image.size(), QSize(24, 24));
    }
    for (const char *icon : {"minus.png", "up.png", "down.png", "add.png"})
        QCOMPARE(QImage(QStringLiteral(":/normal_mac_icones/") + QLatin1String(icon)).size(),
                 QSize(16, 16));
    // The tree as the form sets it up.
    QVERIFY(tree()->acceptDrops());
    QVERIFY(!tree()->rootIsDecorated());
    // With sorting on, the view places siblings by comparing items, not by the position they were
    // inserted at. The tests for adding and dropping therefore also look at order(), which has to
    // agree with the child index.
    QVERIFY(tree()->isSortingEnabled());
    QVERIFY(tree()->isHeaderHidden());
    QCOMPARE(tree()->columnCount(), 1);
    QCOMPARE(tree()->rootItem()->text(0), QStringLiteral("ROOT"));
}

// The tree

void tst_DynMenuGeneralPage::addingUnderAnEntry()
{
    DynMenuTreeItem *home = entry(QStringLiteral("Home"));
    QVERIFY(home);
    QCOMPARE(home->childCount(), 3);
    // Collapsed first, so that the check for an expanded Home further down can only be met by the
    // click having opened it.
    home->setExpanded(false);
    tree()->setCurrentItem(home);
    // Both are taken after the current item is set, so that they describe the state right before
    // the click and the undo count covers the click alone.
    const int mark = undoStack().count();
    const QString before = dump();
    QSignalSpy reported(tree(), &DynMenuTreeView::valueXmlChanged);

    // The bar's buttons are addressed by index in these tests: 0 adds, 1 removes, 2 moves up and 3
    // moves down.
    barButton(0)->click();

    QCOMPARE(home->childCount(), 4);
    auto *added = dynamic_cast<DynMenuTreeItem *>(home->child(3));
    QVERIFY(added);
    QCOMPARE(added->order(), 3);
    QCOMPARE(added->text(0), QStringLiteral("new menu"));
    QVERIFY(home->isExpanded());
    // Only the edited language has a label for it; the other gets an empty one.
    QCOMPARE(englishLabels(), QStringList({"Home", "Chairs", "Tables", "Desks", "new menu",
                                           "Products", "Contact us"}));
    // Each language's list needs the same length, because labels and entries are matched by
    // position. Without the empty text at position 4 the French labels of Products and Contact us
    // would slide onto the wrong entries.
    QCOMPARE(labelTexts(menu()->languageData(QStringLiteral("fr"), false)).size(), 7);
    QVERIFY(labelTexts(menu()->languageData(QStringLiteral("fr"), false)).at(4).isEmpty());
    QCOMPARE(menu()->menu_data.children().at(0).children().size(), 4);
    // The report: the declaration line, then "dump" with one "childs".
    QCOMPARE(reported.count(), 1);
    const QString xml = reported.first().first().toString();
    QVERIFY(xml.startsWith(QLatin1String("<?xml")));
    // The text is parsed with QDomDocument and not with the menu's own reader, so the element
    // names are checked independently of the code that writes them.
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("dump"));
    QCOMPARE(document.documentElement().childNodes().count(), 1);
    QCOMPARE(document.documentElement().firstChildElement().tagName(), QStringLiteral("childs"));

    verifyOneUndoStep(mark, before);
}

// With no current item the new entry goes to the end of the top level, as if ROOT were current: it
// becomes child 3 of ROOT and has the last label.
void tst_DynMenuGeneralPage::addingWithoutCurrentItem()
{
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

// Each row names the entry to remove, the entry that has to be current afterwards and the labels
// that remain. The previous sibling takes over, as Chairs does for Tables; when the first child
// goes there is none, and the next sibling does, as Tables does for Chairs.
void tst_DynMenuGeneralPage::removing_data()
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

void tst_DynMenuGeneralPage::removing()
{
    QFETCH(QString, removed);
    QFETCH(QString, current);
    QFETCH(QStringList, labels);
    // The answer is Cancel, so a question that should not come would be recorded and would also
    // keep the entry, failing the test twice over.
    MessageBoxAnswerer answerer(QDialogButtonBox::Cancel);
    tree()->setCurrentItem(entry(removed));
    const int mark = undoStack().count();
    const QString before = dump();

    barButton(1)->click();

    // A leaf goes without a question.
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(!entry(removed));
    // Checked for null first, since the next line dereferences the current item.
    QVERIFY(tree()->currentItem());
    QCOMPARE(tree()->currentItem()->text(0), current);
    QCOMPARE(englishLabels(), labels);
    verifyOneUndoStep(mark, before);
}

// An entry with children is removed only after a confirmation. Both answers are tried on the same
// menu, the refusal first, because it has to leave everything in place for the second click.
void tst_DynMenuGeneralPage::removingASubtreeAsksFirst()
{
    MessageBoxAnswerer answerer(QDialogButtonBox::Cancel);
    tree()->setCurrentItem(entry(QStringLiteral("Home")));
    const int mark = undoStack().count();
    const QString before = dump();

    barButton(1)->click();
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(undoStack().count(), mark);
    QCOMPARE(dump(), before);
    QVERIFY(entry(QStringLiteral("Chairs")));

    // Home is not made current again: the cancelled removal must have left it so. The answerer
    // keeps counting, hence two boxes after this click.
    answerer.setAnswer(QDialogButtonBox::Yes);
    barButton(1)->click();
    QCOMPARE(answerer.boxes().size(), 2);
    // The labels of the three children go together with Home's own, which leaves two of six.
    QCOMPARE(englishLabels(), QStringList({"Products", "Contact us"}));
    QVERIFY(!entry(QStringLiteral("Chairs")));
    // The mark from before the first click still fits, since the cancelled attempt recorded
    // nothing.
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuGeneralPage::rootStaysRoot()
{
    DynMenuTreeItem *root = tree()->rootItem();
    tree()->setCurrentItem(root);
    const int mark = undoStack().count();
    // Removal is tried at both levels, on the view, which reports the refusal by its return value,
    // and through the page's slot, which is what a user's action reaches.
    QVERIFY(!tree()->removeCurrentEntry());
    generalPage()->onRemoveItem();
    QCOMPARE(undoStack().count(), mark);
    QCOMPARE(tree()->rootItem()->childCount(), 3);

    // Never dragged.
    QVERIFY(!dragAndDrop(tree()->startEntryDrag(root), entry(QStringLiteral("Products"))));
    QCOMPARE(undoStack().count(), mark);

    // "ROOT" in every language.
    for (const QString &language : {QStringLiteral("fr"), QString(), QStringLiteral("en")}) {
        // The edited data and languages are set before the XML is loaded, because loading fills
        // the item texts from the labels of the language in force. Loading three times in a row
        // must also leave a single top-level item.
        tree()->setEditedData(menu(), language, {QStringLiteral("en"), QStringLiteral("fr")});
        tree()->setXmlValue(menu()->menu_data.toXmlString(QStringLiteral("dump"), true));
        QCOMPARE(tree()->rootItem()->text(0), QStringLiteral("ROOT"));
        QCOMPARE(tree()->topLevelItemCount(), 1);
    }
}

// The expected labels are read depth first, so a move shows as a shift in the flat list: Contact
// us dropped onto Tables comes right after Tables and before Desks. The last three rows are
// refusals: the entry is already a child of the target, is the target itself, or contains it,
// where a move would cut the subtree off from the root.
void tst_DynMenuGeneralPage::dropping_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("labels");
    const QStringList unchanged = {"Home", "Chairs", "Tables", "Desks", "Products", "Contact us"};
    QTest::newRow("onto another entry") << "Products" << "Home" << true
        << QStringList({"Home", "Products", "Chairs", "Tables", "Desks", "Contact us"});
    QTest::newRow("onto a leaf") << "Contact us" << "Tables" << true
        << QStringList({"Home", "Chairs", "Tables", "Contact us", "Desks", "Products"});
    QTest::newRow("onto ROOT") << "Desks" << "ROOT" << true
        << QStringList({"Desks", "Home", "Chairs", "Tables", "Products", "Contact us"});
    QTest::newRow("onto its parent") << "Tables" << "Home" << false << unchanged;
    QTest::newRow("onto itself") << "Home" << "Home" << false << unchanged;
    QTest::newRow("into its subtree") << "Home" << "Chairs" << false << unchanged;
}

void tst_DynMenuGeneralPage::dropping()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(bool, accepted);
    QFETCH(QStringList, labels);
    QTreeWidgetItem *draggedItem = entry(dragged);
    // ROOT is not a menu entry with a label, so it is taken from the tree directly.
    QTreeWidgetItem *targetItem = target == QLatin1String("ROOT") ? tree()->rootItem() : entry(target);
    QVERIFY(draggedItem);
    QVERIFY(targetItem);
    const int mark = undoStack().count();
    const QString before = dump();
    QSignalSpy reported(tree(), &DynMenuTreeView::valueXmlChanged);

    // The whole drag is played in one call: startEntryDrag() supplies the data, and the result
    // says whether the drop was accepted.
    QCOMPARE(dragAndDrop(tree()->startEntryDrag(draggedItem), targetItem), accepted);

    QCOMPARE(englishLabels(), labels);
    // A refused drop must be silent as well: no undo step and no change signal.
    if (!accepted) {
        QCOMPARE(undoStack().count(), mark);
        QVERIFY(reported.isEmpty());
        return;
    }
    // The entry is the target's first child, and so in the report.
    QCOMPARE(targetItem->child(0), draggedItem);
    QCOMPARE(reported.count(), 1);
    // The reported XML is read back and written again, so that both sides come from the same
    // writer and the comparison is about content, not about how the text was laid out.
    DynMenuItem sent;
    QVERIFY(sent.fromXmlString(reported.first().first().toString(), QStringLiteral("dump")));
    DynMenuItem stored = menu()->menu_data;
    QCOMPARE(sent.toXmlString(QStringLiteral("dump"), false),
             stored.toXmlString(QStringLiteral("dump"), false));
    // A drop puts the entry at index 0, so the children that were there have to be renumbered:
    // Home's 0, 1, 2 become 1, 2, 3 once Products comes in front. The item pointers taken before
    // the drop are used again here, so the tree has to move its items and not rebuild them.
    for (int index = 0; index < targetItem->childCount(); ++index)
        QCOMPARE(static_cast<DynMenuTreeItem *>(targetItem->child(index))->order(), index);
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuGeneralPage::foreignDragChangesNothing()
{
    // Text dragged in from another window, while the view's selection is an
    // entry.
    tree()->setCurrentItem(entry(QStringLiteral("Products")));
    const int mark = undoStack().count();
    const QString before = dump();
    auto *text = new QMimeData;
    text->setText(QStringLiteral("Products"));
    QVERIFY(!dragAndDrop(text, entry(QStringLiteral("Home"))));
    QCOMPARE(dump(), before);
    QCOMPARE(undoStack().count(), mark);

    // Nor does a copy of an older drag's data once that drag is over.
    QMimeData *old = tree()->startEntryDrag(entry(QStringLiteral("Products")));
    tree()->endEntryDrag();
    QVERIFY(!dragAndDrop(old, entry(QStringLiteral("Home"))));
    QCOMPARE(dump(), before);
}

// A language may have fewer labels than the menu has entries. With two French labels for six
// entries, positions 0 and 1 go to Home and Chairs; Tables (2) and Contact us (5) have to show an
// empty text, with no fallback to English.
void tst_DynMenuGeneralPage::shortLabelListLeavesEmptyTexts()
{
    TrelmLanguageDataDynMenu *french = menu()->languageData(QStringLiteral("fr"));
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

void tst_DynMenuGeneralPage::emptyLanguageKeepsLabelsUnderHash()
{
    QCOMPARE(DynMenuTreeItem::languageKey(QString()), QStringLiteral("#"));
    QCOMPARE(DynMenuTreeItem::languageKey(QStringLiteral("fr")), QStringLiteral("fr"));
    // As a binding gives it: the reference copy, which the recorded change
    // then carries into the menu.
    auto *reference = dynamic_cast<TrelmDataDynMenu *>(m_item->module()->referenceData());
    QVERIFY(reference);
    // The list of languages contains the empty code itself next to "en", so the items keep a label
    // for each of them.
    tree()->setEditedData(reference, QString(), {QString(), QStringLiteral("en")});
    tree()->setXmlValue(reference->menu_data.toXmlString(QStringLiteral("dump"), true));
    tree()->setCurrentItem(tree()->rootItem());
    // ROOT is current, so the entry is appended to the top level as child 3.
    QVERIFY(tree()->addEntry());
    QCOMPARE(tree()->rootItem()->childCount(), 4);
    auto *added = static_cast<DynMenuTreeItem *>(tree()->rootItem()->child(3));
    QCOMPARE(added->text(0), QStringLiteral("new menu"));
    QCOMPARE(added->labelFor(QString()).label(), QStringLiteral("new menu"));
    QVERIFY(added->labelFor(QStringLiteral("en")).label().isEmpty());
    // Stored for the empty code, the English labels kept.
    tree()->notifyChange();
    const TrelmLanguageDataDynMenu *unnamed = menu()->languageData(QString(), false);
    QVERIFY(unnamed);
    // Six entries plus the new one make seven labels, and the new one comes last, at position 6
    // after Contact us at 5.
    QCOMPARE(labelTexts(unnamed).size(), 7);
    QCOMPARE(labelTexts(unnamed).at(6), QStringLiteral("new menu"));
    // The English labels stay, the new entry has none in English.
    QCOMPARE(englishLabels(), QStringList({"Home", "Chairs", "Tables", "Desks", "Products",
                                           "Contact us", QString()}));
}

// The general page

void tst_DynMenuGeneralPage::keys()
{
    // The events are sent straight to the tree with sendEvent(), which returns after they are
    // handled. The counts can be read at once, and the tree needs no focus for this part.
    QSignalSpy deletes(tree(), &DynMenuTreeView::sig_keyDelete);
    QSignalSpy returns(tree(), &DynMenuTreeView::sig_keyReturn);
    // The keypad's Enter is a different key from Return and must not raise sig_keyReturn.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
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
    QVERIFY(!generalPage()->processShortcut(QKeySequence(QKeySequence::Delete)));
    QVERIFY(entry(QStringLiteral("Desks")));
    // Keyboard focus can be relied on only in an active window, so the window is shown, activated
    // and waited for before setFocus(). QTRY_VERIFY then polls, because the focus may arrive a
    // little later.
    QWidget *top = tree()->window();
    top->show();
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    tree()->setFocus();
    QTRY_VERIFY(tree()->hasFocus());
    // With the focus in place another key is still turned down, which shows that both conditions,
    // the focus and the Delete key, are needed.
    QVERIFY(!generalPage()->processShortcut(QKeySequence(Qt::Key_A)));
    QVERIFY(generalPage()->processShortcut(QKeySequence(QKeySequence::Delete)));
    QVERIFY(!entry(QStringLiteral("Desks")));
    QCOMPARE(englishLabels(), QStringList({"Home", "Chairs", "Tables", "Products", "Contact us"}));
}

// ROOT and an empty selection have no label to edit, so the field is disabled for both. For a real
// entry one change of the field has to reach the tree item, the stored label of the edited
// language and the undo stack.
void tst_DynMenuGeneralPage::labelEditing()
{
    auto *label = general<QLineEdit>("editLabelMenu");
    auto *link = general<QLineEdit>("editLinkDescription");
    tree()->setCurrentItem(tree()->rootItem());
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
    // QLineEdit::setText() emits textChanged but not textEdited, so the edit arrives only if the
    // page follows the former. The line break is dropped and not replaced by a space, which gives
    // Shopnow.
    label->setText(QStringLiteral("Shop\nnow"));
    QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("Shopnow"));
    QCOMPARE(englishLabels().at(4), QStringLiteral("Shopnow"));
    // Position 4 is Products in the French list too; the English edit must not be copied there.
    QVERIFY(labelTexts(menu()->languageData(QStringLiteral("fr"), false)).at(4).isEmpty());
    verifyOneUndoStep(mark, before);
}

// The state of the buttons depends on the selected items, so the test sets the selection itself
// and clears it in between; a leftover item would count as part of a multiple selection.
void tst_DynMenuGeneralPage::buttonsFollowTheSelection()
{
    StylizedButton *remove = barButton(1);
    StylizedButton *up = barButton(2);
    StylizedButton *down = barButton(3);
    QVERIFY(remove && up && down);

    tree()->clearSelection();
    tree()->rootItem()->setSelected(true);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!up->isEnabled());
    QVERIFY(!down->isEnabled());

    tree()->clearSelection();
    // Tables is the middle one of three, so it can go either way.
    entry(QStringLiteral("Tables"))->setSelected(true);
    QVERIFY(remove->isEnabled());
    QVERIFY(up->isEnabled());
    QVERIFY(down->isEnabled());

    // Entries of two parents.
    entry(QStringLiteral("Products"))->setSelected(true);
    QCOMPARE(tree()->selectedItems().size(), 2);
    // Entries under different parents can still be removed together, but they have no common order
    // to move in.
    QVERIFY(remove->isEnabled());
    QVERIFY(!up->isEnabled());
    QVERIFY(!down->isEnabled());

    tree()->clearSelection();
    entry(QStringLiteral("Chairs"))->setSelected(true);
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
}

// The slots are called directly, because QAbstractButton::click() does nothing on a disabled
// button and would never reach the checks at the ends: Chairs is first, Desks is last and ROOT has
// no siblings.
void tst_DynMenuGeneralPage::movingAmongSiblings()
{
    // At the ends nothing moves and nothing is recorded.
    tree()->setCurrentItem(entry(QStringLiteral("Chairs")));
    const int mark = undoStack().count();
    const QString before = dump();
    generalPage()->onItemUp();
    tree()->setCurrentItem(entry(QStringLiteral("Desks")));
    generalPage()->onItemDown();
    tree()->setCurrentItem(tree()->rootItem());
    generalPage()->onItemUp();
    QCOMPARE(undoStack().count(), mark);
    QCOMPARE(dump(), before);

    tree()->setCurrentItem(entry(QStringLiteral("Tables")));
    generalPage()->onItemUp();
    QCOMPARE(englishLabels(), QStringList({"Home", "Tables", "Chairs", "Desks", "Products",
                                           "Contact us"}));
    // Still under its parent.
    QCOMPARE(entry(QStringLiteral("Tables"))->parent(), entry(QStringLiteral("Home")));
    verifyOneUndoStep(mark, before);
}

// A language entry stored as older sites store it, one language for every
// copy: the page and the link dialog show where each copy of the page leads.
void tst_DynMenuGeneralPage::languageEntryShowsWhereEachCopyLeads()
{
    // Child 2 of the top level is Contact us. Its link is changed in the stored data, past the
    // undo stack, and the page learns of it only through rebind().
    HyperLink &link = menu()->menu_data.children()[2].nodeData().link();
    link.setTypeValue(HyperLink::LanguageLink);
    link.setTargetLanguage(QStringLiteral("fr"));
    rebind();
    tree()->setCurrentItem(entry(QStringLiteral("Contact us")));
    // One stored target, French, serves both copies. The French copy cannot lead to itself, so it
    // is shown leading to English.
    QCOMPARE(general<QLineEdit>("editLinkDescription")->text(),
             QStringLiteral("English \u2192 French, French \u2192 English"));

    ModalDialogWatcher watcher;
    QStringList shown;
    // The handler is set before the click, since a modal dialog holds up click() until it closes.
    // A missing list is noted as "none", so the comparison fails with a readable value instead of
    // a null access.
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

void tst_DynMenuGeneralPage::doubleClickOpensTheLinkDialog()
{
    DynMenuTreeItem *products = entry(QStringLiteral("Products"));
    tree()->setCurrentItem(products);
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
    // Qt Test fails a test whose expected message never comes, so this line both quiets the
    // warning and proves that the double click reached its handler.
    QTest::ignoreMessage(QtWarningMsg, "onItemDoubleClicked");
    const QPoint at = tree()->visualItemRect(products).center();
    QVERIFY(tree()->itemAt(at) == products);
    // A double click follows an ordinary click, so one is sent first. The row's place is then
    // asked for again, which holds even if the first click scrolled the view.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       tree()->visualItemRect(products).center());
    // Exactly one dialog opened, and it had its link widget; a second one would lengthen the list.
    QCOMPARE(opened, QStringList({"TrelmLinkDialog", "1"}));
    QCOMPARE(entry(QStringLiteral("Products"))->nodeData().link().toXmlString(QStringLiteral("dump"), false),
             kept.toXmlString(QStringLiteral("dump"), false));
    QCOMPARE(dump(), before);

    // Accepted: the entry leads to the other page, and its summary shows it.
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        // This handler hands the dialog a new link, accepts it and returns true; for any other
        // dialog it returns false, as in the cancelled case.
        auto *links = qobject_cast<TrelmLinkDialog *>(dialog);
        if (!links)
            return false;
        HyperLink page;
        page.setTypeValue(HyperLink::PageLink);
        page.setUrl(QStringLiteral("other.wpml"));
        links->onValueChanged(page);
        links->accept();
        return true;
    });
    // Counted on a clear history.
    undoStack().clear();
    const int mark = undoStack().count();
    general<QPushButton>("buttonChooseLink")->click();
    // Child 1 of the top level is Products, the entry that was current when the button was
    // clicked.
    QCOMPARE(menu()->menu_data.children().at(1).nodeData().link().trimmedUrl(), QStringLiteral("other.wpml"));
    QVERIFY(menu()->menu_data.children().at(1).nodeData().link().isPageLink());
    QVERIFY(!general<QLineEdit>("editLinkDescription")->text().isEmpty());
    verifyOneUndoStep(mark, before);
}

// The handler records and cancels whatever opens, so a dialog that should not appear shows up in
// the list and does not block the test.
void tst_DynMenuGeneralPage::linkButtonIgnoresRoot()
{
    ModalDialogWatcher watcher;
    QStringList opened;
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

void tst_DynMenuGeneralPage::orientation()
{
    auto *list = general<QComboBox>("cb_main_menu_orientation");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("Horizontal"));
    QCOMPARE(list->itemData(1).toInt(), 1);
    QCOMPARE(list->currentIndex(), 0);
    const int mark = undoStack().count();
    const QString before = dump();
    choose(list, 1);
    QCOMPARE(menu()->menu_graphics.menu_orientation, 1);
    verifyOneUndoStep(mark, before);

    // A value the list does not know leaves it as it was.
    choose(list, 1);
    // The list stands at 1, so keeping its index can be told from falling back to the first row or
    // to no row (-1).
    menu()->menu_graphics.menu_orientation = 7;
    rebind();
    QCOMPARE(list->currentIndex(), 1);
}

void tst_DynMenuGeneralPage::entryFieldsLayout()
{
    auto *link = general<QLineEdit>("editLinkDescription");
    QVERIFY(link->isReadOnly());
    tree()->setCurrentItem(entry(QStringLiteral("Home")));
    const QString shown = link->text();
    link->setFocus();
    // A read-only field can take the focus but must ignore typing, so the summary stays as it was.
    QTest::keyClicks(link, QStringLiteral("typed"));
    QCOMPARE(link->text(), shown);

    InspectorDynMenu_general *page = generalPage();
    page->resize(900, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page) || page->isVisible());
    // The layout is applied at once, so that the sizes read next belong to the 900 x 700 page. At
    // that width the fields would grow past 250 pixels if nothing capped them.
    page->layout()->activate();
    QVERIFY(general<QPushButton>("buttonChooseLink")->height() <= 33);
    QVERIFY(general<QLineEdit>("editLabelMenu")->width() <= 250);
    QVERIFY(link->width() <= 250);
    QCOMPARE(general<QPushButton>("buttonChooseLink")->text(), QStringLiteral("Modify link"));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; otherwise its meta-object would be missing at link time.
QUILLORA_TEST_MAIN(tst_DynMenuGeneralPage)
#include "tst_dynmenugeneralpage.moc"
