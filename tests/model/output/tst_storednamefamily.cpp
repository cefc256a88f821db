/*
 * Two data-driven Qt tests run here: the first gives each name to five predicates, the second
 * turns picture names into paths through two classes. Qt Test calls the slot ending in _data
 * first, then the slot of the same name once for each row. QFETCH finds a column by its text and
 * type, so both must match what addColumn declared. No state passes from row to row, as the second
 * test builds a new site each time.
 */
#include "generation/sitefolderfixture.h"
#include "support/testprogram.h"

#include "core/foundation/containedpath.h"
#include "model/output/projectgeneration.h"
#include "model/resources/imagepublicationrecord.h"
#include "model/resources/imageresource.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"

#include <QtTest>

// The names a site's stored files hold are checked by one family of
// predicates, those of ContainedPath: a picture's, a page's and a path of
// the generated site refuse what the program never stores (a control
// character, a part that leads out) alike, and take every name it does,
// whatever its letters. The readers of a picture's file join its name to
// the pictures' folder through ContainedPath's join: a name that leads out
// gives no file.
class TestStoredNameFamily : public QObject
{
    Q_OBJECT

private slots:
    void predicatesAgree_data();
    void predicatesAgree();
    void picturesAreReadInTheirFolderOnly_data();
    void picturesAreReadInTheirFolderOnly();
};

// "file" is the answer expected for a single name and "path" for one that may go through folders.
// Only albums/photo.jpg separates them: false as a file, true as a path.
void TestStoredNameFamily::predicatesAgree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("path");
    QTest::newRow("plain") << QStringLiteral("photo.jpg") << true << true;
    QTest::newRow("accents") << QStringLiteral("\u00e9t\u00e9 \u00e0 No\u00ebl.png") << true << true;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600.png") << true << true;
    // U+200D is an invisible format character, not a control character, so a check that refused
    // everything unprintable would fail this row.
    QTest::newRow("a joiner") << QStringLiteral("\U0001F468\u200D\U0001F469.png") << true << true;
    QTest::newRow("in a folder") << QStringLiteral("albums/photo.jpg") << false << true;
    QTest::newRow("a tab") << QStringLiteral("a\tb.png") << false << false;
    QTest::newRow("a line feed") << QStringLiteral("a\nb.png") << false << false;
    QTest::newRow("a carriage return") << QStringLiteral("a\rb.png") << false << false;
    QTest::newRow("an escape") << QStringLiteral("\x1b[31m.png") << false << false;
    QTest::newRow("a delete") << QStringLiteral("a\x7f.png") << false << false;
    // The NUL is appended as a QChar; QString keeps its length, so the name has three characters
    // and does not end at the NUL.
    QTest::newRow("a NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false << false;
    QTest::newRow("a control character in a folder")
        << QStringLiteral("albums\x01/photo.jpg") << false << false;
    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("dot") << QStringLiteral(".") << false << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false << false;
    QTest::newRow("up and out") << QStringLiteral("../photo.jpg") << false << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false << false;
    QTest::newRow("a back-slash") << QStringLiteral("a\\b.png") << false << false;
}

void TestStoredNameFamily::predicatesAgree()
{
    QFETCH(QString, name);
    QFETCH(bool, file);
    QFETCH(bool, path);
    // QCOMPARE leaves the function at the first mismatch, so the predicates after it are not tried
    // for that row.
    QCOMPARE(ContainedPath::isPlainStoredFileName(name), file);
    QCOMPARE(ContainedPath::isPlainStoredName(name), path);
    QCOMPARE(VirtualFolder::isPlainFileName(name), file);
    QCOMPARE(WebProject::isPlainPageName(name), file);
    QCOMPARE(ProjectGeneration::isPlainRelativePath(name), path);
}

void TestStoredNameFamily::picturesAreReadInTheirFolderOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("read");
    QTest::newRow("a picture of the folder") << QStringLiteral("photo.png") << true;
    QTest::newRow("one of a folder inside") << QStringLiteral("albums/photo.png") << true;
    QTest::newRow("one beside the site") << QStringLiteral("../../photo.png") << false;
    // One step down and two up end one level above the pictures' folder, although the name starts
    // with a folder inside it.
    QTest::newRow("one through a part that leads out")
        << QStringLiteral("albums/../../photo.png") << false;
    QTest::newRow("an absolute path") << QStringLiteral("/etc/passwd") << false;
}

void TestStoredNameFamily::picturesAreReadInTheirFolderOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, read);
    SiteFolder site;
    const QString folder = site.project.projectContext().imagesFolder();
    const QString expected = read ? folder + name : QString();
    // Each ignoreMessage takes up one warning, and one that never comes fails the test. Two are
    // set before the calls, one for each reader below.
    if (!read) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("name refused")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("name refused")));
    }
    QCOMPARE(ImageResource(name).resourcePath(&site.project), expected);
    ImagePublicationRecord record;
    record.setReference(name);
    QCOMPARE(record.resourcePath(&site.project), expected);
}

QUILLORA_TEST_MAIN(TestStoredNameFamily)
#include "tst_storednamefamily.moc"
