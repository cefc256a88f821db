/*
 * Drives BackupManager through packing, unpacking, failed checks, overwrite questions and aborts
 * on real files. A test builds a manager, attaches spies and answers while it is idle, then starts
 * its thread and blocks until that ends; only then are most results read. The tests share one
 * temporary folder but each works in its own subfolder, while the data rows of a test share theirs
 * and have to clear leftovers. The python3 and unzip programs must be installed, since they write
 * and list archives independently of the manager.
 */
#include "app/settings/backupmanager.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QScopeGuard>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using TestFiles::readText;
using TestFiles::writeText;

namespace {

using Entries = QList<QPair<QString, QByteArray>>;

// Writes an archive with Python's zipfile, names stored exactly as given (no
// separator conversion, leading "/" kept), as foreign tools may write them.
bool writeForeignArchive(const QString &path, const Entries &entries)
{
    // With "-c" Python sets argv[0] to "-c", so the archive path is argv[1] and the rest
    // alternates between name and data. For "a/b", "x", "c", "y" the two slices give the names
    // "a/b", "c" and the data "x", "y".
    static const char script[] = "import sys, zipfile\n"
                                 "a = sys.argv[2:]\n"
                                 "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                 "    for n, d in zip(a[0::2], a[1::2]):\n"
                                 "        z.writestr(zipfile.ZipInfo(n), d)\n";
    QStringList arguments{QStringLiteral("-c"), QString::fromLatin1(script), path};
    for (const auto &entry : entries)
        arguments << entry.first << QString::fromUtf8(entry.second);
    // Python creates the archive but not the folder it goes into, and the caller has just removed
    // that folder.
    QDir().mkpath(QFileInfo(path).path());
    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    // The wait also returns false when python3 can't be started or runs past 30 seconds. The exit
    // code means something only after a normal exit, hence the order of the three tests.
    const bool ok = python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit
                    && python.exitCode() == 0;
    if (!ok)
        qWarning() << python.readAllStandardError();
    return ok;
}

// The entry names of an archive, as the standard unzip tool lists them.
QStringList archiveNames(const QString &path)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    // A failure comes back as a list with one entry holding unzip's error text, so the comparison
    // in the test fails and prints the reason.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {QStringLiteral("<unzip failed: %1>").arg(QString::fromLocal8Bit(unzip.readAllStandardError()))};
    QStringList names = QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The order inside an archive follows the walk that packed it; sorting lets tests compare with
    // a fixed list.
    names.sort();
    return names;
}

// Every file under root as a relative path, sorted.
QStringList filesUnder(const QString &root)
{
    QStringList result;
    // Hidden and system files are listed too, so a leftover dot file can't go unnoticed. Folders
    // are not: a tree of empty folders gives an empty list.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        result << QDir(root).relativeFilePath(it.next());
    result.sort();
    return result;
}

// One run's signals, recorded in the worker thread as they come.
struct Recorder
{
    // Must be built before the manager starts, or early signals are lost. The spies are filled
    // from the worker, so read them once the thread has ended.
    explicit Recorder(BackupManager *manager)
        : errors(manager, &BackupManager::error)
        , finished(manager, &BackupManager::taskFinished)
        , progress(manager, &BackupManager::progressChanged)
        , zipStarted(manager, &BackupManager::zipFileStarted)
        , zipFinished(manager, &BackupManager::zipFileFinished)
        , unZipFinished(manager, &BackupManager::unZipFileFinished)
    {
    }

    QStringList errorTexts() const
    {
        QStringList texts;
        for (const QList<QVariant> &args : errors)
            texts << args.at(0).toString();
        return texts;
    }
    // True only for exactly one taskFinished carrying true. No signal, or a second one from
    // another run, gives false, and the size test also keeps at(0) from reading an empty list.
    bool result() const { return finished.size() == 1 && finished.at(0).at(0).toBool(); }

