/*
 * Checks a generation run of a web site: which files it lists, which elements it skips as already
 * published, which images it queues and what it does after a failure. A test builds a project or
 * page site, wraps it in a run, and puts page contexts and resource references through
 * ProjectGeneration. The state that matters between runs is WebSiteSynchronizationStatus: one run
 * records element ids in it and a later run, given the same object, compares against them. Asking
 * whether an element is unchanged also records its new id, so the order and number of such calls
 * are part of what is tested.
 */
#include "support/testcomponentdata.h"
#include "model/pagesitefixture.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include "model/output/generatorstamp.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/imagebuildoptions.h"
#include "model/output/projectgeneration.h"
#include "model/resources/filereference.h"
#include "model/resources/modificationstamp.h"
#include "model/resources/pagereference.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "model/resources/webspacedescriptor.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "model/resources/imagepublicationrecord.h"

#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// The publication information of a web space whose sites lie under
// sitePath, published with login.
PublisherInformations informationFor(WebProject *project, const QString &sitePath,
                                     const QString &login = QString())
{
    // The site path and the login travel through the web space and come back in its entry 0, so
    // the settings have to be complete before load() and the web space loaded before siteAt(). The
    // project may be null, as in the tests of the site id and of the placeholders.
    CustomConnexionSettings settings;
    settings.setExtendedSitePath(sitePath);
    settings.ftpSettings.login = login;
    WebSpaceDescriptor webSpace;
    webSpace.load(QStringLiteral("space"), settings);
    PublisherInformations info;
    info.mProject = project;
    info.WorkPath = QStringLiteral("/tmp/out/");
    webSpace.siteAt(0, info.mWebSpaceEntry);
    return info;
}

// A multilingual site in French and English.
void makeBilingual(WebProject &project, bool multilingual = true)
{
    // Both languages stay in the list when multilingual is false, so a test can switch off the
    // multilingual setting alone and see what that changes.
    SiteLanguageSettings languages;
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    languages.setMultilanguage(multilingual);
    project.setLanguageSettings(languages);
}

// Source name and published name are fixed, so two marks differ by their modification id alone.
// The published name is the key under which the synchronisation status records the page.
PageReference pageMark(const QString &modificationId)
{
    PageReference mark(QStringLiteral("contact.wpml"));
    mark.setModificationId(modificationId);
    mark.setPublishedId(QStringLiteral("trelm_contact_en.html"));
    return mark;
}

// A page component whose link names one of the site's files.
class LinkingComponent : public TestPageComponent
{
public:
    // The base class handles the operation first, then the link is offered to it together with the
    // name of the page it stands on. Without this visit the run would not learn of the linked file
    // that generatePage() expects in the list of generated files.
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        TestPageComponent::applyOperation(operation);
        operation->visitHyperLink(link, pageFileName());
    }
};

} // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data, or once if
// there is none. The class has no fields: each test builds its own project, status and run, so the
// tests do not depend on their order. TestPageComponent::calls is static and outlives a test,
// which is why generatePage() clears it.
class TestProjectGeneration : public QObject
{
    Q_OBJECT

private slots:
    void siteId_data();
    void siteId();
    void registeredFiles();
    void registerStamp_data();
    void registerStamp();
    void elementUnchanged_data();
    void elementUnchanged();
    void sharedElementIsOneForEveryLanguage_data();
    void sharedElementIsOneForEveryLanguage();
    void elementWithoutIdIsAlwaysBuilt();
    void elementWithoutStatusOrElement();
    void failedElementIsBuiltAgain();
    void replacePlaceholders_data();
    void replacePlaceholders();
    void addImage_data();
    void addImage();
    void imageIndexAndOptions();
    void stopTaskFromAnotherThread();
    void generate1EmptiesTheRun();
    void generatePage_data();
    void generatePage();
    void generatePageThatDoesNotLoad();
    void pageReadWithoutIdKeepsItsNewIdOnceSaved();
};

// The site id becomes part of the recorded id of a page, as elementUnchanged() shows. A change in
// how it is computed or spelled, even in its letter case, would make pages already published look
// changed.
void TestProjectGeneration::siteId_data()
{
    QTest::addColumn<QString>("sitePath");
    QTest::addColumn<QString>("siteId");

    QTest::newRow("no path") << QString() << "0";
    QTest::newRow("check value") << "123456789" << "906e";
}

