/*
 * Checks how records derived from XmlMapping are written to XML, read back, copied, compared and
 * created by name. The small record classes at the top describe their members in one xmlSerialize
 * method, which serves saving and loading alike, and the tests compare the results with exact
 * text. Registration is state shared by the whole process: a name registered by one test stays
 * taken for those that run later. A few tests start this same program again as a child with
 * restricted rights or limits, and run_tst_xmlmapping then does a single save or load instead of
 * running the tests.
 */
#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/serialization/xmlmappinglist.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace {

// A record that stores itself as a file, with a nested list of items.
class Note : public XmlMapping
{
    // Supplies className() and registeredName, both "Note" here. Classes below that leave it out
    // and do not override className() report the base name "XmlMapping".
    QUILLORA_XML_CLASS
public:
    QString text;
    int weight = 0;

    // Runs for writing and for reading; ctx decides the direction, so the members are handed over
    // by address. The order of the calls is the order of the elements in the file, which
    // SampleNotebookFile spells out byte by byte.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("text"), &text);
        mapInt(ctx, QStringLiteral("weight"), &weight);
    }
};
// Makes the class known by name, so that a list can create an item from type="Note" and
// createByClassName("Note") succeeds.
QUILLORA_REGISTER_XML_CLASS(Note);

class Notebook : public XmlMapping
{
    QUILLORA_XML_CLASS
public:
    QString title;
    // Owns its items, which are handed over as unique_ptr. Notebook therefore moves its notes
    // rather than sharing them, and clone() has to build new ones.
    XmlMappingList notes;

    // The root tag used when saveToFile, loadFromFile or fromXmlString get an empty tag.
    // toXmlString does not fall back to it: it writes the tag exactly as given.
    QString elementName() const override { return QStringLiteral("notebook"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("title"), &title);
        // An element named notes encloses the items, each written as an OBJECT element with its
        // class name in the type attribute.
        mapObjectList(ctx, QStringLiteral("notes"), notes);
    }

    void addNote(const QString &text, int weight)
    {
        auto note = std::make_unique<Note>();
        note->text = text;
        note->weight = weight;
        notes.append(std::move(note));
    }
};
QUILLORA_REGISTER_XML_CLASS(Notebook);

// Writes the same members as Note, but is another class.
class NoteLookalike : public XmlMapping
{
public:
    QString text;
    int weight = 0;

    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("text"), &text);
        mapInt(ctx, QStringLiteral("weight"), &weight);
    }
};

// Writes nothing.
class Empty : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *) override {}
};

// Stored under a type name that no class registered.
class Foreign : public XmlMapping
{
public:
    QString label;
    QColor color;
    QSize size;
    QMap<QString, QString> map;
    XmlMappingList inner;

    // The name goes into the type attribute when a list writes this item. Since no factory exists
    // for it, reading it back takes the path for unknown classes, and clone() returns null.
    QString className() const override { return QStringLiteral("NoSuchRegisteredClass"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("label"), &label);
        mapColor(ctx, QStringLiteral("color"), &color);
        mapSize(ctx, QStringLiteral("size"), &size);
        mapStringMap(ctx, QStringLiteral("map"), &map);
        // A list inside the unknown item: its Note belongs to a registered class, yet it has to
        // survive as part of the text kept for the outer item.
        mapObjectList(ctx, QStringLiteral("inner"), inner);
    }
};

// The class whose factory is registered first under TwiceRegistered. Its className() matches that
// name, as it does for other registered classes.
class FirstFactoryProduct : public XmlMapping
{
public:
    QString className() const override { return QStringLiteral("TwiceRegistered"); }
    void xmlSerialize(XmlMappingContext *) override {}
};

// A type of its own only so that createInstance yields a different factory for a name that is
// already taken.
class SecondFactoryProduct : public FirstFactoryProduct
{
};

// A record read under the older name FormTextsV3 too.
class FormTexts : public XmlMapping
{
public:
    QString label;
    // Written out by hand because this class does not use the class macro; it has to equal the
    // name the test registers, or items would be written back under another type.
    QString className() const override { return QStringLiteral("FormTexts"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("label"), &label);
    }
};

// The exact first line of a saved file, line break included. It has to be defined before
// SampleNotebookFile, which is built from it: globals of one source file are initialized in the
// order of their definition.
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// Returns an empty array both for an empty file and for one that cannot be opened. The callers
// compare with content that is not empty, so a missing file makes them fail.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because QVERIFY and QCOMPARE leave the function with a plain return when they fail.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Builds a new notebook on each call, so a test can compare with a fresh one after changing its
// own. The accent in the title and the negative weight make encoding and sign part of each
// comparison.
Notebook sampleNotebook()
{
    Notebook book;
    book.title = QStringLiteral("Caf\u00e9");
    book.addNote(QStringLiteral("first"), 1);
    book.addNote(QStringLiteral("second"), -2);
    return book;
}

// What sampleNotebook() must look like on disk: two blanks of indentation per level, and the
// accented letter as the two UTF-8 bytes c3 a9.
const QByteArray SampleNotebookFile = Declaration
    + "<notebook>\n"
      "  <title val=\"Caf\xc3\xa9\"/>\n"
      "  <notes>\n"
      "    <OBJECT type=\"Note\">\n"
      "      <text val=\"first\"/>\n"
      "      <weight val=\"1\"/>\n"
      "    </OBJECT>\n"
      "    <OBJECT type=\"Note\">\n"
      "      <text val=\"second\"/>\n"
      "      <weight val=\"-2\"/>\n"
      "    </OBJECT>\n"
      "  </notes>\n"
      "</notebook>\n";

// A notebook whose title element holds levels - 2 nested elements, so that
// the document is levels deep.
QByteArray nestedNotebook(int levels, const QByteArray &declaration = Declaration)
{
    // The notebook and title elements are the first two levels. With levels = 256 this gives 254
    // nested elements, and 2 + 254 = 256. The argument has to be at least 2.
    const int inner = levels - 2;
    return declaration + "<notebook><title val=\"deep\">" + QByteArray("<a>").repeated(inner)
           + QByteArray("</a>").repeated(inner) + "</title></notebook>\n";
}

