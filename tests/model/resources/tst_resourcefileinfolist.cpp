/*
 * Checks how the records of a site's resource files are reconciled with the files present, looked
 * up by key, changed, and saved as XML. Small helpers build an input list from short strings, set
 * up a project over a temporary folder, and query the saved file with the external program
 * xmllint, so that the result is judged by a parser other than the class's own. A list learns its
 * place from load, which therefore has to precede save, even when there is no list file to read
 * yet.
 */
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "model/resources/resourcefileinfolist.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A "$files_info.xml" document holding records given as "key|id|source";
// a record without "|" is written without id and source elements.
QByteArray document(const QStringList &records)
{
    // Turns "a&b.pdf|r2|" into three fields, the last one empty, so the source element is written
    // with an empty value. "photo.jpg" alone gives one field and an OBJECT with nothing but a key.
    QString objects;
    for (const QString &record : records) {
        const QStringList fields = record.split(QLatin1Char('|'));
        objects += QStringLiteral("    <OBJECT>\n      <key val=\"%1\"/>\n")
                       .arg(XmlMapping::escapeXml(fields.at(0)));
        // The source is read with value(), which yields an empty string for a record with just two
        // fields, where at() would stop the program. Both values go into one arg() call, so a
        // percent sign in the id is not taken for a place marker.
        if (fields.size() > 1)
            objects += QStringLiteral("      <id_modif val=\"%1\"/>\n"
                                      "      <file_source val=\"%2\"/>\n")
                           .arg(XmlMapping::escapeXml(fields.at(1)),
                                XmlMapping::escapeXml(fields.value(2)));
        objects += QStringLiteral("    </OBJECT>\n");
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<list_items>\n"
                          "  <items>\n%1  </items>\n</list_items>\n")
        .arg(objects)
        .toUtf8();
}

// What xmllint finds at the XPath expression in the file.
QString xpath(const QString &path, const QString &expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--nonet"), QStringLiteral("--xpath"), expression, path});
    // Failure is returned as text instead of being raised, so the comparison in the calling test
    // fails and prints what xmllint said. This also covers a program that cannot be started or
    // takes longer than ten seconds.
    if (!lint.waitForFinished(10000) || lint.exitCode() != 0)
        return QStringLiteral("<xmllint failed: %1>")
            .arg(QString::fromUtf8(lint.readAllStandardError()));
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

// A project whose site lies in a temporary folder, with the resource folder already created. Tests
// put files into it before loading a list.
struct FilesFolder
{
    FilesFolder()
    {
        // The root has to be set first, because the resource folder asked for in the next line
        // depends on it.
        project.projectContext().setRootFolder(dir.path() + QStringLiteral("/site/"));
        folder = project.projectContext().trelmaticFilesFolder();
        QDir().mkpath(folder);
    }
    // The list lies in the very folder that it describes, so loading has to leave it out of its
    // own records; the leading "$" marks it as such a name.
    QString listPath() const { return folder + QStringLiteral("$files_info.xml"); }

    QTemporaryDir dir;
    WebProject project;
    QString folder;
};

} // namespace

// The site's records of its resource files.
class TestResourceFileInfoList : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void withoutListFile();
    void savedDocumentStructure();
    void setFileInfo_data();
    void setFileInfo();
    void fileInfoOfUnknownKey();
    void saveBeforeLoad();
    void listBehindLinkIsLeftAlone();
};

