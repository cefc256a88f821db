/*
 * Runs the pages tree, and its template mode, against a small website on disk that init() writes
 * and opens anew for each test function and data row. Tests get a filled tree from pagesTree(),
 * find rows by path with itemOf(), then check item data, actions, message boxes and the files left
 * on disk. The tree's page actions end in an owner widget that only records them, so a test that
 * needs a new page makes it itself. Message boxes and dialogs have to be answered by a helper that
 * is in place before the call that opens them.
 */
#include "editor/resources/resourcespagestreeview.h"
#include "editor/panels/stylizedheaderview.h"
#include "components/button/trelmdatabutton.h"
#include "editor/resources/resourcespagestreeviewitem.h"
#include "model/values/pageproperties.h"
#include "editor/resources/resourcespagestreeviewdelegate.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"

#include "resourcetreesite.h"
#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

namespace {

// The owner of a pages tree: carries out its page actions.
class PageActionsOwner : public QWidget
{
    Q_OBJECT

public:
    // Slot names in the order they were called. Comparing the whole list therefore also shows that
    // no other slot ran in between.
    QStringList calls;

public slots:
    void newPage() { calls << QStringLiteral("newPage"); }
    void newTemplate() { calls << QStringLiteral("newTemplate"); }
    void setHomePage() { calls << QStringLiteral("setHomePage"); }
    void duplicatePage() { calls << QStringLiteral("duplicatePage"); }
};

// The texts and enabled states of the tree's context menu.
QStringList menuOf(ResourcesPagesTreeView *tree)
{
    // The timer starts before the menu opens because execContextMenu() returns only once the menu
    // is closed. The lambda runs inside that call, which is why it can fill the local list by
    // reference and has to close the menu itself. A disabled action reads "Delete (off)", an
    // enabled one "Delete". With no popup after 50 ms the list stays empty.
    QStringList entries;
    QTimer::singleShot(50, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            entries << action->text() + (action->isEnabled() ? "" : " (off)");
        menu->close();
    });
    tree->execContextMenu();
    return entries;
}

// Finds the first item with this path at any depth, so "old.wpml" inside "full/" is found too.
// Folders are compared by folder path, which ends in a slash ("archive/"), pages and templates by
// file name. The result is null when nothing matches, and many callers dereference it at once, so
// their path has to be in the tree. The cast relies on the tree holding no other item class.
ResourcesPagesTreeViewItem *itemOf(QTreeWidget *tree, const QString &path)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = static_cast<ResourcesPagesTreeViewItem *>(*it);
        if ((item->isFolder() ? item->folderPath() : item->virtualPath()) == path)
            return item;
    }
    return nullptr;
}

// Lists the top level only, in the order the tree holds it after sorting; "full/" appears but not
// the page inside it.
QStringList topLevelOrder(QTreeWidget *tree)
{
    QStringList order;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto *item = static_cast<ResourcesPagesTreeViewItem *>(tree->topLevelItem(i));
        order << (item->isFolder() ? item->folderPath() : item->virtualPath());
    }
    return order;
}

// Where the header paints the action's button: the pixels that change when
// the button shows no icon.
QRect paintedButton(QHeaderView *header, QAction *action)
{
    // Both pictures start from a transparent image, so pixels the header leaves alone are equal in
    // the two and don't count as part of the button.
    const auto render = [header] {
        QImage image(header->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        header->render(&image);
        return image;
    };
    const QImage shown = render();
    const QIcon icon = action->icon();
    action->setIcon(QIcon());
    const QImage blank = render();
    // The icon goes back before the pictures are compared, so the action leaves this function as
    // it came and the next call can measure it again. If nothing differs, the rectangle stays null
    // and its isValid() is false.
    action->setIcon(icon);
    QRect painted;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != blank.pixel(x, y))
                painted |= QRect(x, y, 1, 1);
        }
    }
    return painted;
}

// QtTest calls init() and cleanup() around each test function and each of its data rows, so no
// test sees the site, tree or recorded boxes of another.
class tst_ResourcesPagesTreeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colorForName_data();
    void colorForName();
    void markerRolesAndColours();
    void orderOfAFolder();
    void actionsFollowTheCurrentItem();
    void menuWithoutOwnerOrInTemplateMode();
    void removalRules();
    void removingAUsedTemplateAsksFirst();
    void pageInformationAndToolTip();
    void renameSavesOnlyAChange();
    void changedPagesAreMarkedForTheNextRun_data();
    void changedPagesAreMarkedForTheNextRun();
    void headerAddButtonAddsAPageOnEveryClick();

