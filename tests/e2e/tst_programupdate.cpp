#include "e2e/wholesite.h"

#include "support/loadedscripts.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "core/foundation/filesystemutil.h"
#include "model/output/generatorstamp.h"
#include "model/output/projectgeneration.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "model/resources/librariesresource.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/webproject.h"
#include "publishing/publisher/publisher.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString UpdatedWebSpace = QStringLiteral("space");
// Written by the last release: the site of the whole-site test, its output
// and its publication record, and the folder it was published into.
const QString ReleaseSite = QStringLiteral("/tests/e2e/data/releasesite/");
// The stamp of this program and the digest of the pages it writes for the
// release's site: "<stamp> <digest>".
const QString RecordedDigest = QStringLiteral("/tests/e2e/data/generatedpages.digest");

QString sourcePath(const QString &relative)
{
    return QLatin1String(TestPaths::SourceDir) + relative;
}

// What one publication did.
struct Publication
{
    bool published = false;
    int status = -1;
    QString error;
    // Generated names, as the run lists them.
    QStringList sent;
    QStringList pageFiles;
    QStringList console;
};

// The files a page's components write in its name, beside its documents:
// a form's mail script, an album's or a shop's definition (the whole
// site's components: their names are the stored site's).
bool isComponentFileOfAPage(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(zu_form_post_[^/]+\\.php|zu_[^/]+_p/[^/]+/[^/]+\\.js)$"));
    return pattern.match(name).hasMatch();
}

// The web space the release published the site to, into target: what its
// output held, less the output's own record and the templates' renderings
// (never sent), with the site's own files beside (www/ of the fixture:
// the output does not keep them).
bool copyReleaseWebSpace(const QString &target)
{
    if (!FileSystemUtil::copyDirectory(sourcePath(ReleaseSite + "site/$distant"), target, QString())
        || !FileSystemUtil::copyDirectory(sourcePath(ReleaseSite + "www"), target, QString()))
        return false;
    return QFile::remove(target + QStringLiteral("brennmark_synchronization.xml"))
           && FileSystemUtil::removeFiles(target, QStringLiteral("*.wtml*.html"), false) > 0;
}

// A file of a page as the program compares it: without its date comment.
QByteArray readMasked(const QString &path)
{
    return GeneratorStamp::withoutDateComment(TestFiles::readText(path));
}

// The same, with the scripts its loader fetches written out, and without
// the versions of the site's own files it names
// ("zu_common_messages_fr.js?v=<id>"): ids of a site's records, made anew
// when a record is, which two sites made apart do not share. The versions
// of the program's scripts and styles (libraries, given) stay: they follow
// the files' contents, and a page that goes on naming an old one keeps a
// returning visitor on the old file.
QByteArray readComparable(const QString &path, const LibrariesResource *libraries)
{
    static const QRegularExpression version(
        QStringLiteral("([^\\s\"'=(]+)\\?v=([A-Za-z0-9_-]+)"));
    const QString text = LoadedScripts::spelledOut(QString::fromUtf8(readMasked(path)));
    QString comparable;
    int from = 0;
    for (QRegularExpressionMatchIterator it = version.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch named = it.next();
        comparable += text.midRef(from, named.capturedStart(2) - from);
        QString name = named.captured(1);
        while (name.startsWith(QLatin1String("../")))
            name.remove(0, 3);
        if (libraries && !libraries->libraryFileUrl(name).isEmpty())
            comparable += named.capturedRef(2);
        from = named.capturedEnd(2);
    }
    comparable += text.midRef(from);
    return comparable.toUtf8();
}

} // namespace

// A site made and published by the last release, opened by this program
// and published again, gets the pages this program writes, once: every
// page whose output changed is sent, no other page is, the log says why,
// and the pages on the server are then those of a site made afresh. The
// pages this program writes for that site are recorded with the program's
// generator stamp: a change of them without a new stamp would never reach
// the sites users have.
class TestProgramUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesAreRecordedWithTheStamp();
    void releaseSiteRepublishedGetsTheNewPages();

private:
    // Copies the release's site into folder (its output and publication
    // record too, when withOutput) and opens it as the program does.
    bool openReleaseSite(const QString &folder, bool withOutput, QString *error);
    Publication publish(const QString &target);

    QTemporaryDir m_dir;
    QString m_previousFolder;
    std::unique_ptr<WebProject> m_project;
};

void TestProgramUpdate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = WholeSite::enterInstallation(m_dir.path(), UpdatedWebSpace);
    QVERIFY(!m_previousFolder.isNull());
}