// Turns each ASCII character into a little-endian UTF-16 unit by adding a zero byte: "<" becomes
// 3c 00. The leading ff fe is the byte order mark for that order. Characters beyond ASCII would
// come out wrong, so callers pass ASCII only.
QByteArray utf16WithBom(const QByteArray &ascii)
{
    QByteArray bytes("\xff\xfe");
    for (const char c : ascii)
        bytes.append(c).append('\0');
    return bytes;
}

// The mode names are shared by the tests that start a child and by run_tst_xmlmapping, which
// matches them against its first argument.
const char ChildSaveArgument[] = "--child-save";
const char ChildSaveLimitedArgument[] = "--child-save-limited";
const char ChildLoadArgument[] = "--child-load";
// In bytes. It has to stay well below the size of the notebook the limited child saves, or that
// save would succeed.
constexpr rlim_t ChildFileSizeLimit = 1000;

} // namespace

// QTest calls each private slot as a test. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row and gets the values through QFETCH.
class tst_XmlMapping : public QObject
{
    Q_OBJECT

private slots:
    // An object without members still gets its start and end tag on lines of their own. The tag is
    // taken literally, so an empty one gives "<>", and the last argument decides whether the
    // declaration is put in front.
    void emptyObjectIsTwoLines()
    {
        Empty empty;
        QCOMPARE(empty.toXmlString(QStringLiteral("dump"), false), QStringLiteral("<dump>\n</dump>\n"));
        QCOMPARE(empty.toXmlString(QString(), false), QStringLiteral("<>\n</>\n"));
        QCOMPARE(empty.toXmlString(QStringLiteral("d"), true),
                 QString::fromLatin1(Declaration) + QStringLiteral("<d>\n</d>\n"));
    }

