/*
 * Tests the hyperlink dialog around a TrelmLinkWidget: what it shows for a given link, what its
 * link member holds after editing, and which double clicks close it. The dialog edits its own
 * copy, so a caller reads dialog.link after acceptance while the link it passed in stays as it
 * was. FileSite builds a site on disk and makes it the current project for the tests that edit or
 * pick files. Links are compared by their XML text, which covers the stored fields together.
 */
#include "editor/links/trelmlinkdialog.h"

#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "editor/links/trelmlinkwidget.h"
#include "editor/inspector/wysiwyginspector.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

namespace {

// A site whose resource files hold "plan.pdf" and the virtual folder "docs".
struct FileSite
{
    // The order matters: the root folder is set before the folders below it are asked for, and
    // plan.pdf is on disk before buildVirtualFolders() runs. The project becomes current last,
    // when it is complete.
    FileSite()
    {
        const QString root = dir.path() + QLatin1Char('/');
        project.projectContext().setRootFolder(root);
        project.createGlobalResources();
        QDir().mkpath(project.projectContext().pagesFolder());
        WebPageData page(&project, QStringLiteral("index.wpml"));
        page.save();
        const QString files = project.projectContext().trelmaticFilesFolder();
        TestFiles::writeText(files + QStringLiteral("plan.pdf"), "%PDF");
        project.buildVirtualFolders(false);
        project.filesVirtualFolder()->ensureFolderPath(QStringLiteral("docs/"));
        project.setCurrentPageName(QStringLiteral("index.wpml"));
        WebProject::setCurrent(&project);
    }
    // Clears the current project before the member is destroyed, so no pointer to a dead project
    // is left behind.
    ~FileSite() { WebProject::setCurrent(nullptr); }

    // Declared before project and so destroyed after it: the folder outlives the project that uses
    // it.
    QTemporaryDir dir;
    WebProject project;
};

// Fills in window, anchor and script besides the address, so a dialog that loses one of them fails
// the dump comparison.
HyperLink webLink(const QString &url)
{
    HyperLink link;
    link.setWebUrl(url);
    link.setOpening(1);
    link.setAnchor(QStringLiteral("top"));
    link.js_onclick = QStringLiteral("go();");
    return link;
}

QString linkDump(const HyperLink &link)
{
    return link.toXmlString(QStringLiteral("dump"), false);
}

// Goes through the popup because setCurrentIndex() on the combo box would not emit activated(),
// the signal of a user's choice.
void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

// Qt's item views take a double click as one only on the item pressed before, so a plain click
// comes first. The rectangle is in viewport coordinates, hence the events go to the viewport.
void doubleClick(VirtualTreeView *tree, QTreeWidgetItem *item)
{
    const QRect rect = tree->visualItemRect(item);
    const QPoint name(rect.left() + 8, rect.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, name);
}

} // namespace

class tst_TrelmLinkDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheGivenLink()
    {
        const HyperLink given = webLink(QStringLiteral("http://a.example/"));
        WysiwygInspector *noHost = nullptr;
        TrelmLinkDialog dialog(nullptr, given, 0x2D, noHost);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit hyperlink"));
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        // CustomizeWindowHint replaces the default title bar hints, so the title is asked for and
        // the close button is left out.
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(dialog.size(), QSize(286, 434));
        QCOMPARE(dialog.linkWidget()->options(), 0x2D);
        QCOMPARE(linkDump(dialog.linkWidget()->value()), linkDump(given));
        QCOMPARE(linkDump(dialog.link), linkDump(given));
    }

    void okAndCancel()
    {
        FileSite site;
        const HyperLink given = webLink(QStringLiteral("http://a.example/"));
        const HyperLink callersCopy = given;

        // Accepted without a change: the caller gets its link back.
        TrelmLinkDialog unchanged(nullptr, given, 0x6F);
        unchanged.show();
        unchanged.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(unchanged.result(), int(QDialog::Accepted));
        QCOMPARE(linkDump(unchanged.link), linkDump(given));

        // Changed, then cancelled: the caller's data is untouched.
        TrelmLinkDialog cancelled(nullptr, given, 0x6F);
        cancelled.show();
        QLineEdit *url = cancelled.linkWidget()->ui.edit_internet_url;
        QTest::keyClick(url, Qt::Key_End);
        QTest::keyClicks(url, QStringLiteral("x"));
        // dialog.link follows the edit before OK is pressed, so a caller must look at result()
        // before using it.
        QCOMPARE(cancelled.link.trimmedUrl(), QStringLiteral("http://a.example/x"));
        cancelled.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QCOMPARE(linkDump(given), linkDump(callersCopy));
    }

    void doubleClickOnAFileAccepts()
    {
        FileSite site;
        TrelmLinkDialog dialog(nullptr, HyperLink(), 0x6F);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TrelmLinkWidget *editor = dialog.linkWidget();
        // An empty link shows no file tree, so the file type is chosen first to bring up the tree
        // that gets the clicks.
        choose(editor->ui.cb_type_link, QStringLiteral("Internal file link"));
        ResourcesFilesTreeView *files = editor->ui.files_view;

        QTreeWidgetItem *folder = nullptr;
        for (QTreeWidgetItemIterator it(files); *it; ++it) {
            if (static_cast<VirtualTreeViewItem *>(*it)->isFolder()
                && (*it)->text(0) == QStringLiteral("docs"))
                folder = *it;
        }
        QVERIFY(folder);
        doubleClick(files, folder);
        // A folder cannot be the target of a file link, so a double click on it must not accept
        // the dialog.
        QVERIFY(dialog.isVisible());

        doubleClick(files, files->findFileItem(QStringLiteral("plan.pdf")));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.link.linkType(), int(HyperLink::FileLink));
        QCOMPARE(dialog.link.trimmedUrl(), QStringLiteral("plan.pdf"));
    }
};

QUILLORA_TEST_MAIN(tst_TrelmLinkDialog)
#include "tst_trelmlinkdialog.moc"
