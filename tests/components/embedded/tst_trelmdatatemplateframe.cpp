/*
 * Checks how a template frame finds the page its link names, writes that page's components into
 * its own block, and lets or refuses to let a reference walk pass into them. Most tests start from
 * TemplateSite, which builds a small project on disk, makes it the current one and keeps pointers
 * to two search boxes on the template. A frame is then written through generateHtml or
 * generateElement, or visited with applyOperation, and the template's labels serve as markers in
 * the result. The current project is shared by the whole process, so one TemplateSite at a time
 * may be alive.
 */
#include "components/button/trelmdatabutton.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/embedded/trelmmoduletemplateframe.h"
#include "components/image/trelmdataimage.h"
#include "model/resources/imageresource.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/search/searchindexer.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A site in English and French whose template "tpl.wpml" holds two search
// boxes, "first" at 10,20 and "second" at 30,40.
struct TemplateSite
{
    // The order matters: the pages folder is derived from the root folder, it must exist before
    // addPage writes into it, and addBox needs templatePage to be set.
    TemplateSite()
    {
        // The slash is added because file names are appended directly to folder paths.
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        project.projectContext().setHomePage(QStringLiteral("index.wpml"));
        QDir().mkpath(project.projectContext().pagesFolder());
        SiteLanguageSettings settings;
        settings.setMultilanguage(true);
        settings.setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
        project.setLanguageSettings(settings);
        WebProject::setCurrent(&project);
        templatePage = addPage(QStringLiteral("tpl.wpml"));
        first = addBox(QStringLiteral("first"), QPoint(10, 20));
        second = addBox(QStringLiteral("second"), QPoint(30, 40));
    }
    // The body of a destructor runs before the members are destroyed, so the current project is
    // cleared while the project still exists and nobody is left with a pointer to a dead object.
    ~TemplateSite() { WebProject::setCurrent(nullptr); }

    // Writes a minimal page file and has the project load it, so the page goes through the normal
    // reading code. Returns null if the file cannot be written; otherwise the caller must not
    // delete the page.
    WebPageData *addPage(const QString &name)
    {
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>"
                               "<multilanguage><multilanguage_support val=\"true\"/>"
                               "</multilanguage></web_page>\n";
        if (!TestFiles::writeText(project.projectContext().pagesFolder() + name, xml))
            return nullptr;
        return project.loadPage(name, true);
    }
    // Both languages get the same label, so a test can look for the box by one word whichever
    // language it writes.
    TrelmDataSearchEngine *addBox(const QString &label, const QPoint &position)
    {
        auto box = std::make_unique<TrelmDataSearchEngine>();
        box->geometry.pos = position;
        box->geometry.size = QSize(200, 20);
        box->languageData(QStringLiteral("en"))->label = label;
        box->languageData(QStringLiteral("fr"))->label = label;
        // The raw pointer is taken before the box is moved. Moving the unique_ptr hands over
        // ownership without moving the box itself, so the pointer stays valid while the page keeps
        // it.
        TrelmDataSearchEngine *raw = box.get();
        templatePage->components().append(std::move(box));
        return raw;
    }
    // Makes a frame that belongs to no page yet. Tests either write it directly or append it to a
    // page, which then owns it.
    static std::unique_ptr<TrelmDataTemplateFrame> frameOf(const QString &name)
    {
        auto frame = std::make_unique<TrelmDataTemplateFrame>();
        frame->link.setTypeValue(HyperLink::PageLink);
        frame->link.setUrl(name);
        return frame;
    }

    // Members are destroyed in reverse order, so the project goes before the temporary folder that
    // holds its files. Keep the folder declared first.
    QTemporaryDir dir;
    WebProject project;
    // These three pointers do not own anything; they are good only as long as the project and its
    // pages are.
    WebPageData *templatePage = nullptr;
    TrelmDataSearchEngine *first = nullptr;
    TrelmDataSearchEngine *second = nullptr;
};

// A context for writing a page, not the editor's preview, in the given language.
HTMLElementTemplateContext pageContextIn(const QString &language)
{
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(language, language);
    return context;
}

} // namespace

// The template frame's data: the template's components it writes, what it
// writes around them, and how far the site's reference walks go into it.
class tst_TrelmDataTemplateFrame : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndStoredForm();
    void componentsInOrderAtTheirPlaces();
    void hiddenInLanguageLeftOut();
    void innerFramesWriteNothing();
    void noTemplate();
    void frameBlock();
    void selfShowingTemplateCountsOnce();
    void changingWalksStayOutOfTheTemplate();
    void referenceSearchNamesEveryPageShowingTheTemplate();
    void buttonGetsThePicturesOfItsLookOnEachPage_data();
    void buttonGetsThePicturesOfItsLookOnEachPage();
};

