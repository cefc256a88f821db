/*
 * Checks when a GenerationResource builds its file, when it writes it, and what it reports.
 * LineFile stands in for a real resource: its text, its failure and its build count are open to
 * the tests. generate() works within a run, and a WebSiteSynchronizationStatus handed to several
 * runs carries the record of what was written from one to the next. Without a status there is no
 * such record and each call writes. Three things are kept apart throughout: the files that belong
 * to the site, the files written, and the files that failed.
 */
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/resources/generationresource.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Writes its text into its file; can be told to fail.
class LineFile : public GenerationResource
{
public:
    // Without a name the resource stays unnamed, which the first test needs: such a resource
    // stores no stamp.
    explicit LineFile(const QString &fileName = QString())
    {
        if (!fileName.isEmpty())
            setFileName(fileName);
    }

    bool buildFile(const GlobalHTMLGenerationContext *, const QString &path) override
    {
        // Counted before the failure exit, so a failed attempt counts as a build as well.
        ++builds;
        if (failing)
            return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The file closes when it goes out of scope, so the text is flushed by the time generate()
        // goes on.
        file.write(text);
        return true;
    }
    // Makes generate() succeed without calling buildFile() or listing the file.
    void switchOff() { setContentValid(false); }

    int builds = 0;
    bool failing = false;
    // Can be changed without touch(), which gives new content under an old modification id.
    QByteArray text = "line\n";
};

// A missing file reads as empty. The callers compare with text that is not empty, so for them a
// missing file is a failure.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a folder holds besides name: a draft left behind.
QStringList othersThan(const QString &folder, const QString &name)
{
    // Hidden entries are asked for because on Unix a name with a leading dot would otherwise not
    // be listed.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(name);
    return entries;
}

} // namespace

class TestGenerationResource : public QObject
{
    Q_OBJECT

private slots:
    void unnamedResourceStoresNoStamp();
    void namedResourceRoundTrip();
    void missingStampGivesNewId();
    void changedContentIsWrittenAgain();
    void contentInvalidIsSkipped();
    void withoutStatusEveryFileIsBuilt();
    void publishedStampIsSkippedUntilTouched();
    void leadingDotGetsUnderscore();
    void failedBuildIsReportedAndBuiltAgain();
};

void TestGenerationResource::unnamedResourceStoresNoStamp()
{
    LineFile resource;
    const QString xml = resource.toXmlString(QStringLiteral("r"), false);
    QVERIFY(!xml.contains(QLatin1String("synchro")));
    QVERIFY(xml.contains(QLatin1String("<version val=\"0\"")));
    QVERIFY(xml.contains(QLatin1String("<content_valid val=\"true\"")));

    LineFile read;
    // The stamp is ignored on reading too: the XML offers the id "x", but a resource without a
    // name keeps an empty one.
    QVERIFY(read.fromXmlString(QStringLiteral("<r><synchro><synchro_modification val=\"x\"/></synchro></r>"),
                               QStringLiteral("r")));
    QVERIFY(read.modificationId().isEmpty());
}

void TestGenerationResource::namedResourceRoundTrip()
{
    LineFile resource(QStringLiteral("robots.txt"));
    resource.touch();
    // Named before reading, since an unnamed resource would ignore the stamp and the ids would
    // differ.
    LineFile read(QStringLiteral("robots.txt"));
    QVERIFY(read.fromXmlString(resource.toXmlString(QStringLiteral("r"), false), QStringLiteral("r")));
    QCOMPARE(read.modificationId(), resource.modificationId());
    QCOMPARE(read.fileName(), QStringLiteral("robots.txt"));
}

void TestGenerationResource::missingStampGivesNewId()
{
    LineFile read(QStringLiteral("sitemap.xml"));
    // The XML has a version but no stamp. A named resource must not be left without an id, so
    // reading gives it one.
    QVERIFY(read.fromXmlString(QStringLiteral("<r><version val=\"2\"/></r>"), QStringLiteral("r")));
    QVERIFY(!read.modificationId().isEmpty());
}