private:
    ResourcesPagesTreeView *pagesTree(bool templateMode = false);
    void writePage(const QString &name, const QString &virtualName);

    // The trees are children of mOwner and work on the project inside mSite, so the site has to
    // outlive the owner. Members are destroyed in reverse order, which gives the same sequence as
    // cleanup().
    std::unique_ptr<ResourceTreeSite> mSite;
    std::unique_ptr<PageActionsOwner> mOwner;
    std::unique_ptr<MessageBoxAnswerer> mAnswerer;
};

} // namespace

// Stores a page whose shown name differs from its file name. A failing QVERIFY here leaves only
// this helper: the test is marked as failed, but the caller goes on.
void tst_ResourcesPagesTreeView::writePage(const QString &name, const QString &virtualName)
{
    QVERIFY(TestFiles::writeText(mSite->root + "web_pages/" + name,
                                 ResourceTreeSite::pageText(virtualName)));
}

void tst_ResourcesPagesTreeView::init()
{
    // The files are written before open(), so the project finds them when it loads the site.
    // "News" and "news" differ only in case, which makes the order of those two pages depend on
    // their file names.
    mSite = std::make_unique<ResourceTreeSite>();
    writePage("news0.wpml", "News");
    writePage("news1.wpml", "news");
    writePage("about.wpml", "About");
    writePage("17.wtml", "Blue");
    writePage("0.wtml", "Yellow");
    QVERIFY(mSite->open());
    WebProject &project = mSite->project;
    project.loadPage("about.wpml")->setUnderConstruction(true);
    project.loadPage("contact.wpml")->backgroundProperties()->setTemplateName("17.wtml");
    VirtualFolder *pages = project.pagesVirtualFolder();
    // Gives the folder entries the same names as the pages: the fifth character of "news0.wpml" is
    // '0', so it becomes "News", while "news1.wpml" becomes "news".
    for (const char *name : {"news0.wpml", "news1.wpml"})
        pages->findByPath(name)->setName(name[4] == '0' ? "News" : "news");
    // "archive" is added as a folder with nothing in it. "full" comes into being as the parent of
    // "old", whose file "old.wpml" is never written; it serves both as the folder that isn't empty
    // and as the page with a missing file.
    pages->addFiles("archive", QString(), true, 0);
    pages->addFiles("full/old", QStringLiteral("old.wpml"), false, 0);
    mOwner = std::make_unique<PageActionsOwner>();
    // Answers message boxes with Ok and records their texts. Tests that answer dialogs through a
    // ModalDialogWatcher reset this one first, so that a single helper presses the buttons.
    mAnswerer = std::make_unique<MessageBoxAnswerer>(QDialogButtonBox::Ok);
}

// The owner goes before the site: deleting it deletes the trees, which still refer to the project.
void tst_ResourcesPagesTreeView::cleanup()
{
    mAnswerer.reset();
    mOwner.reset();
    mSite.reset();
}

// Builds a tree ready for use; the caller doesn't delete it, since it is a child of mOwner. The
// actions are created before retranslate(), which can then set their texts, and the rows are
// filled last, when the controller and the editable state are set.
ResourcesPagesTreeView *tst_ResourcesPagesTreeView::pagesTree(bool templateMode)
{
    auto *tree = new ResourcesPagesTreeView(mOwner.get(), templateMode);
    tree->createPageActions(mOwner.get());
    tree->setPageController(mOwner.get());
    tree->setReadOnly(false);
    tree->retranslate();
    tree->refreshAllItems();
    return tree;
}

// The number before the dot picks the colour, and the rows fit a table of 15: 14 has a colour of
// its own, while 15 comes round to the colour of 0 (15 % 15 = 0). Text that is no number counts as
// 0. Without a dot, with nothing before it or with a negative number the colour is invalid, which
// means no marker.
void tst_ResourcesPagesTreeView::colorForName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("17") << "17.wtml" << QColor("#029de0");
    QTest::newRow("0") << "0.wtml" << QColor("#feed01");
    QTest::newRow("not a number") << "x.wtml" << QColor("#feed01");
    QTest::newRow("14") << "14.wtml" << QColor("#8c5e2d");
    QTest::newRow("15 wraps") << "15.wtml" << QColor("#feed01");
    QTest::newRow("no dot") << "template" << QColor();
    QTest::newRow("leading dot") << ".wtml" << QColor();
    QTest::newRow("negative") << "-3.wtml" << QColor();
}