void TestProjectGeneration::siteId()
{
    QFETCH(QString, sitePath);
    QFETCH(QString, siteId);

    PublisherInformations info = informationFor(nullptr, sitePath);
    const ProjectGeneration generation(nullptr, &info, nullptr);
    QCOMPARE(generation.siteId(), siteId);

    // With no publication information the getters have to fall back to plain answers: "0" as for
    // an empty path, no project, no preview, and an output path equal to the name given, since
    // there is no work path to put before it.
    const ProjectGeneration withoutInformation(nullptr, nullptr, nullptr);
    QCOMPARE(withoutInformation.siteId(), QStringLiteral("0"));
    QCOMPARE(withoutInformation.project(), nullptr);
    QVERIFY(!withoutInformation.isPreview());
    QCOMPARE(withoutInformation.outputFilePath(QStringLiteral("a.html")), QStringLiteral("a.html"));
}

void TestProjectGeneration::registeredFiles()
{
    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"));
    ProjectGeneration &generation = run.generation;
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    QSignalSpy progress(&generation, &ProjectGeneration::progressMessageChanged);

    // The last argument says that the file is unchanged. Such a file is listed, but it is neither
    // counted as written nor announced.
    generation.registerGeneratedFile(QStringLiteral("a.html"), true);
    QCOMPARE(generation.generatedFiles(), QStringList{QStringLiteral("a.html")});
    QCOMPARE(generation.writtenFileCount(), 0);
    QCOMPARE(console.count(), 0);
    QCOMPARE(progress.count(), 0);

    // Now a.html is registered as written although it is already listed: the list keeps its one
    // entry and its place, while the count goes up. With b.html that makes two written files and
    // two messages on each signal.
    generation.registerGeneratedFile(QStringLiteral("b.html"), false);
    generation.registerGeneratedFile(QStringLiteral("a.html"), false);
    // Names are compared with their letter case, so A.html is a third entry beside a.html. Adding
    // b.html again is accepted without a second entry, and neither call changes the count or sends
    // a message.
    QVERIFY(generation.addGeneratedFile(QStringLiteral("A.html")));
    QVERIFY(generation.addGeneratedFile(QStringLiteral("b.html")));
    QCOMPARE(generation.generatedFiles(),
             (QStringList{QStringLiteral("a.html"), QStringLiteral("b.html"),
                          QStringLiteral("A.html")}));
    QCOMPARE(generation.writtenFileCount(), 2);
    QCOMPARE(console.count(), 2);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("generation_resource b.html"));
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(1).at(0).toString(), QStringLiteral("generation_resource a.html"));
    // The name is appended to the work path, folder included: "/tmp/out/" and "fr/a.html" give
    // "/tmp/out/fr/a.html".
    QCOMPARE(generation.outputFilePath(QStringLiteral("fr/a.html")),
             QStringLiteral("/tmp/out/fr/a.html"));
}

void TestProjectGeneration::registerStamp_data()
{
    QTest::addColumn<bool>("withStatus");
    // The id the last publication holds for "sitemap.xml"; empty: none.
    QTest::addColumn<QString>("publishedId");
    QTest::addColumn<QString>("stampId");
    QTest::addColumn<bool>("unchanged");

    // Without a status there is nothing to compare with, so the answer is false even though the
    // stamp has an id.
    QTest::newRow("no status") << false << QString() << "s1" << false;
    QTest::newRow("never published") << true << QString() << "s1" << false;
    QTest::newRow("same id") << true << "s1" << "s1" << true;
    QTest::newRow("new id") << true << "s0" << "s1" << false;
    // The stamp receives a new id during the call, which cannot equal the "s1" held by the status,
    // so the file counts as changed.
    QTest::newRow("stamp without id") << true << "s1" << QString() << false;
}

// The same stamp is registered twice. The first answer depends on the id in the status; the second
// equals withStatus, because a run with a status has just recorded the id, while a run without one
// has nowhere to keep it and has to build the file again.
void TestProjectGeneration::registerStamp()
{
    QFETCH(bool, withStatus);
    QFETCH(QString, publishedId);
    QFETCH(QString, stampId);
    QFETCH(bool, unchanged);

    WebSiteSynchronizationStatus status;
    // Puts the row's id into the status as if an earlier publication had left it there. The run is
    // created afterwards and reads this same status object.
    if (!publishedId.isEmpty())
        status.checkElement(QStringLiteral("sitemap.xml"), publishedId, true);
    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"), false,
                      withStatus ? &status : nullptr);
    ModificationStamp stamp;
    stamp.setFileName(QStringLiteral("sitemap.xml"));
    stamp.setModificationId(stampId);

    QCOMPARE(run.generation.registerStamp(&stamp), unchanged);
    // Listed whatever the answer: the file belongs to the site.
    QCOMPARE(run.generation.generatedFiles(), QStringList{QStringLiteral("sitemap.xml")});
    // A stamp without an id is given one, or it could never be found
    // unchanged.
    QVERIFY(!stamp.modificationId().isEmpty());
    // A new id is recorded: asked again, the stamp is unchanged.
    QCOMPARE(run.generation.registerStamp(&stamp), withStatus);
    // The second registration has not added a second entry.
    QCOMPARE(run.generation.generatedFiles(), QStringList{QStringLiteral("sitemap.xml")});

    // A null stamp is answered with false and leaves the list as it was.
    QVERIFY(!run.generation.registerStamp(nullptr));
    QCOMPARE(run.generation.generatedFiles().size(), 1);
}

