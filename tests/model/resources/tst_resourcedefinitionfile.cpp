/*
 * Checks how a definition record names its data file, writes it through a page or template
 * context, and survives being stored and read back. A typical test sets a folder, calls
 * refreshReference to fix the published name and modification id, then hands the record to
 * writeDefinition with a page of a temporary run. The outcome is read from the files on disk, from
 * the run's generated and failed lists, and from a synchronization status. Runs that share a
 * status remember what was published, while each run has its own empty folder. The same executable
 * doubles as a child process that writes one mail script and prints the result instead of running
 * the tests.
 */
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/resources/resourcedefinitionfile.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedfolders.h"
#include "support/unprivilegedprocess.h"

#include <QtTest>

#include <cstring>

namespace {

// Shared by the test that starts the child and by the entry function that recognises it, so both
// sides agree on the spelling. The folder to write into follows it as the next argument.
const char ChildFlag[] = "--write-definition-as-child";

// The data script of a photo album: one file per language. The page-context
// writer and the template writer leave different marks, so that a test sees
// which of them ran.
class AlbumDefinition : public ResourceDefinitionFile
{
public:
    // The default of 18 is what a freshly built reader expects. Passing another number makes a
    // record as a different writer version would have stored it: one stored under 17 and read into
    // a default album is renewed.
    explicit AlbumDefinition(int version = 18)
    {
        setDefinitionFile(QStringLiteral("photo-album-definition.js"));
        setVersion(version);
    }

    // The mark holds the language of the texts, not of the copy. An English copy that shows French
    // texts therefore yields "page fr", and a page without a text language yields "page " with
    // nothing after it.
    void writeContent(HTMLGenerationContext *context, QIODevice *file,
                      TrelmDataGeneric *) override
    {
        file->write("page " + context->language().toUtf8());
    }
    // Reached when writeDefinition is called with a template context, even one wrapped around an
    // ordinary page. The different first word is the sole trace of which overload ran.
    void writeContent(HTMLElementTemplateContext *context, QIODevice *file,
                      TrelmDataGeneric *) override
    {
        file->write("template " + context->language().toUtf8());
    }
};

// A mail script: one file for every language.
class MailDefinition : public ResourceDefinitionFile
{
public:
    MailDefinition()
    {
        setDefinitionFile(QStringLiteral("trelm_form_post.php"));
        setVersion(10);
    }

    // Returning false keeps the language suffix out of the name, so the French and the English
    // page both lead to trelm_form_post.php.
    bool isMultilingual() const override { return false; }
    // Just the page-context overload is replaced, because the mail tests here pass page contexts
    // only. The content ignores the page, as the file has to be identical for every language.
    void writeContent(HTMLGenerationContext *, QIODevice *file, TrelmDataGeneric *) override
    {
        file->write("<?php\n");
    }
};

// A site in French and English, French first (or one without languages), and
// a run writing into out/.
class Run
{
public:
    // The run is built from the address of project before the languages are filled in below, so
    // the settings have to be in place by the time a test asks for a page, not when m_run is
    // constructed. An empty list of codes turns the multilingual setting off.
    explicit Run(WebSiteSynchronizationStatus *status = nullptr,
                 const QStringList &languageCodes = {QStringLiteral("fr"), QStringLiteral("en")})
        : m_run(&project, outputFolder(), false, status)
    {
        SiteLanguageSettings languages;
        languages.setMultilanguage(!languageCodes.isEmpty());
        languages.setLanguages(languageCodes);
        project.setLanguageSettings(languages);
    }

    // The trailing slash matters because names are appended by plain concatenation. Nothing here
    // creates out/: a test that needs the folder before the first write makes it with mkpath.
    QString outputFolder() const { return m_dir.path() + QStringLiteral("/out/"); }
    QString output(const QString &name) const { return outputFolder() + name; }

    // The copy of the page in language; its texts in textLanguage where
    // they differ (none for a page outside the site's languages).
    std::unique_ptr<HTMLGenerationContext> page(const QString &language)
    {
        return page(language, language);
    }
    // Mind the swapped order: this function takes the copy first, setLanguage takes the text
    // language first. For example, page("en", "fr") is the English copy showing French texts. The
    // page points at this run's global context, so it must not outlive the Run.
    std::unique_ptr<HTMLGenerationContext> page(const QString &language,
                                                const QString &textLanguage)
    {
        auto context = std::make_unique<HTMLGenerationContext>(&global, QStringLiteral("a.wpml"));
        context->setLanguage(textLanguage, language);
        return context;
    }