void TestGenerationResource::changedContentIsWrittenAgain()
{
    // The program's own part of a file changes (a new script, a corrected
    // translation) while the site's record of it does not: the file is
    // written and recorded anew, and only then.
    QTemporaryDir dir;
    // Lives outside the lambda below, so it remembers across runs what was written.
    WebSiteSynchronizationStatus status;
    LineFile resource(QStringLiteral("zu_common.js"));
    resource.touch();
    const QString id = resource.modificationId();
    // LineFile::buildFile() does not use its context, so one made from null pointers is enough.
    GlobalHTMLGenerationContext context(nullptr, nullptr);
    const QString path = dir.filePath(QStringLiteral("zu_common.js"));
    // The files the run wrote; -1 when it failed or lost the file.
    const auto written = [&] {
        // A new run for each call starts the written count at zero, so 1 means written in this
        // call and 0 means unchanged. The file must be listed as generated in both cases.
        GenerationRun run(nullptr, dir.path() + QLatin1Char('/'), false, &status);
        if (!resource.generate(&context, &run.generation)
            || run.generation.generatedFiles() != QStringList{QStringLiteral("zu_common.js")})
            return -1;
        return run.generation.writtenFileCount();
    };
    QCOMPARE(written(), 1);
    QCOMPARE(fileText(path), QByteArray("line\n"));
    QCOMPARE(written(), 0);

    // No touch() here, so the id stays the same. The new text can only be noticed by building it,
    // so an equal id alone must not keep generate() from calling buildFile().
    resource.text = "line, corrected\n";
    QCOMPARE(written(), 1);
    QCOMPARE(fileText(path), QByteArray("line, corrected\n"));
    QCOMPARE(written(), 0);
    // The site's own record of the file stays as it was.
    QCOMPARE(resource.modificationId(), id);
    QCOMPARE(othersThan(dir.path(), QStringLiteral("zu_common.js")), QStringList());

    // A record an earlier program made names the id alone: the file is
    // written once more.
    WebSiteSynchronizationStatus earlier;
    earlier.checkElement(QStringLiteral("zu_common.js"), id, true);
    GenerationRun run(nullptr, dir.path() + QLatin1Char('/'), false, &earlier);
    QVERIFY(resource.generate(&context, &run.generation));
    // The folder already holds exactly this text, but the record cannot vouch for it, so the file
    // counts as written.
    QCOMPARE(run.generation.writtenFileCount(), 1);
}

void TestGenerationResource::contentInvalidIsSkipped()
{
    QTemporaryDir dir;
    LineFile resource(QStringLiteral("robots.txt"));
    resource.switchOff();
    GenerationRun run(nullptr, dir.path() + QLatin1Char('/'));
    ProjectGeneration &generation = run.generation;
    GlobalHTMLGenerationContext context(nullptr, nullptr);
    // Being skipped is a success, not a failure. Unlike an unchanged file, though, a skipped one
    // is not listed among the site's files.
    QVERIFY(resource.generate(&context, &generation));
    QCOMPARE(resource.builds, 0);
    QVERIFY(generation.generatedFiles().isEmpty());
}

void TestGenerationResource::withoutStatusEveryFileIsBuilt()
{
    QTemporaryDir dir;
    LineFile resource(QStringLiteral("robots.txt"));
    GenerationRun run(nullptr, dir.path() + QLatin1Char('/'));
    ProjectGeneration &generation = run.generation;
    // Created before generate() because a spy records only the signals sent after it is attached.
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    GlobalHTMLGenerationContext context(nullptr, nullptr);
    QVERIFY(resource.generate(&context, &generation));
    // Same id and same text, but with no status there is nothing to compare with, so the file is
    // built again.
    QVERIFY(resource.generate(&context, &generation));
    QCOMPARE(resource.builds, 2);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("robots.txt"))));
    // Each build is reported and counted as a file written.
    QCOMPARE(console.count(), 4);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("robots.txt updated !"));
    QCOMPARE(generation.writtenFileCount(), 2);
}

