/*
 * Checks how a freshly copied image ends up in a virtual folder tree, including the case where its
 * bytes match an image that is already registered. Each data row sets up a real temporary folder
 * holding logo.png, registers that file with its checksum and makes one call to
 * AsyncImageInsertion::addToVirtualFolder. The test then compares the return value, the stored
 * name, the files left on disk and the tree written out as text.
 */
#include "app/asyncimageinsertion.h"
#include "core/filesystemutil.h"
#include "model/virtualfolder.h"

#include "support/testfiles.h"

#include <QtTest>

class tst_AsyncImageInsertion : public QObject
{
    Q_OBJECT

private slots:
    void addToVirtualFolder_data();
    void addToVirtualFolder();
};

void tst_AsyncImageInsertion::addToVirtualFolder_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("throughChecksumPath");
    QTest::addColumn<bool>("removeDuplicate");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("destinationKept");
    QTest::addColumn<QStringList>("tree");

    const QStringList registeredOnly{"logo.png=logo.png"};
    QTest::newRow("new image")
        << QByteArray("new bytes") << false << true << true << "new.png" << true
        << QStringList({"logo.png=logo.png", "Shop/Items/new.png=new.png"});
    QTest::newRow("identical, copy removed")
        << QByteArray("logo bytes") << false << true << false << "logo.png" << false
        << registeredOnly;
    QTest::newRow("identical, copy kept")
        << QByteArray("logo bytes") << false << false << false << "logo.png" << true
        << registeredOnly;
    // The bytes come from a second file while the destination holds other content, so a match with
    // logo.png can only be found through the checksum path.
    QTest::newRow("identified through the checksum file")
        << QByteArray("logo bytes") << true << true << false << "logo.png" << false
        << registeredOnly;
    // A null QByteArray, unlike an empty one, makes the test write no file at all, so there is
    // nothing to read at the destination.
    QTest::newRow("unreadable") << QByteArray() << false << true << false << "" << false
                                << registeredOnly;
}

void tst_AsyncImageInsertion::addToVirtualFolder()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, throughChecksumPath);
    QFETCH(bool, removeDuplicate);
    QFETCH(bool, added);
    QFETCH(QString, storedName);
    QFETCH(bool, destinationKept);
    QFETCH(QStringList, tree);

    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(TestFiles::writeText(folder + "logo.png", "logo bytes"));
    quint16 crc = 0;
    // Registering the real checksum gives the identical rows an entry whose checksum equals that
    // of their own bytes.
    QVERIFY(FileSystemUtil::fileChecksum(folder + "logo.png", crc));
    VirtualFolder root;
    QVERIFY(root.addFiles(QStringLiteral("logo.png"), QStringLiteral("logo.png"), false, crc));

    ImageInsertionItem item;
    item.destinationFolder = folder;
    item.destinationPath = folder + "new.png";
    if (throughChecksumPath) {
        item.checksumPath = dir.path() + QStringLiteral("/elsewhere.png");
        QVERIFY(TestFiles::writeText(item.checksumPath, content));
        QVERIFY(TestFiles::writeText(item.destinationPath, "not yet the image"));
    } else if (!content.isNull()) {
        QVERIFY(TestFiles::writeText(item.destinationPath, content));
    }

    QCOMPARE(AsyncImageInsertion::addToVirtualFolder(&root, item, QStringLiteral("Shop/Items/"),
                                                     removeDuplicate),
             added);

    QCOMPARE(item.storedName, storedName);
    QCOMPARE(QFileInfo::exists(item.destinationPath), destinationKept);
    QCOMPARE(TestFiles::readText(folder + "logo.png"), QByteArray("logo bytes"));
    QStringList lines;
    // A std::function, because the lambda calls itself. It walks depth first in sibling order and
    // writes one line per file, so new.png inside Shop and Items becomes
    // Shop/Items/new.png=new.png. Folders add only a prefix; an empty one leaves no line.
    std::function<void(const VirtualFolder *, const QString &)> describe =
        [&](const VirtualFolder *node, const QString &prefix) {
            for (const VirtualFolder *child = node->firstChild(); child;
                 child = child->nextSibling()) {
                if (child->isFolder())
                    describe(child, prefix + child->name() + QLatin1Char('/'));
                else
                    lines << prefix + child->name() + QLatin1Char('=') + child->path();
            }
        };
    describe(&root, QString());
    QCOMPARE(lines, tree);
}

QTEST_GUILESS_MAIN(tst_AsyncImageInsertion)

#include "tst_asyncimageinsertion.moc"