void TestProgramUpdate::cleanupTestCase()
{
    WebProject::setCurrent(nullptr);
    m_project.reset();
    QDir::setCurrent(m_previousFolder);
}

bool TestProgramUpdate::openReleaseSite(const QString &folder, bool withOutput, QString *error)
{
    WebProject::setCurrent(nullptr);
    m_project.reset();
    const QString root = folder + QStringLiteral("/site/");
    if (!FileSystemUtil::copyDirectory(sourcePath(ReleaseSite + "site"), root, QString())) {
        *error = QStringLiteral("cannot copy the release's site");
        return false;
    }
    if (!withOutput) {
        for (const char *output : {"$distant", "$synchro"})
            QDir(root + QLatin1String(output)).removeRecursively();
    }
    m_project = std::make_unique<WebProject>();
    if (!m_project->load(root, false)) {
        *error = QStringLiteral("the release's site does not open");
        return false;
    }
    WebProject::setCurrent(m_project.get());
    // What the program does whenever it opens a site.
    for (const QString &name : m_project->pageFileNames(WebProject::PagesAndTemplates))
        m_project->loadPage(name);
    m_project->staticFiles()->rebuild();
    if (m_project->updateVersions() && !m_project->save()) {
        *error = QStringLiteral("the opened site cannot be saved");
        return false;
    }
    return true;
}

Publication TestProgramUpdate::publish(const QString &target)
{
    // The web space the release published the site to: a folder.
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.sqlSettings.enabled = true;
    settings.sqlSettings.sqlDriver = 1;
    settings.setDefaultEmail(QStringLiteral("owner@example.org"));
    settings.setTypePublication(1);
    settings.setLocalPath(target);
    ApplicationSettings::instance().userSettings(UpdatedWebSpace, true)->setPublicationSettings(settings);
    ApplicationSettings::instance().setRecentUser(UpdatedWebSpace);
    PublisherInformations info;
    info.mWebSpace.load(UpdatedWebSpace, settings);
    info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
    info.User = UpdatedWebSpace;
    info.WorkPath = m_project->projectContext().distantFolder();
    info.WebSiteUrl = QStringLiteral("http://example.test/");
    info.mProject = m_project.get();

    Publication outcome;
    Publisher publisher(nullptr, &info);
    QObject::connect(&publisher, &Publisher::transfertFinished,
                     [&](const QString &path, bool succeeded) {
                         if (succeeded && path.startsWith(target))
                             outcome.sent << path.mid(target.size());
                     });
    QObject::connect(&publisher, &Publisher::consoleInformations,
                     [&](const QString &text) { outcome.console << text; });
    publisher.prepareRun();
    outcome.published = publisher.completeRun();
    outcome.status = publisher.status();
    outcome.error = publisher.lastError();
    static const QRegularExpression templateRendering(
        QRegularExpression::anchoredPattern(QStringLiteral(".*\\.wtml.*\\.html")));
    for (const QString &name : publisher.generatedFiles()) {
        if (templateRendering.match(name).hasMatch())
            continue;
        if (publisher.generator()->isPageDocument(name) || isComponentFileOfAPage(name))
            outcome.pageFiles << name;
    }
    outcome.pageFiles.sort();
    outcome.sent.sort();
    return outcome;
}

void TestProgramUpdate::pagesAreRecordedWithTheStamp()
{
    QString error;
    const QString folder = m_dir.filePath(QStringLiteral("digest"));
    QVERIFY2(openReleaseSite(folder, false, &error), qPrintable(error));
    const QString target = folder + QStringLiteral("/www/");
    const Publication made = publish(target);
    QVERIFY2(made.published, qPrintable(made.error));
    QVERIFY(made.pageFiles.size() > 20);

    // Every page's document and its components' files, but for the time
    // they were written.
    QStringList lines;
    for (const QString &name : made.pageFiles) {
        lines << QString::fromLatin1(
                     QCryptographicHash::hash(readComparable(target + name, m_project->staticFiles()),
                                              QCryptographicHash::Sha1)
                         .toHex())
                     + QLatin1Char(' ') + name;
    }
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex());
    const QStringList recorded =
        QString::fromUtf8(TestFiles::readText(sourcePath(RecordedDigest))).simplified().split(' ');
    QCOMPARE(recorded.size(), 2);
    const int recordedStamp = recorded.at(0).toInt();
    const int stamp = GeneratorStamp::Current;
    if (recordedStamp == stamp && recorded.at(1) == digest)
        return;
    qInfo().noquote() << "The pages written, by their bytes' SHA-1:\n" + lines.join('\n');
    if (recordedStamp == stamp) {
        QFAIL(qPrintable(
            QStringLiteral(
                "The pages this program writes for a stored site changed, but "
                "GeneratorStamp::Current is still %1: sites made before would keep their old "
                "pages. Raise it to %2 (src/model/output/generatorstamp.h) and record the new "
                "pages: write \"%2 %3\" into tests/e2e/data/generatedpages.digest.")
                .arg(stamp)
                .arg(stamp + 1)
                .arg(digest)));
    }
    QFAIL(qPrintable(QStringLiteral("GeneratorStamp::Current is %1, but "
                                    "tests/e2e/data/generatedpages.digest records the pages of "
                                    "stamp %2: write \"%1 %3\" into it.")
                         .arg(stamp)
                         .arg(recordedStamp)
                         .arg(digest)));
}