// Checks the values of a new frame, that it can be created from its class name, and that the link
// survives both the XML round trip and copyFrom.
void tst_TrelmDataTemplateFrame::defaultsAndStoredForm()
{
    TrelmDataTemplateFrame frame;
    QCOMPARE(frame.geometry.size, QSize(100, 100));
    QCOMPARE(frame.className(), QStringLiteral("TrelmDataTemplateFrame"));
    std::unique_ptr<XmlMapping> made = XmlMapping::createByClassName(QStringLiteral("TrelmDataTemplateFrame"));
    QVERIFY(dynamic_cast<TrelmDataTemplateFrame *>(made.get()));
    std::unique_ptr<WysiwygModuleGeneric> module(frame.createModule());
    QVERIFY(qobject_cast<TrelmModuleTemplateFrame *>(module.get()));
    QCOMPARE(module->inspectorSheetNames(),
             (QStringList{QStringLiteral("InspectorTemplateFrame_general"),
                          QStringLiteral("InspectorGeometry")}));

    frame.link.setTypeValue(HyperLink::PageLink);
    frame.link.setUrl(QStringLiteral("tpl.wpml"));
    const QString xml = frame.toXmlString(QStringLiteral("dump"), false);
    QVERIFY(xml.contains(QStringLiteral("<link")));
    // The search box stores a background element, but a frame must not.
    QVERIFY(!xml.contains(QStringLiteral("<background")));
    TrelmDataTemplateFrame read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(read.link.trimmedUrl(), QStringLiteral("tpl.wpml"));
    QCOMPARE(read.link.linkType(), int(HyperLink::PageLink));
    TrelmDataTemplateFrame copy;
    copy.copyFrom(&frame);
    QCOMPARE(copy.link.trimmedUrl(), QStringLiteral("tpl.wpml"));
    // As with other components, the copy keeps the identifier of its source.
    QCOMPARE(copy.unid, frame.unid);
}

// The labels are searched for between ">" and "<", so they match as element text and not as part
// of an attribute.
void tst_TrelmDataTemplateFrame::componentsInOrderAtTheirPlaces()
{
    TemplateSite site;
    auto frame = TemplateSite::frameOf(QStringLiteral("tpl.wpml"));
    HTMLElementTemplateContext context = pageContextIn(QStringLiteral("en"));
    const QString html = frame->generateHtml(&context);
    const int first = html.indexOf(QStringLiteral(">first<"));
    const int second = html.indexOf(QStringLiteral(">second<"));
    // The first label must be present and the second must come after it, which is the order in
    // which the boxes were added to the template.
    QVERIFY2(first >= 0 && second > first, qPrintable(html));
    // The boxes keep the positions they have on the template page, 10,20 and 30,40.
    QVERIFY(html.contains(QStringLiteral("left:10px;top:20px;")));
    QVERIFY(html.contains(QStringLiteral("left:30px;top:40px;")));
    QVERIFY(!html.contains(QStringLiteral("ZU_")));
    // The depth has to be back at zero after writing, so that the same context can go on to
    // another frame as a fresh start.
    QCOMPARE(context.templateDepth(), 0);
}

// Hides one box in French only. The French markup loses that box and keeps the other, and the
// English markup still has it, so the choice follows the language of the context.
void tst_TrelmDataTemplateFrame::hiddenInLanguageLeftOut()
{
    TemplateSite site;
    site.first->hidden_langs = QStringList{QStringLiteral("fr")};
    auto frame = TemplateSite::frameOf(QStringLiteral("tpl.wpml"));
    HTMLElementTemplateContext french = pageContextIn(QStringLiteral("fr"));
    const QString html = frame->generateHtml(&french);
    QVERIFY(!html.contains(QStringLiteral(">first<")));
    QVERIFY(html.contains(QStringLiteral(">second<")));
    HTMLElementTemplateContext english = pageContextIn(QStringLiteral("en"));
    QVERIFY(frame->generateHtml(&english).contains(QStringLiteral(">first<")));
}

// Puts a frame for the template on the template itself. Following it would repeat the boxes
// without end, so a frame met inside a template must write nothing.
void tst_TrelmDataTemplateFrame::innerFramesWriteNothing()
{
    TemplateSite site;
    // The template shows itself.
    site.templatePage->components().append(TemplateSite::frameOf(QStringLiteral("tpl.wpml")));
    auto frame = TemplateSite::frameOf(QStringLiteral("tpl.wpml"));
    HTMLElementTemplateContext context = pageContextIn(QStringLiteral("en"));
    const QString html = frame->generateHtml(&context);
    QCOMPARE(html.count(QStringLiteral(">first<")), 1);
    // Two is one for each box on the template. A single extra level would already give four.
    QCOMPARE(html.count(QStringLiteral("zu-search-engine")), 2);
}