    // The order of these members counts. m_run is initialised from the folder and the project, and
    // the two references are bound to parts of m_run, so each has to come after what it uses.
    // Destruction goes backwards: the run ends before its project, and the folder is deleted last.
    QTemporaryDir m_dir;
    WebProject project;
    GenerationRun m_run;
    GlobalHTMLGenerationContext &global = m_run.global;
    ProjectGeneration &generation = m_run.generation;
};

// In the child process, as "nobody": writes a mail script into the folder
// given and tells what happened.
int runChild(const QString &outputFolder)
{
    // The child works without a project, so the languages of a site play no part, and the mail
    // script keeps its plain name.
    WebSiteSynchronizationStatus status;
    GenerationRun run(nullptr, outputFolder, false, &status);
    ProjectGeneration &generation = run.generation;
    HTMLGenerationContext page(&run.global, QStringLiteral("a.wpml"));
    MailDefinition definition;
    definition.refreshReference();
    const bool written = definition.writeDefinition(&page, nullptr);
    const QString name = QStringLiteral("trelm_form_post.php");
    // The parent compares this line word for word, so its wording and order are a contract between
    // the two processes. The flags print as 0 or 1: a refused write gives "written=0 recorded=0
    // failed=trelm_form_post.php", a successful one leaves the part after "failed=" empty.
    QTextStream(stdout) << "written=" << written << " recorded=" << status.contains(name)
                        << " failed=" << generation.failedFiles().join(QLatin1Char(','))
                        << '\n';
    // A failed write still ends with exit code 0, because it is a result to report. Another code
    // then tells the parent that the child itself broke down.
    return 0;
}

} // namespace

// QtTest calls the private slots in the order declared here, and a slot ending in _data fills the
// rows for the slot of the same name without that ending. No slot relies on another, since each
// builds its own records and runs.
class tst_ResourceDefinitionFile : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void storedForm();
    void otherWriterVersionRenewsTheIds_data();
    void otherWriterVersionRenewsTheIds();
    void refreshAndOperations();
    void publishedFileName_data();
    void publishedFileName();
    void writesOneFilePerLanguage_data();
    void writesOneFilePerLanguage();
    void mailScriptIsOneFileForAllLanguages();
    void referenceComesBackAfterWriting();
    void upToDateFileIsNotWrittenAgain();
    void eachLanguageFileIsItsOwnElement();
    void templateContextWritesThroughItsOwnWriter();
    void replacesAnExistingFile();
    void nothingToWriteInto();
    void folderOutsideTheSiteIsRefused_data();
    void folderOutsideTheSiteIsRefused();
    void unsoundStoredNamesAreReplaced_data();
    void unsoundStoredNamesAreReplaced();
    void failedWriteIsReported();
    void failedWriteIsReportedToUnprivilegedUser();
};

void tst_ResourceDefinitionFile::newRecord()
{
    const ResourceDefinitionFile record;
    QVERIFY(record.reference().fileName().isEmpty());
    // Two separate things are checked here: isMultilingual is a property of the record type and is
    // true by default, while the flag in the reference starts as false and is found set only after
    // a multilingual record has been written.
    QVERIFY(!record.reference().isMultilang());
    QVERIFY(record.definitionFile().isEmpty());
    QVERIFY(record.folder().isEmpty());
    QCOMPARE(record.version(), 0);
    QVERIFY(record.isMultilingual());
}

