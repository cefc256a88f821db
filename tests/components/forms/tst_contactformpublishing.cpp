/*
 * Takes a contact form through its whole life: it is put on a page, saved, read back from disk,
 * published and, for the ordinary form, shown in a headless browser and posted to through php.
 * Each test builds a site, saves page and project, then works on a reopened copy, so that what is
 * published comes from the files and not from memory. The current project is global state that the
 * tests set and clear themselves. The working folder is switched once for the whole class and put
 * back at the end.
 */
#include "support/reopenedsite.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdatacontactform5.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/loadedscripts.h"
#include "support/pagescriptprobe.h"
#include "support/phpmailserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QtTest>

namespace {

// The form a user gets by inserting one into a site of one language (whose
// texts carry no language code): six sample fields.
void fillWithSampleFields(TrelmDataContactForm &form)
{
    form.setSize(QSize(400, 420));
    // Types by index: the 2 at index 3 is the list that gets entries below, and the 0 at index 4
    // is a label row without a control.
    const int types[] = {1, 1, 1, 2, 0, 3};
    QStringList labels;
    for (int i = 0; i < 6; ++i) {
        ContactFormFieldRecord field;
        field.setType(types[i]);
        if (i == 5) {
            field.setMaxChar(1000);
            field.setHeight(100);
        }
        form.form_items.append(field);
        labels << QStringLiteral("Sample field %1").arg(i + 1);
    }
    form.nb_form_fields = 6;
    // The texts are stored under an empty language code, so they have to be asked for with
    // QString() again after reading; "en" would be a different record.
    TrelmLanguageDataContactForm *texts = form.languageData(QString());
    texts->setLabels(labels);
    texts->setVals({"", "", "", "Sample list val 1,Sample list val 2", "", ""});
    form.form_email_title = QStringLiteral("Sample mail title");
}

} // namespace

// A contact form on a page: saved, read again, published, shown by a real
// browser, and its script run by php with a sendmail that keeps the mails.
class TestContactFormPublishing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedPublishedShownAndMailed();
    void versionFiveFormOpensSavesAndWritesItsEmptyScript();

private:
    // The working folder before initTestCase changed it.
    QString m_previousFolder;
};

