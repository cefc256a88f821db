/*
 * Checks which images and page elements a ProjectGeneration decides to build again and which files
 * it lists as part of the output. The decisions rest on a WebSiteSynchronizationStatus that
 * outlives a single generation: a test fills it through one generation or directly, then asks
 * again and compares the answers. Asking is not a neutral query, since isElementUnchanged also
 * records the element it is asked about, so the order of the calls is part of each expectation.
 * The tests look at return values, lists, signals and the status; none opens a file in the output
 * folder.
 */
#include "generation/globalhtmlgenerationcontext.h"
#include "generation/htmlgenerationcontext.h"
#include "generation/imagebuildoptions.h"
#include "generation/projectgeneration.h"
#include "model/filereference.h"
#include "model/pagereference.h"
#include "model/sitelanguagesettings.h"
#include "model/webproject.h"
#include "publishing/websitesynchronizationstatus.h"

#include <QtTest>

class TestProjectGeneration : public QObject
{
    Q_OBJECT

private slots:
    void addImage_data();
    void addImage();
    void addImageRefusesNull();
    void elementUnchanged_data();
    void elementUnchanged();
    void sharedElementIsOneForEveryLanguage_data();
    void sharedElementIsOneForEveryLanguage();
    void elementWithoutStatus();
    void failedElementIsBuiltAgain();
    void registeredFiles();
};

void TestProjectGeneration::addImage_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QString>("publishedId");
    // The id the last publication holds for the published name; empty: no
    // synchronisation status at all.
    QTest::addColumn<QString>("publishedModificationId");
    // The return value of addImage, apart from the two results that follow: an image can be
    // accepted and listed without being queued, as the row with equal modification ids shows.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("queued");

    const QStringList listed{QStringLiteral("sky_1.jpg")};
    // A null image name is refused even though a published name is given: nothing is listed and
    // nothing is queued.
    QTest::newRow("no image") << QString() << QStringLiteral("sky_1.jpg") << QString() << false
                              << QStringList() << false;
    QTest::newRow("no status: always built")
        << QStringLiteral("sky.jpg") << QStringLiteral("sky_1.jpg") << QString() << true
        << listed << true;
    // The image offered always has the id "m1". With "m1" on record the file stays listed, as it
    // still belongs to the output, but no build is queued; with "m0" on record, in the next row,
    // it is both listed and queued.
    QTest::newRow("unchanged since the last publication")
        << QStringLiteral("sky.jpg") << QStringLiteral("sky_1.jpg") << QStringLiteral("m1")
        << true << listed << false;
    QTest::newRow("changed since the last publication")
        << QStringLiteral("sky.jpg") << QStringLiteral("sky_1.jpg") << QStringLiteral("m0")
        << true << listed << true;
    // Without a published name there is nothing to list and no record to compare with, so the
    // image is queued although the status holds "m1" for sky_1.jpg.
    QTest::newRow("no published name yet")
        << QStringLiteral("sky.jpg") << QString() << QStringLiteral("m1") << true
        << QStringList() << true;
}

void TestProjectGeneration::addImage()
{
    QFETCH(QString, imageName);
    QFETCH(QString, publishedId);
    QFETCH(QString, publishedModificationId);
    QFETCH(bool, accepted);
    QFETCH(QStringList, listed);
    QFETCH(bool, queued);

    WebSiteSynchronizationStatus status;
    // Passing an id to checkElement with true stores it under the published name, which stands in
    // for an earlier publication.
    if (!publishedModificationId.isEmpty())
        status.checkElement(QStringLiteral("sky_1.jpg"), publishedModificationId, true);
    ProjectGeneration generation(QStringLiteral("/tmp/out/"),
                                 publishedModificationId.isEmpty() ? nullptr : &status);
    GlobalHTMLGenerationContext global(nullptr, &generation);
    HTMLGenerationContext context(&global, QStringLiteral("index.html"));

    ImageResource image(imageName);
    image.setPublishedId(publishedId);
    image.setModificationId(QStringLiteral("m1"));
    QCOMPARE(generation.addImage(&context, &image, ImageBuildOptions()), accepted);
    QCOMPARE(generation.generatedFiles(), listed);
    QCOMPARE(generation.queuedImages().size(), queued ? 1 : 0);
    // The queue may be empty here, so its first entry is read only in the rows that expect one.
    if (queued) {
        QCOMPARE(generation.queuedImages().first().imageName(), imageName);
        QCOMPARE(generation.queuedImages().first().publishedId(), publishedId);
    }

    // Offered a second time on another page, the file is listed once.
    generation.addImage(&context, &image, ImageBuildOptions());
    // Only the list is compared after the second offer; the length of the queue is left open.
    QCOMPARE(generation.generatedFiles(), listed);
}

