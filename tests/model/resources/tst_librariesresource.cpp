/*
 * Runs LibrariesResource against a small installation in a temporary folder. initTestCase writes
 * the library files, makes that folder the current one and scans it; the tests then check the
 * list, the addresses and tags made from it, and the copying into an output folder. The scanned
 * list is shared, so a test that changes a library file must restore it and scan again. Copy tests
 * go through copyFor, which performs one generation run and hands back its files, write count and
 * messages, while a status object carries knowledge from one run to the next.
 */
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "core/foundation/filesystemutil.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Bytes whose CRC-16 (the one library versions are made of) is crc.
QByteArray bytesWithChecksum(quint16 crc)
{
    // Tries the texts "0", "1", "2" and so on until one has the wanted checksum. The loop has no
    // upper bound and ends only with a match.
    for (quint32 value = 0;; ++value) {
        const QByteArray bytes = QByteArray::number(value);
        if (qChecksum(bytes.constData(), uint(bytes.size())) == crc)
            return bytes;
    }
}

// The library folder of a small installation.
const char *const LibraryFiles[] = {
    "jquery.js",
    "quillora_core.js",
    "quillora.css",
    "UPPER.JS",
    "logo.png",
    "loading.gif",
    "quillora_internal.js",
    "quillora_menu.js",
    "quillora_menu.js.map",
    "quillora_search.js",
    "zu_market/quillora_market.js",
    "zu_market/3rd_libraries/PagSeguroLibrary/pagseguro.php",
    "zu_gallery/quillora_gallery.js",
    "zuErrorFunction.php",
    "zuStaticFunction.php",
    "zuPrivateData.php",
    "zuPrivateUpkeep.php",
    "zuVisitorLimit.php",
    "zu_router.php",
    "zuCommonFunction.php",
    "_.htZuGlobalFunction.php",
};

} // namespace

class TestLibrariesResource : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before the other slots, including the _data ones, and cleanupTestCase
    // after the last. The data functions can therefore already ask m_libraries for addresses.
    void initTestCase();
    void cleanupTestCase();
    void rebuildListsEveryFile();
    void libraryFileUrl_data();
    void libraryFileUrl();
    void includeTag_data();
    void includeTag();
    void copyLibraries_data();
    void copyLibraries();
    void unchangedFilesAreNotCopiedAgain();
    void failedCopyIsReportedAndBuiltAgain();
    void namesLeavingTheFoldersAreNotCopied();

private:
    // The path ends with a slash, as outputFolder() does, so relative names can be appended
    // directly.
    QString libraryFolder() const
    {
        return m_installation.path() + QStringLiteral("/datas/resources_project/file_resources/");
    }
    QString outputFolder() const { return m_output.path() + QLatin1Char('/'); }
    // Runs the copy step into the output folder for a site with groups.
    QStringList copyFor(const QStringList &groups, WebSiteSynchronizationStatus *status,
                        int *written = nullptr, QStringList *console = nullptr);

    // The installation's path holds "#", which local addresses encode.
    QTemporaryDir m_installation{QDir::tempPath() + QStringLiteral("/lib#XXXXXX")};
    QTemporaryDir m_output;
    // The current folder from before the tests. It is process-wide state, changed for the scan and
    // put back at the end.
    QString m_previousFolder;
    // Filled by the scan in initTestCase and used by nearly all tests. Its ids are those of the
    // last rebuild(), not of the files as they are now.
    LibrariesResource m_libraries;
};