    QSignalSpy errors;
    QSignalSpy finished;
    QSignalSpy progress;
    QSignalSpy zipStarted;
    QSignalSpy zipFinished;
    QSignalSpy unZipFinished;
};

// True means only that the thread ended within 60 seconds, not that the task succeeded; use
// Recorder::result() for that. The calling thread handles no events while it waits.
bool runToEnd(BackupManager &manager)
{
    manager.start();
    return manager.wait(60000);
}

// Answers every question of the manager at once, in its own thread.
void answerQuestions(BackupManager &manager, bool answer, QStringList *questions = nullptr)
{
    // The connection has to be direct. The manager object belongs to the test's thread, so an
    // automatic connection would queue the call there, where wait() is blocking, and the worker
    // would never get its answer. Connections also add up: calling this twice on a manager gives
    // two answers to each question.
    QObject::connect(&manager, &BackupManager::requestUserConfirmation, &manager,
                     [&manager, answer, questions](const QString &question) {
                         // The list is appended to from the worker, so it must outlive the run and
                         // be read only after it.
                         if (questions)
                             questions->append(question);
                         manager.setUserConfirmation(answer);
                     },
                     Qt::DirectConnection);
}

} // namespace

// The int "mode" columns in the data slots are passed straight to the manager: 0 packs and 1
// unpacks.
class tst_BackupManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;

    QString path(const QString &relative) const { return mDir.path() + QLatin1Char('/') + relative; }

    // A site folder as the editor leaves it: pages, work folders, thumbnail caches.
    QString makeSite(const QString &name)
    {
        // The slash at the end lets callers append relative names directly, and it is the form
        // source() is expected to return.
        const QString site = path(name) + QLatin1Char('/');
        // Names chosen around the skipping rules. "old_thumbs.db.bak" and "thumbs.DB" are left out
        // like "Thumbs.db", so the match ignores case and finds the text inside a longer name.
        // "$files_info.xml" is a file, not a folder, and has to stay in.
        const QStringList files{"web_project.xml", "$files_info.xml", "Thumbs.db",
                                "web_pages/old_thumbs.db.bak", "web_pages/index.wpml",
                                "web_pages/sub/thumbs.DB", "$preview/index.html", "$cache/c.bin",
                                "web_images/kept.png", "web_pages/$draft/x.wpml", ".hidden"};
        for (const QString &file : files)
            writeText(site + file, file.toUtf8());
        return site;
    }