void TestGenerationResource::publishedStampIsSkippedUntilTouched()
{
    QTemporaryDir dir;
    WebSiteSynchronizationStatus status;
    LineFile resource(QStringLiteral("zu_global_style.css"));
    resource.touch();
    GlobalHTMLGenerationContext context(nullptr, nullptr);
    {
        GenerationRun run(nullptr, dir.path() + QLatin1Char('/'), false, &status);
        ProjectGeneration &generation = run.generation;
        QVERIFY(resource.generate(&context, &generation));
        QCOMPARE(resource.builds, 1);
        QCOMPARE(generation.generatedFiles(), QStringList{QStringLiteral("zu_global_style.css")});
    }
    {
        GenerationRun run(nullptr, dir.path() + QLatin1Char('/'), false, &status);
        ProjectGeneration &generation = run.generation;
        QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
        QVERIFY(resource.generate(&context, &generation));
        // Looks at the files written rather than at builds, since finding out that the content is
        // unchanged may itself take a build.
        QCOMPARE(generation.writtenFileCount(), 0);
        QCOMPARE(console.count(), 0);
        // Unchanged files still belong to the site.
        QCOMPARE(generation.generatedFiles(), QStringList{QStringLiteral("zu_global_style.css")});
    }
    // Now the id changes while the text stays "line\n", the reverse of the changed-content test. A
    // new id is enough to have the file written again.
    resource.touch();
    GenerationRun run(nullptr, dir.path() + QLatin1Char('/'), false, &status);
    ProjectGeneration &generation = run.generation;
    QVERIFY(resource.generate(&context, &generation));
    QCOMPARE(generation.writtenFileCount(), 1);
}

void TestGenerationResource::leadingDotGetsUnderscore()
{
    QTemporaryDir dir;
    WebSiteSynchronizationStatus status;
    LineFile resource(QStringLiteral(".htaccess"));
    resource.touch();
    GenerationRun run(nullptr, dir.path() + QLatin1Char('/'), false, &status);
    ProjectGeneration &generation = run.generation;
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    GlobalHTMLGenerationContext context(nullptr, nullptr);
    QVERIFY(resource.generate(&context, &generation));
    // Only the name on disk and in the console message gets the underscore. The list of generated
    // files and the status keep the resource's own name, so a lookup there has to use ".htaccess".
    QCOMPARE(fileText(dir.filePath(QStringLiteral("_.htaccess"))), QByteArray("line\n"));
    QCOMPARE(othersThan(dir.path(), QStringLiteral("_.htaccess")), QStringList());
    QCOMPARE(generation.generatedFiles(), QStringList{QStringLiteral(".htaccess")});
    QVERIFY(status.contains(QStringLiteral(".htaccess")));
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("_.htaccess updated !"));
}

void TestGenerationResource::failedBuildIsReportedAndBuiltAgain()
{
    // A file that could not be written must not count as published.
    QTemporaryDir dir;
    WebSiteSynchronizationStatus status;
    LineFile resource(QStringLiteral("sitemap.xml"));
    resource.touch();
    resource.failing = true;
    GlobalHTMLGenerationContext context(nullptr, nullptr);
    {
        GenerationRun run(nullptr, dir.path() + QLatin1Char('/'), false, &status);
        ProjectGeneration &generation = run.generation;
        QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
        QVERIFY(!resource.generate(&context, &generation));
        QCOMPARE(generation.failedFiles(), QStringList{QStringLiteral("sitemap.xml")});
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("error building sitemap.xml"));
        // No name is left out here, so the folder must be completely empty. LineFile gives up
        // before opening its path, so anything found would come from generate() itself.
        QCOMPARE(othersThan(dir.path(), QString()), QStringList());
    }
    // The resource is not touched in between: the same id has to be built again after a failure.
    // The count of 2 below includes the failed attempt, and the new run starts with its own list
    // of failures.
    resource.failing = false;
    GenerationRun run(nullptr, dir.path() + QLatin1Char('/'), false, &status);
    ProjectGeneration &generation = run.generation;
    QVERIFY(resource.generate(&context, &generation));
    QCOMPARE(resource.builds, 2);
    QVERIFY(generation.failedFiles().isEmpty());
}

QUILLORA_TEST_GUILESS_MAIN(TestGenerationResource)
#include "tst_generationresource.moc"