void TestResourceFileInfoList::load_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("files");
    // "key|id|source" of the records kept as they were read.
    QTest::addColumn<QStringList>("kept");
    // Keys that get a new modification id and no source.
    QTest::addColumn<QStringList>("renewed");

    QTest::newRow("records of present files")
        << QStringList{"photo.jpg|r1|/home/me/photo.jpg", "a&b.pdf|r2|"}
        << QStringList{"photo.jpg", "a&b.pdf"}
        << QStringList{"photo.jpg|r1|/home/me/photo.jpg", "a&b.pdf|r2|"} << QStringList{};
    QTest::newRow("file without record")
        << QStringList{"photo.jpg|r1|/src/photo.jpg"} << QStringList{"photo.jpg", "new.txt"}
        << QStringList{"photo.jpg|r1|/src/photo.jpg"} << QStringList{"new.txt"};
    // Two records and one file give a list of one: the record of gone.txt is dropped because the
    // folder no longer holds that file.
    QTest::newRow("record of a deleted file")
        << QStringList{"photo.jpg|r1|", "gone.txt|r9|/src/gone.txt"} << QStringList{"photo.jpg"}
        << QStringList{"photo.jpg|r1|"} << QStringList{};
    QTest::newRow("empty id renewed, source kept")
        << QStringList{"photo.jpg||/src/photo.jpg"} << QStringList{"photo.jpg"} << QStringList{}
        << QStringList{"photo.jpg"};
    QTest::newRow("missing fields")
        << QStringList{"photo.jpg"} << QStringList{"photo.jpg"} << QStringList{}
        << QStringList{"photo.jpg"};
    // Both records name the same file, and the second replaces the id and the source of the first
    // together, so no mixture such as r1 with /second can arise.
    QTest::newRow("later record of a key wins")
        << QStringList{"photo.jpg|r1|/first", "photo.jpg|r2|/second"}
        << QStringList{"photo.jpg"} << QStringList{"photo.jpg|r2|/second"} << QStringList{};
    // The record of Photo.jpg does not fit the file photo.jpg. It is dropped, and the file gets a
    // new record with an id of its own.
    QTest::newRow("letter case counts")
        << QStringList{"Photo.jpg|r1|/src"} << QStringList{"photo.jpg"} << QStringList{}
        << QStringList{"photo.jpg"};
    // File and record are both present, yet no record is kept, so the name alone decides. The file
    // a.txt shows that the rest of the folder is still taken in.
    QTest::newRow("names beginning with $ have no record")
        << QStringList{"$virtual_dir_x.xml|r1|"} << QStringList{"$virtual_dir_x.xml", "a.txt"}
        << QStringList{} << QStringList{"a.txt"};
    QTest::newRow("hidden files have no record")
        << QStringList{".hidden|r1|"} << QStringList{".hidden", "a.txt"} << QStringList{}
        << QStringList{"a.txt"};
}

void TestResourceFileInfoList::load()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, files);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, renewed);

    FilesFolder site;
    for (const QString &name : files)
        QVERIFY(TestFiles::writeText(site.folder + name, name.toUtf8()));
    // Present in every row, to show that a sub-folder does not become a record.
    QVERIFY(QDir().mkpath(site.folder + QStringLiteral("a-folder")));
    const QByteArray text = document(records);
    QVERIFY(TestFiles::writeText(site.listPath(), text));

    ResourceFileInfoList list;
    QVERIFY(list.load(&site.project));
    QCOMPARE(list.filePath(), site.listPath());
    // The total leaves no room for extra entries: anything not named in the kept or renewed column
    // makes the count too high.
    QCOMPARE(list.count(), kept.size() + renewed.size());
    for (const QString &record : kept) {
        const QStringList fields = record.split(QLatin1Char('|'));
        ResourceFileInfo info;
        QVERIFY2(list.fileInfo(fields.at(0), info), qPrintable(record));
        QCOMPARE(info.key(), fields.at(0));
        QCOMPARE(info.modificationId(), fields.at(1));
        QCOMPARE(info.fileSource(), fields.at(2));
    }
    QStringList ids;
    for (const QString &key : renewed) {
        ResourceFileInfo info;
        QVERIFY2(list.fileInfo(key, info), qPrintable(key));
        QVERIFY(!info.modificationId().isEmpty());
        // A new id must not occur anywhere in the document that was read, and the next check keeps
        // it different from the other new ids. Otherwise a changed file could pass for an old one.
        QVERIFY(!text.contains(info.modificationId().toUtf8()));
        QVERIFY(!ids.contains(info.modificationId()));
        ids << info.modificationId();
    }
    for (const QString name : {"a-folder", "$files_info.xml", "gone.txt"}) {
        ResourceFileInfo info;
        QVERIFY(!list.fileInfo(name, info));
    }
    // Loading changes nothing on disk.
    QCOMPARE(TestFiles::readText(site.listPath()), text);

    // What is saved is what was reconciled, and reads back the same.
    QVERIFY(list.save());
    // After saving, no id is empty any more, so a second load has nothing to renew. Ids that were
    // made up during the first load must come back unchanged.
    ResourceFileInfoList again;
    QVERIFY(again.load(&site.project));
    QCOMPARE(again.count(), list.count());
    const QString keys = xpath(site.listPath(), QStringLiteral("/list_items/items/OBJECT/key/@val"));
    for (const QString &record : kept + renewed) {
        // Works for both kinds of entry: "photo.jpg|r1|/src" is cut at the first bar, and a bare
        // key from the renewed column is taken whole.
        const QString key = record.section(QLatin1Char('|'), 0, 0);
        ResourceFileInfo first;
        ResourceFileInfo second;
        QVERIFY(list.fileInfo(key, first));
        QVERIFY(again.fileInfo(key, second));
        QCOMPARE(second.modificationId(), first.modificationId());
        QCOMPARE(second.fileSource(), first.fileSource());
    }
    QVERIFY(!keys.contains(QStringLiteral("gone.txt")));
}