void TestLibrariesResource::initTestCase()
{
    QVERIFY(m_installation.isValid());
    // Every file holds its own name in its text, so a copy that lands under the wrong name shows
    // up when the contents are compared.
    for (const char *name : LibraryFiles)
        QVERIFY(TestFiles::writeText(libraryFolder() + QLatin1String(name),
                                     QByteArray("content of ") + name));
    // The content is chosen to have a known checksum, so the expected version can be written out
    // as a constant in the address tests.
    QVERIFY(TestFiles::writeText(libraryFolder() + QStringLiteral("versioned.js"),
                                 bytesWithChecksum(0x1234)));
    // Hidden files are no library files.
    QVERIFY(TestFiles::writeText(libraryFolder() + QStringLiteral(".hidden.js"), "x"));
    m_previousFolder = QDir::currentPath();
    // rebuild() takes no path and finds the library folder below the current one, so the switch
    // has to come first.
    QVERIFY(QDir::setCurrent(m_installation.path()));
    QCOMPARE(m_libraries.rebuild(), 0);
}

void TestLibrariesResource::cleanupTestCase()
{
    // The temporary folder is deleted when the test object goes away, and Windows does not delete
    // a folder that is still the current one.
    QDir::setCurrent(m_previousFolder);
}

void TestLibrariesResource::rebuildListsEveryFile()
{
    QStringList names;
    for (const FileReference &file : m_libraries.files()) {
        names.append(file.fileName());
        QCOMPARE(file.publishedId(), file.fileName());
        QVERIFY(!file.isMultilang());
        const QByteArray bytes = TestFiles::readText(libraryFolder() + file.fileName());
        // The modification id is the CRC-16 of the content written in base 32, the same text that
        // addresses carry after "?v=". It depends on the bytes alone, so a new file date changes
        // nothing.
        QCOMPARE(file.modificationId(),
                 QString::number(qChecksum(bytes.constData(), uint(bytes.size())), 32));
    }
    QStringList expected;
    for (const char *name : LibraryFiles)
        expected.append(QLatin1String(name));
    // The hidden file is missing from the expected list on purpose. "_.htZuGlobalFunction.php" is
    // listed because its name starts with an underscore and not with a dot.
    expected.append(QStringLiteral("versioned.js"));
    // Sorting works on a copy, since names must keep the order of the scan for the check of
    // neighbours below.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(sorted, expected);
    // A folder's files follow the folder's name at once.
    const int market = names.indexOf(QStringLiteral("zu_market/quillora_market.js"));
    // Files of a deeper folder come right before the files that lie directly in its parent folder.
    QCOMPARE(names.at(market - 1), QStringLiteral("zu_market/3rd_libraries/PagSeguroLibrary/pagseguro.php"));

    // A second scan gives the same list, not twice the list.
    m_libraries.rebuild();
    QCOMPARE(m_libraries.files().size(), expected.size());
}

void TestLibrariesResource::libraryFileUrl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("url");

    // The folder name contains "#", which would start the fragment of an address and cut off the
    // rest of the path, so it must appear as %23.
    const QString folder = QDir(m_installation.path()).absolutePath().replace(
                               QLatin1Char('#'), QLatin1String("%23"))
                           + QStringLiteral("/datas/resources_project/file_resources/");
    // 0x1234 is 4660, which is 4 * 1024 + 17 * 32 + 20. In base 32 the digits are 4, h for 17 and
    // k for 20, hence "4hk".
    QTest::newRow("published") << "versioned.js" << false << "versioned.js?v=4hk";
    // 39 is the length of the text in bytes: 11 for "content of " and 28 for the name. It has to
    // change along with the text.
    QTest::newRow("in a folder") << "zu_market/quillora_market.js" << false
                                 << "zu_market/quillora_market.js?v="
                                        + QString::number(qChecksum("content of zu_market/quillora_market.js", 39), 32);
    // A local address is the plain path to the installed file and carries no version.
    QTest::newRow("local") << "versioned.js" << true << folder + "versioned.js";
    // A file is found only by its full relative name in the exact letter case. Anything else gives
    // an empty address, even when a local one is asked for.
    QTest::newRow("file name of a folder's file") << "quillora_market.js" << false << QString();
    QTest::newRow("other letter case") << "JQUERY.JS" << false << QString();
    QTest::newRow("unlisted") << "nothing.js" << false << QString();
    QTest::newRow("unlisted, local") << "nothing.js" << true << QString();
    QTest::newRow("empty") << QString() << false << QString();
}

