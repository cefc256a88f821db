/*
 * Sets up a page editor holding one menu and gives tests the means to edit that menu and check the
 * result. placeSampleMenu() fills site, window, view and m_item, which the other helpers read, so
 * it has to run before them; closeSite() takes the site and the window down again. An undo is
 * checked by comparing XML dumps of the menu. When two dumps differ, both are flattened into maps
 * from path to text, so that the failure message names the places that changed.
 */
#include "support/dynmenuinspectorfixture.h"

#include "testpaths.h"

#include "components/menu/dynmenutreeitem.h"
#include "components/menu/trelmmoduledynmenu.h"
#include "model/resources/librariesresource.h"
#include "widgets/styled/stylizedbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QMimeData>
#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {

// Every leaf of an XML text as "path/of/elements[index]" -> text.
void flatten(const QDomElement &element, const QString &path, QMap<QString, QString> *leaves)
{
    // The root's own tag is in no path: <menu><item x="1"/></menu> gives "/item@x" -> "1".
    const QDomNamedNodeMap attributes = element.attributes();
    for (int index = 0; index < attributes.count(); ++index) {
        const QDomAttr attribute = attributes.item(index).toAttr();
        leaves->insert(path + QLatin1Char('@') + attribute.name(), attribute.value());
    }
    // Counted per tag name. The first of a kind keeps the bare name and the later ones get an
    // index, so three label elements become "/label", "/label[1]" and "/label[2]". Without the
    // index they would share one key, and the last would overwrite the others.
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
    // An element with attributes or child elements is represented by those alone. A bare empty
    // element still leaves an entry with an empty text, so its coming or going shows.
    if (!hasChild && attributes.isEmpty())
        leaves->insert(path, element.text());
}

// An empty text, which dump() gives when there is no menu, has a null root element and yields one
// leaf with an empty path and an empty text.
QMap<QString, QString> leavesOf(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QMap<QString, QString> leaves;
    flatten(document.documentElement(), QString(), &leaves);
    return leaves;
}

} // namespace

QStringList DynMenuInspectorFixture::changedPaths(const QString &before, const QString &after)
{
    const QMap<QString, QString> a = leavesOf(before);
    const QMap<QString, QString> b = leavesOf(after);
    QStringList changed;
    QSet<QString> keys;
    for (const QString &key : a.keys())
        keys.insert(key);
    for (const QString &key : b.keys())
        keys.insert(key);
    for (const QString &key : keys) {
        // value() returns an empty string for a missing key, so comparing values alone would
        // overlook an empty leaf that only one side has; contains() catches it.
        if (a.value(key) != b.value(key) || a.contains(key) != b.contains(key))
            changed << key;
    }
    // A QSet has no fixed order; sorting makes the list the same from run to run.
    std::sort(changed.begin(), changed.end());
    return changed;
}

// Selects by the item's data, not by its row. When the value is missing, QVERIFY2 returns from
// this helper only, and the calling test runs on.
void DynMenuInspectorFixture::choose(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    QVERIFY2(index >= 0, qPrintable(combo->objectName()));
    combo->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so slots connected to it would not run without this line.
    emit combo->activated(index);
}

// A null record gives the same empty list as a record without labels.
QStringList DynMenuInspectorFixture::labelTexts(const TrelmLanguageDataDynMenu *record)
{
    QStringList texts;
    if (record) {
        for (const DynMenuLabel &label : record->labels())
            texts << label.label();
    }
    return texts;
}

void DynMenuInspectorFixture::enterBuildFolder()
{
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void DynMenuInspectorFixture::leaveBuildFolder()
{
    QDir::setCurrent(m_workingFolder);
}

void DynMenuInspectorFixture::placeSampleMenu()
{
    // The window is built on the site's project, so the site is made first here and dropped last
    // in closeSite().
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
    // appendLabel() adds at the end, so the sample texts have to go first; otherwise the list
    // would hold twelve labels instead of six.
    english->clearLabels();
    for (const char *text : {"Home", "Chairs", "Tables", "Desks", "Products", "Contact us"})
        english->appendLabel(DynMenuLabel(QLatin1String(text)));
    // Fitted into the box as the editor fits them after every change.
    qobject_cast<TrelmModuleDynMenu *>(m_item->module())->updateMenuLayout();
    rebind();
    QCOMPARE(englishLabels(), QStringList({"Home", "Chairs", "Tables", "Desks", "Products",
                                           "Contact us"}));
    QVERIFY(tree()->rootItem());
    // Six labels but three children: the root counts only the top-level entries, and the other
    // three lie below the first.
    QCOMPARE(tree()->rootItem()->childCount(), 3);
}

void DynMenuInspectorFixture::closeSite()
{
    // Cleared before the window goes, so that menu() returns null from here on instead of reaching
    // for a component of a closed editor.
    m_item = nullptr;
    window.reset();
    site.reset();
}

WysiwygComponent *DynMenuInspectorFixture::placeMenu()
{
    return window->place(QStringLiteral("TrelmDataDynMenu"));
}

void DynMenuInspectorFixture::rebind()
{
    m_item->module()->referenceData()->copyFrom(menu());
    // The menu is normally selected already. Emptying the selection first makes the next line a
    // real change of selection.
    view->scene()->clearSelection();
    view->scene()->selectComponents({m_item});
}

// index runs from 0 to 3 in the order of tips and is not checked: 2 gives the "Move menu up"
// button. The tips are compared as English texts, so the result is null while the interface shows
// other ones.
StylizedButton *DynMenuInspectorFixture::barButton(int index) const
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

// Looks through all levels of the tree. Null when no entry has the label and also when several
// have it, so a test never works on an arbitrary one of them.
DynMenuTreeItem *DynMenuInspectorFixture::entry(const QString &label) const
{
    const QList<QTreeWidgetItem *> found =
        tree()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? dynamic_cast<DynMenuTreeItem *>(found.first()) : nullptr;
}

// mark is the undo stack's count and before the dump, both taken ahead of the edit. With mark 4
// the count must now be 5; an edit pushed as two commands would make it 6. The undone command
// stays on the stack for redo, so the count is still mark + 1 on return.
void DynMenuInspectorFixture::verifyOneUndoStep(int mark, const QString &before)
{
    QCOMPARE(undoStack().count(), mark + 1);
    // Without this check an edit that changed nothing would pass, since undoing it would trivially
    // give the same dump.
    QVERIFY(dump() != before);
    undoStack().undo();
    const QString after = dump();
    QVERIFY2(after == before, qPrintable(changedPaths(before, after).join(QLatin1Char(' '))));
}

// Takes ownership of data and deletes it on return, so the caller must not use it afterwards. The
// events go straight to the viewport; no QDrag runs.
bool DynMenuInspectorFixture::dragAndDrop(QMimeData *data, QTreeWidgetItem *target)
{
    std::unique_ptr<QMimeData> owned(data);
    QWidget *viewport = tree()->viewport();
    // Without a target the drag happens at a fixed point near the viewport's top left corner,
    // whatever lies there.
    const QPoint at = target ? tree()->visualItemRect(target).center() : QPoint(2, 2);
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    const bool accepted = enter.isAccepted() && move.isAccepted();
    // Sent even when the move was refused, so the result tells only about the enter and move
    // events, not about what the drop did.
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    tree()->endEntryDrag();
    return accepted;
}