void TestProjectGeneration::elementUnchanged_data()
{
    QTest::addColumn<QString>("modificationId");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sitePath");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<bool>("unchanged");

    // The last publication: "m1", content language "en", sites under
    // "quillora_app", multilingual.
    QTest::newRow("same element") << "m1" << "en" << "quillora_app" << true << true;
    // This row and the following ones each change one thing against the last publication. The
    // recorded id combines content language, site id, site settings and modification id, so one
    // difference is enough to have the page built again, even if its own content is the same.
    QTest::newRow("page changed since") << "m2" << "en" << "quillora_app" << true << false;
    QTest::newRow("other content language") << "m1" << "fr" << "quillora_app" << true << false;
    QTest::newRow("other site path in the web space")
        << "m1" << "en" << "sites" << true << false;
    QTest::newRow("site languages switched off") << "m1" << "en" << "quillora_app" << false
                                                 << false;
}

// Two runs share one status. The first plays the last publication and records the page; the second
// asks about the same published name with the values of the row.
void TestProjectGeneration::elementUnchanged()
{
    QFETCH(QString, modificationId);
    QFETCH(QString, language);
    QFETCH(QString, sitePath);
    QFETCH(bool, multilingual);
    QFETCH(bool, unchanged);

    WebProject project;
    makeBilingual(project);
    WebSiteSynchronizationStatus status;
    const QString name = QStringLiteral("trelm_contact_en.html");
    {
        // The inner scope ends the first run before the second begins, so that the status is what
        // carries the publication over, not the run or its contexts.
        PublisherInformations info = informationFor(&project, QStringLiteral("quillora_app"));
        ProjectGeneration last(nullptr, &info, &status);
        GlobalHTMLGenerationContext global(&project, &last);
        HTMLGenerationContext context(&global, QStringLiteral("contact.wpml"));
        // The first argument is the content language, the second the language of the file. The
        // rows vary the first while the file stays English, so the published name remains the same
        // and only the id can differ.
        context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
        const PageReference published = pageMark(QStringLiteral("m1"));
        // The status is still empty, so the answer is false, and the call records the id that is
        // looked up next.
        QVERIFY(!last.isElementUnchanged(&context, &published));
        SynchroElement recorded;
        QVERIFY(status.lookupElement(name, recorded));
        // Stamped by the program that writes the page.
        QCOMPARE(recorded.id(), GeneratorStamp::stampedId(QStringLiteral("en#") + last.siteId()
                                                          + QStringLiteral("#1#m1")));
        QCOMPARE(recorded.generator(), GeneratorStamp::Current);
    }

    // The project is changed only after the first run has recorded its id, so the row's
    // multilingual setting affects the second run alone.
    makeBilingual(project, multilingual);
    PublisherInformations info = informationFor(&project, sitePath);
    ProjectGeneration generation(nullptr, &info, &status);
    GlobalHTMLGenerationContext global(&project, &generation);
    HTMLGenerationContext context(&global, QStringLiteral("contact.wpml"));
    context.setLanguage(language, QStringLiteral("en"));
    const PageReference mark = pageMark(modificationId);
    // Named explicitly or by the published id: the same element.
    QCOMPARE(generation.isElementUnchanged(&context, &mark, name), unchanged);
    // True also in the rows that expect a change: the call above has recorded the new id, and this
    // one finds it under the same name.
    QVERIFY(generation.isElementUnchanged(&context, &mark));
}

void TestProjectGeneration::sharedElementIsOneForEveryLanguage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("multilingualFile");

    QTest::newRow("file shared by every language") << int(ResourceReference::FileKind) << false;
    QTest::newRow("file named per language") << int(ResourceReference::FileKind) << true;
    // For an image multilingualFile is not used; it is set on a FileReference alone.
    QTest::newRow("image") << int(ResourceReference::ImageKind) << false;
}