void TestLibrariesResource::libraryFileUrl()
{
    QFETCH(QString, name);
    QFETCH(bool, local);
    QFETCH(QString, url);
    QCOMPARE(m_libraries.libraryFileUrl(name, local), url);
}

void TestLibrariesResource::includeTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");

    // This holds the whole address, name and version together, so the style sheet row puts it into
    // the tag as it is.
    const QString version = m_libraries.libraryFileUrl(QStringLiteral("quillora.css"));
    QTest::newRow("script") << "versioned.js"
                            << "<script type=\"text/javascript\"  src=\"versioned.js?v=4hk\"></script>\n";
    // The ending is recognised in either letter case, unlike the name itself, which has to match
    // the list exactly.
    QTest::newRow("script, upper-case ending")
        << "UPPER.JS"
        << "<script type=\"text/javascript\"  src=\"" + m_libraries.libraryFileUrl("UPPER.JS")
               + "\"></script>\n";
    QTest::newRow("style sheet")
        << "quillora.css"
        << "<link href=\"" + version + "\" rel=\"stylesheet\" type=\"text/css\" media=\"all\"/>\n";
    QTest::newRow("picture") << "logo.png"
                             << "<img src=\"" + m_libraries.libraryFileUrl("logo.png")
                                    + "\" style=\"border:0px;\"/>\n";
    // This file is listed and has an address. The tag is empty only because its ending has no tag
    // form.
    QTest::newRow("other ending") << "loading.gif" << QString();
    QTest::newRow("unlisted script") << "nothing.js" << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestLibrariesResource::includeTag()
{
    QFETCH(QString, name);
    QFETCH(QString, tag);
    QCOMPARE(m_libraries.includeTag(name), tag);
}

QStringList TestLibrariesResource::copyFor(const QStringList &groups,
                                           WebSiteSynchronizationStatus *status, int *written,
                                           QStringList *console)
{
    // The status pointer may be null, and then nothing is remembered between runs. When given, it
    // is the caller's object and outlives this run, which is how a second call can know what was
    // copied before.
    GenerationRun run(nullptr, outputFolder(), true, status);
    for (const QString &group : groups)
        run.global.addLibraryGroup(group);
    // A spy records only signals sent after it was made, so it has to exist before the copying
    // starts.
    QSignalSpy messages(&run.generation, &ProjectGeneration::consoleInformations);
    m_libraries.copyLibraries(&run.global, &run.generation);
    if (written)
        *written = run.generation.writtenFileCount();
    // Messages are appended to the caller's list, so a list that is used again must be cleared
    // first. qAsConst keeps the loop from detaching the container.
    if (console) {
        for (const QList<QVariant> &message : qAsConst(messages))
            console->append(message.at(0).toString());
    }
    return run.generation.generatedFiles();
}

