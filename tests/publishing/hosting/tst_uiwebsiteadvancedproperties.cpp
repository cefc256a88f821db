/*
 * Drives the dialog for a local publication folder through its own field and OK button, and checks
 * which folders it takes, which warning it shows otherwise and what path it gives back.
 * initTestCase builds one tree of folders and links and makes part of it the application's data
 * folder; the rows of folderChecks_data point into that tree. pressOk does the typing and clicking
 * for folderChecks and unwritableFolder. What may be written depends on the user, so a run as root
 * hands that one test to an unprivileged child process.
 */
#include "publishing/hosting/uiwebsiteadvancedproperties.h"

#include "model/settings/applicationsettings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "support/messageboxanswerer.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

class TestUIWebSiteAdvancedProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsFromTheGivenValues();
    void folderChecks_data();
    void folderChecks();
    void unwritableFolder();
    void notResizable();

private:
    // Runs the dialog's OK on a path; the warnings it showed.
    QStringList pressOk(UIWebSiteAdvancedProperties &dialog, const QString &path);

    // Becomes XDG_CONFIG_HOME, to keep the run away from the user's own configuration.
    QTemporaryDir m_config;
    QTemporaryDir m_dir;
    // Held by the object because the rows made in folderChecks_data name its path: a local there
    // would delete the folder before folderChecks runs.
    std::unique_ptr<QTemporaryDir> m_insideProgram;
};

void TestUIWebSiteAdvancedProperties::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before ApplicationSettings is asked for below, so that a configuration path worked out
    // from it already lies in the temporary folder.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QVERIFY(m_dir.isValid());
    QDir root(m_dir.path());
    QVERIFY(root.mkpath("data/Shop"));
    QVERIFY(root.mkpath("site"));
    // Its path begins with the letters of the data folder's path without lying inside it, so
    // comparing bare prefixes would refuse it wrongly.
    QVERIFY(root.mkpath("datasibling"));
    // QFile::link takes the target first and the link's name second.
    QVERIFY(QFile::link(root.filePath("data/Shop"), root.filePath("link-into-data")));
    // "sites" leads into another folder: "sites/../www" is the www beside
    // its target, not one beside the link (there is none).
    QVERIFY(root.mkpath("elsewhere/sites"));
    QVERIFY(root.mkpath("elsewhere/www"));
    QVERIFY(QFile::link(root.filePath("elsewhere/sites"), root.filePath("sites")));
    // A link to a folder below the data folder: its ".." is inside too.
    QVERIFY(root.mkpath("data/Shop/deep"));
    // The file system takes link-deep-into-data/.. to data/Shop, inside the data folder;
    // cancelling the letters against the ".." would give the root of the tree, which is outside.
    QVERIFY(QFile::link(root.filePath("data/Shop/deep"), root.filePath("link-deep-into-data")));
    // A name that starts and ends with a blank and holds a back-slash: trimming the path or
    // turning the back-slash into a slash would miss the folder.
    QVERIFY(root.mkpath(" my\\site "));
    ApplicationSettings::instance().setCustomDataFolder(root.filePath("data"));
}

// Returns the boxes met, or one entry starting with "typed: " when the field does not hold the
// path, so that a failure to type shows in the caller's comparison and is not taken for an
// accepted folder.
QStringList TestUIWebSiteAdvancedProperties::pressOk(UIWebSiteAdvancedProperties &dialog,
                                                     const QString &path)
{
    // Typed as the owner types it, over what the field held; the field
    // takes nothing while local publication is off, and shows what the
    // dialog was given.
    auto *field = dialog.findChild<QLineEdit *>("leLocalPath");
    if (field->isEnabled()) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, path);
    }
    if (field->text() != path)
        return QStringList("typed: " + field->text());
    // Has to exist before the click: a modal box holds mouseClick until something answers it.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    auto *buttons = dialog.findChild<QDialogButtonBox *>("dbbButtons");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return answerer.boxes();
}

void TestUIWebSiteAdvancedProperties::startsFromTheGivenValues()
{
    // A type of 1 means local publication; 2 below and 0 in folderChecks both leave it off.
    UIWebSiteAdvancedProperties local(nullptr, 1, "/some/where");
    QVERIFY(local.publishLocally());
    QCOMPARE(local.localPath(), QStringLiteral("/some/where"));
    QCOMPARE(local.findChild<QWidget *>("tbBrowse")->property("text").toString(),
             QStringLiteral("..."));
    UIWebSiteAdvancedProperties remote(nullptr, 2, QString());
    QVERIFY(!remote.publishLocally());
}