void TestProjectGeneration::addImageRefusesNull()
{
    ProjectGeneration generation(QStringLiteral("/tmp/out/"));
    // The context is null as well as the image, so the refusal must come before either is used.
    QVERIFY(!generation.addImage(nullptr, nullptr, ImageBuildOptions()));
    QVERIFY(generation.generatedFiles().isEmpty());
    QVERIFY(generation.queuedImages().isEmpty());
}

void TestProjectGeneration::elementUnchanged_data()
{
    QTest::addColumn<QString>("modificationId");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<bool>("unchanged");

    // The last publication had "m1", content language "en", multilingual.
    QTest::newRow("same element") << "m1" << "en" << true << true;
    QTest::newRow("page changed since") << "m2" << "en" << true << false;
    // The same page under the same published name, asked for in another language, counts as
    // changed: the language is part of what is compared, not just the modification id.
    QTest::newRow("other content language") << "m1" << "fr" << true << false;
    // Id and language both match the last publication, so only the site's multilingual setting can
    // make this row differ.
    QTest::newRow("site languages switched off") << "m1" << "en" << false << false;
}

void TestProjectGeneration::elementUnchanged()
{
    QFETCH(QString, modificationId);
    QFETCH(QString, language);
    QFETCH(bool, multilingual);
    QFETCH(bool, unchanged);

    WebProject project;
    SiteLanguageSettings languages;
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    languages.setMultilanguage(true);
    project.setLanguageSettings(languages);
    WebSiteSynchronizationStatus status;
    const QString name = QStringLiteral("trelm_contact_en.html");

    PageReference mark(QStringLiteral("contact.wpml"));
    mark.setModificationId(QStringLiteral("m1"));
    mark.setPublishedId(name);
    {
        ProjectGeneration last(QStringLiteral("/tmp/out/"), &status);
        GlobalHTMLGenerationContext run(&project, &last);
        HTMLGenerationContext context(&run, QStringLiteral("contact.wpml"), QStringLiteral("en"));
        // The status is still empty, so the answer is false; the same call leaves the record that
        // the second generation is compared with.
        QVERIFY(!last.isElementUnchanged(&context, mark));
    }

    languages.setMultilanguage(multilingual);
    project.setLanguageSettings(languages);
    ProjectGeneration generation(QStringLiteral("/tmp/out/"), &status);
    GlobalHTMLGenerationContext run(&project, &generation);
    HTMLGenerationContext context(&run, QStringLiteral("contact.wpml"), language);
    mark.setModificationId(modificationId);
    // Named explicitly or by the published id: the same element.
    QCOMPARE(generation.isElementUnchanged(&context, mark, name), unchanged);
    // True in every row, even where the line above expects false: that call has just recorded the
    // current id. Swapping the two calls would break the rows that expect a change.
    QVERIFY(generation.isElementUnchanged(&context, mark));
    // Whatever the answer was, the status now holds the id of the element as last asked about, for
    // example the one made from "m2" in the row with a changed page.
    QCOMPARE(status.modificationId(name), ProjectGeneration::elementId(&context, mark));
}

void TestProjectGeneration::sharedElementIsOneForEveryLanguage_data()
{
    QTest::addColumn<bool>("multilingualFile");
    QTest::addColumn<bool>("unchanged");

    QTest::newRow("file shared by every language") << false << true;
    QTest::newRow("file per language") << true << false;
}