void TestResourceFileInfoList::withoutListFile()
{
    FilesFolder site;
    QVERIFY(TestFiles::writeText(site.folder + QStringLiteral("plan.pdf"), "pdf"));
    ResourceFileInfoList list;
    // Without a list file the load returns false and takes up no records, not even for plan.pdf.
    // It still tells the list where it belongs, which is why the save below succeeds.
    QVERIFY(!list.load(&site.project));
    QCOMPARE(list.count(), 0);
    QVERIFY(list.save());
    QCOMPARE(xpath(site.listPath(), QStringLiteral("count(/list_items/items)")),
             QStringLiteral("1"));
    QCOMPARE(xpath(site.listPath(), QStringLiteral("count(/list_items/items/*)")),
             QStringLiteral("0"));

    // The empty list just saved is a valid one, so this load succeeds and reconciles it with the
    // folder: plan.pdf now gets a record with a new id and an empty source.
    QVERIFY(list.load(&site.project));
    ResourceFileInfo info;
    QVERIFY(list.fileInfo(QStringLiteral("plan.pdf"), info));
    QVERIFY(!info.modificationId().isEmpty());
    QVERIFY(info.fileSource().isEmpty());
}

void TestResourceFileInfoList::savedDocumentStructure()
{
    FilesFolder site;
    for (const QString name : {"b.txt", "a.txt", "C.txt"})
        QVERIFY(TestFiles::writeText(site.folder + name, "x"));
    ResourceFileInfoList list;
    // The result is ignored because there is no list file yet and false is expected. The call is
    // still needed, since saving depends on it.
    list.load(&site.project);
    // Stored out of order; saved in ascending key order.
    list.setFileInfo(ResourceFileInfo(QStringLiteral("b.txt"), QStringLiteral("id-b"),
                                      QStringLiteral("/src/<b>&\"b\".txt")));
    list.setFileInfo(ResourceFileInfo(QStringLiteral("a.txt"), QStringLiteral("id-a"), QString()));
    list.setFileInfo(ResourceFileInfo(QStringLiteral("C.txt"), QStringLiteral("id-C"), QString()));
    QVERIFY(list.save());
    const QString path = site.listPath();

    QVERIFY(TestFiles::readText(path).startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<list_items>\n  <items>\n    <OBJECT>\n"
        "      <key val="));
    QCOMPARE(xpath(path, QStringLiteral("count(/*)")), QStringLiteral("1"));
    QCOMPARE(xpath(path, QStringLiteral("name(/*)")), QStringLiteral("list_items"));
    QCOMPARE(xpath(path, QStringLiteral("count(/list_items/*)")), QStringLiteral("1"));
    QCOMPARE(xpath(path, QStringLiteral("name(/list_items/*)")), QStringLiteral("items"));
    QCOMPARE(xpath(path, QStringLiteral("count(/list_items/items/*)")), QStringLiteral("3"));
    QCOMPARE(xpath(path, QStringLiteral("count(/list_items/items/OBJECT)")), QStringLiteral("3"));
    // Three fields in order, each an empty element with one "val".
    QCOMPARE(xpath(path, QStringLiteral("count(/list_items/items/OBJECT[count(*) = 3 and "
                                        "name(*[1]) = 'key' and name(*[2]) = 'id_modif' and "
                                        "name(*[3]) = 'file_source'])")),
             QStringLiteral("3"));
    // Three records with three fields each make nine attributes. As the next line also finds nine
    // named "val", no element carries any other.
    QCOMPARE(xpath(path, QStringLiteral("count(//@*)")), QStringLiteral("9"));
    QCOMPARE(xpath(path, QStringLiteral("count(//@val)")), QStringLiteral("9"));
    QCOMPARE(xpath(path, QStringLiteral("count(/list_items/items/OBJECT/*/node())")),
             QStringLiteral("0"));
    // Ascending order goes by character code, so the capital C (67) comes before a (97) and b
    // (98). Simplifying the text makes the result independent of the white space xmllint puts
    // between the attributes.
    QCOMPARE(xpath(path, QStringLiteral("/list_items/items/OBJECT/key/@val")).simplified(),
             QStringLiteral("val=\"C.txt\" val=\"a.txt\" val=\"b.txt\""));
    // XPath counts from 1, so the third record is b.txt. Its source contains all the characters
    // that need escaping, and getting them back intact shows that they were escaped exactly once.
    QCOMPARE(xpath(path, QStringLiteral("string(/list_items/items/OBJECT[3]/file_source/@val)")),
             QStringLiteral("/src/<b>&\"b\".txt"));
    QCOMPARE(xpath(path, QStringLiteral("string(/list_items/items/OBJECT[2]/id_modif/@val)")),
             QStringLiteral("id-a"));
}