void TestContactFormPublishing::initTestCase()
{
    // Has to be read before the switch below, as cleanupTestCase returns to this folder.
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestContactFormPublishing::cleanupTestCase()
{
    // A failed check leaves a test before its own reset, so the current project is also cleared
    // here.
    WebProject::setCurrent(nullptr);
    QDir::setCurrent(m_previousFolder);
}

void TestContactFormPublishing::savedPublishedShownAndMailed()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *contact = site.addPage(QStringLiteral("contact.wpml"));

    TrelmDataContactForm form;
    form.geometry.pos = QPoint(20, 30);
    fillWithSampleFields(form);
    form.form_email = QStringLiteral("owner@example.org");
    // The page gets a copy, and the local form stays as the reference for the checks after
    // reading. The copy has the same unid, on which the script's name depends.
    contact->components().append(form.clone());

    QString error;
    QVERIFY2(contact->save(&error), qPrintable(error));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());
    // The project in memory is no longer current from here on, so the reopened one cannot be mixed
    // up with it.
    WebProject::setCurrent(nullptr);
    ReopenedSite reopenedSite(site.root());
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    WebPageData *reread = reopened.loadPage(QStringLiteral("contact.wpml"));
    QVERIFY(reread);
    QCOMPARE(reread->components().size(), 1);
    // The cast gives null if the component was read back as another type, which the next check
    // catches.
    auto *stored = dynamic_cast<TrelmDataContactForm *>(reread->components().at(0));
    QVERIFY(stored);
    QCOMPARE(stored->unid, form.unid);
    QCOMPARE(stored->form_items.count(), 6);
    QCOMPARE(stored->languageData(QString())->vals().value(3),
             QStringLiteral("Sample list val 1,Sample list val 2"));
    // The name joins the page's file name, its dot turned into an underscore, and the form's unid:
    // with unid 12 it is zu_form_post_contact_wpml_12.php. It is spelled out here so that a change
    // in mailScriptName() is noticed.
    const QString script = QStringLiteral("zu_form_post_contact_wpml_%1.php").arg(stored->unid);
    QCOMPARE(stored->mailScriptName(), script);

    GenerationRun run(&reopened, site.preview(), true);
    QVERIFY(run.generate());
    QVERIFY2(run.generatedFiles().contains(script),
             qPrintable(run.generatedFiles().join(QLatin1Char(' '))));
    QVERIFY(QFileInfo::exists(site.preview() + script));
    QVERIFY2(PhpMailServer::lint(site.preview() + script).isEmpty(),
             qPrintable(PhpMailServer::lint(site.preview() + script)));

    // The site's only page is its home page; it loads the form scripts.
    QVERIFY(LoadedScripts::names(QString::fromUtf8(TestFiles::readText(site.preview() + "index.html")))
                .contains(QLatin1String("quillora_form.js")));
    // The expression runs in the loaded page and gives the word names and the name of each form
    // control in document order, joined by commas.
    const HeadlessBrowser::Result shown = PageScriptProbe::show(
        site.preview() + "index.html",
        QStringLiteral("'names ' + Array.prototype.map.call("
                       "document.querySelectorAll('form.zu-form [name]'),"
                       "function (f) { return f.name; }).join(',')"));
    QVERIFY2(shown.finished, "chromium is needed for this test");
    QVERIFY2(shown.dom.contains(QLatin1String("errors 0 ")), qPrintable(PageScriptProbe::report(shown)));
    QStringList names;
    for (int i = 0; i < 6; ++i)
        names << TrelmDataContactForm::fieldName(i, stored->elementId());
    // The label field has no control; the page's language goes with them.
    QStringList controls = names;
    controls.removeAt(4);
    controls << QStringLiteral("zu_form_language");
    // The "<" after the last name shows that the list ends there, so an extra control would fail
    // the check just as a missing one does.
    QVERIFY2(shown.dom.contains(QLatin1String("names ") + controls.join(QLatin1Char(',')) + "<"),
             qPrintable(PageScriptProbe::report(shown)));

    QVERIFY(shown.dom.contains(QLatin1String("Sample field 6")));
    QVERIFY(shown.dom.contains(QLatin1String("Sample list val 2</option>")));

    PhpMailServer server;
    QVERIFY2(server.start(site.preview()), qPrintable(server.errorString()));
    // The empty value at index 4 belongs to the label row, which has no control in the page. It
    // keeps the indexes in line with names.
    const QStringList values{"Ann", "ann@example.org", "555", "Sample list val 2", "", "Hello"};
    PhpMailServer::Fields fields;
    for (int i = 0; i < 6; ++i)
        fields << qMakePair(names.at(i), values.at(i));
    QCOMPARE(server.post(script, fields), QStringLiteral("{\"success\":true,\"error\":\"\"}"));
    QStringList mails = server.mails();
    QCOMPARE(mails.size(), 1);
    // Sample field 5 is the label row: its text is followed by a blank line and no value.
    QCOMPARE(PhpMailServer::body(mails.first()),
             QStringLiteral("Sample field 1\nAnn\n\nSample field 2\nann@example.org\n\n"
                            "Sample field 3\n555\n\nSample field 4\nSample list val 2\n\n"
                            "Sample field 5\n\nSample field 6\nHello\n\n"));
    const QString headers = PhpMailServer::headers(mails.first());
    QVERIFY2(headers.contains(QLatin1String("To: owner@example.org")), qPrintable(headers));
    QVERIFY2(headers.contains(QLatin1String("Subject: Sample mail title")), qPrintable(headers));

    // A header smuggled into any field stays in the body.
    for (int i = 0; i < 6; ++i) {
        // Mails add up on the server, so without this the count of one below would fail from the
        // second round on.
        server.clearMails();
        // Each from a visitor of its own: one visitor mails a few times a minute.
        server.clearVisitorRecords();
        // A fresh copy each round, so that exactly one field is hostile and the others keep the
        // good values.
        PhpMailServer::Fields hostile = fields;
        hostile[i].second = QStringLiteral("x\r\nBcc: eve@example.org");
        // The list takes none of its entries' length: such a post goes nowhere.
        const bool refused = i == 3;
        // The hostile text has 23 characters and the longest list entry 17, so only the list
        // refuses it. At index 4 it goes to the label row, which ignores it, and the mail is sent
        // with the other values.
        QCOMPARE(server.post(script, hostile),
                 refused ? QStringLiteral("{\"success\":false,\"error\":\"Error:Field too long\"}")
                         : QStringLiteral("{\"success\":true,\"error\":\"\"}"));
        mails = server.mails();
        QCOMPARE(mails.size(), refused ? 0 : 1);
        // No mail was sent in this round, so there are no headers to look at.
        if (refused)
            continue;
        const QString smuggled = PhpMailServer::headers(mails.first());
        QVERIFY2(!smuggled.contains(QLatin1String("eve@")), qPrintable(smuggled));
    }
    WebProject::setCurrent(nullptr);
}

void TestContactFormPublishing::versionFiveFormOpensSavesAndWritesItsEmptyScript()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *contact = site.addPage(QStringLiteral("contact.wpml"));
    TrelmDataContactForm5 form;
    form.geometry.pos = QPoint(20, 30);
    // A value to recognise after reading: it shows that the component's own settings were stored,
    // not just its type.
    form.background.border_size = 2;
    contact->components().append(form.clone());
    QString error;
    QVERIFY2(contact->save(&error), qPrintable(error));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());
    WebProject::setCurrent(nullptr);

    ReopenedSite reopenedSite(site.root());
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    WebPageData *reread = reopened.loadPage(QStringLiteral("contact.wpml"));
    QVERIFY(reread);
    QCOMPARE(reread->components().size(), 1);
    auto *stored = dynamic_cast<TrelmDataContactForm5 *>(reread->components().at(0));
    QVERIFY(stored);
    QCOMPARE(stored->unid, form.unid);
    // The border is compared before the second save, so a loss in reading is not mistaken for one
    // in writing.
    QCOMPARE(stored->background.border_size, 2);
    // Saved again as it was read.
    QVERIFY2(reread->save(&error), qPrintable(error));

    GenerationRun run(&reopened, site.preview(), true);
    QVERIFY(run.generate());
    // The local form's unid will do here, as the stored one was found equal above.
    const QString script = QStringLiteral("zu_form_post_contact_wpml_%1.php").arg(form.unid);
    QVERIFY2(run.generatedFiles().contains(script),
             qPrintable(run.generatedFiles().join(QLatin1Char(' '))));
    QVERIFY(QFileInfo::exists(site.preview() + script));
    // The script has to exist and be listed among the generated files, but with no content at all.
    QCOMPARE(QFileInfo(site.preview() + script).size(), qint64(0));
    // The component writes nothing into its page.
    QVERIFY(!TestFiles::readText(site.preview() + "index.html").contains(form.elementId().toUtf8()));
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestContactFormPublishing)
#include "tst_contactformpublishing.moc"