void tst_ResourcesPagesTreeView::colorForName()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QCOMPARE(ResourcesPagesTreeViewItem::colorForName(name), colour);
}

void tst_ResourcesPagesTreeView::markerRolesAndColours()
{
    ResourcesPagesTreeView *pages = pagesTree();
    ResourcesPagesTreeViewItem *contact = itemOf(pages, "contact.wpml");
    // Role 1032 holds the marker's colour, 1033 its size, 1034 whether it has a frame; 1035 is
    // true for the folder and false for a page. The page takes its colour from its template:
    // init() gave contact.wpml "17.wtml", hence the colour of 17. news0.wpml has no template and
    // so no valid colour.
    QCOMPARE(contact->data(0, 1032).value<QColor>(), QColor("#029de0"));
    QCOMPARE(contact->data(0, 1033).toSize(), QSize(5, 8));
    QCOMPARE(contact->data(0, 1034).toBool(), false);
    QCOMPARE(contact->data(0, 1035).toBool(), false);
    QVERIFY(!itemOf(pages, "news0.wpml")->data(0, 1032).value<QColor>().isValid());
    QCOMPARE(itemOf(pages, "archive/")->data(0, 1035).toBool(), true);
    QCOMPARE(contact->data(0, Qt::SizeHintRole).toSize().height(), 20);
    for (int column = 1; column <= 3; ++column)
        QCOMPARE(contact->text(column), QString());
    // Under construction: a light red background.
    const QBrush building = itemOf(pages, "about.wpml")->background(0);
    QCOMPARE(building.color(), QColor(255, 0, 0, 40));
    // A default QBrush reports opaque black, with alpha 255. Alpha 0 therefore shows that a page
    // not under construction gets a transparent background set on it, not just none.
    QCOMPARE(contact->background(0).color().alpha(), 0);
    // The icons tell the home page from the others.
    QCOMPARE(itemOf(pages, "index.wpml")->icon(0).cacheKey(),
             ResourcesPagesTreeView::pageIcon(ResourcesPagesTreeView::HomePageDocument).cacheKey());
    // Equal cache keys mean that both icons share the same data, so this checks which icon is
    // used, not merely how it looks.
    QCOMPARE(contact->icon(0).cacheKey(),
             ResourcesPagesTreeView::pageIcon(ResourcesPagesTreeView::PageDocument).cacheKey());
    // An icon without any size gives value(0) a default QSize of width -1, so the comparison fails
    // in the ordinary way and no empty list is indexed.
    QCOMPARE(ResourcesPagesTreeView::pageIcon(ResourcesPagesTreeView::MultilanguagePageDocument)
                 .availableSizes()
                 .value(0)
                 .width(),
             26);

    ResourcesPagesTreeView *templates = pagesTree(true);
    ResourcesPagesTreeViewItem *blue = itemOf(templates, "17.wtml");
    QVERIFY(blue);
    // A template is coloured by its own file name, a page by that of its template, so 17.wtml and
    // contact.wpml show the same colour. Only size and frame differ: 13 x 13 framed here, a 5 x 8
    // bar there.
    QCOMPARE(blue->data(0, 1032).value<QColor>(), QColor("#029de0"));
    QCOMPARE(blue->data(0, 1033).toSize(), QSize(13, 13));
    QCOMPARE(blue->data(0, 1034).toBool(), true);
    QCOMPARE(blue->icon(0).cacheKey(),
             ResourcesPagesTreeView::pageIcon(ResourcesPagesTreeView::TemplateDocument).cacheKey());
    QCOMPARE(templates->headerItem()->text(0), QStringLiteral("Template Name"));
    QCOMPARE(pages->headerItem()->text(0), QStringLiteral("Page Name"));
}

