/*
 * Checks one entry of a virtual directory and the definition file that holds a list of them. The
 * entry tests cover its XML form, which leaves out empty fields, the rule that tells folders from
 * files, and the sort order. The file tests then load, save and reload a definition in a temporary
 * folder. Sorting on load relies on the entry's comparison, and saving relies on an earlier load
 * to supply the path.
 */
#include "core/serialization/xmlmappingcontext.h"
#include "model/resources/virtualdirdefinition.h"
#include "model/resources/virtualfileentry.h"

#include <QtTest>

#include "support/testfiles.h"
#include "support/testprogram.h"

using TestFiles::readText;
using TestFiles::writeText;


namespace {

// The three strings share one type, so swapping them compiles without complaint: real name,
// display name, folder path. A checksum of 0 means none and is not written.
VirtualFileEntry makeEntry(const QString &name, const QString &virtualName, const QString &path,
                           quint16 crc = 0)
{
    VirtualFileEntry entry;
    entry.set(name, virtualName, path, crc);
    return entry;
}

// Joins the four fields so that one comparison covers them all. For example a.jpg, A, x/ and 0x12
// give "a.jpg|A|x/|12"; the checksum is hexadecimal without leading zeros.
QString describe(const VirtualFileEntry &entry)
{
    return entry.name() + QLatin1Char('|') + entry.virtualName() + QLatin1Char('|') + entry.path()
           + QLatin1Char('|') + QString::number(entry.crc(), 16);
}

} // namespace

class tst_VirtualFileEntry : public QObject
{
    Q_OBJECT

private slots:
    void writtenForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("virtualName");
        QTest::addColumn<QString>("path");
        // The test narrows this to quint16, so rows must stay within 0xffff; 0x10000 would turn
        // into 0 and count as no checksum.
        QTest::addColumn<int>("crc");
        QTest::addColumn<QString>("expected");