// The two questions differ only in the language of the page that asks. English comes first and
// records the id, then French has to find it. If the language were part of this id, as it is for a
// page, each language would replace the record of the other and the shared file would be built
// again for each of them.
void TestProjectGeneration::sharedElementIsOneForEveryLanguage()
{
    QFETCH(int, kind);
    QFETCH(bool, multilingualFile);

    WebProject project;
    makeBilingual(project);
    WebSiteSynchronizationStatus status;
    std::unique_ptr<ResourceReference> element;
    if (kind == ResourceReference::FileKind) {
        auto file = std::make_unique<FileReference>(QStringLiteral("mail.php"));
        file->setMultilang(multilingualFile);
        element = std::move(file);
    } else {
        element = std::make_unique<ImageResource>(QStringLiteral("sky.jpg"));
    }
    // Set through the base class, so a file and an image carry the same id and published name, and
    // a difference in the recorded id comes from their kind.
    element->setModificationId(QStringLiteral("m1"));
    element->setPublishedId(QStringLiteral("shared.out"));

    PublisherInformations info = informationFor(&project, QStringLiteral("quillora_app"));
    ProjectGeneration generation(nullptr, &info, &status);
    GlobalHTMLGenerationContext global(&project, &generation);
    HTMLGenerationContext english(&global, QStringLiteral("contact.wpml"));
    english.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    HTMLGenerationContext french(&global, QStringLiteral("contact.wpml"));
    french.setLanguage(QStringLiteral("fr"), QStringLiteral("fr"));
    QVERIFY(!generation.isElementUnchanged(&english, element.get()));
    // Only a page's id depends on the language: under one name, another
    // file's content is the same in every language.
    QVERIFY(generation.isElementUnchanged(&french, element.get()));
    SynchroElement recorded;
    QVERIFY(status.lookupElement(QStringLiteral("shared.out"), recorded));
    // A file a page writes follows the program that writes it; a picture is
    // the user's.
    QCOMPARE(recorded.id(), kind == ResourceReference::ImageKind
                                ? QStringLiteral("m1")
                                : GeneratorStamp::stampedId(QStringLiteral("m1")));
}

// An element without a modification id offers nothing to compare. The question is put twice
// because a first call that recorded something would turn the second answer into true.
void TestProjectGeneration::elementWithoutIdIsAlwaysBuilt()
{
    WebProject project;
    WebSiteSynchronizationStatus status;
    GenerationRun run(&project, QStringLiteral("/tmp/out/"), false, &status);
    HTMLGenerationContext context(&run.global, QStringLiteral("contact.wpml"));
    const PageReference mark = pageMark(QString());
    QVERIFY(!run.generation.isElementUnchanged(&context, &mark));
    QVERIFY(!run.generation.isElementUnchanged(&context, &mark));
    // Asking about such an element does not list its file either.
    QCOMPARE(run.generation.generatedFiles(), QStringList());
}