void tst_ResourcesPagesTreeView::orderOfAFolder()
{
    ResourcesPagesTreeView *pages = pagesTree();
    // Home first, folders among the pages, equal names by file name, pages
    // under construction last.
    QCOMPARE(topLevelOrder(pages), (QStringList{"index.wpml", "archive/", "contact.wpml", "full/",
                                                "news0.wpml", "news1.wpml", "about.wpml"}));
    ResourcesPagesTreeViewItem *home = itemOf(pages, "index.wpml");
    // The home page rule has to hold from both sides, and an item must not be less than itself. A
    // comparison that breaks this is no strict ordering, and sorting with it gives no defined
    // result.
    QVERIFY(!(*home < *home));
    QVERIFY(*home < *itemOf(pages, "archive/"));
    QVERIFY(!(*itemOf(pages, "archive/") < *home));
}

void tst_ResourcesPagesTreeView::actionsFollowTheCurrentItem()
{
    ResourcesPagesTreeView *pages = pagesTree();
    pages->setCurrentItem(itemOf(pages, "index.wpml"));
    QVERIFY(!pages->homePageAction()->isEnabled());
    QVERIFY(!pages->removeAction()->isEnabled());
    QVERIFY(pages->renameAction()->isEnabled());
    QVERIFY(pages->newAction()->isEnabled());
    QVERIFY(pages->duplicateAction()->isEnabled());
    // The keys must respect the same rule as the disabled action. Besides the file still being
    // there, the empty list of boxes shows that the user wasn't even asked.
    QTest::keyClick(pages, Qt::Key_Delete);
    QTest::keyClick(pages, Qt::Key_Backspace);
    QVERIFY(QFile::exists(mSite->root + "web_pages/index.wpml"));
    QVERIFY(mAnswerer->boxes().isEmpty());

    pages->setCurrentItem(itemOf(pages, "contact.wpml"));
    QVERIFY(pages->homePageAction()->isEnabled());
    QVERIFY(pages->removeAction()->isEnabled());
    // Home page, duplicate and new are carried out by the controller, not by the tree. The
    // triggers are in a mixed order, so the comparison below also ties each action to its own
    // slot.
    pages->homePageAction()->trigger();
    pages->duplicateAction()->trigger();
    pages->newAction()->trigger();
    QCOMPARE(mOwner->calls, (QStringList{"setHomePage", "duplicatePage", "newPage"}));

    pages->setCurrentItem(itemOf(pages, "archive/"));
    QVERIFY(!pages->homePageAction()->isEnabled());
    // With a folder as current item, the home page and information entries stay in the menu but
    // are disabled, as both apply to pages.
    const QStringList menu = menuOf(pages);
    QCOMPARE(menu.first(), QStringLiteral("Add new page"));
    QVERIFY(menu.contains("Set as website home page (off)"));
    QCOMPARE(menu.last(), QStringLiteral("menu show element information (off)"));
}

void tst_ResourcesPagesTreeView::menuWithoutOwnerOrInTemplateMode()
{
    ResourcesPagesTreeView orphan(nullptr, false);
    // A null pointer carries no type, so the owner's class has to be named. Without an owner the
    // new and duplicate actions are never made and their accessors return null, so code using them
    // has to check. The menu then begins with "Rename".
    orphan.createPageActions<PageActionsOwner>(nullptr);
    QVERIFY(!orphan.newAction());
    QVERIFY(!orphan.duplicateAction());
    orphan.setReadOnly(false);
    orphan.refreshAllItems();
    orphan.setCurrentItem(itemOf(&orphan, "contact.wpml"));
    QCOMPARE(menuOf(&orphan), (QStringList{"Rename", "Delete", "Create New Folder",
                                           "menu show element information"}));

    ResourcesPagesTreeView *templates = pagesTree(true);
    templates->retranslate();
    templates->setCurrentItem(itemOf(templates, "17.wtml"));
    const QStringList menu = menuOf(templates);
    QCOMPARE(menu.first(), QStringLiteral("Add new template"));
    // In template mode the home page entry isn't merely disabled: its action doesn't exist.
    // Joining the texts searches all entries at once.
    QVERIFY(!menu.join('|').contains("home page"));
    QVERIFY(!templates->homePageAction());
}