// Three names that lead to no template: an empty one, a page that does not exist, and a path that
// climbs out of the pages folder to another file. For each of them linkedPage gives null and the
// markup is empty, without even an empty block.
void tst_TrelmDataTemplateFrame::noTemplate()
{
    TemplateSite site;
    HTMLElementTemplateContext context = pageContextIn(QStringLiteral("en"));
    for (const QString &name : {QString(), QStringLiteral("missing.wpml"),
                                QStringLiteral("../web_project.xml")}) {
        auto frame = TemplateSite::frameOf(name);
        QVERIFY(!frame->linkedPage(&site.project));
        QCOMPARE(frame->generateHtml(&context), QString());
    }
    TrelmDataTemplateFrame frame;
    // A missing context is accepted too and gives an empty string.
    QCOMPARE(frame.generateHtml(nullptr), QString());
}

// Checks the block that generateElement puts around the template's components when a full run is
// writing a page.
void tst_TrelmDataTemplateFrame::frameBlock()
{
    TemplateSite site;
    auto frame = TemplateSite::frameOf(QStringLiteral("tpl.wpml"));
    frame->geometry.pos = QPoint(5, 6);
    // The frame's own z is 2 but the markup must say 9, so the value passed to generateElement is
    // the one that counts.
    frame->geometry.z = 2;
    QTemporaryDir out;
    GenerationRun run(&site.project, out.path() + QStringLiteral("/out/"));
    HTMLGenerationContext page(&run.global, QStringLiteral("index.wpml"));
    page.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    frame->generateElement(&page, 9);
    const QString html = page.output();
    // The outer div carries the place and the default size of 100 by 100. The inner one fills it
    // and hides what sticks out, which matters here because each box is 200 wide.
    QVERIFY2(html.startsWith(QStringLiteral("<div class=\"zu-comp\" style=\"position:absolute;"
                                            "z-index:9;left:5px;top:6px;width:100px;height:100px;"
                                            "\"><div style='position:absolute;width:100%;"
                                            "height:100%; overflow: hidden;'>")),
             qPrintable(html));
    // The three closing tags belong to the last search box, the clipping div and the outer div.
    QVERIFY(html.endsWith(QStringLiteral("</div></div></div>")));
    QVERIFY(html.contains(QStringLiteral(">first<")));

    // With output switched off the frame adds no text to the context.
    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    silent.setOutputEnabled(false);
    frame->generateElement(&silent, 9);
    QVERIFY(silent.output().isEmpty());
}