// Covers the three cases in which nothing can be remembered: no status, no element, and an element
// without a published name. Each has to be answered with false, so that the element is built
// rather than skipped.
void TestProjectGeneration::elementWithoutStatusOrElement()
{
    WebProject project;
    GenerationRun run(&project, QStringLiteral("/tmp/out/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("contact.wpml"));
    const PageReference mark = pageMark(QStringLiteral("m1"));
    QVERIFY(!run.generation.isElementUnchanged(&context, &mark));
    // With an id and a status this second call would answer true, as in elementUnchanged(). Here
    // the first call had no status to record in.
    QVERIFY(!run.generation.isElementUnchanged(&context, &mark));

    WebSiteSynchronizationStatus status;
    GenerationRun withStatus(&project, QStringLiteral("/tmp/out/"), false, &status);
    QVERIFY(!withStatus.generation.isElementUnchanged(&context, nullptr));
    // A nameless element is never recorded.
    PageReference nameless(QStringLiteral("contact.wpml"));
    nameless.setModificationId(QStringLiteral("m1"));
    // No explicit name is passed and the reference has no published id, so there is no key to
    // record under. The check that follows makes sure that no entry with an empty name was created
    // instead.
    QVERIFY(!withStatus.generation.isElementUnchanged(&context, &nameless));
    QVERIFY(!status.contains(QString()));
}

// Three runs share one status: the first publishes "m1", the second finds "m2" and fails to build
// it, the third tries again. Since isElementUnchanged() records the new id before the file is
// built, reportFailedElement() has to put the earlier id back. Otherwise the third run would take
// the page for up to date and the site would keep the old file.
void TestProjectGeneration::failedElementIsBuiltAgain()
{
    WebProject project;
    WebSiteSynchronizationStatus status;
    const QString name = QStringLiteral("trelm_contact_en.html");
    const PageReference published = pageMark(QStringLiteral("m1"));
    const PageReference changed = pageMark(QStringLiteral("m2"));
    QString publishedId;
    {
        GenerationRun first(&project, QStringLiteral("/tmp/out/"), false, &status);
        HTMLGenerationContext context(&first.global, QStringLiteral("contact.wpml"));
        QVERIFY(!first.generation.isElementUnchanged(&context, &published));
        SynchroElement recorded;
        QVERIFY(status.lookupElement(name, recorded));
        // Read back from the status rather than written as "m1", because the id recorded for a
        // page holds more than its modification id.
        publishedId = recorded.id();
    }

    GenerationRun second(&project, QStringLiteral("/tmp/out/"), false, &status);
    QSignalSpy console(&second.generation, &ProjectGeneration::consoleInformations);
    HTMLGenerationContext context(&second.global, QStringLiteral("contact.wpml"));
    QVERIFY(!second.generation.isElementUnchanged(&context, &changed));
    // Has to follow the question above, which replaced the recorded id with that of "m2". The
    // failure is also listed by name and announced once on the console.
    second.generation.reportFailedElement(name);
    QCOMPARE(second.generation.failedFiles(), QStringList{name});
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("error building ") + name);
    // The published file is still the site's, with the id it was sent with.
    SynchroElement kept;
    QVERIFY(status.lookupElement(name, kept));
    QCOMPARE(kept.id(), publishedId);
    QVERIFY(kept.isSeen());

    GenerationRun third(&project, QStringLiteral("/tmp/out/"), false, &status);
    HTMLGenerationContext retry(&third.global, QStringLiteral("contact.wpml"));
    QVERIFY(!third.generation.isElementUnchanged(&retry, &changed));
    // No failure was reported in this run, so the id recorded by the previous call stands and the
    // page is now unchanged.
    QVERIFY(third.generation.isElementUnchanged(&retry, &changed));

    // A file never published before leaves no trace.
    PageReference other(QStringLiteral("news.wpml"));
    other.setModificationId(QStringLiteral("n1"));
    other.setPublishedId(QStringLiteral("trelm_news.html"));
    QVERIFY(!third.generation.isElementUnchanged(&retry, &other));
    // There is no earlier id to go back to, so the entry made by the question above has to be
    // removed altogether. If it stayed, the status would name a file that was never built.
    third.generation.reportFailedElement(QStringLiteral("trelm_news.html"));
    QVERIFY(!status.contains(QStringLiteral("trelm_news.html")));
}

void TestProjectGeneration::replacePlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // With the login "bob" and the language "de" the first form gives the login and the two LANG
    // forms, in spite of their different prefixes, both give the language.
    QTest::newRow("every form") << "$trelm.FTP_LOGIN/$trelm.LANG/$zu_var.LANG"
                                << "bob/de/de";
    QTest::newRow("twice") << "$trelm.LANG+$trelm.LANG" << "de+de";
    // Placeholder names are matched with their letter case, and text that does not match is left
    // in place rather than removed.
    QTest::newRow("other letter case stays") << "$TRELM.LANG $Trelm.FTP_LOGIN"
                                             << "$TRELM.LANG $Trelm.FTP_LOGIN";
}

void TestProjectGeneration::replacePlaceholders()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    PublisherInformations info = informationFor(nullptr, QString(), QStringLiteral("bob"));
    ProjectGeneration generation(nullptr, &info, nullptr);
    QCOMPARE(generation.ftpLogin(), QStringLiteral("bob"));
    // Replacement works in place on the string passed, so each overload gets its own copy of the
    // row's text.
    QString replaced = text;
    generation.replacePlaceholders(QStringLiteral("de"), replaced);
    QCOMPARE(replaced, expected);

    // With a page: the language of its file, not its content language.
    GlobalHTMLGenerationContext global(nullptr, &generation);
    HTMLGenerationContext page(&global, QStringLiteral("index.wpml"));
    // The content language is left empty on purpose of the check: if it were used instead of the
    // file's language, "$trelm.LANG" would become an empty string and not "de".
    page.setLanguage(QString(), QStringLiteral("de"));
    // Starts again from the original text. The string left by the first overload has no
    // placeholders to replace any more, and the second would pass without doing anything.
    replaced = text;
    generation.replacePlaceholders(&page, replaced);
    QCOMPARE(replaced, expected);
}