void tst_ResourceDefinitionFile::storedForm()
{
    AlbumDefinition album;
    album.setFolder(QStringLiteral("album/"));
    album.refreshReference();
    const QString xml = album.toXmlString(QStringLiteral("album_definition"), false);

    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QStringList children;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        children << e.tagName();
    // The comparison covers order as well as presence, since the tag names were collected in
    // document order. Adding or moving an element in the stored form breaks this line.
    QCOMPARE(children, (QStringList{"definition_file", "version", "folder"}));

    // The reader has the same version, 18, as the stored record, so the id is kept. Its folder is
    // empty until the XML is read, which shows that "album/" and the published id built from it
    // come from the stored text.
    AlbumDefinition read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("album_definition")));
    QCOMPARE(read.folder(), QStringLiteral("album/"));
    QCOMPARE(read.reference().fileName(), QStringLiteral("photo-album-definition.js"));
    QCOMPARE(read.reference().modificationId(), album.reference().modificationId());
    QCOMPARE(read.reference().publishedId(), QStringLiteral("album/photo-album-definition.js"));
}

void tst_ResourceDefinitionFile::otherWriterVersionRenewsTheIds_data()
{
    QTest::addColumn<int>("storedVersion");
    QTest::addColumn<bool>("renewed");

    QTest::newRow("same version") << 18 << false;
    QTest::newRow("older version") << 17 << true;
    QTest::newRow("newer version") << 19 << true;
    // The value -1 is a signal to the test body, which removes the version element from the XML
    // for this row.
    QTest::newRow("no version stored") << -1 << true;
}

// Renewal happens in two steps. Reading a record of another version empties the file name of the
// reference, and the next operation applied to the record fills it again with a new id. With 18
// stored the name survives and the id stays; with 17 or 19 the name is empty after reading and the
// id differs afterwards.
void tst_ResourceDefinitionFile::otherWriterVersionRenewsTheIds()
{
    QFETCH(int, storedVersion);
    QFETCH(bool, renewed);

    AlbumDefinition stored(storedVersion);
    stored.setFolder(QStringLiteral("album/"));
    stored.refreshReference();
    QString xml = stored.toXmlString(QStringLiteral("album_definition"), false);
    if (storedVersion < 0) {
        QDomDocument document;
        QVERIFY(document.setContent(xml));
        QDomElement root = document.documentElement();
        // Taking the element out of the parsed document gives a record with no version at all,
        // which is a different case from one that stores a wrong number.
        root.removeChild(root.firstChildElement(QStringLiteral("version")));
        xml = document.toString();
    }
    const QString storedId = stored.reference().modificationId();

    AlbumDefinition album;
    QVERIFY(album.fromXmlString(xml, QStringLiteral("album_definition")));
    // The version stays that of the reading class whatever was stored, so the record is saved
    // under 18 from then on.
    QCOMPARE(album.version(), 18);
    QCOMPARE(album.reference().fileName().isEmpty(), renewed);

    // A listing operation leaves a complete reference alone, so any change of the id below comes
    // from the reference having been emptied on reading.
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    album.applyOperation(&operation);
    QCOMPARE(album.reference().fileName(), QStringLiteral("photo-album-definition.js"));
    QCOMPARE(album.reference().modificationId() != storedId, renewed);
    QCOMPARE(album.reference().publishedId(), QStringLiteral("album/photo-album-definition.js"));
}

