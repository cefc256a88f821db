/*
 * Runs the site model chooser WebSiteChooserDlg against a small models folder built in a temporary
 * directory. The models folder is found from the current directory, so initTestCase() changes that
 * directory first, then writes catalogues and four models: two with a snapshot, one without, and
 * one folder holding no site. Each test sets the language if needed, opens the dialog and acts on
 * its tree or its thumbnail grid, which follow each other depending on which has the keyboard
 * focus. The models folder is shared by all tests, so a test that alters it has to put it back
 * before it ends.
 */
#include "model/settings/applicationsettings.h"
#include "widgets/styled/previewimageitem.h"
#include "app/settings/previewsiteswidget.h"
#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "app/settings/websitechooserdlg.h"
#include "model/site/webpagedata.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// An entry with category "Shops/" is placed under a "Shops" item in the tree; an empty category
// leaves it at the top level. Texts go in unescaped, so they must not contain quotes or
// ampersands, and category must not be null.
QByteArray catalogueEntry(const char *folder, const char *caption, const char *category = "")
{
    QByteArray text = QByteArray("<OBJECT><name val=\"") + folder + "\"/><v_name val=\"" + caption
                      + "\"/>";
    if (*category)
        text += QByteArray("<v_path val=\"") + category + "\"/>";
    return text + "</OBJECT>\n";
}

QByteArray catalogue(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VIRTUAL_DIR>\n<virtual_files>\n" + entries
           + "</virtual_files>\n</VIRTUAL_DIR>\n";
}

// A model site with a home page and, when asked, that page's snapshot.
bool writeModel(const QString &folder, bool withSnapshot)
{
    // folder has to end with a slash, because file names are simply appended to it.
    if (!TestFiles::writeText(folder + "web_project.xml", SiteFiles::projectText())
        || !TestFiles::writeText(folder + "web_pages/index.wpml", SiteFiles::pageText("Home"))) {
        return false;
    }
    if (!withSnapshot)
        return true;
    // The folder is made first, since saving an image doesn't create missing folders. The file
    // name comes from WebPageData, so it matches what the application looks for.
    const QString snaps = folder + "web_pages/snaps/";
    return QDir().mkpath(snaps)
           && TestFiles::gradientImage(QSize(40, 30))
                  .save(snaps + WebPageData::snapshotFileName("index.wpml"));
}

// Every file below folder with its size and time: what a read-only user of
// the folder must leave as it was.
QStringList listing(const QString &folder)
{
    QStringList files;
    // Hidden files and folders are included. A folder's own time changes when an entry is added or
    // removed, so even a temporary file that is deleted again can leave a trace.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.append(it.filePath() + ' ' + QString::number(it.fileInfo().size()) + ' '
                     + it.fileInfo().lastModified().toString(Qt::ISODateWithMs));
    }
    // The iterator gives no fixed order, so two listings are comparable only after sorting.
    files.sort();
    return files;
}

} // namespace