// The three results are separate. An unchanged image is accepted and listed but not queued, an
// image without a published name is accepted and queued but not listed, and a refused reference is
// neither listed nor queued.
void TestProjectGeneration::addImage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QString>("publishedId");
    // The id the last publication holds for the published name; empty: no
    // synchronisation status at all.
    QTest::addColumn<QString>("publishedModificationId");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("queued");

    const int image = ResourceReference::ImageKind;
    const int record = ResourceReference::ImagePublicationKind;
    const QStringList listed{QStringLiteral("sky_1.jpg")};
    QTest::newRow("no image") << image << QString() << "sky_1.jpg" << QString() << false
                              << QStringList() << false;
    QTest::newRow("no status: always built")
        << image << "sky.jpg" << "sky_1.jpg" << QString() << true << listed << true;
    // The image offered in addImage() carries "m1", the id the status already holds, so there is
    // nothing to build. The file still belongs to the site and stays in the list.
    QTest::newRow("unchanged since the last publication")
        << image << "sky.jpg" << "sky_1.jpg" << "m1" << true << listed << false;
    QTest::newRow("changed since the last publication")
        << image << "sky.jpg" << "sky_1.jpg" << "m0" << true << listed << true;
    // The status holds "m1" for sky_1.jpg, but the image has no published name by which to find
    // that entry, so it is built. Without a name there is also nothing to list.
    QTest::newRow("no published name yet")
        << image << "sky.jpg" << QString() << "m1" << true << QStringList() << true;
    QTest::newRow("published image record")
        << record << "sky.jpg" << "sky_1.jpg" << "m0" << true << listed << true;
    QTest::newRow("image record without source")
        << record << QString() << "sky_1.jpg" << QString() << false << QStringList() << false;
    // A page reference is refused for its kind, although it has a name and a published name like
    // the accepted rows.
    QTest::newRow("not an image") << int(ResourceReference::PageKind) << "sky.wpml" << "sky_1.jpg"
                                  << QString() << false << QStringList() << false;
}

void TestProjectGeneration::addImage()
{
    QFETCH(int, kind);
    QFETCH(QString, imageName);
    QFETCH(QString, publishedId);
    QFETCH(QString, publishedModificationId);
    QFETCH(bool, accepted);
    QFETCH(QStringList, listed);
    QFETCH(bool, queued);

    WebSiteSynchronizationStatus status;
    // An empty id means that the run gets no status at all, not an empty one, so the same
    // condition decides here and in the creation of the run.
    if (!publishedModificationId.isEmpty())
        status.checkElement(QStringLiteral("sky_1.jpg"), publishedModificationId, true);
    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"), false,
                      publishedModificationId.isEmpty() ? nullptr : &status);
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));

    std::unique_ptr<ResourceReference> reference;
    if (kind == ResourceReference::ImageKind) {
        reference = std::make_unique<ImageResource>(imageName);
    } else if (kind == ResourceReference::ImagePublicationKind) {
        auto publication = std::make_unique<ImagePublicationRecord>();
        publication->setReference(imageName);
        reference = std::move(publication);
    } else {
        reference = std::make_unique<PageReference>(imageName);
    }
    // A publication record takes its published name through setPublishedImage(), the other
    // references through setPublishedId(). In both cases the queued task has to return that name
    // from publishedId().
    if (auto *publication = dynamic_cast<ImagePublicationRecord *>(reference.get()))
        publication->setPublishedImage(publishedId);
    else
        reference->setPublishedId(publishedId);
    // The same for each row, so whether the image counts as changed depends only on the id put
    // into the status above.
    reference->setModificationId(QStringLiteral("m1"));

    ProjectGeneration &generation = run.generation;
    QCOMPARE(generation.addImage(&context, reference.get()), accepted);
    QCOMPARE(generation.generatedFiles(), listed);
    QCOMPARE(generation.imageTasks().size(), queued ? 1 : 0);
    if (queued) {
        const ImageBuildTask task = generation.imageTasks().first();
        // A task carries either an image or a publication record. The other member has to stay
        // empty, so that a reader of the task can tell which of the two to build from.
        if (kind == ResourceReference::ImageKind) {
            QCOMPARE(task.image.imageName(), imageName);
            QCOMPARE(task.image.publishedId(), publishedId);
            QVERIFY(!task.publicationRecord.hasReference());
        } else {
            QCOMPARE(task.publicationRecord.reference(), imageName);
            QCOMPARE(task.publicationRecord.publishedId(), publishedId);
            QVERIFY(!task.image.hasImage());
        }
    }

    // Offered a second time on another page, the file is listed once.
    generation.addImage(&context, reference.get());
    QCOMPARE(generation.generatedFiles(), listed);
    // A null reference is refused, like one that is not an image.
    QVERIFY(!generation.addImage(&context, nullptr));
}

