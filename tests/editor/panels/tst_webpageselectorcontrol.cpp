/*
 * Runs the pages dock and its page controller on a site opened from disk for each test. init()
 * builds site, controller and dock in that order, and the tests then act as a user would: they
 * make tree items current, choose thumbnails or call the dock's slots. The outcome is mostly read
 * back from the project's current page name, which ties the trees, the thumbnails and the
 * controller together. A page chosen in a tree or in the thumbnails may open only after a return
 * to the event loop, so those checks wait with QTRY_COMPARE.
 */
#include "support/editorsite.h"

#include "widgets/styled/previewimageitem.h"
#include "editor/resources/resourcespagestreeview.h"
#include "editor/panels/stylizedheaderview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "editor/panels/dockwidgettitlebar.h"
#include "editor/panels/globalpagecontroller.h"
#include "editor/panels/previewpageswidget.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "model/site/projectcontext.h"
#include "support/messageboxanswerer.h"
#include "support/testprogram.h"

#include "testpaths.h"

#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <QtTest>

#include <memory>

// The pages dock and its controller over a real site: opening pages from
// the trees and the thumbnails, new and duplicated pages filed for
// renaming, the home page, and the remove action.
class tst_WebPageSelectorControl : public QObject
{
    Q_OBJECT

private:
    // Declared in the order of construction, so that even without cleanup() the dock would be
    // destroyed first and the site last.
    std::unique_ptr<EditorSite> site;
    std::unique_ptr<GlobalPageController> controller;
    std::unique_ptr<WebPageSelectorControl> dock;
    // A member and not a local of init(), because the dock is given its address.
    QString language = QStringLiteral("en");

    ResourcesPagesTreeView *pages() const { return dock->pagesTreeView(); }
    ResourcesPagesTreeView *templates() const { return dock->templatesTreeView(); }

    // A new folder in the pages tree, made current.
    VirtualTreeViewItem *newFolder()
    {
        // The loop below looks at top-level items only, so the current item is cleared to keep the
        // new folder independent of what a test selected before. The first folder met is returned:
        // with another one ahead of it at the top level, the new folder would not be the one
        // found. Without any folder the result is null, which callers check with QVERIFY.
        pages()->setCurrentItem(nullptr);
        pages()->createNewFolder();
        for (int i = 0; i < pages()->topLevelItemCount(); ++i) {
            auto *item = static_cast<VirtualTreeViewItem *>(pages()->topLevelItem(i));
            if (item->isFolder()) {
                pages()->setCurrentItem(item);
                return item;
            }
        }
        return nullptr;
    }

    // The expected text goes through the same translation lookup as the interface. Without an
    // installed translation, translate() returns the key itself, so the comparisons hold in either
    // case.
    static QString uiText(const char *context, const char *key)
    {
        return QCoreApplication::translate(context, key);
    }

private slots:
    void initTestCase()
    {
        // Relative paths then resolve against the build directory, whatever folder the test was
        // started from.
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
    }

    void init()
    {
        site = std::make_unique<EditorSite>();
        QVERIFY(site->opened);
        site->project.buildVirtualFolders(false);
        controller = std::make_unique<GlobalPageController>();
        dock = std::make_unique<WebPageSelectorControl>();
        // setup() receives plain addresses of the project, the controller and the language, all
        // held by this test object. They have to exist before this call and outlast the dock.
        dock->setup(&site->project, controller.get(), &language);
        controller->onLoad();
        dock->resize(300, 700);
        dock->show();
        // A widget has the keyboard focus only in an active window. setHomePage() depends on the
        // focus of the pages tree, so showing the dock is not enough.
        QApplication::setActiveWindow(dock.get());
        QVERIFY(QTest::qWaitForWindowActive(dock.get()));
        QApplication::processEvents();
    }

    void cleanup()
    {
        // The reverse of init(): the dock was given pointers to the other two, and the project it
        // shows lives inside the site.
        dock.reset();
        controller.reset();
        site.reset();
    }

