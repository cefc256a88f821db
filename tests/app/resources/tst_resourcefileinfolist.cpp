/*
 * Checks lookups by name in a resource file list that was loaded from disk. For each data row,
 * find() writes a two-entry $files_info.xml into a temporary site, loads it through a WebProject
 * and compares the outcome of the lookup with the row's columns. The list is emptied at the end to
 * see that a name known before is no longer found.
 */
#include "support/testfiles.h"

#include "app/resources/resourcefileinfolist.h"
#include "model/site/webproject.h"

#include <QTemporaryDir>
#include <QtTest>

// Looking a file up in the site's list of resource files.
class TestResourceFileInfoList : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
};

void TestResourceFileInfoList::find_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("source");

    QTest::newRow("first entry") << "photo.jpg" << true << "r1" << "/home/me/photo.jpg";
    QTest::newRow("escaped name") << "a&b.pdf" << true << "r2" << "";
    QTest::newRow("letter case counts") << "Photo.jpg" << false << "" << "";
    QTest::newRow("no folder part") << "zu_files/photo.jpg" << false << "" << "";
    QTest::newRow("empty name") << "" << false << "" << "";
}

void TestResourceFileInfoList::find()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QString, id);
    QFETCH(QString, source);

    QTemporaryDir dir;
    WebProject project;
    project.projectContext().setRootFolder(dir.path() + "/site/");
    // The folder is taken from the project context after its root is set, because load() is given
    // only the project and no path.
    const QString folder = project.projectContext().trelmaticFilesFolder();
    // The second key is written escaped, so "a&b.pdf" is found only when the loader turns &amp;
    // back into &. That entry has no file_source, which must give an empty source.
    QVERIFY(TestFiles::writeText(folder + "$files_info.xml",
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<list_items>\n"
                                 "  <OBJECT type=\"ResourceFileInfo\">\n"
                                 "    <key val=\"photo.jpg\"/>\n"
                                 "    <id_modif val=\"r1\"/>\n"
                                 "    <file_source val=\"/home/me/photo.jpg\"/>\n"
                                 "  </OBJECT>\n"
                                 "  <OBJECT type=\"ResourceFileInfo\">\n"
                                 "    <key val=\"a&amp;b.pdf\"/>\n"
                                 "    <id_modif val=\"r2\"/>\n"
                                 "  </OBJECT>\n</list_items>\n"));
    ResourceFileInfoList list;
    QVERIFY(list.load(&project));
    QCOMPARE(list.count(), 2);

    // Filled with a marker, so a failed lookup that wrote to the key would show.
    ResourceFileInfo info{"untouched", "untouched", "untouched"};
    QCOMPARE(list.find(name, info), found);
    if (found) {
        QCOMPARE(info.key, name);
        QCOMPARE(info.idModif, id);
        QCOMPARE(info.fileSource, source);
    } else {
        QCOMPARE(info.key, QString("untouched"));
    }
    // A list emptied forgets its entries.
    list.clear();
    QVERIFY(!list.find("photo.jpg", info));
}

QTEST_GUILESS_MAIN(TestResourceFileInfoList)
#include "tst_resourcefileinfolist.moc"