void tst_ResourceDefinitionFile::refreshAndOperations()
{
    AlbumDefinition album;
    album.setFolder(QStringLiteral("gallery/"));
    album.refreshReference();
    // Ids are compared with each other only, never with a fixed value, because a refresh is
    // expected to produce a different one each time.
    const QString first = album.reference().modificationId();
    QVERIFY(!first.isEmpty());
    QCOMPARE(album.reference().publishedId(), QStringLiteral("gallery/photo-album-definition.js"));

    // A refresh renews the id even when the name stays.
    album.refreshReference();
    const QString second = album.reference().modificationId();
    QVERIFY(second != first);

    // Operations other than a reset leave the ids alone; a reset renews them.
    ResourceReferenceOperation listing(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    album.applyOperation(&listing);
    QCOMPARE(album.reference().modificationId(), second);
    ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    album.applyOperation(&reset);
    QVERIFY(album.reference().modificationId() != second);
    QCOMPARE(album.reference().publishedId(), QStringLiteral("gallery/photo-album-definition.js"));
}

// The rows describe one rule: folder, then name, with "_" and the language of the copy inserted
// when the record and the site are both multilingual and the copy is not in the first language.
// The language of the texts has no influence on the name.
void tst_ResourceDefinitionFile::publishedFileName_data()
{
    QTest::addColumn<bool>("multilingualRecord");
    QTest::addColumn<bool>("multilingualSite");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // The copy of the page, and the language of its texts.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("textLanguage");
    QTest::addColumn<QString>("expected");

    const QString album = QStringLiteral("photo-album-definition.js");
    QTest::newRow("main language") << true << true << "" << album << "fr" << "fr" << album;
    QTest::newRow("second language")
        << true << true << "" << album << "en" << "en" << "photo-album-definition_en.js";
    QTest::newRow("not multilingual record")
        << false << true << "" << "trelm_form_post.php" << "en" << "en" << "trelm_form_post.php";
    // With no languages in the site there is no second copy to tell apart, so "en" leaves the name
    // unchanged.
    QTest::newRow("site without languages")
        << true << false << "" << album << "en" << "en" << album;
    QTest::newRow("page without language") << true << true << "" << album << "" << "" << album;
    // Both spellings of the root disappear from the result, so that the same file does not get two
    // published names.
    QTest::newRow("root as ./") << true << true << "./" << album << "en" << "en"
                                << "photo-album-definition_en.js";
    QTest::newRow("root as /") << true << true << "/" << album << "en" << "en"
                               << "photo-album-definition_en.js";
    // The suffix goes before the first dot, not the last: "a.b.js" becomes "a_en.b.js", not
    // "a.b_en.js".
    QTest::newRow("folder, name with two dots")
        << true << true << "album/" << "a.b.js" << "en" << "en" << "album/a_en.b.js";
    QTest::newRow("nested folder") << true << true << "a/b/" << album << "fr" << "fr"
                                   << "a/b/photo-album-definition.js";
    // A copy's scripts ask for the copy's own file, whatever its texts.
    QTest::newRow("page outside the languages, second copy")
        << true << true << "" << album << "en" << "" << "photo-album-definition_en.js";
    QTest::newRow("page outside the languages, first copy")
        << true << true << "" << album << "fr" << "" << album;
    QTest::newRow("second copy showing the first's texts")
        << true << true << "" << album << "en" << "fr" << "photo-album-definition_en.js";
}

void tst_ResourceDefinitionFile::publishedFileName()
{
    QFETCH(bool, multilingualRecord);
    QFETCH(bool, multilingualSite);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, textLanguage);
    QFETCH(QString, expected);

    Run run(nullptr, multilingualSite ? QStringList{"fr", "en"} : QStringList());
    std::unique_ptr<ResourceDefinitionFile> record;
    if (multilingualRecord)
        record = std::make_unique<AlbumDefinition>();
    else
        record = std::make_unique<MailDefinition>();
    // Name and folder are set before the refresh because the reference takes its file name and
    // published id from them at that moment. The name from the row replaces the one given by the
    // constructor.
    record->setDefinitionFile(name);
    record->setFolder(folder);
    record->refreshReference();
    // The page is a temporary that lives to the end of the whole expression, which is long enough
    // for the call to use the raw pointer.
    QCOMPARE(record->publishedFileName(run.page(language, textLanguage).get()), expected);
}

void tst_ResourceDefinitionFile::writesOneFilePerLanguage_data()
{
    // The language of the texts in the French copy and in the English one.
    QTest::addColumn<QString>("frenchCopyTexts");
    QTest::addColumn<QString>("englishCopyTexts");
    // Chooses whether the page is passed directly or wrapped in a template context, which changes
    // the mark in the file but must not change its name.
    QTest::addColumn<bool>("throughComponent");

    QTest::newRow("page in the languages") << "fr" << "en" << false;
    QTest::newRow("page in the languages, component's context") << "fr" << "en" << true;
    // Each copy gets the file its scripts ask for.
    QTest::newRow("page outside the languages") << "" << "" << false;
    QTest::newRow("page outside the languages, component's context") << "" << "" << true;
    QTest::newRow("English copy showing French") << "fr" << "fr" << false;
}