// An empty warning means that OK accepts. An accepted path comes back as typed, with a slash added
// if it does not end in one: "/datasibling" becomes "/datasibling/", while the row ending in
// "www//" stays as it is. A refused path comes back untouched.
void TestUIWebSiteAdvancedProperties::folderChecks_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("kept");

    // Made here, not for the whole class: the unprivileged child that checks
    // an unwritable folder may not write beside the program.
    m_insideProgram = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath()
                                                      + "/advanced-XXXXXX");
    QVERIFY(m_insideProgram->isValid());
    const QString base = m_dir.path();
    const QString invalid = "|This path is not valid|Please choose another one and retry.";
    // Every character typed is kept: a name may hold blanks and back-slashes,
    // and a ".." after a link leads beside the link's target.
    QTest::newRow("not local: anything") << false << " nowhere\\at\\all " << ""
                                         << " nowhere\\at\\all /";
    QTest::newRow("blanks and a back-slash in the folder's name")
        << true << base + "/ my\\site " << "" << base + "/ my\\site /";
    QTest::newRow("across a link, with ..") << true << base + "/sites/../www" << ""
                                            << base + "/sites/../www/";
    QTest::newRow("dots and doubled slashes") << true << base + "//./elsewhere/./www//" << ""
                                              << base + "//./elsewhere/./www//";
    // The way leads through the data folder but ends outside it, and where the path ends is what
    // counts.
    QTest::newRow("through the data folder by ..") << true << base + "/data/../elsewhere/www"
                                                   << "" << base + "/data/../elsewhere/www/";
    QTest::newRow("sibling of the data folder") << true << base + "/datasibling" << ""
                                                << base + "/datasibling/";
    QTest::newRow("missing") << true << base + "/missing"
                             << "|This path doesn't exists|Please correct the path and retry."
                             << base + "/missing";
    QTest::newRow("empty") << true << "  "
                           << "|This path doesn't exists|Please correct the path and retry."
                           << "  ";
    QTest::newRow("root") << true << "/" << invalid << "/";
    // The parent of the root is the root itself, so this path names "/" without being spelled that
    // way.
    QTest::newRow("root, by ..") << true << "/.." << invalid << "/..";
    // Climbs 64 levels from the link's target, more than a usual temporary path is deep; the
    // surplus steps stay at the root.
    const QString aboveAll = base + "/sites" + QString("/..").repeated(64);
    QTest::newRow("root, by a link and ..") << true << aboveAll << invalid << aboveAll;
    QTest::newRow("inside the program's folder") << true << m_insideProgram->path() << invalid
                                                 << m_insideProgram->path();
    QTest::newRow("the data folder") << true << base + "/data" << invalid << base + "/data";
    QTest::newRow("inside the data folder") << true << base + "/data/Shop/" << invalid
                                            << base + "/data/Shop/";
    QTest::newRow("link into the data folder") << true << base + "/link-into-data" << invalid
                                               << base + "/link-into-data";
    QTest::newRow("the data folder, trailing slashes") << true << base + "/data//" << invalid
                                                       << base + "/data//";
    QTest::newRow("inside the data folder, by ..") << true << base + "/site/../data/Shop"
                                                   << invalid << base + "/site/../data/Shop";
    QTest::newRow("inside the data folder, by a link and ..")
        << true << base + "/link-deep-into-data/.." << invalid << base + "/link-deep-into-data/..";
}

void TestUIWebSiteAdvancedProperties::folderChecks()
{
    QFETCH(bool, local);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(QString, kept);

    // With local publication off the field cannot be typed into, so the constructor gets the path;
    // with it on the dialog starts empty and pressOk types the path.
    UIWebSiteAdvancedProperties dialog(nullptr, local ? 1 : 0, local ? QString() : typed);
    dialog.show();
    const QStringList boxes = pressOk(dialog, typed);
    QCOMPARE(boxes, warning.isEmpty() ? QStringList() : QStringList(warning));
    // result() is Rejected for a dialog that was not closed too, so the visibility checked next is
    // what tells a refusal from a cancelled dialog.
    QCOMPARE(dialog.result(), int(warning.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), !warning.isEmpty());
    QCOMPARE(dialog.localPath(), kept);
    QCOMPARE(dialog.publishLocally(), local);
}

void TestUIWebSiteAdvancedProperties::unwritableFolder()
{
    // Root may write into every folder: the refusal is met as another user,
    // by this test run again in a child process.
    if (geteuid() == 0) {
        UnprivilegedProcess child;
        // Runs this function alone in the child, where geteuid() is no longer 0 and the code after
        // this block is reached.
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QStringLiteral("unwritableFolder")})));
        QVERIFY2(child.exitCode() == 0,
                 (child.standardOutput() + child.standardError()).constData());
        // An exit code of zero alone would not show that the test was run; the PASS line that
        // names it does.
        QVERIFY(child.standardOutput().contains(
            "PASS   : TestUIWebSiteAdvancedProperties::unwritableFolder()"));
        return;
    }
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    const QString locked = dir.filePath("locked");
    // The owner may still list and enter the folder, so it exists and is readable, and what is
    // left to refuse is the writing.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    UIWebSiteAdvancedProperties dialog(nullptr, 1, QString());
    dialog.show();
    QCOMPARE(pressOk(dialog, locked),
             QStringList("|This path is not writable|Please check your permissions."));
    QVERIFY(dialog.isVisible());
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Equal minimum and maximum sizes fix the dialog's size. pixelSize() is -1 for a font sized in
// points, so the 11 also shows that the title's font is set in pixels.
void TestUIWebSiteAdvancedProperties::notResizable()
{
    UIWebSiteAdvancedProperties dialog(nullptr, 1, QString());
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.findChild<QGroupBox *>("gbPublishLocally")->font().pixelSize(), 11);
    QVERIFY(dialog.findChild<QGroupBox *>("gbPublishLocally")->font().bold());
}

QUILLORA_TEST_MAIN(TestUIWebSiteAdvancedProperties)
#include "tst_uiwebsiteadvancedproperties.moc"