        QTest::newRow("file in a folder")
            << "a.jpg" << "Beach" << "Holidays/2012/" << 0xbeef
            << "<OBJECT>\n"
               "  <name val=\"a.jpg\"/>\n"
               "  <v_name val=\"Beach\"/>\n"
               "  <v_path val=\"Holidays/2012/\"/>\n"
               "  <crc val=\"beef\"/>\n"
               "</OBJECT>\n";
        QTest::newRow("top-level file: no path, short checksum without leading zeros")
            << "b.png" << "b.png" << "" << 0x00a1
            << "<OBJECT>\n"
               "  <name val=\"b.png\"/>\n"
               "  <v_name val=\"b.png\"/>\n"
               "  <crc val=\"a1\"/>\n"
               "</OBJECT>\n";
        // An entry for an empty folder has neither name nor display name, so the path is the one
        // element left to write.
        QTest::newRow("folder entry: the path alone")
            << "" << "" << "New folder/" << 0
            << "<OBJECT>\n"
               "  <v_path val=\"New folder/\"/>\n"
               "</OBJECT>\n";
        QTest::newRow("no checksum and no display name")
            << "c.gif" << "" << "" << 0
            << "<OBJECT>\n"
               "  <name val=\"c.gif\"/>\n"
               "</OBJECT>\n";
        // Covers the five characters XML predefines entities for. The apostrophe is escaped too,
        // although the attributes are delimited by double quotes.
        QTest::newRow("special characters escaped")
            << "R&D <1>.jpg" << "\"Q\" & 'A'" << "x/" << 0xffff
            << "<OBJECT>\n"
               "  <name val=\"R&amp;D &lt;1&gt;.jpg\"/>\n"
               "  <v_name val=\"&quot;Q&quot; &amp; &apos;A&apos;\"/>\n"
               "  <v_path val=\"x/\"/>\n"
               "  <crc val=\"ffff\"/>\n"
               "</OBJECT>\n";
    }

    void writtenForm()
    {
        QFETCH(QString, name);
        QFETCH(QString, virtualName);
        QFETCH(QString, path);
        QFETCH(int, crc);
        QFETCH(QString, expected);

        const VirtualFileEntry entry = makeEntry(name, virtualName, path, quint16(crc));
        QCOMPARE(entry.toXmlString(QStringLiteral("OBJECT"), false), expected);

        // What was left out reads back as its default.
        VirtualFileEntry read;
        QVERIFY(read.fromXmlString(expected, QStringLiteral("OBJECT")));
        QCOMPARE(describe(read), describe(entry));
    }

    void folderEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("virtualName");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folder");

        // A folder entry needs a path and must have neither name nor display name. Each false row
        // breaks at least one of these conditions: "display name only" has a path but still counts
        // as a file.
        QTest::newRow("path alone") << "" << "" << "a/" << true;
        QTest::newRow("file at the top level") << "a.jpg" << "a" << "" << false;
        QTest::newRow("file in a folder") << "a.jpg" << "a" << "x/" << false;
        QTest::newRow("display name only") << "" << "a" << "x/" << false;
        QTest::newRow("empty entry") << "" << "" << "" << false;
    }

    void folderEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, virtualName);
        QFETCH(QString, path);
        QFETCH(bool, folder);
        QCOMPARE(makeEntry(name, virtualName, path).isFolderEntry(), folder);
    }

    void order_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstPath");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondPath");
        QTest::addColumn<bool>("less");
        // Two columns are needed because less = false alone does not tell "greater" from "equal".
        // Rows with both false are the ties that a stable sort leaves in stored order.
        QTest::addColumn<bool>("greater");

        QTest::newRow("by name") << "a.jpg" << "" << "b.jpg" << "" << true << false;
        QTest::newRow("letter case ignored") << "B.jpg" << "" << "a.jpg" << "" << false << true;
        QTest::newRow("same name in other case") << "A.jpg" << "" << "a.jpg" << "" << false << false;
        // U+00E9 has a higher code unit than "z" (0x7a), so it comes last; a locale-aware
        // comparison would usually put it next to "e".
        QTest::newRow("code units, not locale") << "z.jpg" << "" << "\u00e9.jpg" << "" << true << false;
        // "_" is 0x5f, between "B" (0x42) and "b" (0x62). It comes first only when both names are
        // lowered; raw or upper-case comparison would turn the result round.
        QTest::newRow("compared in lower case: underscore before B")
            << "_a.jpg" << "" << "B.jpg" << "" << true << false;
        // By name alone the folder's empty string would come first, so folders need a rule of
        // their own that puts them after the files.
        QTest::newRow("file before folder") << "z.jpg" << "" << "" << "a/" << true << false;
        // The path plays no part between two folders, which is what keeps them in stored order in
        // loadSortsStably.
        QTest::newRow("folders equal") << "" << "b/" << "" << "a/" << false << false;
    }

    void order()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstPath);
        QFETCH(QString, second);
        QFETCH(QString, secondPath);
        QFETCH(bool, less);
        QFETCH(bool, greater);

        // The name also serves as display name. Rows with an empty name thus get both fields empty
        // and, with a path, become folder entries.
        const VirtualFileEntry a = makeEntry(first, first, firstPath);
        const VirtualFileEntry b = makeEntry(second, second, secondPath);
        QCOMPARE(a < b, less);
        QCOMPARE(b < a, greater);
    }

    void definitionRoundTrip()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("sub/$virtual_dir_test.xml"));

        VirtualDirDefinition written;
        // The path given here is the one save() writes to, so load() has to come first even for a
        // new file.
        written.load(path); // no file yet: remembers the path, no entries
        QCOMPARE(written.entries().count(), 0);
        written.entries().append(makeEntry(QStringLiteral("a.jpg"), QStringLiteral("A"),
                                           QStringLiteral("x/"), 0x12));
        written.entries().append(makeEntry(QString(), QString(), QStringLiteral("empty/")));
        QVERIFY(written.save()); // creates the missing folder

        // The comparison is byte for byte: two spaces of indentation per level, "\n" line ends,
        // and no elements for the empty fields of the second entry.
        QCOMPARE(readText(path),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<VIRTUAL_DIR>\n"
                            "  <virtual_files>\n"
                            "    <OBJECT>\n"
                            "      <name val=\"a.jpg\"/>\n"
                            "      <v_name val=\"A\"/>\n"
                            "      <v_path val=\"x/\"/>\n"
                            "      <crc val=\"12\"/>\n"
                            "    </OBJECT>\n"
                            "    <OBJECT>\n"
                            "      <v_path val=\"empty/\"/>\n"
                            "    </OBJECT>\n"
                            "  </virtual_files>\n"
                            "</VIRTUAL_DIR>\n"));

        VirtualDirDefinition read;
        read.load(path);
        QCOMPARE(read.filePath(), path);
        QCOMPARE(read.entries().count(), 2);
        // The file was written with the file entry before the folder entry, which is already
        // sorted order, so the indices stay the same after loading.
        QCOMPARE(describe(read.entries().at(0)), QStringLiteral("a.jpg|A|x/|12"));
        QCOMPARE(describe(read.entries().at(1)), QStringLiteral("||empty/|0"));
        QVERIFY(read.entries().at(1).isFolderEntry());
    }

    void emptyDefinitionKeepsTheListElement()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("$virtual_dir_none.xml"));
        VirtualDirDefinition definition;
        definition.load(path);
        QVERIFY(definition.save());
        // With no entries the list is still written as a start and an end tag on lines of their
        // own, not as one self-closing tag or left out.
        QCOMPARE(readText(path),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<VIRTUAL_DIR>\n"
                            "  <virtual_files>\n"
                            "  </virtual_files>\n"
                            "</VIRTUAL_DIR>\n"));
    }

    void loadSortsStably()
    {
        // Any tag inside "virtual_files" is an entry; folder entries keep
        // their stored order after the files.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("$virtual_dir_x.xml"));
        QVERIFY(writeText(path, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                "<VIRTUAL_DIR><virtual_files>\n"
                                "<OBJECT><v_path val=\"zeta/\"/></OBJECT>\n"
                                "<OBJECT><name val=\"b.jpg\"/><v_name val=\"first b\"/></OBJECT>\n"
                                "<!-- a comment is no entry -->\n"
                                "<ITEM><name val=\"A.jpg\"/><crc val=\"1F\"/></ITEM>\n"
                                "<OBJECT><v_path val=\"alpha/\"/></OBJECT>\n"
                                "<OBJECT><name val=\"B.jpg\"/><v_name val=\"second b\"/></OBJECT>\n"
                                "<OBJECT/>\n"
                                "</virtual_files></VIRTUAL_DIR>\n"));

        VirtualDirDefinition definition;
        definition.load(path);
        QStringList described;
        for (const VirtualFileEntry &entry : definition.entries())
            described.append(describe(entry));
        // The bare OBJECT has an empty name but no path, so it is a file entry and sorts first.
        // "A.jpg" follows, with its checksum "1F" read as hexadecimal. "b.jpg" and "B.jpg" tie
        // when case is ignored and keep their stored order, as do "zeta/" and "alpha/" at the end.
        QCOMPARE(described, QStringList({QStringLiteral("|||0"),
                                         QStringLiteral("A.jpg|||1f"),
                                         QStringLiteral("b.jpg|first b||0"),
                                         QStringLiteral("B.jpg|second b||0"),
                                         QStringLiteral("||zeta/|0"),
                                         QStringLiteral("||alpha/|0")}));
    }

    void unusableFileGivesNoEntries_data()
    {
        QTest::addColumn<QByteArray>("content");

        QTest::newRow("other root element")
            << QByteArray("<OTHER><virtual_files><OBJECT><name val=\"a\"/></OBJECT>"
                          "</virtual_files></OTHER>");
        QTest::newRow("not well-formed")
            << QByteArray("<VIRTUAL_DIR><virtual_files><OBJECT><name val=\"a\"/>");
        QTest::newRow("no list element") << QByteArray("<VIRTUAL_DIR/>");
        // Empty content tells the test to write no file at all.
        QTest::newRow("missing file") << QByteArray();
    }

    void unusableFileGivesNoEntries()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("$virtual_dir_x.xml"));
        if (!content.isEmpty())
            QVERIFY(writeText(path, content));

        VirtualDirDefinition definition;
        // Put in before loading to show that a failed load also drops the entries already held.
        definition.entries().append(makeEntry(QStringLiteral("stale"), QString(), QString()));
        definition.load(path);
        QCOMPARE(definition.entries().count(), 0);
        // The path is remembered even when nothing could be read.
        QCOMPARE(definition.filePath(), path);
    }

    void saveWithoutPathFails()
    {
        VirtualDirDefinition definition;
        // No load() has supplied a path here, so there is nowhere to write and save() must report
        // it.
        QVERIFY(!definition.save());
    }
};

// The generated moc code below needs the full class definition, so it is included after the class.
QUILLORA_TEST_GUILESS_MAIN(tst_VirtualFileEntry)
#include "tst_virtualfileentry.moc"