void tst_ResourcesPagesTreeView::removalRules()
{
    ResourcesPagesTreeView *pages = pagesTree();
    pages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pages->setCurrentItem(itemOf(pages, "contact.wpml"));
    // Both items are selected after setCurrentItem(), which may itself change the selection. With
    // two selected, removal stops at a message and touches neither file.
    itemOf(pages, "news0.wpml")->setSelected(true);
    itemOf(pages, "contact.wpml")->setSelected(true);
    pages->removeElements();
    QCOMPARE(mAnswerer->boxes().size(), 1);
    QVERIFY(mAnswerer->boxes().first().contains("warning_can_remove_folder_one_element_at_time|Select one element only."));
    QVERIFY(QFile::exists(mSite->root + "web_pages/contact.wpml"));

    // Each step starts from a cleared selection and, below, a cleared record of boxes. Otherwise
    // the rule about one element could answer in place of the one being tested, and the count of 1
    // would include earlier boxes.
    pages->clearSelection();
    pages->setCurrentItem(itemOf(pages, "full/"));
    mAnswerer->clear();
    pages->removeElements();
    QCOMPARE(mAnswerer->boxes().size(), 1);
    QVERIFY(mAnswerer->boxes().first().contains("Delete the sub elements first."));
    QVERIFY(itemOf(pages, "full/"));

    // An empty folder goes after the base's confirmation.
    pages->clearSelection();
    pages->setCurrentItem(itemOf(pages, "archive/"));
    mAnswerer->clear();
    pages->removeElements();
    QVERIFY(!itemOf(pages, "archive/"));
    QVERIFY(!mSite->project.pagesVirtualFolder()->firstChild()
             || topLevelOrder(pages).indexOf("archive/") < 0);

    // A page nothing uses goes at once.
    pages->clearSelection();
    pages->setCurrentItem(itemOf(pages, "news1.wpml"));
    mAnswerer->clear();
    pages->removeElements();
    QVERIFY(!QFile::exists(mSite->root + "web_pages/news1.wpml"));
}

void tst_ResourcesPagesTreeView::removingAUsedTemplateAsksFirst()
{
    QVERIFY(mSite->project.loadPage("contact.wpml")->templatePage());
    QString contact = QStringLiteral("contact.wpml");
    // init() sets the template only on the page in memory. Saving puts the reference into the
    // file, so that its absence at the end means something.
    QVERIFY(mSite->project.savePage(contact));
    const QString contactFile = mSite->root + "web_pages/contact.wpml";
    QVERIFY(TestFiles::readText(contactFile).contains("17.wtml"));
    ResourcesPagesTreeView *templates = pagesTree(true);
    templates->setCurrentItem(itemOf(templates, "17.wtml"));
    mAnswerer.reset();
    // One answer is used up per dialog: the first removal is cancelled, the second confirmed. A
    // further dialog would take from an empty list, so each removal may open exactly one. The
    // button text is tried with its mnemonic first, then plain.
    QStringList answers{"Cancel", "Yes"};
    ModalDialogWatcher watcher;
    watcher.setHandler([&answers](QWidget *dialog, const QString &) {
        const QString answer = answers.takeFirst();
        return ModalDialogWatcher::clickButton(dialog, answer == "Yes" ? "&Yes" : answer)
               || ModalDialogWatcher::clickButton(dialog, answer);
    });
    templates->removeElements();
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(QFile::exists(mSite->root + "web_pages/17.wtml"));
    templates->removeElements();
    // seen() keeps counting over both removals, so 2 means one more dialog since the cancelled
    // attempt.
    QCOMPARE(watcher.seen().size(), 2);
    QVERIFY(watcher.seen().last().startsWith("ResourcesReferenceViewerDialog"));
    QVERIFY(!QFile::exists(mSite->root + "web_pages/17.wtml"));
    QVERIFY(!mSite->project.loadPage("contact.wpml")->templatePage());
    // The page that used it is stored without it.
    QVERIFY(!TestFiles::readText(contactFile).contains("17.wtml"));
}