void tst_ResourceDefinitionFile::writesOneFilePerLanguage()
{
    QFETCH(QString, frenchCopyTexts);
    QFETCH(QString, englishCopyTexts);
    QFETCH(bool, throughComponent);

    Run run;
    AlbumDefinition album;
    album.setFolder(QStringLiteral("album/"));
    album.refreshReference();

    // The page stays in a local variable because the component context is built on a raw pointer
    // to it and has to find it alive during the write.
    const auto write = [&](const QString &copy, const QString &texts) {
        const auto page = run.page(copy, texts);
        if (!throughComponent)
            return album.writeDefinition(page.get(), nullptr);
        HTMLElementTemplateContext component(page.get());
        return album.writeDefinition(&component, nullptr);
    };
    QVERIFY(write(QStringLiteral("fr"), frenchCopyTexts));
    QVERIFY(write(QStringLiteral("en"), englishCopyTexts));

    const QByteArray writer = throughComponent ? "template " : "page ";
    // The copy decides the file and the texts decide the content. In the row "English copy showing
    // French" the file ending in _en.js holds "page fr"; for a page outside the languages both
    // files hold the mark with no language after it.
    QCOMPARE(TestFiles::readText(run.output("album/photo-album-definition.js")),
             writer + frenchCopyTexts.toUtf8());
    QCOMPARE(TestFiles::readText(run.output("album/photo-album-definition_en.js")),
             writer + englishCopyTexts.toUtf8());
    // Entries are relative to the output folder, include the record's own folder, and stand in the
    // order in which the copies were written.
    QCOMPARE(run.generation.generatedFiles(),
             (QStringList{"album/photo-album-definition.js",
                          "album/photo-album-definition_en.js"}));
    QVERIFY(album.reference().isMultilang());
}

void tst_ResourceDefinitionFile::mailScriptIsOneFileForAllLanguages()
{
    Run run;
    MailDefinition mail;
    mail.refreshReference();

    QVERIFY(mail.writeDefinition(run.page(QStringLiteral("fr")).get(), nullptr));
    QVERIFY(mail.writeDefinition(run.page(QStringLiteral("en")).get(), nullptr));

    QCOMPARE(TestFiles::readText(run.output("trelm_form_post.php")), QByteArray("<?php\n"));
    QCOMPARE(QDir(run.outputFolder()).entryList(QDir::Files), QStringList{"trelm_form_post.php"});
    // Two successful calls leave a single entry, so a file shared by the languages is listed once
    // per run and not once per page.
    QCOMPARE(run.generation.generatedFiles(), QStringList{"trelm_form_post.php"});
    QVERIFY(!mail.reference().isMultilang());
}

// Writing the English copy uses a name with a suffix, but the reference must return to the plain
// name, or the next copy would start from "_en". The id has to survive too, since a new one would
// make the file look changed. The published id does follow the move to gallery/.
void tst_ResourceDefinitionFile::referenceComesBackAfterWriting()
{
    Run run;
    AlbumDefinition album;
    album.setFolder(QStringLiteral("album/"));
    album.refreshReference();
    const QString id = album.reference().modificationId();
    // The owner moves the file: the published id still names the old place.
    album.setFolder(QStringLiteral("gallery/"));

    QVERIFY(album.writeDefinition(run.page(QStringLiteral("en")).get(), nullptr));
    QVERIFY(QFile::exists(run.output("gallery/photo-album-definition_en.js")));
    QCOMPARE(album.reference().modificationId(), id);
    QCOMPARE(album.reference().publishedId(),
             QStringLiteral("gallery/photo-album-definition.js"));
}

void tst_ResourceDefinitionFile::upToDateFileIsNotWrittenAgain()
{
    // Declared outside the blocks because it has to outlive the runs. Each Run ends with its block
    // and takes its folder along, so a file found later can only come from the run under test.
    WebSiteSynchronizationStatus status;
    MailDefinition mail;
    mail.refreshReference();
    const QString name = QStringLiteral("trelm_form_post.php");

    {
        Run first(&status);
        QVERIFY(mail.writeDefinition(first.page(QStringLiteral("fr")).get(), nullptr));
        QVERIFY(QFile::exists(first.output(name)));
        QVERIFY(status.contains(name));
    }
    {
        // Published already: the file is listed but not written.
        Run second(&status);
        // A true result means that the file is taken care of, not that it was written now: the
        // call succeeds although no file appears in this run's folder.
        QVERIFY(mail.writeDefinition(second.page(QStringLiteral("fr")).get(), nullptr));
        QVERIFY(!QFile::exists(second.output(name)));
        QCOMPARE(second.generation.generatedFiles(), QStringList{name});
    }
    {
        // A file shared by every language is the same element on every page.
        Run second(&status);
        QVERIFY(mail.writeDefinition(second.page(QStringLiteral("en")).get(), nullptr));
        QVERIFY(!QFile::exists(second.output(name)));
    }
    {
        // A change of the content is written again.
        mail.refreshReference();
        Run third(&status);
        QVERIFY(mail.writeDefinition(third.page(QStringLiteral("fr")).get(), nullptr));
        QVERIFY(QFile::exists(third.output(name)));
    }
}