void TestProjectGeneration::sharedElementIsOneForEveryLanguage()
{
    QFETCH(bool, multilingualFile);
    QFETCH(bool, unchanged);

    WebProject project;
    SiteLanguageSettings languages;
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    languages.setMultilanguage(true);
    project.setLanguageSettings(languages);
    WebSiteSynchronizationStatus status;
    FileReference file;
    file.setFileName(QStringLiteral("mail.php"));
    file.setMultilang(multilingualFile);
    file.setModificationId(QStringLiteral("m1"));
    file.setPublishedId(QStringLiteral("mail.php"));

    ProjectGeneration generation(QStringLiteral("/tmp/out/"), &status);
    GlobalHTMLGenerationContext run(&project, &generation);
    HTMLGenerationContext english(&run, QStringLiteral("contact.wpml"), QStringLiteral("en"));
    // Asking for English first records mail.php, and the French question below is measured against
    // that record.
    QVERIFY(!generation.isElementUnchanged(&english, file));
    HTMLGenerationContext french(&run, QStringLiteral("contact.wpml"), QStringLiteral("fr"));
    // Both languages use the published name mail.php. With the multilingual flag off the French id
    // equals the English one and the file is unchanged; with it on the ids differ and the file has
    // to be built.
    QCOMPARE(generation.isElementUnchanged(&french, file), unchanged);
}

void TestProjectGeneration::elementWithoutStatus()
{
    ProjectGeneration generation(QStringLiteral("/tmp/out/"));
    GlobalHTMLGenerationContext run(nullptr, &generation);
    HTMLGenerationContext context(&run);
    PageReference mark(QStringLiteral("contact.wpml"));
    mark.setModificationId(QStringLiteral("m1"));
    mark.setPublishedId(QStringLiteral("trelm_contact.html"));
    QVERIFY(!generation.isElementUnchanged(&context, mark));
    // Asked twice on purpose: with no status nothing remembers the first question, so the second
    // answer is false too.
    QVERIFY(!generation.isElementUnchanged(&context, mark));
}

void TestProjectGeneration::failedElementIsBuiltAgain()
{
    WebSiteSynchronizationStatus status;
    PageReference mark(QStringLiteral("contact.wpml"));
    mark.setModificationId(QStringLiteral("m1"));
    mark.setPublishedId(QStringLiteral("trelm_contact.html"));
    ProjectGeneration first(QStringLiteral("/tmp/out/"), &status);
    GlobalHTMLGenerationContext run(nullptr, &first);
    HTMLGenerationContext context(&run);
    QVERIFY(!first.isElementUnchanged(&context, mark));
    // The question above has already recorded the element as current. Reporting the failure has to
    // undo that, or the next generation would take the page as unchanged and skip it.
    first.reportFailedElement(QStringLiteral("trelm_contact.html"));
    QCOMPARE(first.failedFiles(), QStringList{QStringLiteral("trelm_contact.html")});

    ProjectGeneration second(QStringLiteral("/tmp/out/"), &status);
    // The context still belongs to the first run; the status is what links the two generations.
    // Modification id and published name are the same as before, so false can only come from the
    // reported failure.
    QVERIFY(!second.isElementUnchanged(&context, mark));
}

void TestProjectGeneration::registeredFiles()
{
    ProjectGeneration generation(QStringLiteral("/tmp/out/"));
    QSignalSpy spy(&generation, &ProjectGeneration::fileRegistered);
    generation.registerGeneratedFile(QStringLiteral("a.html"), false);
    generation.registerGeneratedFile(QStringLiteral("b.html"), true);
    // A name registered again, here with the other flag, adds no second entry to the list but
    // still emits the signal: two files, three signals.
    generation.registerGeneratedFile(QStringLiteral("a.html"), true);
    QCOMPARE(generation.generatedFiles(),
             (QStringList{QStringLiteral("a.html"), QStringLiteral("b.html")}));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("b.html"));
    QVERIFY(spy.at(1).at(1).toBool());
}

QTEST_GUILESS_MAIN(TestProjectGeneration)
#include "tst_projectgeneration.moc"
