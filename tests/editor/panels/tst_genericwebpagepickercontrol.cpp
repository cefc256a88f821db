/*
 * Tests the dialog that picks a page or a template from a site's tree. Each test gets a freshly
 * opened site with its virtual folders built, then creates a picker on the stack, so the picker is
 * gone before cleanup releases the site. The tests move the tree's current item, try to accept,
 * and read the result from selectedPage.
 */
#include "support/editorsite.h"

#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "editor/panels/genericwebpagepickercontrol.h"
#include "editor/panels/previewpageswidget.h"

#include "testpaths.h"

#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// The page picker over a real site: it returns the page chosen in its
// read-only tree, and refuses to close on a folder or on nothing.
class tst_GenericWebPagePickerControl : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EditorSite> site;

    static ResourcesPagesTreeView *treeOf(GenericWebPagePickerControl &picker)
    {
        return picker.findChild<ResourcesPagesTreeView *>(QStringLiteral("page_view"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
    }

    void init()
    {
        site = std::make_unique<EditorSite>();
        QVERIFY(site->opened);
        // Must follow the successful opening and come before a picker is created, since the tree
        // shows these folders.
        site->project.buildVirtualFolders(false);
    }

    void cleanup() { site.reset(); }

    void opensOnTheGivenTemplate()
    {
        // The second argument chooses the mode: 2 shows templates, 1 shows pages, as
        // templateMode() confirms here and in the next test.
        GenericWebPagePickerControl picker(nullptr, 2, QStringLiteral("t.wtml"));
        ResourcesPagesTreeView *tree = treeOf(picker);
        QVERIFY(tree);
        QVERIFY(tree->templateMode());
        QCOMPARE(tree->currentItem()->virtualPath(), QStringLiteral("t.wtml"));
        auto *grid = picker.findChild<PreviewPagesWidget *>(QStringLiteral("page_preview"));
        QVERIFY(grid);
        QVERIFY(grid->findItemByKey(QStringLiteral("t.wtml")));
        picker.show();
        picker.accept();
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(picker.selectedPage(), QStringLiteral("t.wtml"));
    }

    void closesOnlyOnAPage()
    {
        GenericWebPagePickerControl picker(nullptr, 1, QString());
        ResourcesPagesTreeView *tree = treeOf(picker);
        QVERIFY(!tree->templateMode());
        QVERIFY(!tree->currentItem());
        picker.show();
        // With no current item accept() must leave the dialog open. The tree's double-click
        // signal, emitted by hand below, has to follow the same rule.
        picker.accept();
        QVERIFY(picker.isVisible());
        emit tree->sig_keyDoubleClic();
        QVERIFY(picker.isVisible());

        tree->setCurrentItem(tree->findFileItem(QStringLiteral("other.wpml")));
        // The selected page follows the tree's current item at once, before the dialog is
        // accepted.
        QCOMPARE(picker.selectedPage(), QStringLiteral("other.wpml"));
        emit tree->sig_keyDoubleClic();
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }

    void itsTreeChangesNothing()
    {
        GenericWebPagePickerControl picker(nullptr, 1, QStringLiteral("index.wpml"));
        ResourcesPagesTreeView *tree = treeOf(picker);
        QVERIFY(tree->isReadOnly());
        QVERIFY(!tree->dragEnabled());
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // The key goes to the focused tree, where F2 would start renaming if the edit triggers
        // allowed it.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F2);
        QVERIFY(!tree->isEditing());
        QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
};

QUILLORA_TEST_MAIN(tst_GenericWebPagePickerControl)
#include "tst_genericwebpagepickercontrol.moc"