void tst_ResourceDefinitionFile::eachLanguageFileIsItsOwnElement()
{
    // The status keeps the language files apart by their published names. After the first run it
    // knows photo-album-definition.js and nothing of the _en file, although both come from one
    // record with one id.
    WebSiteSynchronizationStatus status;
    AlbumDefinition album;
    album.refreshReference();
    {
        Run first(&status);
        QVERIFY(album.writeDefinition(first.page(QStringLiteral("fr")).get(), nullptr));
    }
    // The English file was never published: it is written, the French one not.
    Run second(&status);
    QVERIFY(album.writeDefinition(second.page(QStringLiteral("fr")).get(), nullptr));
    QVERIFY(album.writeDefinition(second.page(QStringLiteral("en")).get(), nullptr));
    QVERIFY(!QFile::exists(second.output("photo-album-definition.js")));
    QCOMPARE(TestFiles::readText(second.output("photo-album-definition_en.js")),
             QByteArray("page en"));
    // The skipped French file is listed beside the written English one, so the list names what
    // belongs to the site and not what this run wrote.
    QCOMPARE(second.generation.generatedFiles(),
             (QStringList{"photo-album-definition.js", "photo-album-definition_en.js"}));
}

void tst_ResourceDefinitionFile::templateContextWritesThroughItsOwnWriter()
{
    Run run;
    AlbumDefinition album;
    album.refreshReference();
    const auto page = run.page(QStringLiteral("en"));
    // The wrapped page supplies the language and the run, so the file gets the same _en name as
    // through the page itself.
    HTMLElementTemplateContext context(page.get());

    QVERIFY(album.writeDefinition(&context, nullptr));
    QCOMPARE(TestFiles::readText(run.output("photo-album-definition_en.js")),
             QByteArray("template en"));

    // An editor context belongs to no run: nothing to write into.
    HTMLElementTemplateContext editor(&run.project);
    QVERIFY(!album.writeDefinition(&editor, nullptr));
}

void tst_ResourceDefinitionFile::replacesAnExistingFile()
{
    Run run;
    MailDefinition mail;
    mail.refreshReference();
    const QString path = run.output("trelm_form_post.php");
    QVERIFY(QDir().mkpath(run.outputFolder()));
    // The old content is longer than the new on purpose. Writing the 6 bytes of "<?php\n" over
    // 1000 without cutting the file would leave 994 bytes of "x" behind, and the comparison would
    // fail.
    QVERIFY(TestFiles::writeText(path, QByteArray(1000, 'x')));

    QVERIFY(mail.writeDefinition(run.page(QStringLiteral("fr")).get(), nullptr));
    QCOMPARE(TestFiles::readText(path), QByteArray("<?php\n"));
    // Nothing is left beside it.
    QCOMPARE(QDir(run.outputFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"trelm_form_post.php"});
}

void tst_ResourceDefinitionFile::nothingToWriteInto()
{
    MailDefinition mail;
    mail.refreshReference();
    // A page without a global context has no run behind it, so the write has to give up with false
    // instead of following the null pointer.
    HTMLGenerationContext page(nullptr, QStringLiteral("a.wpml"));
    QVERIFY(!mail.writeDefinition(&page, nullptr));
    // The cast is needed to pick the overload, since a bare nullptr fits the page context and the
    // template context equally well.
    QVERIFY(!mail.writeDefinition(static_cast<HTMLGenerationContext *>(nullptr), nullptr));
}