    void savedFileBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xml"));
        const Notebook book = sampleNotebook();
        QString error;
        QVERIFY(book.saveToFile(path, QString(), &error));
        // A successful save leaves the error text empty, so callers may show it whenever it is
        // not.
        QVERIFY(error.isEmpty());
        QCOMPARE(readFile(path), SampleNotebookFile);
    }

    void saveReplacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xml"));
        // Far longer than the new content. If the save wrote over the start of the old file
        // without shortening it, the rest of the x bytes would remain and the comparison would
        // fail.
        writeFile(path, QByteArray(4000, 'x'));
        QVERIFY(sampleNotebook().saveToFile(path));
        QCOMPARE(readFile(path), SampleNotebookFile);
    }

    // The folders a, b and c do not exist, so the save has to create the whole chain. The explicit
    // tag "other" wins over elementName().
    void saveIntoMissingFolderChain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/b/c/book.xml"));
        QVERIFY(sampleNotebook().saveToFile(path, QStringLiteral("other")));
        const QByteArray content = readFile(path);
        QVERIFY(content.startsWith(Declaration + "<other>\n"));
        QVERIFY(content.endsWith("</other>\n"));
    }

    void saveWithEmptyPathCreatesNothing()
    {
        QTemporaryDir dir;
        // The temporary folder becomes the current one, so that a file created from an empty or
        // relative path would land where the last check looks for it.
        QVERIFY(QDir::setCurrent(dir.path()));
        QString error;
        QVERIFY(!sampleNotebook().saveToFile(QString(), QString(), &error));
        // An empty path is refused by the return value alone, without an error text, unlike a path
        // that cannot be written.
        QVERIFY(error.isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void saveOntoFolderFails()
    {
        // A folder already has the name of the target file, so the save cannot put a file there.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
        QString error;
        QVERIFY(!sampleNotebook().saveToFile(dir.filePath(QStringLiteral("taken")), QString(), &error));
        // The error names the file, then says why.
        QVERIFY2(error.startsWith(QStringLiteral("Could not write %1: ")
                                      .arg(dir.filePath(QStringLiteral("taken")))),
                 qPrintable(error));
    }

    // The child runs as "nobody", who may read but not write the file.
    void saveWithoutWriteAccessKeepsOldContent()
    {
        QTemporaryDir dir;
        // Others need read and search rights on the folder, or the child would fail to reach the
        // file at all and not on the missing write access. They get no write right, so the child
        // cannot create files there either.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner
                                                      | QFile::ExeOwner | QFile::ReadOther
                                                      | QFile::ExeOther));
        const QString path = dir.filePath(QStringLiteral("locked.xml"));
        writeFile(path, "old content");
        // The owner keeps write access and others may only read. The file therefore refuses the
        // child's user and not everyone.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));

        UnprivilegedProcess child;
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(ChildSaveArgument),
                                                       path})));
        QCOMPARE(child.exitCode(), 0);
        // This message holds the bare file name, while other save errors give the full path.
        // trimmed() removes the line break the child prints after it.
        QCOMPARE(QString::fromUtf8(child.standardOutput()).trimmed(),
                 QStringLiteral("no write access on locked.xml"));
        QCOMPARE(readFile(path), QByteArray("old content"));
    }

    // The child may not write files past ChildFileSizeLimit bytes: the save
    // fails half way and must neither report success nor touch the old file.
    void failedWriteKeepsOldContent()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xml"));
        writeFile(path, "old content");

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    TestProgram::childArguments({QString::fromLatin1(ChildSaveLimitedArgument),
                                                 path}));
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // The child's code tells the failures apart: 1 means the save reported success, 2 that the
        // size limit could not be set. Its error output is shown in either case.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        // EFBIG is what the system reports for a write past the file size limit once the signal
        // SIGXFSZ is ignored, so the message has to carry the reason of the failed write itself.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
                 QStringLiteral("Could not write %1: %2").arg(path, qt_error_string(EFBIG)));
        QCOMPARE(readFile(path), QByteArray("old content"));
        // Hidden files are listed too, so that a half-written helper file left beside the target
        // would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("book.xml")});
    }

    void saveKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.xml"));
        writeFile(path, "old");
        // Narrower than what a new file commonly gets, so a save that replaces the file without
        // carrying its permissions over would show.
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(QFile::setPermissions(path, ownerOnly));
        QVERIFY(sampleNotebook().saveToFile(path));
        // Qt reports the rights of the current user in separate bits beside those of the owner.
        // They depend on who runs the test, so they are masked out before the comparison.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);
    }

    // The child runs as "nobody", who may not read the file.
    void loadWithoutReadAccess()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner
                                                      | QFile::ExeOwner | QFile::ReadOther
                                                      | QFile::ExeOther));
        const QString path = dir.filePath(QStringLiteral("private.xml"));
        QVERIFY(sampleNotebook().saveToFile(path));
        // Set after the save, so the test does not depend on the permissions a newly created file
        // receives. Others lose their read right while the folder stays open to them.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

        UnprivilegedProcess child;
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(ChildLoadArgument),
                                                       path})));
        QCOMPARE(child.exitCode(), 0);
        // A file that exists but cannot be opened gives just the system's reason, without the
        // path.
        QCOMPARE(QString::fromUtf8(child.standardOutput()).trimmed(), qt_error_string(EACCES));
    }

    void loadRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xml"));
        QVERIFY(sampleNotebook().saveToFile(path));

        Notebook loaded;
        // A note that is already there has to go: loading replaces the list. If it appended, the
        // size below would be 3 instead of 2.
        loaded.addNote(QStringLiteral("replaced"), 9);
        QString error;
        QVERIFY(loaded.loadFromFile(path, QString(), &error));
        QCOMPARE(loaded.title, QStringLiteral("Caf\u00e9"));
        QCOMPARE(loaded.notes.size(), 2);
        QVERIFY(loaded.notes.at(1)->isClass("Note"));
        QCOMPARE(static_cast<Note *>(loaded.notes.at(1))->weight, -2);
        // Compares the written form of both notebooks, and so covers the title and both notes in
        // one step.
        QVERIFY(loaded == sampleNotebook());
    }

    // Each row gives a file's bytes and whether it may be read. The limit lies between the first
    // two rows: 256 nested levels are accepted, 257 are refused.
    void nesting_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");

        // Left out for the UTF-16 rows, since the usual declaration names UTF-8 and would
        // contradict the bytes that follow.
        const QByteArray noDeclaration;
        QTest::newRow("256 levels") << nestedNotebook(256) << true;
        QTest::newRow("257 levels") << nestedNotebook(257) << false;
        QTest::newRow("100,000 levels") << nestedNotebook(100000) << false;
        // The quoted ">" inside the attribute does not end the tag. Without end tags the document
        // is also incomplete, and it has to be refused at this size without building a tree.
        QTest::newRow("100,000 levels, never closed")
            << Declaration + "<notebook>" + QByteArray("<a x='>'>").repeated(100000) << false;
        // 2000 elements in a row, none deeper than level 3. Depth counts open elements only, so an
        // end tag or a self-closing tag has to take its level back.
        QTest::newRow("many siblings")
            << Declaration + "<notebook><title val=\"x\">" + QByteArray("<a/><b></b>").repeated(1000)
                   + "</title></notebook>" << true;
        // None of these thousand "<a>" sequences opens an element, because they stand in a
        // comment, a CDATA section, an instruction or, escaped, in a value. Counting them would
        // take the document past the limit, although its real depth is 2.
        QTest::newRow("tags inside comments, sections, values and instructions")
            << Declaration + "<notebook><!-- " + QByteArray("<a>").repeated(1000) + " -->"
                   + "<![CDATA[" + QByteArray("<a>").repeated(1000) + "]]>"
                   + "<?note " + QByteArray("<a>").repeated(1000) + "?>"
                   + "<title val=\"" + QByteArray("&lt;a&gt;").repeated(1000) + "\" other='/>'/>"
                   + "</notebook>" << true;
        // The start tags stand only in the entity's text. Put in place, two references of 200 tags
        // each would make 400 levels inside the notebook, which a count of the tags in the body
        // alone would miss.
        QTest::newRow("entities that open elements")
            << Declaration + "<!DOCTYPE notebook [<!ENTITY e \"" + QByteArray("<a>").repeated(200) + "\">]>"
                   + "<notebook>" + QByteArray("&e;").repeated(2) + QByteArray("</a>").repeated(400)
                   + "</notebook>" << false;
        // A document type that only names an external file declares no entities and does not keep
        // the document from being read.
        QTest::newRow("document type without declarations")
            << Declaration + "<!DOCTYPE notebook SYSTEM \"notebook.dtd\"><notebook><title val=\"x\"/></notebook>"
            << true;
        // Files of older versions may hold bytes that are not UTF-8.
        QTest::newRow("Latin-1 byte in a UTF-8 file")
            << Declaration + "<notebook><title val=\"caf\xe9\"/></notebook>" << true;
        // The limit holds for the decoded text, whatever the encoding: 300 levels are refused, and
        // 3 levels in the next row are read.
        QTest::newRow("UTF-16, 300 levels") << utf16WithBom(nestedNotebook(300, noDeclaration)) << false;
        QTest::newRow("UTF-16, 3 levels") << utf16WithBom(nestedNotebook(3, noDeclaration)) << true;
    }

    // A document nested deeper than any stored form is refused as a parse
    // error, before the document tree is built (building it would overflow
    // the stack).
    void nesting()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xml"));
        writeFile(path, content);
        Notebook book;
        QString error;
        QCOMPARE(book.loadFromFile(path, QString(), &error), read);
        if (read) {
            // Every row that may be read gives the title a value, so an empty one would mean that
            // the members were not mapped.
            QVERIFY(!book.title.isEmpty());
        } else {
            // The form of a parse error: the path in quotes, the reason, the line and the column,
            // separated by "#".
            const QRegularExpression form(QStringLiteral("^error parsing:\".*\"#.+#line \\d+#column \\d+$"));
            QVERIFY2(form.match(error).hasMatch(), qPrintable(error));
            // A refused document changes nothing, so the new notebook still has its empty title.
            QVERIFY(book.title.isEmpty());
        }

        // fromXmlString takes text that is already decoded, so the UTF-16 rows are left to the
        // file test. Both ways in have to agree on each other row.
        if (content.startsWith(Declaration)) {
            Notebook fromText;
            QCOMPARE(fromText.fromXmlString(QString::fromLatin1(content), QStringLiteral("notebook")), read);
        }
    }

    void tooDeepReportsWhere()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xml"));
        writeFile(path, Declaration + "<notebook>\n" + QByteArray("  <a>\n").repeated(300));
        Notebook book;
        QString error;
        QVERIFY(!book.loadFromFile(path, QString(), &error));
        // The element that opens level 257 is on line 258, after the declaration.
        QVERIFY2(error.contains(QLatin1String("256")), qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("#line 258#column 3")), qPrintable(error));
    }

    // expectedStart is the beginning of the error, with %1 standing for the path. An empty one
    // means that loading fails without an error text and only writes a debug message.
    void loadErrors_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expectedStart");

        QTest::newRow("no file") << false << QByteArray() << QStringLiteral("The file %1 does not exist.");
        QTest::newRow("empty file") << true << QByteArray() << QStringLiteral("error parsing:\"%1\"#");
        QTest::newRow("declaration only") << true << Declaration
                                          << QStringLiteral("error parsing:\"%1\"#");
        // The last line with its break takes 12 bytes, so 20 bytes reach 8 further, into the end
        // tag of notes. The file stops right after that tag's "<".
        QTest::newRow("truncated") << true << SampleNotebookFile.left(SampleNotebookFile.size() - 20)
                                   << QStringLiteral("error parsing:\"%1\"#");
        QTest::newRow("other root") << true << Declaration + "<notepad>\n  <title val=\"x\"/>\n</notepad>\n"
                                    << QString();
    }

    void loadErrors()
    {
        QFETCH(bool, create);
        QFETCH(QByteArray, content);
        QFETCH(QString, expectedStart);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xml"));
        if (create)
            writeFile(path, content);

        // Filled beforehand, so that the last check can show that a failed load leaves title and
        // notes as they were.
        Notebook book = sampleNotebook();
        QString error;
        // QTest fails a test when an announced message does not arrive, so this also checks that
        // the wrong root is reported as a debug message. It has to be announced before the load.
        if (expectedStart.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("error reading xml file:\"%1\"").arg(path)));
        QVERIFY(!book.loadFromFile(path, QString(), &error));
        if (expectedStart.isEmpty()) {
            QVERIFY(error.isEmpty());
        } else {
            QVERIFY2(error.startsWith(expectedStart.arg(path)), qPrintable(error));
        }
        if (expectedStart.startsWith(QLatin1String("error parsing"))) {
            const QRegularExpression form(QStringLiteral("^error parsing:\".*\"#.+#line \\d+#column \\d+$"));
            QVERIFY2(form.match(error).hasMatch(), qPrintable(error));
        }
        QVERIFY(book == sampleNotebook());
    }

    void fromXmlString_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("expected");

        const QString good = QString::fromUtf8(SampleNotebookFile);
        QTest::newRow("whole") << good << QStringLiteral("notebook") << true;
        // Without a tag the root is compared with elementName(), which is "notebook" for this
        // class.
        QTest::newRow("empty tag uses element name") << good << QString() << true;
        // Tags are compared with regard to case, so "Notebook" does not match the root "notebook".
        QTest::newRow("other tag") << good << QStringLiteral("Notebook") << false;
        QTest::newRow("truncated") << good.left(good.indexOf(QLatin1String("</notes>"))) << QStringLiteral("notebook")
                                   << false;
        QTest::newRow("empty") << QString() << QStringLiteral("notebook") << false;
    }

    void fromXmlString()
    {
        QFETCH(QString, xml);
        QFETCH(QString, tag);
        QFETCH(bool, expected);

        Notebook book;
        book.title = QStringLiteral("unchanged");
        QCOMPARE(book.fromXmlString(xml, tag), expected);
        if (expected) {
            QVERIFY(book == sampleNotebook());
        } else {
            // Reading is all or nothing: neither the title nor the list may change when the text
            // is refused. The truncated row holds a complete title and two complete notes, and
            // even these must not arrive.
            QCOMPARE(book.title, QStringLiteral("unchanged"));
            QVERIFY(book.notes.isEmpty());
        }
    }

    // A default QDomDocument has no root element. That counts as a failed read, not as an empty
    // notebook.
    void fromDomDocumentWithoutRoot()
    {
        Notebook book;
        book.title = QStringLiteral("unchanged");
        QVERIFY(!book.fromDomDocument(QDomDocument(), QStringLiteral("notebook")));
        QCOMPARE(book.title, QStringLiteral("unchanged"));
    }

    // One context takes several objects one after the other, each as a root of its own, so the
    // result is not a single XML document. The second object gets no tag and falls back to the
    // default elementName(), "undefined".
    void saveToContextWritesSeveralObjects()
    {
        // Declared before ctx so that it outlives it: the context writes into this string, which
        // can be read while the context is still open.
        QString text;
        XmlMappingContext ctx;
        ctx.openString(&text, false);
        Note note;
        note.text = QStringLiteral("n");
        QVERIFY(note.saveToContext(&ctx, QStringLiteral("a")));
        QVERIFY(Empty().saveToContext(&ctx, QString()));
        QCOMPARE(text, QStringLiteral("<a>\n  <text val=\"n\"/>\n  <weight val=\"0\"/>\n</a>\n"
                                      "<undefined>\n</undefined>\n"));
    }

    // Two objects are equal when they write the same members, even if their classes differ.
    // Operators == and != and isEqual() have to agree, and a single differing weight is enough to
    // make the objects unequal.
    void equalityFollowsWrittenForm()
    {
        Note note;
        note.text = QStringLiteral("same");
        note.weight = 3;
        NoteLookalike lookalike;
        lookalike.text = QStringLiteral("same");
        lookalike.weight = 3;
        QVERIFY(note == lookalike);
        QVERIFY(!(note != lookalike));
        lookalike.weight = 4;
        QVERIFY(note != lookalike);
        QVERIFY(!note.isEqual(lookalike));
    }

    void copyFromThroughText()
    {
        const Notebook source = sampleNotebook();
        Notebook target;
        target.title = QStringLiteral("old");
        target.addNote(QStringLiteral("old"), 5);
        // Returns the target itself. The old title and note are replaced, which leaves 2 notes and
        // not 3.
        QCOMPARE(target.copyFrom(&source), &target);
        QVERIFY(target == source);
        QCOMPARE(target.notes.size(), 2);
        // A null source is allowed and leaves the target as it is.
        QCOMPARE(target.copyFrom(nullptr), &target);
        QVERIFY(target == source);
    }

    void createByClassName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("created");
        QTest::newRow("registered") << QStringLiteral("Note") << true;
        QTest::newRow("case matters") << QStringLiteral("note") << false;
        QTest::newRow("unknown") << QStringLiteral("Nothing") << false;
        // The base class reports "XmlMapping" as its className(), but there is no factory under
        // that name. This is why objects that keep the default name cannot be cloned.
        QTest::newRow("base class") << QStringLiteral("XmlMapping") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void createByClassName()
    {
        QFETCH(QString, name);
        QFETCH(bool, created);
        const std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(name);
        QCOMPARE(bool(object), created);
        if (object)
            QCOMPARE(object->className(), name);
    }

    // A name keeps its first factory. A second one is refused with a message, and so are an empty
    // name and a null factory. The registration outlasts this test, so the name used here must not
    // be needed elsewhere.
    void registerClassRefusesASecondFactory()
    {
        const QString name = QStringLiteral("TwiceRegistered");
        QString error;
        QVERIFY(XmlMapping::registerClass(name, &XmlMapping::createInstance<FirstFactoryProduct>,
                                          &error));
        QVERIFY(error.isEmpty());
        QVERIFY(!XmlMapping::registerClass(name, &XmlMapping::createInstance<SecondFactoryProduct>,
                                           &error));
        QCOMPARE(error, QStringLiteral("The stored class \"TwiceRegistered\" is registered twice."));
        // The first one stays.
        const std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(name);
        QVERIFY(dynamic_cast<FirstFactoryProduct *>(object.get()));
        QVERIFY(!XmlMapping::registerClass(QString(), &XmlMapping::createInstance<Note>, &error));
        QVERIFY(!XmlMapping::registerClass(QStringLiteral("NoFactory"), nullptr, &error));
        // A refused registration leaves no trace, not even the bare name.
        QVERIFY(!XmlMapping::isRegisteredClass(QStringLiteral("NoFactory")));
    }

    void unknownClassNameIsNamed()
    {
        QString error;
        QVERIFY(!XmlMapping::createByClassName(QStringLiteral("NobodysClass"), &error));
        QCOMPARE(error,
                 QStringLiteral("No stored class is registered under the name \"NobodysClass\"."));
        // Cleared so that the empty text below shows that a successful call writes no error.
        error.clear();
        QVERIFY(XmlMapping::createByClassName(QStringLiteral("Note"), &error));
        QVERIFY(error.isEmpty());
    }

    // Links the names that the other tests rely on: the registered name, the one an object reports
    // and the one isClass() compares. The comparison is for the whole name, so a Note is no
    // "Notebook", and a null name matches nothing.
    void registeredNameIsClassName()
    {
        QCOMPARE(Note::registeredName, QStringLiteral("Note"));
        QCOMPARE(Note().className(), QStringLiteral("Note"));
        QCOMPARE(Empty().className(), QStringLiteral("XmlMapping"));
        QCOMPARE(Empty().elementName(), QStringLiteral("undefined"));
        QVERIFY(Note().isClass("Note"));
        QVERIFY(!Note().isClass("Notebook"));
        QVERIFY(!Note().isClass(nullptr));
    }

    void cloneRegistered()
    {
        const Notebook source = sampleNotebook();
        const std::unique_ptr<XmlMapping> copy = source.clone();
        QVERIFY(copy);
        auto *book = dynamic_cast<Notebook *>(copy.get());
        QVERIFY(book);
        QVERIFY(*book == source);
        QCOMPARE(book->notes.size(), 2);
        // Compares pointers, not content: the clone has to own notes of its own, or both notebooks
        // would hold the same objects.
        QVERIFY(book->notes.at(0) != source.notes.at(0));
    }

    // clone() creates the new object through the registry, so it returns null when className() has
    // no factory. The first class reports the unregistered base name, the second a name nobody
    // registered.
    void cloneUnregistered()
    {
        NoteLookalike lookalike;
        QVERIFY(!lookalike.clone());
        Foreign foreign;
        QVERIFY(!foreign.clone());
    }

    void olderClassNameReadAsCurrent()
    {
        QString error;
        // An older name is an alias that points to a registered class. Both registrations are made
        // here, so the class is known by the time a list meets an item stored as FormTextsV3.
        QVERIFY(XmlMapping::registerClass(QStringLiteral("FormTexts"),
                                          &XmlMapping::createInstance<FormTexts>, &error));
        QVERIFY2(XmlMapping::registerOlderClassName(QStringLiteral("FormTextsV3"),
                                                    QStringLiteral("FormTexts"), &error),
                 qPrintable(error));
        QVERIFY(XmlMapping::isOlderClassName(QStringLiteral("FormTextsV3")));
        // The current name is not itself an older name, although one points to it.
        QVERIFY(!XmlMapping::isOlderClassName(QStringLiteral("FormTexts")));
        const QString xml = QStringLiteral("<notebook>\n"
                                           "  <notes>\n"
                                           "    <OBJECT type=\"FormTextsV3\">\n"
                                           "      <label val=\"Name\"/>\n"
                                           "    </OBJECT>\n"
                                           "  </notes>\n"
                                           "</notebook>\n");
        Notebook book;
        QVERIFY(book.fromXmlString(xml, QStringLiteral("notebook")));
        QCOMPARE(book.notes.size(), 1);
        auto *texts = dynamic_cast<FormTexts *>(book.notes.at(0));
        QVERIFY(texts);
        QCOMPARE(texts->label, QStringLiteral("Name"));
        // Written back under the current name.
        QVERIFY(book.toXmlString(QStringLiteral("notebook"), false)
                    .contains(QLatin1String("<OBJECT type=\"FormTexts\">")));
        // Only a list reads the older name: it names no class of its own.
        QVERIFY(!XmlMapping::createByClassName(QStringLiteral("FormTextsV3")));
    }

    // A name stands for one class only: an older name given twice, or one
    // a class is stored under, would make a list read another class than
    // the one its items were written as.
    void olderClassNameRefusals_data()
    {
        // The literals in the rows below arrive as QString, since QTest converts a streamed C
        // string. Each row gives the pair to register and the exact message of the refusal.
        QTest::addColumn<QString>("olderName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");

        QTest::newRow("older name taken twice")
            << "NoteV1" << "Notebook"
            << "The older class name \"NoteV1\" is registered twice.";
        QTest::newRow("older name of a stored class")
            << "Notebook" << "Note"
            << "The older class name \"Notebook\" is a stored class's.";
        QTest::newRow("no older name")
            << "" << "Note" << "An older class name needs both names (\"\", \"Note\").";
        QTest::newRow("no current name")
            << "NoteV2" << "" << "An older class name needs both names (\"NoteV2\", \"\").";
    }

    void olderClassNameRefusals()
    {
        QFETCH(QString, olderName);
        QFETCH(QString, name);
        QFETCH(QString, message);

        // Static, so that NoteV1 is registered once for all rows. A second attempt in the next row
        // would be refused as a duplicate and first would be false.
        static const bool first = XmlMapping::registerOlderClassName(QStringLiteral("NoteV1"),
                                                                     QStringLiteral("Note"));
        QVERIFY(first);
        QString error;
        QVERIFY(!XmlMapping::registerOlderClassName(olderName, name, &error));
        QCOMPARE(error, message);
        // Names from refused calls must not be recorded: Notebook stays a plain class name and
        // NoteV2 stays unknown.
        QVERIFY(!XmlMapping::isOlderClassName(QStringLiteral("Notebook")));
        QVERIFY(!XmlMapping::isOlderClassName(QStringLiteral("NoteV2")));

        // The first one stays: its items are read as notes.
        Notebook book;
        QVERIFY(book.fromXmlString(QStringLiteral("<notebook><notes><OBJECT type=\"NoteV1\"/>"
                                                  "</notes></notebook>"),
                                   QStringLiteral("notebook")));
        QCOMPARE(book.notes.size(), 1);
        QCOMPARE(book.notes.at(0)->className(), QStringLiteral("Note"));

        // Nor does a class take an older name afterwards.
        QVERIFY(!XmlMapping::registerClass(QStringLiteral("NoteV1"),
                                           &XmlMapping::createInstance<Note>, &error));
        QCOMPARE(error, QStringLiteral("The stored class \"NoteV1\" is the older name of \"Note\"."));
    }

    void unknownItemSurvivesRoundTrip()
    {
        auto foreign = std::make_unique<Foreign>();
        // Quotes, angle brackets, a tab and, below, an ampersand all need escaping. Each has to
        // come through one writing, reading and second writing unchanged.
        foreign->label = QStringLiteral("a \"quoted\" <label>\twith tab");
        foreign->color = QColor(1, 2, 3, 128);
        foreign->size = QSize(4, 5);
        foreign->map.insert(QStringLiteral("k"), QStringLiteral("v&w"));
        auto nested = std::make_unique<Note>();
        nested->text = QStringLiteral("inside");
        foreign->inner.append(std::move(nested));

        Notebook book = sampleNotebook();
        // Placed between the two notes, so that the last comparison also covers the position of an
        // unknown item among known ones.
        book.notes.insert(1, std::move(foreign));
        const QString written = book.toXmlString(QStringLiteral("notebook"), true);

        Notebook reread;
        // Reading warns once, for the outer item alone. The Note nested in it is not created but
        // kept as part of that item's text.
        QTest::ignoreMessage(QtWarningMsg,
                             "\"WARNING !! list: XmlMapping of class'NoSuchRegisteredClass' doesnt exists !\"");
        QVERIFY(reread.fromXmlString(written, QStringLiteral("notebook")));
        QCOMPARE(reread.notes.size(), 3);
        QCOMPARE(reread.notes.at(1)->className(), QStringLiteral("NoSuchRegisteredClass"));
        // The reread item is no Foreign, only a holder of the stored text, so the comparison is
        // made on the written form.
        QCOMPARE(reread.toXmlString(QStringLiteral("notebook"), true), written);
    }

    // Each row is the content of an unknown item. Control characters such as 01 are not allowed in
    // XML 1.0, blanks are easily lost as mere indentation, and CDATA next to text could change its
    // meaning when written as plain text.
    void unknownItemTextReadsBackAsWritten_data()
    {
        QTest::addColumn<QString>("item");

        QTest::newRow("text of characters XML cannot carry") << QStringLiteral("<a>\x01\x02</a>");
        QTest::newRow("tab after a dropped character") << QStringLiteral("<a>\x01\tx</a><b>y</b>\x01\tz");
        QTest::newRow("blanks only") << QStringLiteral("<a>   </a><b><![CDATA[   ]]></b>");
        QTest::newRow("character data next to text") << QStringLiteral("<a><![CDATA[<p>]]>q<b/></a>");
        QTest::newRow("text alone") << QStringLiteral("\x01 plain &amp; simple\t");
    }

    // What an unknown item keeps is written so that, read again, it is
    // written the same.
    void unknownItemTextReadsBackAsWritten()
    {
        QFETCH(QString, item);
        const QString tag = QStringLiteral("notebook");
        const QString xml = QStringLiteral("<notebook><notes><OBJECT type=\"Later\">") + item
                            + QStringLiteral("</OBJECT></notes></notebook>");
        const char warning[] = "\"WARNING !! list: XmlMapping of class'Later' doesnt exists !\"";
        Notebook read;
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(read.fromXmlString(xml, tag));
        // The first writing may differ from the input, as characters that XML cannot carry are
        // dropped. It therefore serves as the reference, and the second writing has to match it
        // exactly.
        const QString written = read.toXmlString(tag, true);
        Notebook reread;
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(reread.fromXmlString(written, tag));
        QCOMPARE(reread.toXmlString(tag, true), written);
    }

    // Keeps attributes this program does not know, on the item and on its children. The item's own
    // attributes come out in a fixed order: zeta, type, alpha is written as type, alpha, zeta. The
    // empty title appears because a notebook writes that member even when the input had none.
    void unknownItemKeepsAllAttributesAndContent()
    {
        const QString xml = QStringLiteral("<notebook>\n"
                                           "  <notes>\n"
                                           "    <OBJECT zeta=\"1\" type=\"Later\" alpha=\"2\">\n"
                                           "      <secret encrypted=\"true\"  val=\"00ff\"/>\n"
                                           "      <text>plain &amp; simple</text>\n"
                                           "    </OBJECT>\n"
                                           "  </notes>\n"
                                           "</notebook>\n");
        Notebook book;
        QTest::ignoreMessage(QtWarningMsg, "\"WARNING !! list: XmlMapping of class'Later' doesnt exists !\"");
        QVERIFY(book.fromXmlString(xml, QStringLiteral("notebook")));
        QCOMPARE(book.notes.size(), 1);
        QCOMPARE(book.toXmlString(QStringLiteral("notebook"), false),
                 QStringLiteral("<notebook>\n"
                                "  <title val=\"\"/>\n"
                                "  <notes>\n"
                                "    <OBJECT type=\"Later\" alpha=\"2\" zeta=\"1\">\n"
                                "      <secret encrypted=\"true\"  val=\"00ff\"/>\n"
                                "      <text>plain &amp; simple</text>\n"
                                "    </OBJECT>\n"
                                "  </notes>\n"
                                "</notebook>\n"));
    }

    // With an empty list name the enclosing object's own members are
    // children too: they are no items and must not be written twice.
    void onlyWrittenItemsAreKept()
    {
        struct Flat : XmlMapping
        {
            QString title;
            XmlMappingList items;
            int tail = 0;
            void xmlSerialize(XmlMappingContext *ctx) override
            {
                mapString(ctx, QStringLiteral("title"), &title);
                // The empty name means no enclosing element: the items stand directly between
                // title and tail, and while reading the list looks at all children of the object.
                mapObjectList(ctx, QString(), items);
                mapInt(ctx, QStringLiteral("tail"), &tail);
            }
        };
        const QString xml = QStringLiteral("<flat>\n"
                                           "  <title val=\"t\"/>\n"
                                           "  <OBJECT type=\"Later\">\n"
                                           "    <x val=\"1\"/>\n"
                                           "  </OBJECT>\n"
                                           "  <OBJECT>\n"
                                           "  </OBJECT>\n"
                                           "  <ITEM type=\"Later\"/>\n"
                                           "  <tail val=\"3\"/>\n"
                                           "</flat>\n");
        const char *const untyped = "\"WARNING !! list: XmlMapping of class'' doesnt exists !\"";
        const char *const later = "\"WARNING !! list: XmlMapping of class'Later' doesnt exists !\"";
        // The object has five children and each gives one warning: title, the OBJECT without a
        // type and tail have no class name, while the typed OBJECT and ITEM name "Later". Each
        // announcement covers one message, hence the repetitions.
        for (const char *message : {untyped, later, untyped, later, untyped})
            QTest::ignoreMessage(QtWarningMsg, message);

        Flat flat;
        QVERIFY(flat.fromXmlString(xml, QStringLiteral("flat")));
        // Of the five children only the OBJECT element with a type is kept. ITEM has a type but
        // the wrong tag, the other OBJECT has no type, and title and tail are written by their own
        // mapping calls.
        QCOMPARE(flat.items.size(), 1);
        QCOMPARE(flat.toXmlString(QStringLiteral("flat"), false),
                 QStringLiteral("<flat>\n"
                                "  <title val=\"t\"/>\n"
                                "  <OBJECT type=\"Later\">\n"
                                "    <x val=\"1\"/>\n"
                                "  </OBJECT>\n"
                                "  <tail val=\"3\"/>\n"
                                "</flat>\n"));
    }

    void holderWithUnknownItemCopiesAndCompares()
    {
        const QString xml = QStringLiteral("<notebook>\n"
                                           "  <notes>\n"
                                           "    <OBJECT type=\"Later\">\n"
                                           "      <x val=\"1\"/>\n"
                                           "    </OBJECT>\n"
                                           "  </notes>\n"
                                           "</notebook>\n");
        const char *const later = "\"WARNING !! list: XmlMapping of class'Later' doesnt exists !\"";
        QTest::ignoreMessage(QtWarningMsg, later);
        Notebook book;
        QVERIFY(book.fromXmlString(xml, QStringLiteral("notebook")));

        QTest::ignoreMessage(QtWarningMsg, later); // the copy reads the text again
        // Works although the item has no factory: only the notebook is created through the
        // registry, and the item comes across as text.
        const std::unique_ptr<XmlMapping> copy = book.clone();
        QVERIFY(copy);
        QVERIFY(*copy == book);
        QCOMPARE(static_cast<Notebook *>(copy.get())->notes.at(0)->className(), QStringLiteral("Later"));
        // The unknown item itself has no factory.
        QVERIFY(!book.notes.at(0)->clone());
    }

    void listOperations()
    {
        XmlMappingList list;
        QVERIFY(list.isEmpty());
        // A null item is ignored, so the loops over a list need not expect one.
        list.append(nullptr);
        QCOMPARE(list.size(), 0);
        for (int i = 0; i < 4; ++i) {
            auto note = std::make_unique<Note>();
            note->weight = i;
            list.append(std::move(note));
        }
        // Reads the list as the weights of its notes. These were given in order of insertion, so
        // they serve as labels that show where each item has gone.
        const auto weights = [&list] {
            QList<int> result;
            for (const auto &item : list)
                result << static_cast<Note *>(item.get())->weight;
            return result;
        };
        QCOMPARE(weights(), (QList<int>{0, 1, 2, 3}));

        // The second index is the position after the move: item 0 ends up last, and the next call
        // brings it from position 3 to position 1.
        list.move(0, 3);
        QCOMPARE(weights(), (QList<int>{1, 2, 3, 0}));
        list.move(3, 1);
        QCOMPARE(weights(), (QList<int>{1, 0, 2, 3}));

        XmlMapping *third = list.at(2);
        QCOMPARE(list.indexOf(third), 2);
        // Hands the item over to the caller without destroying it. The pointer stays the same, so
        // the old address can still be looked up and gives -1.
        std::unique_ptr<XmlMapping> taken = list.take(2);
        QCOMPARE(taken.get(), third);
        QCOMPARE(list.indexOf(third), -1);
        QCOMPARE(weights(), (QList<int>{1, 0, 3}));

        list.insert(0, std::move(taken));
        QCOMPARE(weights(), (QList<int>{2, 1, 0, 3}));
        // Removes the item with weight 1, which the insertion at the front has just shifted to
        // position 1.
        list.removeAt(1);
        QCOMPARE(weights(), (QList<int>{2, 0, 3}));

        // Moving passes the items on to the new list, so the old one is not used after this point.
        XmlMappingList moved = std::move(list);
        QCOMPARE(moved.count(), 3);
        moved.clear();
        QVERIFY(moved.isEmpty());
    }

    void typeFilterSkipsOthersSilently()
    {
        struct Filtered : XmlMapping
        {
            XmlMappingList items;
            void xmlSerialize(XmlMappingContext *ctx) override
            {
                // The last argument limits the list to one class. Items of other types are left
                // out, and an unknown one is not kept as text as it would be without the filter.
                mapObjectList(ctx, QStringLiteral("notes"), items, "Note");
            }
        };
        const QString xml = QStringLiteral("<r><notes>"
                                           "<OBJECT type=\"Notebook\"/>"
                                           "<OBJECT type=\"Unknown\"/>"
                                           "<OBJECT type=\"Note\"><weight val=\"7\"/></OBJECT>"
                                           "</notes></r>");
        Filtered filtered;
        // Three items are offered: a registered class of another type, an unknown type and a Note.
        // Only the last one, with weight 7, arrives.
        QVERIFY(filtered.fromXmlString(xml, QStringLiteral("r")));
        QCOMPARE(filtered.items.size(), 1);
        QCOMPARE(static_cast<Note *>(filtered.items.at(0))->weight, 7);
    }
};