void TestLibrariesResource::copyLibraries_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("added");

    // A row lists only what its groups bring in addition to the files that every site gets.
    QTest::newRow("no group") << QStringList() << QStringList();
    QTest::newRow("shop without its Brazilian payment")
        << QStringList{"EMARKET"} << QStringList{"zu_market/quillora_market.js"};
    // The payment file needs both groups. The shop alone leaves it out, and the payment group
    // alone adds nothing, as the next row shows.
    QTest::newRow("shop with its Brazilian payment")
        << QStringList{"EMARKET", "MARKET_PAGSEGURO"}
        << QStringList{"zu_market/3rd_libraries/PagSeguroLibrary/pagseguro.php",
                       "zu_market/quillora_market.js"};
    QTest::newRow("Brazilian payment without the shop")
        << QStringList{"MARKET_PAGSEGURO"} << QStringList();
    QTest::newRow("common PHP")
        << QStringList{"COMMON_PHP"}
        << QStringList{"zuErrorFunction.php", "zuStaticFunction.php", "zuPrivateData.php",
                       "zuPrivateUpkeep.php", "zuVisitorLimit.php", "zu_router.php",
                       "zuCommonFunction.php"};
    // The common and the critical group share six files and differ only in the last:
    // zuCommonFunction.php there, _.htZuGlobalFunction.php here.
    QTest::newRow("critical PHP")
        << QStringList{"CRITICAL_PHP"}
        << QStringList{"zuErrorFunction.php", "zuStaticFunction.php", "zuPrivateData.php",
                       "zuPrivateUpkeep.php", "zuVisitorLimit.php", "zu_router.php",
                       "_.htZuGlobalFunction.php"};
    // A site whose only PHP is the password gate.
    QTest::newRow("private PHP")
        << QStringList{"PRIVATE_PHP"}
        << QStringList{"zuPrivateData.php", "zuPrivateUpkeep.php", "zuVisitorLimit.php",
                       "zu_router.php"};
    // The exclusion is a prefix: the map file of the menu goes with it.
    QTest::newRow("dynamic menu")
        << QStringList{"DYNMENU"} << QStringList{"quillora_menu.js", "quillora_menu.js.map"};
    QTest::newRow("gallery and search")
        << QStringList{"GALLERY", "SEARCH"}
        << QStringList{"quillora_search.js", "zu_gallery/quillora_gallery.js"};
}

void TestLibrariesResource::copyLibraries()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, added);

    // Every row uses the same output folder, and leftovers of the row before would be counted as
    // copies. The folder itself goes too, so the copy step has to create it.
    QDir(outputFolder()).removeRecursively();
    // The files that every site gets, whatever its groups. quillora_internal.js is in the scanned
    // list but in none of the expected sets, so it must not be copied.
    QStringList expected{"jquery.js",  "quillora_core.js", "quillora.css",
                         "UPPER.JS",   "logo.png",         "loading.gif",
                         "versioned.js"};
    expected += added;
    int written = 0;
    QStringList generated = copyFor(groups, nullptr, &written);
    std::sort(generated.begin(), generated.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(generated, expected);
    // Without a status nothing counts as unchanged, so each generated file is also written.
    QCOMPARE(written, expected.size());

    QStringList copied;
    // The folder is searched independently of what the run reports, so a file that was copied
    // without being reported would be found.
    FileSystemUtil::findFiles(outputFolder(), copied, true);
    std::sort(copied.begin(), copied.end());
    QCOMPARE(copied, expected);
    for (const QString &name : qAsConst(expected))
        QCOMPARE(TestFiles::readText(outputFolder() + name),
                 TestFiles::readText(libraryFolder() + name));
}

void TestLibrariesResource::unchangedFilesAreNotCopiedAgain()
{
    QDir(outputFolder()).removeRecursively();
    // Both runs get this same object. With a new one the second run would copy everything again.
    WebSiteSynchronizationStatus status;
    int written = 0;
    const QStringList first = copyFor({QStringLiteral("SEARCH")}, &status, &written);
    QCOMPARE(written, first.size());

    // A copy in the output that differs shows whether it is copied again.
    QVERIFY(TestFiles::writeText(outputFolder() + QStringLiteral("jquery.js"), "kept"));
    QStringList console;
    // The list of generated files is the same as before although nothing is written. It names what
    // belongs to the site, not what was copied this time.
    QCOMPARE(copyFor({QStringLiteral("SEARCH")}, &status, &written, &console), first);
    QCOMPARE(written, 0);
    QVERIFY(console.isEmpty());
    QCOMPARE(TestFiles::readText(outputFolder() + QStringLiteral("jquery.js")), QByteArray("kept"));

    // A library file that changed in the installation is copied, alone.
    const QString changed = libraryFolder() + QStringLiteral("quillora_core.js");
    const QByteArray before = TestFiles::readText(changed);
    QVERIFY(TestFiles::writeText(changed, "changed core"));
    // The new content counts only after a scan, because the copy step compares the ids in the
    // list. Without this call the file would still seem unchanged.
    m_libraries.rebuild();
    console.clear();
    copyFor({QStringLiteral("SEARCH")}, &status, &written, &console);
    // The file is restored before the checks, because a failing QCOMPARE leaves the function at
    // once and the changed content would then reach the tests that follow.
    QVERIFY(TestFiles::writeText(changed, before));
    m_libraries.rebuild();
    QCOMPARE(written, 1);
    QCOMPARE(console, QStringList{QStringLiteral("generation_resource quillora_core.js")});
    QCOMPARE(TestFiles::readText(outputFolder() + QStringLiteral("quillora_core.js")),
             QByteArray("changed core"));
}