void tst_ResourceDefinitionFile::folderOutsideTheSiteIsRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("root") << "" << true;
    QTest::newRow("root as /") << "/" << true;
    QTest::newRow("root as ./") << "./" << true;
    QTest::newRow("sub-folder") << "album/2024/" << true;
    // Two dots count only as a whole path segment; inside a name such as "a..b" they are ordinary
    // characters.
    QTest::newRow("dots in a name") << "a..b/" << true;
    QTest::newRow("parent") << "../" << false;
    // One step down and two up ends above the output folder, so looking at the start of the path
    // alone would not be enough.
    QTest::newRow("parent further down") << "album/../../" << false;
    // Back-slashes are treated as separators here, whatever the platform makes of them.
    QTest::newRow("parent with backslashes") << "album\\..\\..\\" << false;
    QTest::newRow("absolute") << "/tmp/" << false;
}

void tst_ResourceDefinitionFile::folderOutsideTheSiteIsRefused()
{
    QFETCH(QString, folder);
    QFETCH(bool, accepted);

    // The static check and the complete write are tested against the same expectation, so the two
    // cannot come to disagree unnoticed.
    QCOMPARE(ResourceDefinitionFile::isSiteFolder(folder), accepted);

    Run run;
    MailDefinition mail;
    mail.setFolder(folder);
    mail.refreshReference();
    // The expected warning is announced before the call that emits it. QtTest also fails the test
    // if the message never comes, so a silent refusal would be noticed.
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the site"));
    QCOMPARE(mail.writeDefinition(run.page(QStringLiteral("fr")).get(), nullptr), accepted);

    // Whatever was refused wrote nothing, inside or beside the output.
    QDirIterator files(run.m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
    QStringList written;
    while (files.hasNext())
        written << files.next();
    QCOMPARE(written.size(), accepted ? 1 : 0);
}

void tst_ResourceDefinitionFile::unsoundStoredNamesAreReplaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("replaced");

    const QString album = QStringLiteral("photo-album-definition.js");
    const QString folder = QStringLiteral("album/");
    QTest::newRow("sound") << album << folder << false;
    QTest::newRow("sound in the root") << album << "" << false;
    QTest::newRow("name climbing out") << "../../../../victim.txt" << folder << true;
    QTest::newRow("name climbing through a folder") << "album/../../../x.js" << folder << true;
    // A name may not contain a folder even if it stays inside the site; folders belong in the
    // folder field.
    QTest::newRow("name in a folder of its own") << "sub/x.js" << folder << true;
    QTest::newRow("absolute name") << "/tmp/x.js" << folder << true;
    QTest::newRow("name with a line break") << "x\nDELE y.js" << folder << true;
    QTest::newRow("name with back-slashes") << "..\\..\\x.js" << folder << true;
    QTest::newRow("folder climbing out") << album << "../../" << true;
    QTest::newRow("absolute folder") << album << "/tmp/" << true;
    QTest::newRow("folder with a line break") << album << "a\nb/" << true;
}

// A record read from a page that someone else wrote: a stored name that is
// no plain name is never used; the file is written under the writer's own
// name inside the output folder, as for a record of another version.
void tst_ResourceDefinitionFile::unsoundStoredNamesAreReplaced()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(bool, replaced);

    // The record is stored with a sound name first, and the name of the row is then put into the
    // XML, so the text differs from a genuine one only in the values under test.
    AlbumDefinition stored;
    stored.setFolder(folder);
    stored.refreshReference();
    QString xml = stored.toXmlString(QStringLiteral("album_definition"), false);
    // A line break is written as a character reference because an XML parser turns a literal one
    // in an attribute into a space, and the row would then test a different name. The replacement
    // works on a copy of the fetched string, leaving the original for later use.
    xml.replace(QStringLiteral("<ref val=\"photo-album-definition.js\"/>"),
                QStringLiteral("<ref val=\"%1\"/>")
                    .arg(QString(name).replace(QLatin1Char('\n'), QStringLiteral("&#10;"))));
    xml.replace(QStringLiteral("<folder val=\"%1\"/>").arg(folder),
                QStringLiteral("<folder val=\"%1\"/>")
                    .arg(QString(folder).replace(QLatin1Char('\n'), QStringLiteral("&#10;"))));

    AlbumDefinition album;
    if (replaced)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("definition file .* replaced"));
    QVERIFY(album.fromXmlString(xml, QStringLiteral("album_definition")));
    // One bad part is enough to empty the reference: a sound name in an unsound folder is dropped
    // as well.
    QCOMPARE(album.reference().fileName().isEmpty(), replaced);
    // The folder is cleared only if it is itself the unsound part. The name "sub/x.js" in "album/"
    // leads to album/photo-album-definition.js, while the folder "../../" leads to
    // photo-album-definition.js in the root.
    QCOMPARE(album.folder(), replaced && folder != QLatin1String("album/") ? QString() : folder);

    Run run;
    // No refresh comes before this call, so writeDefinition has to complete an emptied reference
    // by itself.
    QVERIFY(album.writeDefinition(run.page(QStringLiteral("fr")).get(), nullptr));
    const QString written = album.folder() + QStringLiteral("photo-album-definition.js");
    QCOMPARE(run.generation.generatedFiles(), QStringList{written});
    QCOMPARE(TestFiles::readText(run.output(written)), QByteArray("page fr"));
    QDirIterator files(run.m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
    QStringList all;
    while (files.hasNext())
        all << files.next();
    QCOMPARE(all, QStringList{run.output(written)});
}