    void buildsTreesHeadersAndThumbnails()
    {
        QVERIFY(qobject_cast<DockWidgetTitleBar *>(dock->titleBarWidget()));
        QCOMPARE(dock->objectName(), QStringLiteral("page_manager"));
        QCOMPARE(dock->splitter()->count(), 3);
        QVERIFY(pages()->findFileItem(QStringLiteral("index.wpml")));
        QVERIFY(templates()->findFileItem(QStringLiteral("t.wtml")));
        auto *header = qobject_cast<StylizedHeaderView *>(pages()->header());
        QVERIFY(header);
        QCOMPARE(header->title(), uiText("WebPageSelectorControl", "Page Name"));
        // Add, then the context menu: the menu button is drawn rightmost.
        QCOMPARE(header->buttons().size(), 2);
        QCOMPARE(header->buttons().last(), dock->newPageAction());
        QVERIFY(dock->newTemplateAction());
        QVERIFY(dock->homePageAction());
        // Nothing has been chosen yet in this test, so there is nothing to remove.
        QVERIFY(!dock->removeItemAction()->isEnabled());
    }

    void aFolderOpensNothing()
    {
        // Puts a known page in place first. The final check then proves that this page stayed
        // open, and does not merely find no page at all.
        QVERIFY(controller->loadPage(QStringLiteral("plain.wpml")));
        QVERIFY(newFolder());
        // Gives an opening that was put off to the event loop the time to happen. Compared at
        // once, the name would be unchanged even if the folder did open something.
        QTest::qWait(20);
        QCOMPARE(site->project.currentPageName(), QStringLiteral("plain.wpml"));
    }

    void choosingAPageOpensItAndItsThumbnails()
    {
        pages()->setCurrentItem(pages()->findFileItem(QStringLiteral("other.wpml")));
        QTRY_COMPARE(site->project.currentPageName(), QStringLiteral("other.wpml"));
        QCOMPARE(controller->activeTree(), pages());
        // The thumbnails show the pages of the top level, the open one
        // selected.
        PreviewPagesWidget *grid = dock->thumbnails();
        QCOMPARE(grid->count(), 3);
        QVERIFY(grid->findItemByKey(QStringLiteral("plain.wpml")));
        QCOMPARE(grid->selectedKeys(), QStringList{QStringLiteral("other.wpml")});

        // A thumbnail chosen opens its page.
        grid->setCurrentItem(grid->findItemByKey(QStringLiteral("plain.wpml")));
        // Emitted by hand, so that the test does not depend on the grid reporting a choice made
        // from code.
        emit grid->virtualItemSelectionChanged();
        QTRY_COMPARE(site->project.currentPageName(), QStringLiteral("plain.wpml"));

        // A template moves the thumbnails to the templates tree.
        templates()->setCurrentItem(templates()->findFileItem(QStringLiteral("t.wtml")));
        QTRY_COMPARE(site->project.currentPageName(), QStringLiteral("t.wtml"));
        QCOMPARE(controller->activeTree(), templates());
        // Choosing in one tree clears the current item of the other, so the two never both claim
        // the open page here.
        QVERIFY(!pages()->currentItem());
        QCOMPARE(grid->count(), 1);
    }