// In a child mode the program saves or loads one record at the path named on
// the command line and prints the error; it exits with 0 when that failed.
static int run_tst_xmlmapping(int argc, char *argv[])
{
    // The child modes come before the test run, so a child never starts the tests itself. Exactly
    // a mode and a path are expected; anything else goes on to QTest.
    if (argc == 3 && qstrcmp(argv[1], ChildSaveArgument) == 0) {
        QCoreApplication app(argc, argv);
        QString error;
        const bool saved = sampleNotebook().saveToFile(QString::fromLocal8Bit(argv[2]), QString(), &error);
        // Standard output is the only way the reason gets back to the parent, which trims the line
        // break and compares the text.
        std::printf("%s\n", error.toUtf8().constData());
        return saved ? 1 : 0;
    }
    if (argc == 3 && qstrcmp(argv[1], ChildSaveLimitedArgument) == 0) {
        QCoreApplication app(argc, argv);
        // By default this signal ends the process, and the parent would then see a crash instead
        // of an error message.
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
        // Sets the soft and the hard limit alike. It applies to this child process only, which is
        // why the test does not set it in the main program.
        const rlimit limit{ChildFileSizeLimit, ChildFileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        Notebook book = sampleNotebook();
        // 1000 * 20 = 20000 characters of one byte each, so the title alone goes far beyond the
        // limit and the write has to fail before the file is complete.
        book.title = QString(int(ChildFileSizeLimit) * 20, QLatin1Char('t'));
        QString error;
        const bool saved = book.saveToFile(QString::fromLocal8Bit(argv[2]), QString(), &error);
        std::printf("%s\n", error.toUtf8().constData());
        return saved ? 1 : 0;
    }
    if (argc == 3 && qstrcmp(argv[1], ChildLoadArgument) == 0) {
        QCoreApplication app(argc, argv);
        Notebook book;
        QString error;
        const bool loaded = book.loadFromFile(QString::fromLocal8Bit(argv[2]), QString(), &error);
        std::printf("%s\n", error.toUtf8().constData());
        return loaded ? 1 : 0;
    }
    // The ordinary run. One test object serves all slots, and qExec returns 0 when no test failed,
    // which becomes the result of the program.
    QCoreApplication app(argc, argv);
    tst_XmlMapping test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_xmlmapping)

#include "tst_xmlmapping.moc"