// Root writes anywhere: a file standing where the output folder should be
// makes the write fail for root too.
void tst_ResourceDefinitionFile::failedWriteIsReported()
{
    WebSiteSynchronizationStatus status;
    AlbumDefinition album;
    album.setFolder(QStringLiteral("album/"));
    album.refreshReference();
    const QString name = QStringLiteral("album/photo-album-definition_en.js");

    Run run(&status);
    QVERIFY(QDir().mkpath(run.outputFolder()));
    // A plain file named "album" prevents the folder album/ from being created, which no access
    // right can get around.
    QVERIFY(TestFiles::writeText(run.output("album"), "in the way"));
    QVERIFY(!album.writeDefinition(run.page(QStringLiteral("en")).get(), nullptr));
    QCOMPARE(run.generation.failedFiles(), QStringList{name});
    // The name must stay out of the status after a failure; if it were recorded, the next run
    // would take the file for published and skip it.
    QVERIFY(!status.contains(name));

    // The next run tries again.
    QVERIFY(QFile::remove(run.output("album")));
    Run next(&status);
    QVERIFY(album.writeDefinition(next.page(QStringLiteral("en")).get(), nullptr));
    QCOMPARE(TestFiles::readText(next.output(name)), QByteArray("page en"));
}

// Covers a write refused by access rights, which the blocking file of the previous test does not.
// It needs a second process because the test itself may run as root, for whom a read-only folder
// is no obstacle.
void tst_ResourceDefinitionFile::failedWriteIsReportedToUnprivilegedUser()
{
    UnprivilegedFolders folders;
    QVERIFY(folders.prepare());
    const QString readOnly = folders.readOnly();
    const QString writable = folders.writable();

    UnprivilegedProcess child;
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag), readOnly})));
    QCOMPARE(child.exitCode(), 0);
    // Line by line this is what runChild prints: the write returned false, the status was left
    // without the name, and the name stands in the failed list. Trimming removes the final line
    // break.
    QCOMPARE(child.standardOutput().trimmed(),
             QByteArray("written=0 recorded=0 failed=trelm_form_post.php"));
    QVERIFY(!QFile::exists(readOnly + QStringLiteral("trelm_form_post.php")));

    // The same child writes where it may.
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag), writable})));
    // The control case: with nothing but the folder changed the child succeeds, so the failure
    // above was due to the folder and not to the way the child is started.
    QCOMPARE(child.standardOutput().trimmed(), QByteArray("written=1 recorded=1 failed="));
    QCOMPARE(TestFiles::readText(writable + QStringLiteral("trelm_form_post.php")),
             QByteArray("<?php\n"));
}

static int run_tst_resourcedefinitionfile(int argc, char *argv[])
{
    // The application object has to exist first, since the tests ask it for the path of this
    // executable in order to start the child.
    QCoreApplication app(argc, argv);
    // Tested before QtTest sees the arguments, because it would reject the flag as unknown. Both
    // the flag and a folder must be present, hence more than two arguments.
    if (argc > 2 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    tst_ResourceDefinitionFile test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_resourcedefinitionfile)

#include "tst_resourcedefinitionfile.moc"