    void setHomePage_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("changed");
        // This row and the next differ only in the focus: without it no question is asked and the
        // Yes is never used. A box closed without a button counts as a refusal, like No.
        QTest::newRow("no focus") << false << int(QDialogButtonBox::Yes) << false;
        QTest::newRow("yes") << true << int(QDialogButtonBox::Yes) << true;
        QTest::newRow("no") << true << int(QDialogButtonBox::No) << false;
        QTest::newRow("closed") << true << int(QDialogButtonBox::NoButton) << false;
    }

    void setHomePage()
    {
        QFETCH(bool, focused);
        QFETCH(int, answer);
        QFETCH(bool, changed);
        pages()->setCurrentItem(pages()->findFileItem(QStringLiteral("plain.wpml")));
        QTRY_COMPARE(site->project.currentPageName(), QStringLiteral("plain.wpml"));
        if (focused) {
            pages()->setFocus();
            QTRY_VERIFY(pages()->hasFocus());
        } else {
            // Takes the focus away from the tree while plain.wpml stays its current item, so that
            // the focus alone makes the difference.
            dock->setFocus();
            QTRY_VERIFY(!pages()->hasFocus());
        }
        // Has to exist before setHomePage(), which returns only once its question is answered; the
        // checks follow it without waiting.
        MessageBoxAnswerer answerer{QDialogButtonBox::StandardButton(answer)};
        dock->setHomePage();
        QCOMPARE(answerer.boxes().size(), focused ? 1 : 0);
        QCOMPARE(site->project.projectContext().homePageName(),
                 changed ? QStringLiteral("plain.wpml") : QStringLiteral("index.wpml"));
    }

    void aNewPageInAFolderIsFiledThere()
    {
        VirtualTreeViewItem *folder = newFolder();
        QVERIFY(folder);
        // The tree is rebuilt: the folder is known by its name after.
        const QString folderName = folder->virtualName();
        dock->newPage();
        // Read without waiting: unlike a choice in a tree, newPage() has opened its page by the
        // time it returns.
        const QString name = site->project.currentPageName();
        QVERIFY(WebPageData::isTemplateFileName(name) == false);
        QVERIFY(name != QStringLiteral("index.wpml") && !name.isEmpty());
        VirtualTreeViewItem *item = pages()->findFileItem(name);
        QVERIFY(item);
        // Checked before the cast below uses it; a top-level item has no parent.
        QVERIFY(item->parent());
        QCOMPARE(static_cast<VirtualTreeViewItem *>(item->parent())->virtualName(),
                 folderName);
        QCOMPARE(item->virtualName(), uiText("GlobalPageController", "New page"));
        QCOMPARE(pages()->currentItem(), item);
        // The name is left open for editing, so the user can replace the default title straight
        // away.
        QVERIFY(pages()->isEditing());
        QCOMPARE(controller->activeTree(), pages());
    }

    void aDuplicatedTemplateIsNamedNewTemplate()
    {
        templates()->setCurrentItem(templates()->findFileItem(QStringLiteral("t.wtml")));
        QTRY_COMPARE(site->project.currentPageName(), QStringLiteral("t.wtml"));
        QCOMPARE(dock->activeTree(), templates());
        // Counted before the call, so that before + 1 proves one file was added and t.wtml was not
        // replaced.
        const int before = site->project.pageFileNames(WebProject::Templates).size();
        dock->duplicatePage();
        const QString name = site->project.currentPageName();
        QVERIFY(WebPageData::isTemplateFileName(name));
        QVERIFY(name != QStringLiteral("t.wtml"));
        QCOMPARE(site->project.pageFileNames(WebProject::Templates).size(), before + 1);
        VirtualTreeViewItem *item = templates()->findFileItem(name);
        QVERIFY(item);
        // The copy takes the default title of a new template and not the title of t.wtml.
        QCOMPARE(item->virtualName(), uiText("GlobalPageController", "New template"));
    }

    void duplicatingAFolderDoesNothing()
    {
        // newFolder() leaves the folder current, so duplicatePage() finds no page to copy and the
        // number of page files stays the same.
        QVERIFY(newFolder());
        const int before = site->project.pageFileNames(WebProject::Pages).size();
        dock->duplicatePage();
        QCOMPARE(site->project.pageFileNames(WebProject::Pages).size(), before);
    }

    void removeActionNamesTheActiveTree()
    {
        templates()->setCurrentItem(templates()->findFileItem(QStringLiteral("t.wtml")));
        // Compared at once: the action's text follows the current item directly, before the page
        // itself has to be open.
        QCOMPARE(dock->removeItemAction()->text(),
                 uiText("WebPageSelectorControl", "Remove the current master"));
        pages()->setCurrentItem(pages()->findFileItem(QStringLiteral("other.wpml")));
        QCOMPARE(dock->removeItemAction()->text(),
                 uiText("WebPageSelectorControl", "Remove the current page"));
        QVERIFY(dock->removeItemAction()->isEnabled());
        // The home page is never removed from the dock.
        pages()->clearSelection();
        templates()->clearSelection();
        pages()->setCurrentItem(pages()->findFileItem(QStringLiteral("index.wpml")));
        // index.wpml is the home page of the test site, so the action that other.wpml had enabled
        // is disabled again.
        QVERIFY(!dock->removeItemAction()->isEnabled());
    }

    void aClosedProjectEmptiesTheDock()
    {
        pages()->setCurrentItem(pages()->findFileItem(QStringLiteral("other.wpml")));
        // Makes sure the grid was filled, since a count of 0 at the end would otherwise prove
        // nothing.
        QTRY_VERIFY(dock->thumbnails()->count() > 0);
        // Called directly; the project itself stays loaded until cleanup(), so the dock empties by
        // this call alone.
        dock->onProjectClosed();
        QCOMPARE(pages()->topLevelItemCount(), 0);
        QCOMPARE(templates()->topLevelItemCount(), 0);
        QCOMPARE(dock->thumbnails()->count(), 0);
    }
};

QUILLORA_TEST_MAIN(tst_WebPageSelectorControl)
#include "tst_webpageselectorcontrol.moc"
