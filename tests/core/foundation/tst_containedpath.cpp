#include "core/foundation/containedpath.h"

#include "support/testprogram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The join of a folder and a name read from a site's files, a
// publication's records or a server: a name that would lead out of the
// folder gives no path at all.
class TestContainedPath : public QObject
{
    Q_OBJECT

private slots:
    void namesAndTheirJoin_data();
    void namesAndTheirJoin();
};

void TestContainedPath::namesAndTheirJoin_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("plainFileName");

    QTest::newRow("file") << "index.html" << true << true << true;
    QTest::newRow("in a folder") << "zu_index_p/pa_k9/photo-album-definition.js" << true << true
                                 << false;
    QTest::newRow("folder") << "zu_files/" << true << true << false;
    QTest::newRow("dots inside names") << "a..b/c...js" << true << true << false;
    QTest::newRow("dots inside a file name") << "c...js" << true << true << true;
    QTest::newRow("hidden file") << ".htaccess" << true << true << true;
    QTest::newRow("a tab is a name's") << "tab\tname.html" << true << false << false;
    QTest::newRow("line break") << "x\nDELE y" << true << false << false;
    QTest::newRow("delete character") << QString("a") + QChar(0x7f) << true << false << false;
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("parent") << "../victim.txt" << false << false << false;
    QTest::newRow("parent far up") << "../../../../victim.txt" << false << false << false;
    QTest::newRow("parent through a folder") << "album/../../../x.js" << false << false << false;
    QTest::newRow("parent at the end") << "album/.." << false << false << false;
    QTest::newRow("current folder") << "./x.js" << false << false << false;
    QTest::newRow("only a dot") << "." << false << false << false;
    QTest::newRow("absolute") << "/etc/passwd" << false << false << false;
    QTest::newRow("double slash") << "a//b" << false << false << false;
    QTest::newRow("back-slashes") << "..\\..\\victim.txt" << false << false << false;
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << false << false << false;
}

void TestContainedPath::namesAndTheirJoin()
{
    QFETCH(QString, name);
    QFETCH(bool, inside);
    QFETCH(bool, plain);
    QFETCH(bool, plainFileName);

    QCOMPARE(ContainedPath::staysInside(name), inside);
    QCOMPARE(ContainedPath::isPlainStoredName(name), plain);
    QCOMPARE(ContainedPath::isPlainStoredFileName(name), plainFileName);

    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/out/");
    if (!inside)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("leads out of"));
    const QString joined = ContainedPath::join(folder, name);
    QCOMPARE(joined.isEmpty(), !inside);
    if (!inside)
        return;
    QCOMPARE(joined, folder + name);
    // What the file system makes of the path lies inside the folder.
    QVERIFY2(QDir::cleanPath(joined).startsWith(dir.path() + QStringLiteral("/out")),
             qPrintable(joined));
    QCOMPARE(ContainedPath::join(QString(), name), name);
}

QUILLORA_TEST_MAIN(TestContainedPath)
#include "tst_containedpath.moc"