void TestProjectGeneration::imageIndexAndOptions()
{
    WebSiteSynchronizationStatus status;
    // Matches the id that the lambda below gives to its images, so unchanged.jpg is the one that
    // needs no building.
    status.checkElement(QStringLiteral("unchanged.jpg"), QStringLiteral("m1"), true);
    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"), false, &status);
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    const auto image = [](const QString &name) {
        ImageResource result(name);
        result.setPublishedId(name);
        result.setModificationId(QStringLiteral("m1"));
        return result;
    };
    ImageResource first = image(QStringLiteral("first.jpg"));
    ImageResource unchanged = image(QStringLiteral("unchanged.jpg"));
    ImageResource rollOver = image(QStringLiteral("over.jpg"));
    ImageBuildOptions secondary;
    secondary.secondaryImage = true;

    // The numbers follow the order of the calls: first.jpg gets 0, unchanged.jpg uses up 1 without
    // leaving a task, over.jpg gets 2. An image therefore keeps its number whether or not the
    // images before it had to be built.
    QVERIFY(run.generation.addImage(&context, &first));
    QVERIFY(run.generation.addImage(&context, &unchanged));
    QVERIFY(run.generation.addImage(&context, &rollOver, secondary));
    const QVector<ImageBuildTask> tasks = run.generation.imageTasks();
    QCOMPARE(tasks.size(), 2);
    // Every image offered counts, built or not.
    QCOMPARE(tasks.at(0).pageImageIndex, 0);
    QCOMPARE(tasks.at(1).pageImageIndex, 2);
    QVERIFY(!tasks.at(0).options.secondaryImage);
    QVERIFY(tasks.at(1).options.secondaryImage);
    // The options passed in set only secondaryImage; the task still has to show these values for
    // thirdFlag and size.
    QVERIFY(tasks.at(1).options.thirdFlag);
    QCOMPARE(tasks.at(1).options.size, -1);
}

// The stop request may come from a thread other than the one that owns the run, and the run has to
// see it afterwards.
void TestProjectGeneration::stopTaskFromAnotherThread()
{
    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"));
    QVERIFY(!run.generation.isStopRequested());
    // The function holds a reference to run, so the run must outlive the thread. That is why the
    // thread is waited for before the test goes on.
    std::unique_ptr<QThread> thread(QThread::create([&run] { run.generation.stopTask(); }));
    thread->start();
    // Once wait() has returned true, stopTask() has finished and its effect can be read here. A
    // call that hangs fails the test after 5000 ms.
    QVERIFY(thread->wait(5000));
    QVERIFY(run.generation.isStopRequested());
}

void TestProjectGeneration::generate1EmptiesTheRun()
{
    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    ImageResource image(QStringLiteral("sky.jpg"));
    image.setPublishedId(QStringLiteral("sky.jpg"));
    // The run has no status, so the image is sure to be queued. With the next two calls each list
    // and the count of written files hold something, without which finding them empty later would
    // prove nothing.
    QVERIFY(run.generation.addImage(&context, &image));
    run.generation.registerGeneratedFile(QStringLiteral("a.html"), false);
    run.generation.reportFailedElement(QStringLiteral("a.html"));

    // The spies are created after the run has been filled, so the messages sent by the calls above
    // are not counted with those of generate_1().
    QSignalSpy console(&run.generation, &ProjectGeneration::consoleInformations);
    QSignalSpy phase(&run.generation, &ProjectGeneration::generalInformations);
    QVERIFY(run.generation.generate_1());
    QVERIFY(run.generation.generatedFiles().isEmpty());
    QVERIFY(run.generation.imageTasks().isEmpty());
    QVERIFY(run.generation.failedFiles().isEmpty());
    QCOMPARE(run.generation.writtenFileCount(), 0);
    QCOMPARE(console.count(), 1);
    QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("Build modified element of website..."));
    QCOMPARE(phase.count(), 1);
    QCOMPARE(phase.at(0).at(0).toString(), QStringLiteral("general_info_build_pages"));
}

void TestProjectGeneration::generatePage_data()
{
    QTest::addColumn<bool>("multilingualPage");
    QTest::addColumn<bool>("allLanguages");
    // Per variant written: the file's language, then the content language
    // the component was written in.
    QTest::addColumn<QStringList>("variants");

    QTest::newRow("multilingual page") << true << true << QStringList{"fr:fr", "en:en"};
    // The page is still written once for each site language, but its component gets an empty
    // content language both times.
    QTest::newRow("page in one language") << false << true << QStringList{"fr:", "en:"};
    // With allLanguages false one file is written, without a file language or a content language,
    // although the page itself is multilingual.
    QTest::newRow("site in one language") << true << false << QStringList{":"};
}