void tst_ResourcesPagesTreeView::pageInformationAndToolTip()
{
    ResourcesPagesTreeView *pages = pagesTree();
    pages->setCurrentItem(itemOf(pages, "contact.wpml"));
    // The expected published name comes from the project itself, so the test doesn't depend on how
    // such names are formed, only on the box and the tool tip using the same one.
    const QString published = mSite->project.pageHtmlFileName(
        mSite->project.loadPage("contact.wpml"), QString(), false);
    QVERIFY(!published.isEmpty());
    pages->showPageInformation();
    QCOMPARE(mAnswerer->boxes().size(), 1);
    QVERIFY2(mAnswerer->boxes().first().contains(
                 "Source file: contact.wpml\nHtml file: " + published),
             qPrintable(mAnswerer->boxes().first()));
    QCOMPARE(itemOf(pages, "contact.wpml")->data(0, Qt::ToolTipRole).toString(),
             published + "\ncontact.wpml");

    // A page whose file is missing: its name and an empty published name.
    pages->setCurrentItem(itemOf(pages, "old.wpml"));
    mAnswerer->clear();
    pages->showPageInformation();
    // The recorded text separates the parts of a box by '|'. Finding it right after "Html file: "
    // shows that the published name is empty, not only different. The tool tip then leaves out the
    // first line.
    QVERIFY(mAnswerer->boxes().value(0).contains("Source file: old.wpml\nHtml file: |"));
    QCOMPARE(itemOf(pages, "old.wpml")->data(0, Qt::ToolTipRole).toString(), QStringLiteral("old.wpml"));

    ResourcesPagesTreeView *templates = pagesTree(true);
    QCOMPARE(itemOf(templates, "17.wtml")->data(0, Qt::ToolTipRole).toString(), QStringLiteral("17.wtml"));
}

void tst_ResourcesPagesTreeView::renameSavesOnlyAChange()
{
    QVERIFY(mSite->project.isOpen());
    ResourcesPagesTreeView *pages = pagesTree();
    const QString file = mSite->root + "web_pages/news0.wpml";
    // The deleted file serves as a sign of saving: it can come back only if the page is written.
    // Renaming "News" to "News" must leave it missing, while "Latest news" must bring it back with
    // the new name inside.
    QVERIFY(QFile::remove(file));
    ResourcesPagesTreeViewItem *news = itemOf(pages, "news0.wpml");
    mSite->project.loadPage("news0.wpml")->setVirtualName("News");
    news->changeVirtualName("News");
    QVERIFY(!QFile::exists(file));
    news->changeVirtualName("Latest news");
    QVERIFY(QFile::exists(file));
    QCOMPARE(mSite->project.loadPage("news0.wpml")->virtualName(), QStringLiteral("Latest news"));
    QVERIFY(TestFiles::readText(file).contains("Latest news"));
}

void tst_ResourcesPagesTreeView::changedPagesAreMarkedForTheNextRun_data()
{
    // An empty newName means the page is deleted, any other text that it is renamed. The marked
    // names have to follow the order of the list in the test, which is sorted by file name.
    // index.wpml is in no row's list, so it shows that unrelated pages stay unmarked.
    QTest::addColumn<bool>("templates");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("marked");

    // news0 links to about by a button, news1 shows about as its footer,
    // contact is built on 17.wtml.
    QTest::newRow("page deleted") << false << "about.wpml" << QString()
                                  << QStringList({"news0.wpml", "news1.wpml"});
    QTest::newRow("template deleted") << true << "17.wtml" << QString()
                                      << QStringList({"contact.wpml"});
    QTest::newRow("page renamed") << false << "news0.wpml" << "Latest news"
                                  << QStringList({"news0.wpml"});
}