class tst_WebSiteChooserDlg : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QString m_oldCurrent;
    // Owned here and not by the test, so cleanup() destroys it even when a test stops early. The
    // accessors below dereference it, so they need an open dialog.
    std::unique_ptr<WebSiteChooserDlg> m_dialog;

    // The models folder as the application sees it, from the installation
    // folder (the current directory).
    QString models() const { return ApplicationSettings::siteModelsFolder(); }

    ResourcesPagesTreeView *tree() const
    {
        return m_dialog->findChild<ResourcesPagesTreeView *>("treeView_project");
    }
    PreviewSitesWidget *grid() const { return m_dialog->findChild<PreviewSitesWidget *>("preview"); }
    QPushButton *okButton() const
    {
        return m_dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
    }
    // Searches the top level only, by exact caption in the first column, so a model inside a
    // closed or open category isn't found. Returns null when there is no match.
    QTreeWidgetItem *topItem(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = tree()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    void openDialog()
    {
        // A dialog still open is destroyed by this assignment, after the new one has been built.
        m_dialog = std::make_unique<WebSiteChooserDlg>(nullptr, QStringLiteral("New site"));
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        // Keyboard focus, which decides which side leads, needs an active window.
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    // What a user's double click delivers: a click, then the double click.
    void doubleClick(QTreeWidgetItem *item)
    {
        // The item has to be visible: inside a closed category its rectangle is empty and the
        // clicks would miss. The point lies close to the left edge, so it hits the item even when
        // the caption is short.
        const QRect rect = tree()->visualItemRect(item);
        const QPoint at(rect.left() + 8, rect.center().y());
        QTest::mousePress(tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mousePress(tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Kept so that cleanupTestCase() can leave the temporary directory before it is deleted,
        // as some platforms refuse to remove a current directory.
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_work.path()));
        // Asked for only after the directory change, so everything written below stays in the
        // temporary folder.
        const QString folder = models();
        QVERIFY(TestFiles::writeText(folder + "$virtual_dir_projects_en.xml",
                                     catalogue(catalogueEntry("empty", "Empty site")
                                               + catalogueEntry("bakery", "Bakery", "Shops/")
                                               + catalogueEntry("florist", "Florist", "Shops/")
                                               + catalogueEntry("broken", "Broken"))));
        // Lists one of the four models, so the French tests also cover models without a catalogue
        // entry.
        QVERIFY(TestFiles::writeText(folder + "$virtual_dir_projects_fr.xml",
                                     catalogue(catalogueEntry("empty", "Site vide"))));
        QVERIFY(writeModel(folder + "empty/", true));
        QVERIFY(writeModel(folder + "bakery/", true));
        // No snapshot here, so one of the two models under "Shops" has no picture to show.
        QVERIFY(writeModel(folder + "florist/", false));
        // A folder that holds no site.
        QVERIFY(QDir().mkpath(folder + "broken/web_pages"));
    }

    // The language belongs to the shared settings object and would otherwise carry over from the
    // test before.
    void init() { ApplicationSettings::instance().setApplicationLanguage(QStringLiteral("en")); }

    void cleanup() { m_dialog.reset(); }

    void cleanupTestCase() { QDir::setCurrent(m_oldCurrent); }

    void emptyModelIsCurrentAtOpening()
    {
        openDialog();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("New site"));
        VirtualTreeViewItem *current = tree()->currentItem();
        QVERIFY(current);
        QCOMPARE(current->virtualPath(), QStringLiteral("empty"));
        QVERIFY(current->isSelected());
        // The grid marks the same model as the tree without any click, so OK can be used straight
        // away.
        QCOMPARE(grid()->selectedKeys(), QStringList{"empty"});
        QVERIFY(okButton()->isEnabled());

        QTest::mouseClick(okButton(), Qt::LeftButton);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->selectedSiteFolder(), models() + "empty");
        QVERIFY(!m_dialog->selectedSiteFolder().endsWith('/'));
    }

    void catalogueFollowsInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("emptyCaption");
        QTest::addColumn<int>("topLevelItems");
        // Models the catalogue does not list still show, by folder name.
        QTest::newRow("fr") << "fr" << "Site vide" << 4;
        // English has "Shops", "Empty site" and "Broken" at the top, with two models inside
        // "Shops", hence 3. French has no category, so the four models stand side by side, hence
        // 4.
        QTest::newRow("en") << "en" << "Empty site" << 3;
        QTest::newRow("de shows English") << "de" << "Empty site" << 3;
        // Language codes are compared with their case: "FR" doesn't find the "fr" catalogue and
        // falls back to English.
        QTest::newRow("upper case FR is no fr") << "FR" << "Empty site" << 3;
        QTest::newRow("no language") << "" << "Empty site" << 3;
    }

    void catalogueFollowsInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, emptyCaption);
        QFETCH(int, topLevelItems);
        // Set before opening, since the dialog picks its catalogue while being built.
        ApplicationSettings::instance().setApplicationLanguage(language);
        openDialog();
        QCOMPARE(tree()->topLevelItemCount(), topLevelItems);
        QCOMPARE(tree()->currentItem()->text(0), emptyCaption);
        QCOMPARE(m_dialog->selectedSiteFolder(), models() + "empty");
    }

    void categoriesComeFirstAndCannotBeChosen()
    {
        openDialog();
        QTreeWidgetItem *shops = topItem("Shops");
        QVERIFY(shops);
        // The catalogue names "empty" before any model in "Shops", so position 0 shows that
        // categories are moved ahead of models.
        QCOMPARE(tree()->indexOfTopLevelItem(shops), 0);

        QSignalSpy finished(m_dialog.get(), &QDialog::finished);
        // With the focus in the tree, the tree leads and the grid follows it.
        tree()->setFocus();
        doubleClick(shops);
        QCOMPARE(tree()->currentItem(), shops);
        // The grid shows the category's models, none of them chosen.
        QTRY_COMPARE(grid()->count(), 2);
        QVERIFY(grid()->selectedKeys().isEmpty());
        QVERIFY(!okButton()->isEnabled());

        // Called directly because the disabled button can't be clicked: accept() itself has to
        // refuse a category.
        m_dialog->accept();
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(finished.count(), 0);
    }

    void okOnCategoryKeepsDialogOpenWhileThumbnailSelected()
    {
        openDialog();
        // The grid leads, so it keeps "empty" selected while the category
        // becomes current in the tree.
        grid()->setFocus();
        // Changed by code and not by a click, because a click would move the focus to the tree and
        // make it lead.
        tree()->setCurrentItem(topItem("Shops"));
        // The button is enabled by the selected thumbnail, but accepting goes by the current tree
        // item, which is a category, so the click must have no effect.
        QVERIFY(okButton()->isEnabled());
        QSignalSpy finished(m_dialog.get(), &QDialog::finished);
        QTest::mouseClick(okButton(), Qt::LeftButton);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(finished.count(), 0);
    }

    void doubleClickedModelIsChosen()
    {
        openDialog();
        QTreeWidgetItem *shops = topItem("Shops");
        // Opened first so that the model has a place on screen to be double-clicked.
        shops->setExpanded(true);
        VirtualTreeViewItem *florist = tree()->findFileItem("florist");
        QVERIFY(florist);
        tree()->setFocus();
        doubleClick(florist);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->selectedSiteFolder(), models() + "florist");
    }

    void modelChosenInGridFollowsInTree()
    {
        openDialog();
        QTreeWidgetItem *shops = topItem("Shops");
        tree()->setFocus();
        doubleClick(shops);
        // The grid may be filled after the click has returned, so the test waits for the item
        // before taking its pointer.
        QTRY_VERIFY(grid()->findItemByKey("bakery"));

        PreviewImageItem *bakery = grid()->findItemByKey("bakery");
        // Focus goes to the grid before the click, so the choice made there is passed on to the
        // tree.
        grid()->setFocus();
        const QRect rect = grid()->visualItemRect(bakery);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(grid()->selectedKeys(), QStringList{"bakery"});
        // selectedSiteFolder() has to give "bakery" at the end, so the tree's current item must
        // have followed the grid.
        QCOMPARE(tree()->currentItem()->virtualPath(), QStringLiteral("bakery"));
        QVERIFY(okButton()->isEnabled());
        QTest::mouseClick(okButton(), Qt::LeftButton);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_dialog->selectedSiteFolder(), models() + "bakery");
    }

    void thumbnailShowsHomePageSnapshot()
    {
        openDialog();
        PreviewImageItem *empty = grid()->findItemByKey("empty");
        QVERIFY(empty);
        QCOMPARE(empty->text(), QStringLiteral("Empty site"));
        // Canonical paths are compared because the same file may be reached by a relative path or
        // through a symbolic link. The page "index.wpml" has the snapshot "index_wpml_snap.png".
        QCOMPARE(QFileInfo(empty->filePath()).canonicalFilePath(),
                 QFileInfo(models() + "empty/web_pages/snaps/index_wpml_snap.png").canonicalFilePath());
        // The picture can arrive after the item exists, so this check is repeated until it does.
        QTRY_VERIFY(!empty->icon().isNull());
        // No snapshot found: the model keeps its caption, without picture.
        PreviewImageItem *broken = grid()->findItemByKey("broken");
        QVERIFY(broken);
        QCOMPARE(broken->filePath(), QString());
    }

    void snapshotIsLookedForOnceWhenFound()
    {
        openDialog();
        const QString bakery = models() + "bakery/";
        const QString broken = models() + "broken/";
        VirtualTreeViewItem *bakeryItem = tree()->findFileItem("bakery");
        // The tree item keeps the snapshot path it found in its UserRole data; an empty string
        // means that none has been found so far.
        const QString cached = bakeryItem->data(0, Qt::UserRole).toString();
        QVERIFY(cached.isEmpty()); // not shown yet: its category is closed

        tree()->setFocus();
        doubleClick(topItem("Shops"));
        QTRY_VERIFY(grid()->findItemByKey("bakery"));
        const QString found = bakeryItem->data(0, Qt::UserRole).toString();
        QVERIFY(found.endsWith("bakery/web_pages/snaps/index_wpml_snap.png"));

        // Once found, the model is not opened again: a site that no longer
        // loads keeps its thumbnail.
        QVERIFY(QFile::rename(bakery + "web_project.xml", bakery + "moved.xml"));
        // Forces the grid to be filled again while the project file is missing. Only the
        // remembered path can supply the thumbnail now.
        grid()->onSynchronizedTreeViewSelectionChanged(true);
        // Moved back before the comparison, so a failure there doesn't leave the shared model
        // damaged for later tests.
        QVERIFY(QFile::rename(bakery + "moved.xml", bakery + "web_project.xml"));
        QCOMPARE(grid()->findItemByKey("bakery")->filePath(), found);

        // A model whose snapshot was not found is looked at again each time.
        QCOMPARE(tree()->findFileItem("broken")->data(0, Qt::UserRole).toString(), QString());
        // Turns the broken folder into a complete model while the dialog is open. No path was
        // remembered for it, so the next refresh has to search again and find the new snapshot.
        QVERIFY(writeModel(broken, true));
        // "empty" lies at the top level like "broken", so making it current brings the grid back
        // from "Shops" to the top-level models.
        tree()->setCurrentItem(tree()->findFileItem("empty"));
        grid()->onSynchronizedTreeViewSelectionChanged(true);
        // Copied as a string because the item is destroyed with the dialog. The check itself waits
        // until the model has been put back to its broken state.
        const QString retried = grid()->findItemByKey("broken")->filePath();
        m_dialog.reset();
        QVERIFY(QFile::remove(broken + "web_project.xml"));
        QVERIFY(QFile::remove(broken + "web_pages/index.wpml"));
        QVERIFY(QDir(broken + "web_pages/snaps").removeRecursively());
        QVERIFY(retried.endsWith("broken/web_pages/snaps/index_wpml_snap.png"));
    }

    void installationIsOnlyRead_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withCatalogue");
        QTest::newRow("catalogue there") << "en" << true;
        QTest::newRow("catalogue missing") << "fr" << false;
    }

    void installationIsOnlyRead()
    {
        QFETCH(QString, language);
        QFETCH(bool, withCatalogue);
        const QString definition = models() + "$virtual_dir_projects_" + language + ".xml";
        const QString aside = m_work.filePath("aside.xml");
        if (!withCatalogue)
            QVERIFY(QFile::rename(definition, aside));
        // Taken after a catalogue has been moved aside, so that the test's own change doesn't
        // count as a difference.
        const QStringList before = listing(models());

        ApplicationSettings::instance().setApplicationLanguage(language);
        openDialog();
        // Without catalogue the models are listed by folder name.
        if (!withCatalogue) {
            QCOMPARE(tree()->topLevelItemCount(), 4);
            QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("empty"));
        }
        tree()->setFocus();
        // Without a catalogue there is no "Shops" category, so a model is double-clicked instead.
        doubleClick(topItem("Shops") ? topItem("Shops") : topItem("bakery"));
        grid()->onSynchronizedTreeViewSelectionChanged(true);
        m_dialog->reject();
        // Destroyed before the second listing, so anything written while the dialog closes would
        // be noticed too.
        m_dialog.reset();

        const QStringList after = listing(models());
        // Put back before the comparison, which returns from the test on failure.
        if (!withCatalogue)
            QVERIFY(QFile::rename(aside, definition));
        QCOMPARE(after, before);
    }

    void shippedCataloguesListTheEmptyModel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("en") << "en" << "Empty site";
        QTest::newRow("fr") << "fr" << "Site vide";
    }

    void shippedCataloguesListTheEmptyModel()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        // Declared before the dialog is opened and removed when the test returns, so both the
        // current directory and the dialog have to be done with it by then.
        QTemporaryDir installation;
        const QString shipped = QString::fromUtf8(TestPaths::DatasDir)
                                + "/library_project/biblio_sites/projects/";
        QVERIFY(QDir::setCurrent(installation.path()));
        const QString folder = models();
        QVERIFY(QDir().mkpath(folder));
        // Uses the catalogues from the source data and not those written by initTestCase(), so a
        // shipped file that lacks the entry for "empty" fails here.
        for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
            const QString name = "$virtual_dir_projects_" + code + ".xml";
            QVERIFY2(QFile::copy(shipped + name, folder + name), qPrintable(shipped + name));
        }
        // The only model created in this folder, so the caption checked below has to come from its
        // entry in the shipped catalogue.
        QVERIFY(writeModel(folder + "empty/", true));

        ApplicationSettings::instance().setApplicationLanguage(language);
        openDialog();
        QVERIFY(QDir::setCurrent(m_work.path()));
        QVERIFY(tree()->currentItem());
        QCOMPARE(tree()->currentItem()->text(0), caption);
        QVERIFY(okButton()->isEnabled());
        // Closed here, while the temporary installation it reads from still exists.
        m_dialog.reset();
    }
};

// As the class sits in a .cpp file, its moc output is included after it; without that the program
// wouldn't link.
QUILLORA_TEST_MAIN(tst_WebSiteChooserDlg)
#include "tst_websitechooserdlg.moc"