void TestLibrariesResource::failedCopyIsReportedAndBuiltAgain()
{
    QDir(outputFolder()).removeRecursively();
    // A folder where the file goes: the copy cannot be made.
    QVERIFY(QDir().mkpath(outputFolder() + QStringLiteral("jquery.js")));
    WebSiteSynchronizationStatus status;
    int written = 0;
    QStringList console;
    const QStringList generated = copyFor(QStringList(), &status, &written, &console);
    QVERIFY(!generated.contains(QStringLiteral("jquery.js")));
    QCOMPARE(written, generated.size());
    QVERIFY(console.contains(QStringLiteral("error building jquery.js")));
    // The failed file must stay out of the status. If it were recorded there, the next run would
    // take it as up to date and never build it.
    QVERIFY(!status.contains(QStringLiteral("jquery.js")));

    QVERIFY(QDir(outputFolder() + QStringLiteral("jquery.js")).removeRecursively());
    console.clear();
    QVERIFY(copyFor(QStringList(), &status, &written, &console).contains(QStringLiteral("jquery.js")));
    // Only the failed file is built this time; the others are known from the first run and cause
    // no message.
    QCOMPARE(console, QStringList{QStringLiteral("generation_resource jquery.js")});
}

void TestLibrariesResource::namesLeavingTheFoldersAreNotCopied()
{
    // A list read from a crafted project file.
    LibrariesResource stored;
    // Three ways out of a folder: a step up, an absolute path, and a path that first goes down. In
    // the last, "a/../../escaped.js" comes to the same place as "../escaped.js".
    for (const char *name : {"../escaped.js", "/tmp/absolute.js", "a/../../escaped.js"}) {
        FileReference file{QLatin1String(name)};
        // No scan takes place here. The ids are filled in by hand, as they would be after reading
        // a stored list.
        file.setModificationId(QStringLiteral("1"));
        file.setPublishedId(QLatin1String(name));
        stored.addFile(file);
    }
    // The file lies one level above the library folder, exactly where "../escaped.js" leads. The
    // name therefore has a real source, and an absent file cannot be the reason that nothing is
    // copied.
    QVERIFY(TestFiles::writeText(m_installation.path() + QStringLiteral("/datas/resources_project/escaped.js"),
                                 "outside"));
    QDir(outputFolder()).removeRecursively();
    // With this folder present the name that starts with "a/" can be resolved in the output as
    // well, so it is not stopped merely by a folder that does not exist.
    QVERIFY(QDir().mkpath(outputFolder() + QStringLiteral("a")));
    GenerationRun run(nullptr, outputFolder(), true);
    stored.copyLibraries(&run.global, &run.generation);
    QVERIFY(run.generation.generatedFiles().isEmpty());
    // This is where the first and the third name would land, next to the output folder. The list
    // of generated files alone would not show a stray copy there.
    QVERIFY(!QFileInfo::exists(m_output.path() + QStringLiteral("/../escaped.js")));
}

QUILLORA_TEST_GUILESS_MAIN(TestLibrariesResource)
#include "tst_librariesresource.moc"
