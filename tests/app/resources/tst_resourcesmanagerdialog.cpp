/*
 * Drives the modal resource choosers and the manager window against a small site on disk. The
 * dialogs are opened by static functions that take no project, so initTestCase() builds one and
 * makes it the current project for the whole run. These functions block until the dialog closes,
 * so a test first schedules a zero timer whose callback finds the active modal dialog, reads or
 * changes its list and closes it. The test then compares the returned names, or what the callback
 * noted, with its data row.
 */
#include "app/resources/resourcesmanagerdialog.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

void writeFile(const QString &path)
{
    // QFile does not create missing folders, so the parent path is made before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Once the chooser is up: picks the entry named pick (none when empty), then
// accepts it, or cancels when accept is false.
void answerChooser(const QString &pick, bool accept)
{
    // The timer fires once an event loop runs, which is the dialog's own loop, so this has to be
    // called before the blocking chooser. The values are captured by copy because answerChooser()
    // has returned by then.
    QTimer::singleShot(0, [pick, accept] {
        auto *dialog = qobject_cast<ResourcesManagerDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *list = dialog->findChild<QListWidget *>();
        QVERIFY(list);
        if (!pick.isEmpty()) {
            const auto found = list->findItems(pick, Qt::MatchExactly);
            // The exact match must be unique: a missing or doubled entry fails here and not later
            // as a wrong result.
            QCOMPARE(found.size(), 1);
            list->setCurrentItem(found.first());
        }
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

} // namespace

class TestResourcesManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void chooseImage_data();
    void chooseImage();
    void chooseFileFilters_data();
    void chooseFileFilters();
    void chooseImages_data();
    void chooseImages();
    void noSiteChoosesNothing();
    void managerOpensOnItsTab_data();
    void managerOpensOnItsTab();

private:
    // Declared before m_project, so the folder is removed only after the project using it is
    // destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
};

void TestResourcesManagerDialog::initTestCase()
{
    const QString root = m_dir.path() + QLatin1Char('/');
    // The name starting with $ is there to be left out: the file lists expected further down hold
    // only notes.txt and plan.pdf.
    for (const char *file : {"resources/images/a.png", "resources/images/b.jpg",
                             "resources/trelmatic_files/plan.pdf",
                             "resources/trelmatic_files/notes.txt",
                             "resources/trelmatic_files/$hidden.pdf"})
        writeFile(root + QLatin1String(file));
    m_project = std::make_unique<WebProject>();
    // The root comes before buildVirtualFolders(), which is given no path of its own, and the
    // project becomes current only when its folders are ready.
    m_project->projectContext().setRootFolder(root);
    m_project->buildVirtualFolders(false);
    WebProject::setCurrent(m_project.get());
}

void TestResourcesManagerDialog::cleanupTestCase()
{
    // The current project is a plain pointer to an object this test owns, so it is cleared before
    // m_project is destroyed.
    WebProject::setCurrent(nullptr);
}

void TestResourcesManagerDialog::chooseImage_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");

    QTest::newRow("picked") << "" << "b.jpg" << true << "b.jpg";
    QTest::newRow("current kept") << "a.png" << "" << true << "a.png";
    QTest::newRow("cancelled") << "a.png" << "b.jpg" << false << "";
    QTest::newRow("nothing chosen") << "" << "" << true << "";
    // A current name that is not in the list selects nothing, so accepting gives the same result
    // as "nothing chosen".
    QTest::newRow("unknown current") << "gone.png" << "" << true << "";
}

void TestResourcesManagerDialog::chooseImage()
{
    QFETCH(QString, current);
    QFETCH(QString, pick);
    QFETCH(bool, accept);
    QFETCH(QString, expected);

    answerChooser(pick, accept);
    const QString chosen = ResourcesManagerDialog::chooseImage(nullptr, QString(), current, QString());
    QCOMPARE(chosen, expected);
    // Comparing strings does not tell null from empty, so this line checks that no choice is
    // reported as a null string.
    QCOMPARE(chosen.isNull(), expected.isEmpty());
}

void TestResourcesManagerDialog::chooseImages_data()
{
    QTest::addColumn<QStringList>("preselect");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("expected");

    // The picks are made as b.jpg, then a.png, but come back as a.png, b.jpg: the result follows
    // the list and not the order of selection.
    QTest::newRow("two picked, list order") << QStringList() << QStringList{"b.jpg", "a.png"} << true
                                            << QStringList{"a.png", "b.jpg"};
    QTest::newRow("preselection kept") << QStringList{"b.jpg"} << QStringList() << true
                                       << QStringList{"b.jpg"};
    // Cancelling gives an empty list, not the preselected b.jpg, so a caller cannot read a cancel
    // as "unchanged" from the result alone.
    QTest::newRow("cancelled") << QStringList{"b.jpg"} << QStringList{"a.png"} << false
                               << QStringList();
    QTest::newRow("nothing chosen") << QStringList() << QStringList() << true << QStringList();
}

void TestResourcesManagerDialog::chooseImages()
{
    QFETCH(QStringList, preselect);
    QFETCH(QStringList, picks);
    QFETCH(bool, accept);
    QFETCH(QStringList, expected);

    QTimer::singleShot(0, [picks, accept] {
        auto *dialog = qobject_cast<ResourcesManagerDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *list = dialog->findChild<QListWidget *>();
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Selecting an item in this mode adds to the preselection. Each pick has to be a listed
        // name, since value(0) is a null pointer when nothing matches.
        for (const QString &pick : picks)
            list->findItems(pick, Qt::MatchExactly).value(0)->setSelected(true);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QCOMPARE(ResourcesManagerDialog::chooseImages(nullptr, QString(), preselect), expected);
}

void TestResourcesManagerDialog::chooseFileFilters_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("none") << QStringList() << QStringList({"notes.txt", "plan.pdf"});
    QTest::newRow("any") << QStringList{"*"} << QStringList({"notes.txt", "plan.pdf"});
    // The pattern is in capitals and the file is plan.pdf, so letter case must not matter in
    // filters, although it does matter for the tab names below.
    QTest::newRow("pdf") << QStringList{"*.PDF"} << QStringList{"plan.pdf"};
    QTest::newRow("two") << QStringList({"*.txt", "*.pdf"}) << QStringList({"notes.txt", "plan.pdf"});
}

void TestResourcesManagerDialog::chooseFileFilters()
{
    QFETCH(QStringList, filters);
    QFETCH(QStringList, listed);

    QStringList seen;
    // Capturing seen by reference works because chooseFile() returns only after the dialog has
    // closed, while this function is still running.
    QTimer::singleShot(0, [&seen] {
        auto *dialog = qobject_cast<ResourcesManagerDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(!dialog->windowTitle().isEmpty());
        auto *list = dialog->findChild<QListWidget *>();
        for (int row = 0; row < list->count(); ++row)
            seen << list->item(row)->text();
        // Taking row 0 ties the result to the list: chosen must equal the first listed name, for
        // example notes.txt without filters.
        list->setCurrentRow(0);
        dialog->accept();
    });
    const QString chosen = ResourcesManagerDialog::chooseFile(nullptr, QString(), QString(), filters);
    QCOMPARE(seen, listed);
    QCOMPARE(chosen, listed.first());
}

void TestResourcesManagerDialog::noSiteChoosesNothing()
{
    // No answer is scheduled in this test. A chooser that opened would wait for input, so the
    // three calls must return without showing a dialog, even with a.png preselected.
    WebProject empty;
    WebProject::setCurrent(&empty);
    QVERIFY(ResourcesManagerDialog::chooseImage(nullptr, QString(), QString(), QString()).isNull());
    QVERIFY(ResourcesManagerDialog::chooseImages(nullptr, QString(), {"a.png"}).isEmpty());
    QVERIFY(ResourcesManagerDialog::chooseFile(nullptr, QString(), QString(), {}).isNull());
    // The shared project is put back before the local one goes out of scope, as the tests that
    // follow rely on it.
    WebProject::setCurrent(m_project.get());
}

void TestResourcesManagerDialog::managerOpensOnItsTab_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("listed");
    const QStringList images{"a.png", "b.jpg"};
    QTest::newRow("files") << "files" << QStringList({"notes.txt", "plan.pdf"});
    QTest::newRow("images") << "images" << images;
    // An empty tab name and one that differs in case, "Files", both end on the images tab.
    QTest::newRow("default tab") << "" << images;
    QTest::newRow("letter case counts") << "Files" << images;
}

void TestResourcesManagerDialog::managerOpensOnItsTab()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, listed);

    QStringList seen;
    // The title is later expected to be empty, so it starts with other text. Were the callback
    // never run, the check would fail. The selection mode starts at NoSelection for the same
    // reason.
    QString title = QStringLiteral("unseen");
    QList<QDialogButtonBox::StandardButton> buttons;
    QAbstractItemView::SelectionMode selection = QAbstractItemView::NoSelection;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<ResourcesManagerDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        auto *list = dialog->findChild<QListWidget *>();
        selection = list->selectionMode();
        for (int row = 0; row < list->count(); ++row)
            seen << list->item(row)->text();
        auto *box = dialog->findChild<QDialogButtonBox *>();
        for (QAbstractButton *button : box->buttons())
            buttons << box->standardButton(button);
        // Choosing nothing, the manager only closes.
        list->selectAll();
        // Clicking Close ends the blocking showManager() call below, even with the whole list
        // selected. The last check of the test confirms that no modal window remains.
        box->button(QDialogButtonBox::Close)->click();
    });
    ResourcesManagerDialog::showManager(nullptr, tab);
    QCOMPARE(seen, listed);
    QVERIFY(title.isEmpty());
    QCOMPARE(buttons, QList<QDialogButtonBox::StandardButton>{QDialogButtonBox::Close});
    QCOMPARE(selection, QAbstractItemView::ExtendedSelection);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestResourcesManagerDialog)
#include "tst_resourcesmanagerdialog.moc"
