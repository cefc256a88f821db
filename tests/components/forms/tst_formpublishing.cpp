/*
 * Takes one form from memory through storage and publishing to a browser. The test fills a
 * TrelmDataForm, saves it with its page and project, opens the folder a second time and compares
 * the form read back with the one saved. Only the reopened project is then published, so the later
 * checks on the script, the page and its field names also depend on what was stored. The current
 * project is global state, set and cleared by hand between these stages.
 */
#include "support/reopenedsite.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/forms/formfieldrecord.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// A mail form on a page: saved, read again, published, shown by a real
// browser, its script checked by php.
class TestFormPublishing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedPublishedAndShown();

private:
    QString m_previousFolder;
};

void TestFormPublishing::initTestCase()
{
    // The working folder belongs to the whole process, so the old one is kept for cleanupTestCase
    // to restore. The check for jquery.js stops the run early when the libraries are not there.
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestFormPublishing::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestFormPublishing::savedPublishedAndShown()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *contact = site.addPage(QStringLiteral("contact.wpml"));

    TrelmDataForm form;
    form.geometry.pos = QPoint(20, 30);
    form.form_email = QStringLiteral("o@p.q");
    for (const int type : {FormFieldRecord::Label, FormFieldRecord::EmailInput,
                           FormFieldRecord::TextArea, FormFieldRecord::List}) {
        FormFieldRecord field;
        field.type = type;
        form.form_items.append(field);
    }
    // The count is stored apart from the records and has to be set to match the four appended
    // above.
    form.nb_form_fields = 4;
    TrelmLanguageDataForm *texts = form.languageData(QStringLiteral("en"));
    // Labels and values are matched to fields by position, so empty strings hold the places of
    // fields without a text: S,M,L is entry 3 and belongs to the list, the fourth record.
    texts->setLabels({"Intro", "Mail", "", "Size"});
    texts->setVals({"", "", "", "S,M,L"});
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
    auto *stored = dynamic_cast<TrelmDataForm *>(reread->components().at(0));
    QVERIFY(stored);
    const QString script =
        QStringLiteral("zu_form_post_contact_wpml_%1.php").arg(stored->unid);
    QCOMPARE(stored->postScriptName(), script);
    // The form in memory was named without a page, which leaves two underscores in a row, while
    // the one read back carries contact_wpml. The replacement evens out this one difference;
    // everything else in the two dumps must be equal.
    QCOMPARE(stored->toXmlString(QStringLiteral("dump"), true),
             dynamic_cast<TrelmDataForm *>(contact->components().at(0))
                 ->toXmlString(QStringLiteral("dump"), true)
                 .replace(QStringLiteral("zu_form_post__"), QStringLiteral("zu_form_post_contact_wpml_")));

    GenerationRun run(&reopened, site.preview(), true);
    QVERIFY(run.generate());
    QVERIFY2(run.generatedFiles().contains(QStringLiteral("index.html")),
             qPrintable(run.generatedFiles().join(QLatin1Char(' '))));
    QVERIFY2(QFileInfo::exists(site.preview() + script), qPrintable(script));

    QProcess php;
    // The -l option only checks the syntax, without running the script. waitForFinished also
    // returns false when php cannot be started.
    php.start(QStringLiteral("php"), {QStringLiteral("-l"), site.preview() + script});
    QVERIFY(php.waitForFinished(30000));
    QVERIFY2(php.exitCode() == 0, php.readAllStandardOutput().constData());

    // The site's only page is its home page.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        "(function () {\n"
        "  var names = [];\n"
        "  var fields = document.querySelectorAll('form.zu-form [name]');\n"
        "  for (var i = 0; i < fields.length; ++i) names.push(fields[i].name);\n"
        "  return 'names ' + names.join(',');\n"
        "})()");
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    // Four records give three names, because the label has no control with a name attribute.
    QVERIFY2(dom.contains(QLatin1String("names field1,field2,field3")), qPrintable(report));
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestFormPublishing)
#include "tst_formpublishing.moc"