void TestProjectGeneration::generatePage()
{
    QFETCH(bool, multilingualPage);
    QFETCH(bool, allLanguages);
    QFETCH(QStringList, variants);

    PageSite site;
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"), multilingualPage);
    auto component = std::make_unique<LinkingComponent>();
    // The component is set up before it is moved into the page, which owns it from then on; the
    // local pointer is null after the move.
    component->geometry.size = QSize(10, 10);
    component->link.setTypeValue(HyperLink::FileLink);
    component->link.setUrl(QStringLiteral("price list.pdf"));
    page->components().append(std::move(component));
    // The record is static and still holds the calls of the previous row, which would be counted
    // as variants of this one.
    TestPageComponent::calls.clear();

    PageRun run(site, false);
    QVERIFY(run.generation.generatePage(&run.global, page->fileName(), allLanguages));

    QStringList written;
    for (const TestPageComponent::Call &call : qAsConst(TestPageComponent::calls)) {
        QVERIFY(call.output);
        written.append(call.language);
    }
    // The linked file is expected first, before the pages, and once, although a row with two
    // variants visits the link twice. Its name keeps the space and is not percent-encoded.
    QStringList files{QStringLiteral("zu_files/price list.pdf")};
    QStringList contentLanguages;
    for (const QString &variant : qAsConst(variants)) {
        // The part before the colon is the language that names the file, the rest the content
        // language. For ":" both are empty.
        const QString name = site.project.pageHtmlFileName(page, variant.section(':', 0, 0), false);
        files.append(name);
        contentLanguages.append(variant.section(':', 1));
        QVERIFY2(QFileInfo::exists(run.generation.outputFilePath(name)), qPrintable(name));
    }
    QCOMPARE(written, contentLanguages);
    QCOMPARE(run.generation.generatedFiles(), files);
    // Only the pages count as written: "multilingual page" lists three files but counts two, since
    // the linked file is listed without being written by this run.
    QCOMPARE(run.generation.writtenFileCount(), variants.size());
}

void TestProjectGeneration::generatePageThatDoesNotLoad()
{
    PageSite site;
    PageRun run(site, false);
    // A page that cannot be loaded makes the call fail before its name or a variant of it enters
    // the list.
    QVERIFY(!run.generation.generatePage(&run.global, QStringLiteral("missing.wpml"), true));
    QVERIFY(run.generation.generatedFiles().isEmpty());
}

// A page file without an id gets one when it is loaded, but only in memory. Until it is saved,
// each load produces a different id and the page would look changed in each run; once saved, later
// loads return the same id and the page can be skipped.
void TestProjectGeneration::pageReadWithoutIdKeepsItsNewIdOnceSaved()
{
    PageSite site;
    QVERIFY(QDir().mkpath(site.dir.path() + QStringLiteral("/web_pages")));
    {
        // Written by an older version: no modification id.
        WebPageData older(&site.project, QStringLiteral("old.wpml"));
        // A new page has no id and save() writes it as it is, which gives the file the state this
        // test starts from.
        QVERIFY(older.modificationId().isEmpty());
        QVERIFY(older.save());
    }
    WebPageData first(&site.project, QStringLiteral("old.wpml"));
    QVERIFY(first.load());
    QVERIFY(!first.modificationId().isEmpty());
    // Read while the file still has no id, so this object gets one of its own, different from that
    // of the first.
    WebPageData unsaved(&site.project, QStringLiteral("old.wpml"));
    QVERIFY(unsaved.load());
    QVERIFY(unsaved.modificationId() != first.modificationId());

    QVERIFY(first.save());
    WebPageData reread(&site.project, QStringLiteral("old.wpml"));
    QVERIFY(reread.load());
    QCOMPARE(reread.modificationId(), first.modificationId());

    // So the next run finds the page published as it stands.
    WebSiteSynchronizationStatus status;
    PageRun last(site, false, &status);
    auto context = last.context(reread.fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    // Starts with the opposite of the expected answer, so generate() has to set it. The second run
    // starts in the same way from the false left by the first.
    bool unchanged = true;
    // The return value tells whether the page could be generated; whether it was already up to
    // date comes back through the pointer.
    QVERIFY(reread.generate(context.get(), &unchanged));
    QVERIFY(!unchanged);
    // A fresh object read from the file, so the id compared in the second run is the saved one and
    // not one kept in memory.
    WebPageData again(&site.project, QStringLiteral("old.wpml"));
    QVERIFY(again.load());
    PageRun next(site, false, &status);
    auto nextContext = next.context(again.fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    QVERIFY(again.generate(nextContext.get(), &unchanged));
    QVERIFY(unchanged);
}

// The test class is declared in this source file and not in a header, so the code generated for
// its Q_OBJECT has to be included here, after the declaration.
QUILLORA_TEST_GUILESS_MAIN(TestProjectGeneration)
#include "tst_projectgeneration.moc"