// Three frames lead to the same template: two visited directly and one inside the template. A
// single operation goes through all of them, and each word must still be counted once, so "first"
// is expected as first:1 and not first:2 or more.
void tst_TrelmDataTemplateFrame::selfShowingTemplateCountsOnce()
{
    TemplateSite site;
    site.templatePage->components().append(TemplateSite::frameOf(QStringLiteral("tpl.wpml")));
    auto frame = TemplateSite::frameOf(QStringLiteral("tpl.wpml"));
    auto other = TemplateSite::frameOf(QStringLiteral("tpl.wpml"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE);
    operation.initSearchIndexing();
    operation.setProject(&site.project);
    frame->applyOperation(&operation);
    // The second frame is walked with the same operation, because the guard against counting twice
    // has to hold from one frame to the next.
    other->applyOperation(&operation);
    QCOMPARE(operation.searchIndex->entries(QStringLiteral("en")),
             (QStringList{QStringLiteral("first:1"), QStringLiteral("second:1")}));
}

// A walk that changes data must stop at the frame. Otherwise, copying one page's language would
// rewrite a template that other pages show as well.
void tst_TrelmDataTemplateFrame::changingWalksStayOutOfTheTemplate()
{
    TemplateSite site;
    auto frame = TemplateSite::frameOf(QStringLiteral("tpl.wpml"));
    ResourceReferenceOperation copy;
    copy.initCopyLanguageData(QStringLiteral("en"), QStringLiteral("fr"));
    copy.setProject(&site.project);
    // The fixture gives both languages the label "first", so French is changed to "premier"; a
    // copy from English to French would then be visible as "first".
    site.first->languageData(QStringLiteral("fr"))->label = QStringLiteral("premier");
    frame->applyOperation(&copy);
    // The copy of a page's language leaves the template's texts alone.
    QCOMPARE(site.first->languageData(QStringLiteral("fr"), false)->label, QStringLiteral("premier"));
}

// Looks for the pages that use a picture found only on the template. Pages that show the template
// through a frame must be named along with the template itself.
void tst_TrelmDataTemplateFrame::referenceSearchNamesEveryPageShowingTheTemplate()
{
    TemplateSite site;
    auto logo = std::make_unique<TrelmDataImage>();
    // The picture is set on roll_over, which is where the walk has to find it.
    logo->roll_over.setImage(QStringLiteral("logo.png"));
    site.templatePage->components().append(std::move(logo));
    for (const QString &name : {QStringLiteral("a.wpml"), QStringLiteral("b.wpml")}) {
        WebPageData *page = site.addPage(name);
        // Two frames on one page: the page is named once.
        page->components().append(TemplateSite::frameOf(QStringLiteral("tpl.wpml")));
        page->components().append(TemplateSite::frameOf(QStringLiteral("tpl.wpml")));
    }
    // This page has no frame, so it must not appear in the result.
    site.addPage(QStringLiteral("c.wpml"));
    ImageResource target(QStringLiteral("logo.png"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.setTarget(&target);
    // Set before the walk, since hits are gathered while the pages are being visited.
    operation.collectHits = true;
    site.project.applyToAllPages(&operation);
    // The order is part of the check: a.wpml, b.wpml, then tpl.wpml.
    QCOMPARE(operation.results(), (QStringList{QStringLiteral("a.wpml"), QStringLiteral("b.wpml"),
                                               QStringLiteral("tpl.wpml")}));
    // Five places lead to the picture, four frames and the image itself, but there is one hit for
    // each page and so three in all.
    QCOMPARE(operation.hits.size(), 3);
}

// Each row names the page being generated, says whether its markup is written, and gives the
// picture that must be offered for building.
void tst_TrelmDataTemplateFrame::buttonGetsThePicturesOfItsLookOnEachPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("picture");
    // The button leads to "a.wpml": there it shows its active look.
    QTest::newRow("the page it leads to") << QStringLiteral("a.wpml") << true
                                          << QStringLiteral("here.png");
    // Even when the page is not written, its pictures must be offered, so the expected picture is
    // the same as in the row above.
    QTest::newRow("the page it leads to, unchanged") << QStringLiteral("a.wpml") << false
                                                     << QStringLiteral("here.png");
    // On a page the button does not lead to, it keeps its normal look and picture.
    QTest::newRow("another page") << QStringLiteral("b.wpml") << true << QStringLiteral("rest.png");
}

// A button on the template links to a.wpml, and the frame is generated for the page of the row.
// Whether the button is active must therefore be judged by the page that shows the template, not
// by tpl.wpml.
void tst_TrelmDataTemplateFrame::buttonGetsThePicturesOfItsLookOnEachPage()
{
    QFETCH(QString, page);
    QFETCH(bool, written);
    QFETCH(QString, picture);
    TemplateSite site;
    auto button = std::make_unique<TrelmDataButton>();
    button->geometry.size = QSize(100, 30);
    button->graphic_props.link.setTypeValue(HyperLink::PageLink);
    button->graphic_props.link.setUrl(QStringLiteral("a.wpml"));
    // The active look has to be switched on for the button; the two pictures below then tell which
    // look was used.
    button->graphic_props.enabled_active = true;
    // Saves a real image in the project's images folder and points the resource at it. The
    // published id is set to the file name, so the names offered later can be compared with it
    // directly. The lambda returns nothing because QVERIFY leaves with a plain return when it
    // fails.
    const auto setPicture = [&site](ImageResource &image, const QString &name) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        const QString folder = site.project.projectContext().imagesFolder();
        QVERIFY(QDir().mkpath(folder) && picture.save(folder + name));
        image.setImageName(name);
        image.setPublishedId(name);
        image.setModificationId(QStringLiteral("m1"));
    };
    setPicture(button->graphic_props.state_normal.picto, QStringLiteral("rest.png"));
    setPicture(button->graphic_props.state_active.picto, QStringLiteral("here.png"));
    button->graphic_props.state_active.personalized_picto = true;
    // The button must be complete by now, as the local pointer is empty after the move.
    site.templatePage->components().append(std::move(button));
    auto frame = TemplateSite::frameOf(QStringLiteral("tpl.wpml"));

    QTemporaryDir out;
    GenerationRun run(&site.project, out.path() + QStringLiteral("/out/"));
    HTMLGenerationContext context(&run.global, page);
    context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    // Turns the markup on or off for the row; the image tasks are checked in both cases.
    context.setOutputEnabled(written);
    frame->generateElement(&context, 1);
    QStringList offered;
    // The tasks are read from the run and not from the context, since that is where pictures to
    // build are gathered.
    for (const ImageBuildTask &task : run.generation.imageTasks())
        offered << task.publishedName();
    QVERIFY2(offered.contains(picture), qPrintable(offered.join(QLatin1Char(' '))));
    // The markup can be checked only when it was written; with output off the string holds no
    // picture name.
    if (written)
        QVERIFY2(context.output().contains(picture), qPrintable(context.output()));
}

QUILLORA_TEST_MAIN(tst_TrelmDataTemplateFrame)
#include "tst_trelmdatatemplateframe.moc"