private slots:
    void initTestCase() { QVERIFY(mDir.isValid()); }

    // An archive and what is unpacked from it carry the site's settings,
    // with their passwords where no secret store keeps them: their owner's
    // only, whatever the umask.
    void archiveAndRestoredSiteAreTheOwnersOnly()
    {
        // With this mask an ordinary new file gets 0666 & ~022 = 0644, so a 600 further down can't
        // be the work of a strict umask. The mask belongs to the whole process, and the guard puts
        // it back even when a failing check returns early.
        const mode_t previousMask = ::umask(022);
        const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
        const QString site = path("owner/MySite/");
        QVERIFY(writeText(site + "web_project.xml", "<web_project/>"));
        QVERIFY(writeText(site + "web_pages/index.wpml", "<web_page/>"));
        // Confirms that the source is readable by others, so the restored files can't have taken
        // their 600 from it.
        QCOMPARE(TestFiles::modeOf(site + "web_project.xml"), QStringLiteral("644"));

        BackupManager zip(site, path("owner/site.zip"), BackupManager::Zip, nullptr);
        QVERIFY(runToEnd(zip));
        QCOMPARE(TestFiles::modeOf(path("owner/site.zip")), QStringLiteral("600"));

        BackupManager unzip(path("owner/site.zip"), path("owner/out"), BackupManager::UnZip, nullptr);
        QVERIFY(runToEnd(unzip));
        QCOMPARE(TestFiles::modeOf(path("owner/out")), QStringLiteral("700"));
        // The list is compared before the loop, since a loop over an empty list would check no
        // modes and still pass.
        const QStringList restored = filesUnder(path("owner/out"));
        QCOMPARE(restored, QStringList({"MySite/web_pages/index.wpml", "MySite/web_project.xml"}));
        for (const QString &file : restored)
            QCOMPARE(TestFiles::modeOf(path("owner/out/") + file), QStringLiteral("600"));
    }

    void packingHoldsOneTopFolder_data()
    {
        QTest::addColumn<bool>("trailingSlash");
        QTest::addColumn<bool>("archiveInsideSource");

        QTest::newRow("source with slash") << true << false;
        QTest::newRow("source without slash") << false << false;
        // The expected names are the same for this row, so the archive being written must not pack
        // itself.
        QTest::newRow("archive inside the source") << true << true;
    }

    void packingHoldsOneTopFolder()
    {
        QFETCH(bool, trailingSlash);
        QFETCH(bool, archiveInsideSource);

        const QString site = makeSite(QStringLiteral("pack/$work/Demo_site"));
        const QString archive = archiveInsideSource ? site + "backup.zip" : path("pack/out/backup.zip");
        // An archive left by a row that failed halfway would raise the overwrite question, which
        // nothing answers here, and the run would hang until the timeout.
        QFile::remove(archive);
        // Both spellings of the source must come out of source() with the slash, and both must
        // give "Demo_site" as the top folder.
        BackupManager manager(trailingSlash ? site : site.chopped(1), archive, BackupManager::Zip, nullptr);
        QCOMPARE(manager.source(), site);
        manager.setExcludedFolderPattern(QStringLiteral("$"));
        Recorder recorder(&manager);
        QVERIFY(runToEnd(manager));

        QCOMPARE(recorder.errorTexts(), QStringList());
        QVERIFY(recorder.result());
        // The "$" pattern leaves out work folders, at any depth, and nothing else,
        // though the site itself lies in a folder whose name holds it.
        QCOMPARE(archiveNames(archive),
                 QStringList({"Demo_site/$files_info.xml", "Demo_site/web_images/kept.png",
                              "Demo_site/web_pages/index.wpml", "Demo_site/web_project.xml"}));

        // Skipped thumbnail caches still count as handled items.
        const int items = recorder.zipStarted.size();
        // Four packed files plus the three skipped thumbnail caches make 7. The files in "$"
        // folders and ".hidden" are not counted at all.
        QCOMPARE(items, 7);
        // Pins the start of the walk: a file in a subfolder comes first, although the site's root
        // has files of its own.
        QCOMPARE(recorder.zipStarted.at(0).at(0).toString(), site + "web_images/kept.png");
        for (const QList<QVariant> &args : recorder.zipFinished)
            QVERIFY(args.at(1).toBool());
        QCOMPARE(recorder.progress.size(), items);
        // Progress counts from zero, with the last index as its maximum: 7 items end at (6, 6).
        QCOMPARE(recorder.progress.last(), QVariantList({items - 1, items - 1}));
        QFile::remove(archive);
    }

    void roundTripKeepsContent()
    {
        const QString site = path("round/MySite/");
        QByteArray binary;
        // 12305 bytes, so a copy in 4096-byte blocks ends with a partial block of 17. The values
        // run 0, 138, 25 and so on, repeating every 251 bytes; as 4096 is no multiple of 251,
        // neighbouring blocks differ and a repeated or swapped one would show.
        for (int i = 0; i < 3 * 4096 + 17; ++i)
            binary.append(char(i * 7919 % 251));
        QVERIFY(writeText(site + "web_pages/big.bin", binary));
        // Accents in both the folder and the file name check that names survive the archive, not
        // just contents.
        QVERIFY(writeText(site + QString::fromUtf8("été/ñ.txt"), "accents"));
        QVERIFY(writeText(site + "empty.txt", QByteArray()));

        BackupManager zip(site, path("round/site.zip"), BackupManager::Zip, nullptr);
        zip.setExcludedFolderPattern(QStringLiteral("$"));
        QVERIFY(runToEnd(zip));

        BackupManager unzip(path("round/site.zip"), path("round/out"), BackupManager::UnZip, nullptr);
        // The target is given a closing slash, as the source is when packing.
        QCOMPARE(unzip.target(), path("round/out/"));
        Recorder recorder(&unzip);
        QVERIFY(runToEnd(unzip));
        QCOMPARE(recorder.errorTexts(), QStringList());
        QVERIFY(recorder.result());
        QCOMPARE(unzip.archiveRootFolder(), QStringLiteral("MySite"));
        // Compares names only, which is where the empty file is covered; the contents of the other
        // two are compared next.
        QCOMPARE(filesUnder(path("round/out/MySite")), filesUnder(site));
        QCOMPARE(readText(path("round/out/MySite/web_pages/big.bin")), binary);
        QCOMPARE(readText(path("round/out/MySite/") + QString::fromUtf8("été/ñ.txt")), QByteArray("accents"));
    }

    void emptyInputsSucceed()
    {
        // The folder exists but holds nothing: it must pass the missing source check and still
        // count as success.
        QVERIFY(QDir().mkpath(path("empty/Nothing")));
        BackupManager zip(path("empty/Nothing"), path("empty/nothing.zip"), BackupManager::Zip, nullptr);
        Recorder zipRecorder(&zip);
        QVERIFY(runToEnd(zip));
        QCOMPARE(zipRecorder.errorTexts().join(QLatin1Char('|')), QString());
        QVERIFY(zipRecorder.result());
        QCOMPARE(zipRecorder.zipStarted.size(), 0);
        QCOMPARE(zipRecorder.progress.size(), 0);

        // Unpacking the result also proves that packing nothing leaves an archive that exists and
        // can be opened.
        BackupManager unzip(path("empty/nothing.zip"), path("empty/out"), BackupManager::UnZip, nullptr);
        Recorder unzipRecorder(&unzip);
        QVERIFY(runToEnd(unzip));
        QVERIFY(unzipRecorder.result());
        // The target folder is created even without entries to put in it, while the root folder
        // stays empty for lack of a name to take it from.
        QVERIFY(QFileInfo(path("empty/out")).isDir());
        QCOMPARE(filesUnder(path("empty/out")), QStringList());
        QCOMPARE(unzip.archiveRootFolder(), QString());
    }

    void oneFileGivesOneProgressStep()
    {
        QVERIFY(writeText(path("one/Site/a.txt"), "a"));
        BackupManager zip(path("one/Site"), path("one/site.zip"), BackupManager::Zip, nullptr);
        Recorder recorder(&zip);
        QVERIFY(runToEnd(zip));
        QCOMPARE(recorder.progress.size(), 1);
        // The lower limit of the zero-based count: a single item is both the first and the last,
        // so both numbers are 0.
        QCOMPARE(recorder.progress.at(0), QVariantList({0, 0}));
    }

    void checksFailWithTheirMessage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");

        QTest::newRow("zip: empty source") << 0 << "" << "x.zip" << "Source is empty";
        QTest::newRow("zip: empty target") << 0 << "src" << "" << "Target is empty";
        QTest::newRow("zip: missing source") << 0 << "missing" << "x.zip" << "Source path don't exists";
        QTest::newRow("unzip: empty source") << 1 << "" << "out" << "Source is empty";
        // The paths differ only in the slash, so they have to be normalised before being compared.
        // Neither exists, which shows that this check comes ahead of the one for a missing
        // archive.
        QTest::newRow("unzip: equal paths") << 1 << "same/" << "same" << "Source and Target are equal";
        QTest::newRow("unzip: missing archive") << 1 << "missing.zip" << "out" << "Source file not exists";
        // The file exists and so passes the path checks; the failure comes from opening it. The
        // text ends at the minus sign of the error code.
        QTest::newRow("unzip: not an archive") << 1 << "src/a.txt" << "out" << "mZip.open(): -";
        // An empty message stands for no error signal at all: an unknown mode just finishes with
        // false.
        QTest::newRow("other mode") << 2 << "src" << "x.zip" << "";
    }

    void checksFailWithTheirMessage()
    {
        QFETCH(int, mode);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, message);

        QVERIFY(writeText(path("checks/src/a.txt"), "a"));
        // An empty path stays empty. With the prefix it would become the "checks/" folder and the
        // checks for empty paths would never be reached.
        const auto absolute = [this](const QString &p) { return p.isEmpty() ? p : path("checks/" + p); };
        BackupManager manager(absolute(source), absolute(target), mode, nullptr);
        Recorder recorder(&manager);
        QVERIFY(runToEnd(manager));
        // Error codes are the zip library's own: only the text before them is compared.
        QCOMPARE(recorder.errorTexts().size(), message.isEmpty() ? 0 : 1);
        // value(0) gives an empty string when there was no error, where at(0) would assert.
        QVERIFY2(message.isEmpty() || recorder.errorTexts().value(0).startsWith(message), qPrintable(recorder.errorTexts().value(0)));
        // Checked apart from result(), which is false both for a run that reported failure and for
        // one that never reported.
        QCOMPARE(recorder.finished.size(), 1);
        QVERIFY(!recorder.result());
    }

    void existingTargetAnsweredNoStaysUntouched_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("archive file") << 0;
        QTest::newRow("unpack folder") << 1;
    }

    void existingTargetAnsweredNoStaysUntouched()
    {
        QFETCH(int, mode);
        QVERIFY(writeText(path("no/Site/a.txt"), "new"));
        // The rows share this folder. An archive left by the first row would make the preparing
        // run below ask a question that has no listener.
        QFile::remove(path("no/site.zip"));
        QDir(path("no/out")).removeRecursively();
        BackupManager zip(path("no/Site"), path("no/site.zip"), BackupManager::Zip, nullptr);
        QVERIFY(runToEnd(zip));

        // What stands in the way is the archive itself when packing, and a file inside the target
        // folder when unpacking.
        const QString obstacle = mode == 0 ? path("no/existing.zip") : path("no/out/keep.txt");
        QVERIFY(writeText(obstacle, "old"));
        BackupManager manager(mode == 0 ? path("no/Site") : path("no/site.zip"),
                              mode == 0 ? obstacle : path("no/out"), mode, nullptr);
        QStringList questions;
        answerQuestions(manager, false, &questions);
        Recorder recorder(&manager);
        QVERIFY(runToEnd(manager));

        // A no is asked for once, raises no error and shows as a failed task with the abort flag
        // set.
        QCOMPARE(questions.size(), 1);
        QCOMPARE(recorder.errorTexts(), QStringList());
        QVERIFY(!recorder.result());
        QVERIFY(manager.isAbortRequested());
        QCOMPARE(readText(obstacle), QByteArray("old"));

        // A yes replaces it.
        answerQuestions(manager, true);
        // The first connection is still in place, so the question now gets no and then yes, in the
        // order of connecting, and the later answer has to count. The recorder has seen two
        // finishes by now and its result() would be false, so the flag and the files are checked
        // instead.
        QVERIFY(runToEnd(manager));
        // The flag was set by the first run, so a new run has to clear it.
        QVERIFY(!manager.isAbortRequested());
        // For the folder, "keep.txt" must be gone as well: a yes replaces the old content and does
        // not merge with it.
        if (mode == 0)
            QCOMPARE(archiveNames(obstacle), QStringList("Site/a.txt"));
        else
            QCOMPARE(filesUnder(path("no/out")), QStringList("Site/a.txt"));
    }

    void foreignArchivesStayInTheTarget_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("root");

        // The absolute name points into the test's own folder, so a file written there would be
        // found by the final search.
        const QString outside = path("foreign/outside/x");
        QTest::newRow("parent") << QStringList{"../x.txt"} << false << QStringList() << "";
        QTest::newRow("parent, backslash") << QStringList{"..\\x.txt"} << false << QStringList() << "";
        QTest::newRow("absolute") << QStringList{outside} << false << QStringList() << "";
        QTest::newRow("drive") << QStringList{"C:/x"} << false << QStringList() << "";
        // One step into "a" and two up ends one level above the target. A refused entry gives no
        // root folder either, although its name starts with one.
        QTest::newRow("climbs out through a folder") << QStringList{"a/../../x"} << false << QStringList() << "";
        // The path resolves to "x" inside the target and is allowed, yet the root is still "a",
        // the first part of the name as stored.
        QTest::newRow("stays inside through a folder") << QStringList{"a/../x"} << true << QStringList{"x"} << "a";
        QTest::newRow("backslash folder") << QStringList{"a\\b.txt"} << true << QStringList{"a/b.txt"} << "a";
        // The "__MACOSX" entry comes first but is neither unpacked nor taken as the root.
        QTest::newRow("mac resource forks") << QStringList{"__MACOSX/._a", "MySite/a"} << true
                                            << QStringList{"MySite/a"} << "MySite";
        QTest::newRow("root from the first foldered entry")
            << QStringList{"readme.txt", "MySite/web_project.xml", "Other/b"} << true
            << QStringList{"MySite/web_project.xml", "Other/b", "readme.txt"} << "MySite";
        // Names ending in a slash are folders: no file is written, but they do supply the root.
        QTest::newRow("folder entries") << QStringList{"Site/", "Site/empty/"} << true << QStringList() << "Site";
    }

    void foreignArchivesStayInTheTarget()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, ok);
        QFETCH(QStringList, written);
        QFETCH(QString, root);

        // Clears the previous row's files, which would otherwise raise the overwrite question and
        // be counted in the search below.
        QDir(path("foreign")).removeRecursively();
        Entries entries;
        for (const QString &name : names)
            entries.append({name, name.toUtf8()});
        QVERIFY(writeForeignArchive(path("foreign/a.zip"), entries));

        // The target lies two levels down, so an entry that climbs out by one level lands in
        // "foreign/out", where the search still sees it.
        BackupManager manager(path("foreign/a.zip"), path("foreign/out/in"), BackupManager::UnZip, nullptr);
        Recorder recorder(&manager);
        QVERIFY(runToEnd(manager));
        QCOMPARE(recorder.result(), ok);
        QCOMPARE(recorder.errorTexts(), ok ? QStringList() : QStringList("unZipFile:Can't create target file path"));
        QCOMPARE(filesUnder(path("foreign/out/in")), written);
        // Nothing anywhere else: the only files are the archive and what is inside the target.
        QStringList everything = filesUnder(path("foreign"));
        everything.removeOne(QStringLiteral("a.zip"));
        for (const QString &file : written)
            everything.removeOne("out/in/" + file);
        QCOMPARE(everything, QStringList());
        QCOMPARE(manager.archiveRootFolder(), root);
        for (const QList<QVariant> &args : recorder.unZipFinished)
            QCOMPARE(args.at(0).toString().isEmpty(), false);
    }

    void abortStopsWithinOneBlock_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("packing") << 0;
        QTest::newRow("unpacking") << 1;
    }

    void abortStopsWithinOneBlock()
    {
        QFETCH(int, mode);
        // 64 MiB leaves plenty of work after the abort. Setting the size without writing data
        // keeps the setup quick.
        const qint64 size = 64 * 1024 * 1024;
        const QString folder = path("abort/Site/");
        QVERIFY(QDir().mkpath(folder));
        {
            QFile sparse(folder + "zeros.bin");
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            QVERIFY(sparse.resize(size));
        }
        const QString archive = path("abort/zeros.zip");
        // Built only if absent, as packing over an existing archive would ask a question with no
        // listener. This manager has no abort connected and runs to its end.
        if (mode == 1 && !QFile::exists(archive)) {
            BackupManager zip(folder, archive, BackupManager::Zip, nullptr);
            QVERIFY(runToEnd(zip));
        }

        BackupManager manager(mode == 0 ? folder : archive,
                              mode == 0 ? path("abort/aborted.zip") : path("abort/out"), mode, nullptr);
        // A yes in advance keeps a target left over from earlier from stalling the run.
        answerQuestions(manager, true);
        // The abort arrives as the large file starts.
        const auto abort = [&manager] { manager.setAbortRequested(); };
        // Direct connections set the flag in the worker, while it is still emitting the start
        // signal. Queued ones would wait for the test's thread, which is blocked until the run is
        // over.
        connect(&manager, &BackupManager::zipFileStarted, &manager, abort, Qt::DirectConnection);
        connect(&manager, &BackupManager::unZipFileStarted, &manager, abort, Qt::DirectConnection);
        Recorder recorder(&manager);
        QVERIFY(runToEnd(manager));

        QVERIFY(!recorder.result());
        QVERIFY(manager.isAbortRequested());
        QCOMPARE(recorder.errorTexts(), QStringList());
        // What was written up to the abort is dropped, temporary file and
        // all: no half archive, no half unpacked file.
        if (mode == 0) {
            QVERIFY(!QFileInfo::exists(path("abort/aborted.zip")));
            // The wildcard also catches a temporary file named after the archive with something
            // appended.
            QCOMPARE(QDir(path("abort")).entryList({"aborted.zip*"}, QDir::Files | QDir::Hidden),
                     QStringList());
        } else {
            QVERIFY(!QFileInfo::exists(path("abort/out/Site/zeros.bin")));
            // Nothing else is unpacked here, so a file of whatever name would be a leftover. The
            // list is also empty if the folder was never made.
            QCOMPARE(QDir(path("abort/out/Site")).entryList(QDir::Files | QDir::Hidden),
                     QStringList());
        }
    }

    void destructionEndsAPendingQuestion()
    {
        QVERIFY(writeText(path("dtor/Site/a.txt"), "a"));
        // Any existing file at the target is enough to raise the question; its text later shows
        // whether it was touched.
        QVERIFY(writeText(path("dtor/site.zip"), "old"));
        auto manager = std::make_unique<BackupManager>(path("dtor/Site"), path("dtor/site.zip"),
                                                       BackupManager::Zip, nullptr);
        QSignalSpy asked(manager.get(), &BackupManager::requestUserConfirmation);
        manager->start();
        // The spy records the question without answering it, so once it has arrived the worker is
        // left waiting. Destroying the manager earlier would not test that state.
        QTRY_COMPARE(asked.size(), 1);
        // The destructor has to wake the worker and wait for it, since Qt ends the process when a
        // QThread is destroyed while running.
        manager.reset();
        QCOMPARE(readText(path("dtor/site.zip")), QByteArray("old"));
    }

    void abortEndsAPendingQuestion()
    {
        QVERIFY(writeText(path("abortq/Site/a.txt"), "a"));
        QVERIFY(writeText(path("abortq/site.zip"), "old"));
        BackupManager manager(path("abortq/Site"), path("abortq/site.zip"), BackupManager::Zip, nullptr);
        QSignalSpy asked(&manager, &BackupManager::requestUserConfirmation);
        Recorder recorder(&manager);
        manager.start();
        QTRY_COMPARE(asked.size(), 1);
        // Called from the test's thread while the worker waits for an answer: the abort must wake
        // it, not merely set a flag to be read later.
        manager.setAbortRequested();
        // Without that wake-up the thread would still be waiting and this would return false after
        // 10 seconds.
        QVERIFY(manager.wait(10000));
        QVERIFY(!recorder.result());
        QCOMPARE(readText(path("abortq/site.zip")), QByteArray("old"));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_BackupManager)
#include "tst_backupmanager.moc"