void TestProgramUpdate::releaseSiteRepublishedGetsTheNewPages()
{
    QString error;
    const QString folder = m_dir.filePath(QStringLiteral("update"));
    const QString target = folder + QStringLiteral("/www/");
    QVERIFY(copyReleaseWebSpace(target));
    QVERIFY2(openReleaseSite(folder, true, &error), qPrintable(error));
    const QString output = m_project->projectContext().distantFolder();

    // Two pages as an older program wrote them otherwise, in the output and
    // on the server alike: a page in each language, and a protected page's
    // document behind the gate.
    for (const QString &name :
         {QStringLiteral("trelm_about_en.html"), QStringLiteral("zu_protected/trelm_vault.html.php")}) {
        for (const QString &copy : {output + name, target + name}) {
            QByteArray bytes = TestFiles::readText(copy);
            QVERIFY2(bytes.contains("</head>"), qPrintable(copy));
            bytes.replace("</head>", "<meta name=\"older\" content=\"1\"/>\n</head>");
            QVERIFY(TestFiles::writeText(copy, bytes));
        }
    }
    QMap<QString, QByteArray> before;
    QStringList held;
    FileSystemUtil::findFiles(target, held, true);
    for (const QString &name : qAsConst(held))
        before.insert(name, readMasked(target + name));

    const Publication update = publish(target);
    QVERIFY2(update.published, qPrintable(update.error));
    QCOMPARE(update.status, int(Publisher::Published));
    // Sent: every page whose document differs from what the server held,
    // and none of the others; the files of its components, written again
    // whole by this program, go once too.
    QStringList changed;
    QStringList sentPages;
    QStringList componentFiles;
    for (const QString &name : update.pageFiles) {
        const bool sent = update.sent.contains(name);
        if (isComponentFileOfAPage(name)) {
            componentFiles << name;
            QVERIFY2(sent, qPrintable(name));
            continue;
        }
        if (!before.contains(name) || before.value(name) != readMasked(output + name))
            changed << name;
        if (sent)
            sentPages << name;
    }
    QVERIFY(changed.contains(QStringLiteral("trelm_about_en.html")));
    QVERIFY(changed.contains(QStringLiteral("zu_protected/trelm_vault.html.php")));
    QCOMPARE(sentPages, changed);
    QVERIFY(!componentFiles.isEmpty());
    // The log says why more is sent than the user changed: the files of
    // pages sent for this program alone (a component's file may go for its
    // own record too).
    const QStringList told = update.console.filter(QStringLiteral("This version of Quillora"));
    QCOMPARE(told.size(), 1);
    static const QRegularExpression count(QStringLiteral("\\b(\\d+) file"));
    const int rewritten = count.match(told.at(0)).captured(1).toInt();
    QVERIFY2(rewritten >= changed.size() && rewritten <= changed.size() + componentFiles.size(),
             qPrintable(told.at(0)));

    // Once: published again, nothing is sent.
    const Publication again = publish(target);
    QVERIFY2(again.published, qPrintable(again.error));
    QCOMPARE(again.status, int(Publisher::NothingToPublish));
    QCOMPARE(again.sent, QStringList());

    // The server's pages are those of the site published afresh.
    const QString freshFolder = m_dir.filePath(QStringLiteral("fresh"));
    QVERIFY2(openReleaseSite(freshFolder, false, &error), qPrintable(error));
    const QString freshTarget = freshFolder + QStringLiteral("/www/");
    const Publication fresh = publish(freshTarget);
    QVERIFY2(fresh.published, qPrintable(fresh.error));
    QCOMPARE(fresh.pageFiles, update.pageFiles);
    for (const QString &name : fresh.pageFiles)
        QVERIFY2(readComparable(target + name, m_project->staticFiles())
                     == readComparable(freshTarget + name, m_project->staticFiles()),
                 qPrintable(name));
}

QUILLORA_TEST_MAIN(TestProgramUpdate)

#include "tst_programupdate.moc"