void tst_ResourcesPagesTreeView::changedPagesAreMarkedForTheNextRun()
{
    QFETCH(bool, templates);
    QFETCH(QString, page);
    QFETCH(QString, newName);
    QFETCH(QStringList, marked);

    // The installation's version, which a site's save records: without it
    // every save of the site starts its publication over.
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // Restores the folder on each way out, including the early return of a failing QVERIFY or
    // QCOMPARE; the current folder belongs to the process and would otherwise carry over into
    // later tests.
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    WebProject &project = mSite->project;
    auto button = std::make_unique<TrelmDataButton>();
    button->graphic_props.link.setTypeValue(HyperLink::PageLink);
    button->graphic_props.link.setUrl(QStringLiteral("about.wpml"));
    project.loadPage("news0.wpml")->components().append(std::move(button));
    project.loadPage("news1.wpml")->backgroundProperties()->setPageFooter("about.wpml");
    // Saved once: the site's first save brings its pages up to date.
    QVERIFY(project.save());
    const QStringList all{"contact.wpml", "index.wpml", "news0.wpml", "news1.wpml"};
    QMap<QString, QString> ids;
    // The ids are read after every page has been saved, so a new id given by these saves belongs
    // to the starting point and isn't taken for a mark. about.wpml is left out because one row
    // deletes it.
    for (QString name : all) {
        QVERIFY(project.savePage(name));
        ids.insert(name, project.loadPage(name)->modificationId());
    }

    ResourcesPagesTreeView *tree = pagesTree(templates);
    ResourcesPagesTreeViewItem *item = itemOf(tree, page);
    QVERIFY(item);
    if (newName.isEmpty()) {
        mAnswerer.reset();
        ModalDialogWatcher watcher;
        // The button leads to about only: asked about, it stays without a
        // link, as it did before that question.
        watcher.setHandler([](QWidget *dialog, const QString &) {
            return ModalDialogWatcher::clickButton(dialog, "&Yes")
                   || ModalDialogWatcher::clickButton(dialog, "Yes")
                   || ModalDialogWatcher::clickButton(dialog, "Keep them without a link");
        });
        tree->setCurrentItem(item);
        tree->removeElements();
        // Deleting about.wpml opens two dialogs, the confirmation and the question about the
        // button that links to it. Deleting the template opens only the confirmation.
        QCOMPARE(watcher.seen().size(), page == QLatin1String("about.wpml") ? 2 : 1);
        QVERIFY(!QFile::exists(mSite->root + "web_pages/" + page));
    } else {
        item->changeVirtualName(newName);
    }

    // Marked in the stored files too, which the next run reads.
    QStringList renewed;
    for (const QString &name : all) {
        // A separate object reads the page from its file, past the copy the project holds. Both
        // must have the same id; a mark kept only in memory would fail here. A page counts as
        // marked when this id differs from the one noted before the change.
        WebPageData stored(&project, name);
        QVERIFY2(stored.load(), qPrintable(name));
        QCOMPARE(stored.modificationId(), project.loadPage(name)->modificationId());
        if (stored.modificationId() != ids.value(name))
            renewed << name;
    }
    QCOMPARE(renewed, marked);
}

void tst_ResourcesPagesTreeView::headerAddButtonAddsAPageOnEveryClick()
{
    // The page list as the page panel builds it: a header holding the "+"
    // and the menu button, in a pane too short for a dozen pages.
    QWidget pane;
    auto *layout = new QVBoxLayout(&pane);
    layout->setContentsMargins(0, 0, 0, 0);
    ResourcesPagesTreeView *tree = pagesTree();
    // Moves the tree from mOwner to the pane, which deletes it at the end of this function. mOwner
    // remains the receiver of its actions.
    tree->setParent(&pane);
    layout->addWidget(tree);
    auto *header = new StylizedHeaderView(QStringLiteral("Page Name"), tree);
    QAction menuAction;
    header->addButton(tree->newAction(), QStringLiteral(":/headerview/button-add.png"));
    header->addButton(&menuAction, QStringLiteral(":/headerview/button-properties.png"));
    tree->setHeader(header);
    header->setVisible(true);
    pane.resize(220, 200);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // The list has to fit at first, so that the position of the "+" is measured without a vertical
    // scroll bar. The check after the loop makes sure that the list did outgrow the pane;
    // otherwise an unmoved button would prove nothing.
    QCOMPARE(tree->verticalScrollBar()->maximum(), 0);

    // A user clicks on and on where the "+" showed first, while the list
    // grows past its height.
    const QRect plus = paintedButton(header, tree->newAction());
    QVERIFY2(plus.isValid(), "the header shows no \"+\"");
    for (int click = 1; click <= 12; ++click) {
        // The click always goes to the place measured before the loop, not to where the button is
        // now. Should the button move when the scroll bar takes its width, the count would fall
        // behind the number of clicks.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, plus.center());
        QCOMPARE(mOwner->calls.count(QStringLiteral("newPage")), click);
        // The page the click made joins the list.
        const QString name = QStringLiteral("added%1.wpml").arg(click);
        writePage(name, QStringLiteral("Added %1").arg(click));
        mSite->project.pagesVirtualFolder()->addFiles(name, name, false, 0);
        tree->refreshAllItems();
        // Lets pending layout and scroll bar changes take effect before the button is measured
        // again.
        QCoreApplication::processEvents();
        QCOMPARE(paintedButton(header, tree->newAction()), plus);
    }
    QVERIFY2(tree->verticalScrollBar()->maximum() > 0, "the list never outgrew its height");
}

// Both Q_OBJECT classes are defined in this source file, so the generated moc code has to be
// included after them.
QUILLORA_TEST_MAIN(tst_ResourcesPagesTreeView)
#include "tst_resourcespagestreeview.moc"