void TestResourceFileInfoList::setFileInfo_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("newId");
    QTest::newRow("given id") << "id-7" << false;
    QTest::newRow("empty id") << "" << true;
}

void TestResourceFileInfoList::setFileInfo()
{
    QFETCH(QString, id);
    QFETCH(bool, newId);
    FilesFolder site;
    QVERIFY(TestFiles::writeText(site.folder + QStringLiteral("a.txt"), "x"));
    QVERIFY(TestFiles::writeText(site.listPath(), document({"a.txt|old|/old/a.txt"})));
    ResourceFileInfoList list;
    QVERIFY(list.load(&site.project));
    list.setFileInfo(ResourceFileInfo(QStringLiteral("a.txt"), id, QStringLiteral("/new/a.txt")));
    // The key is already in the list, so the record is replaced and the count stays at 1.
    QCOMPARE(list.count(), 1);
    ResourceFileInfo info;
    QVERIFY(list.fileInfo(QStringLiteral("a.txt"), info));
    QCOMPARE(info.fileSource(), QStringLiteral("/new/a.txt"));
    // An empty id asks for a new one. Falling back to "old" would hide that the file was replaced.
    if (newId) {
        QVERIFY(!info.modificationId().isEmpty());
        QVERIFY(info.modificationId() != QLatin1String("old"));
    } else {
        QCOMPARE(info.modificationId(), id);
    }
}

void TestResourceFileInfoList::fileInfoOfUnknownKey()
{
    FilesFolder site;
    QVERIFY(TestFiles::writeText(site.folder + QStringLiteral("photo.jpg"), "x"));
    QVERIFY(TestFiles::writeText(site.listPath(), document({"photo.jpg|r1|/src"})));
    ResourceFileInfoList list;
    QVERIFY(list.load(&site.project));
    // Filled with a marker so that a failed lookup can be seen to leave the caller's object alone,
    // not cleared or half filled.
    ResourceFileInfo out(QStringLiteral("untouched"), QStringLiteral("untouched"),
                         QStringLiteral("untouched"));
    // Keys are matched exactly: a different letter case, a folder in front of the name and an
    // empty key all miss the record of photo.jpg.
    for (const QString key : {"Photo.jpg", "zu_files/photo.jpg", ""}) {
        QVERIFY(!list.fileInfo(key, out));
        QCOMPARE(out.key(), QStringLiteral("untouched"));
        QCOMPARE(out.modificationId(), QStringLiteral("untouched"));
        QCOMPARE(out.fileSource(), QStringLiteral("untouched"));
    }
}

void TestResourceFileInfoList::saveBeforeLoad()
{
    ResourceFileInfoList list;
    list.setFileInfo(ResourceFileInfo(QStringLiteral("a.txt"), QString(), QString()));
    // Without a load the list has no file to write to, so the save reports false although there is
    // a record to store.
    QVERIFY(!list.save());
}

void TestResourceFileInfoList::listBehindLinkIsLeftAlone()
{
    FilesFolder site;
    const QString outside = site.dir.path() + QStringLiteral("/outside.xml");
    const QByteArray text = document({"a.txt|r1|"});
    QVERIFY(TestFiles::writeText(outside, text));
    // The link makes the list file lead out of the resource folder, to a document that would
    // otherwise be perfectly readable.
    QVERIFY(QFile::link(outside, site.listPath()));
    ResourceFileInfoList list;
    QVERIFY(!list.load(&site.project));
    QCOMPARE(list.count(), 0);
    // Here the failed load also rules out saving, unlike with a list file that is merely absent.
    // Writing through the link would replace a file elsewhere, and the last check compares that
    // file byte for byte.
    QVERIFY(!list.save());
    QCOMPARE(TestFiles::readText(outside), text);
}

QUILLORA_TEST_GUILESS_MAIN(TestResourceFileInfoList)
#include "tst_resourcefileinfolist.moc"
