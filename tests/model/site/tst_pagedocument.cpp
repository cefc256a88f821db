/*
 * Checks the HTML documents that WebPageData writes, by building small sites in memory and
 * comparing the text that comes out. DocumentSite sets up four linked pages, and its document()
 * runs one page through a PageRun and a context and returns the text with the date masked. Tests
 * of file output call generate() instead, with a synchronization status that passes from one run
 * to the next. Test components record their calls in one static list, which init() empties before
 * each test, so checks on order or offsets see only their own run. Expected positions follow from
 * the component rectangles, so a changed rectangle in the fixture changes numbers in several
 * tests.
 */
#include "support/testcomponentdata.h"

#include "model/pagesitefixture.h"

#include "model/publication/websitesynchronizationstatus.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace {

const QString Fr = QStringLiteral("fr");
const QString En = QStringLiteral("en");

// The date comment differs from run to run.
QString masked(const QString &document)
{
    // The run of stars before the closing dashes may have any length, none included. The
    // replacement has exactly three, and the outline test spells that form out, so the two texts
    // must change together.
    static const QRegularExpression date(
        QStringLiteral("<!-- \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d \\**-->"));
    QString text = document;
    text.replace(date, QStringLiteral("<!-- date ***-->"));
    return text;
}

// A site in French and English: the home page with a form component and a
// footer, a page on a template whose settings name the footer.
struct DocumentSite : PageSite
{
    // Builds the pages first, since the later steps need their file names: contact takes frame as
    // its template, while home and frame name footer. Contact names no footer of its own, so a
    // footer in its document shows that the template's settings were used. French is the language
    // whose files carry no suffix: contact becomes trelm_contact.html in French and
    // trelm_contact_en.html in English.
    DocumentSite()
    {
        home = addPage(QStringLiteral("index.wpml"));
        frame = addPage(QStringLiteral("frame.wtml"));
        footer = addPage(QStringLiteral("footer.wpml"));
        contact = addPage(QStringLiteral("contact.wpml"));

        // The number after the rectangle is the component's level within its own page. The outline
        // test shows how it ends up: the template's 1 stays z-index 1, contact's 0 becomes 10000
        // and the footer's 0 becomes 20000.
        homeComponent = addComponent(home, QRect(100, 50, 300, 40), 2,
                                     {{Fr, QStringLiteral("Bonjour")}, {En, QStringLiteral("Hello")}});
        homeComponent->groups = QStringList{QStringLiteral("FORM")};
        home->backgroundProperties()->setPageFooter(footer->fileName());

        // A strip 30 pixels high at the top of the template. It ends well above the 200 pixels
        // that an empty page has, so it leaves contact's height alone.
        frameComponent = addComponent(frame, QRect(0, 0, 800, 30), 1,
                                      {{Fr, QStringLiteral("Bandeau")}, {En, QStringLiteral("Banner")}});
        frame->backgroundProperties()->setPageFooter(footer->fileName());
        contact->backgroundProperties()->setTemplateName(frame->fileName());
        // The home page links to the contact page in the other language.
        homeComponent->link.setType(HyperLink::PageLink);
        homeComponent->link.setUrl(QStringLiteral("contact.wpml"));
        // A fixed target language, so that the English home page must link to trelm_contact.html
        // and not to the file of its own language. The browser test clicks this link and checks
        // just that.
        homeComponent->link.setTargetLanguage(Fr);
        contactComponent = addComponent(contact, QRect(50, 100, 200, 40), 0,
                                        {{Fr, QStringLiteral("Écrivez-nous")}, {En, QStringLiteral("Write")}});

        // QRect's bottom() is 0 + 150 - 1 = 149. Placed under a page of 200 pixels, this gives the
        // height of 349 that the tests on contact expect.
        footerComponent = addComponent(footer, QRect(0, 0, 800, 150), 0,
                                       {{Fr, QStringLiteral("Pied")}, {En, QStringLiteral("Foot")}});
        // The ampersand is there to be escaped: the outline test expects the title to read Contact
        // &#38; us.
        setPageTexts(contact, En, QStringLiteral("Contact & us"));
        setPageTexts(contact, Fr, QStringLiteral("Contact"));
    }

    // The document of page in language, written without a file.
    QString document(WebPageData *page, const QString &language, bool preview = false,
                     const QString &languageKey = QString())
    {
        // Each call makes a run of its own, so nothing is carried from one document to the next.
        // The test on pages of one run relies on this for its comparison.
        PageRun run(*this, preview);
        // The content language and the language key are usually the same. They differ for a page
        // outside the site's languages, which has an empty content language but is still written
        // under a key, so an empty key falls back to the language.
        auto context = run.context(page->fileName(), language,
                                   languageKey.isEmpty() ? language : languageKey);
        page->writeHtml(context.get());
        return masked(context->output());
    }

    // Plain pointers to what addPage() and addComponent() returned; this struct never deletes
    // them.
    WebPageData *home = nullptr;
    WebPageData *frame = nullptr;
    WebPageData *footer = nullptr;
    WebPageData *contact = nullptr;
    TestPageComponent *homeComponent = nullptr;
    TestPageComponent *frameComponent = nullptr;
    TestPageComponent *contactComponent = nullptr;
    TestPageComponent *footerComponent = nullptr;
};

// Fails with the first piece that does not follow the one before it.
QString firstOutOfOrder(const QString &text, const QStringList &pieces)
{
    // The search goes on behind the piece just found, so one stretch of text cannot stand for two
    // pieces. In "abcb" the pieces b, c, b are found at 1, 2 and 3, while c, a returns a. An empty
    // result means that all were found in order; text between the pieces is allowed.
    int from = 0;
    for (const QString &piece : pieces) {
        const int at = text.indexOf(piece, from);
        if (at < 0)
            return piece;
        from = at + piece.size();
    }
    return QString();
}

// Returns the first line that begins with start, without its line break. In "a\nbc\nd" the start b
// is found at the break at 1, the next break is at 4, and mid(2, 2) gives bc. The document's very
// first line is never found, as no line break precedes it.
QString line(const QString &document, const QString &start)
{
    const int at = document.indexOf(QLatin1Char('\n') + start);
    // A missing line gives a null string, so a comparison with the expected text fails and shows
    // what was wanted.
    if (at < 0)
        return QString();
    const int end = document.indexOf(QLatin1Char('\n'), at + 1);
    return document.mid(at + 1, end - at - 1);
}

// xmllint's messages on the document; empty when it is well-formed. The
// DTD is not read (no network), so the one entity the pages use is
// declared in the document's own subset.
QString xmlLintMessages(const QString &document)
{
    QString text = document;
    // The subset goes between the DTD's address and the closing bracket of the DOCTYPE. Without
    // it, xmllint would report the &nbsp; in the page's anchors as an undeclared entity.
    text.replace(QStringLiteral("xhtml1-transitional.dtd\">"),
                 QStringLiteral("xhtml1-transitional.dtd\" [<!ENTITY nbsp \"&#160;\">]>"));
    QProcess lint;
    // The lone dash makes xmllint read from standard input, so no temporary file is needed. With
    // --noout it prints no copy of the document, just its messages.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                          QStringLiteral("-")});
    // A missing xmllint must come back as a message, because callers take an empty string for a
    // well-formed document.
    if (!lint.waitForStarted())
        return QStringLiteral("xmllint did not start");
    lint.write(text.toUtf8());
    // Closing the channel gives xmllint its end of input. Without it, the tool would keep waiting
    // for more text and waitForFinished() would run into its timeout.
    lint.closeWriteChannel();
    lint.waitForFinished();
    const QString messages = QString::fromUtf8(lint.readAllStandardError());
    // A failure that prints nothing would otherwise look like success. The reverse also counts: a
    // warning with exit code 0 is returned and fails the caller's check.
    if (lint.exitCode() != 0 && messages.isEmpty())
        return QStringLiteral("xmllint failed");
    return messages;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name without it, and that slot then runs once for each row.
class TestPageDocument : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The list is
    // static, so without the clearing, tests that look at its size or last entry would see the
    // calls of earlier rows.
    void init() { TestPageComponent::calls.clear(); }

    void documentOutline();
    void pageGeometry_data();
    void pageGeometry();
    void underConstruction_data();
    void underConstruction();
    void protectedPage_data();
    void protectedPage();
    void languages_data();
    void languages();
    void headCode_data();
    void headCode();
    void previewAndPublication_data();
    void previewAndPublication();
    void analyticsCodeStaysInsideItsString();
    void placeholderTextInContentIsKept();
    void headDeclarations_data();
    void headDeclarations();
    void readableJQueryWithoutTheMinifiedOne();
    void firstScreenPictureIsPreloaded_data();
    void firstScreenPictureIsPreloaded();
    void scriptsWaitUnlessOtherCodeRunsWhileRead_data();
    void scriptsWaitUnlessOtherCodeRunsWhileRead();
    void familyScriptsWaitAsTheirGroupsSay_data();
    void familyScriptsWaitAsTheirGroupsSay();
    void pagesOfOneRunAreWrittenAsAlone();
    void faviconAndBackgroundImage();
    void backgroundPlacedBeforeTheScripts_data();
    void backgroundPlacedBeforeTheScripts();
    void pageLeftOutOfTheSiteMap();
    void everyDocumentIsWellFormed();
    void pageWorksInABrowser();
    void unchangedPageIsNotRewritten();
    void failedOutputFileIsReported();
    void footersNamingEachOtherAreWrittenOnce_data();
    void footersNamingEachOtherAreWrittenOnce();
    void multidomainHomePageKeepsThePreviewName();
};

// Pins down the order of the whole document for one page that has a template and a footer. The
// pieces stop wherever a version, a modification id or a component's own markup varies, and the
// next piece takes up after that gap.
void TestPageDocument::documentOutline()
{
    DocumentSite site;
    const QString document = site.document(site.contact, En);
    // Element ids are asked of the components and not spelled out, so the outline holds whatever
    // ids the fixture gives them.
    const QString ownId = site.contactComponent->elementId();
    const QString frameId = site.frameComponent->elementId();
    const QString footerId = site.footerComponent->elementId();

    // The numbers follow from the fixture. The page is 200 high, as its components end at 139 and
    // 29, and the footer adds 149, which makes 349 for the layer and the script. The bottom anchor
    // lies 20 above that, at 329. The components come as own, template's, footer's, though their
    // z-index puts the template's lowest.
    const QStringList outline{
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                       "<html lang=\"en\" xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                       "<!--page generated by Quillora-->\n<!-- date ***-->\n"
                       "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE7;IE=EmulateIE9\" />\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/>\n"
                       // A phone shows the page at the width it is made for.
                       "<meta name=\"viewport\" content=\"width=800\"/>\n"
                       "<meta name=\"generator\" content=\"Quillora "),
        // The system it is generated on.
        QStringLiteral(" (LINUX)\"/>\n<title>Contact &#38; us</title>\n"),
        QStringLiteral("<meta name=\"description\" content=\"\"/>\n\n"
                       "<style type=\"text/css\">\n"
                       "body{margin-left:0px;margin-top:0px;margin-right:0px;margin-bottom:0px;"
                       "background-color:#ffffff;}\n"
                       // As tall as the page before its scripts have run.
                       "#ov-global-layer{min-height:349px;}\n#")
            + ownId + QStringLiteral("{color:#123456;}\n#") + frameId,
        QStringLiteral("</style>\n"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"zu_global_style.css\"/>\n"
                       "<script type=\"text/javascript\">\nvar ZU_pageSteps = [];\n"
                       "var ZU_pageLater = [];\n"),
        // No script of the page's content runs while it is read: every
        // script waits until it has shown, the messages before the
        // runtime, the site's settings after the libraries.
        QStringLiteral("})([\"jquery.min.js?v=v7\",\n\"zu_common_messages_en.js?v="),
        QStringLiteral("\",\n\"quillora_core.js?v="),
        QStringLiteral("\",\n\"jquery.mousewheel.js?v="),
        QStringLiteral("\",\n\"quillora_tools.js?v="),
        QStringLiteral("\",\n\"zu_site_global_settings.js?v="),
        QStringLiteral("\"], \"en\");\n</script>\n"
                       "<!--[if lte IE 8]><script type=\"text/javascript\"  src=\"excanvas.js"),
        QStringLiteral("quillora_patch_ie8.js"),
        // The head declarations of the groups used, then the fixed ones.
        QStringLiteral("quillora.css"),
        QStringLiteral("<!--[if lte IE 7]>\n<link href=\"quillora_ie.css"),
        QStringLiteral("<![endif]-->\n<script type=\"text/javascript\">\n"
                       "ZU_pageLater.push(function() {\n"
                       "zuJSQuery(function() {\ninitializeZU_JQuery()\n});\n});\n</script>\n"),
        QStringLiteral("var zuWebFontDescription={families:[\n]}\n</script>\n\n</head>\n<body>"
                       "<div id='zu-dialog-container' class='zu-fullscreen-contenair' "
                       "style='position:absolute;z-index:52000;'></div>"
                       "<div id='html-centered' style='position:relative;width:100%;z-index:200;'>"
                       "<div id='ov-global-layer' class='zu-main-page-contenair' role='main'  "
                       "style='position:relative;z-index:200;top:0px;width:800px;;text-align:left;"
                       "margin:0 auto; '>"
                       "<div style=\"position:absolute;top:1px;left:0px;width:1px;height:1px;\">"
                       "<a id=\"anchor-top\">&nbsp;</a></div>\n"),
        // The page's own component above the template's; the footer's
        // below the page's bottom edge (200), above both.
        QStringLiteral("<div id='") + ownId
            + QStringLiteral("' style='position:absolute;left:50px;top:100px;width:200px;height:40px;"
                             "z-index:10000;'>"),
        QStringLiteral(">Write</a></div>\n<div id='") + frameId
            + QStringLiteral("' style='position:absolute;left:0px;top:0px;width:800px;height:30px;"
                             "z-index:1;'>"),
        QStringLiteral(">Banner</a></div>\n<div id='") + footerId
            + QStringLiteral("' style='position:absolute;left:0px;top:200px;width:800px;height:150px;"
                             "z-index:20000;'>"),
        QStringLiteral(">Foot</a></div>\n<div style=\"position:absolute;top:329px;left:0px;"
                       "width:1px;height:1px;\" ><a id=\"anchor-bottom\">&nbsp;</a></div>\n"
                       "<div id='dynmenu-container' style='position:absolute;z-index:51000;'></div>"
                       "</div>\n</div>  <!--end html-centered-->\n"
                       "<script type=\"text/javascript\">\n<!--\n"
                       "document.quilor_page_option_background=0\n"
                       "document.quilor_page_background_img_size=[-1,-1]\n"
                       "document.quilor_page_is_centered=true;\n"
                       "document.quilor_width_page=800;\n"
                       "document.quilor_height_page=349;\n"
                       "document.quilor_banner_height=0;\n"
                       "document.quilor_is_preview=false;\n"
                       "var zu_global_market = {markets:new Array(),id_modif_dlg_js:''};\n"
                       "ZU_pageSteps.push(function() {\n"
                       "Translator.m_lang=\"en\";\n"
                       "Translator.m_languages={\"fr\":\"trelm_contact.html\",\"en\":\"trelm_contact_en.html\"}\n"
                       "Translator.m_lang_for_filename=\"en\";\n});\n"
                       "function zu_timeout(_fct,_time,p1,p2,p3){return setTimeout(_fct,_time,p1,p2,p3)}\n"
                       "function zu_evaluate(_s){return eval(_s)}\n"
                       "function OV_onload(){\nOV_onload_ZU();\n}\n"
                       "ZU_pageLater.push(function() {\nOV_onload();\n});\n-->\n</script>\n"
                       "<script type=\"text/javascript\">\n<!--\nZU_pageSteps.push(function() {\n"
                       "ZU_loadMessages();\n});\n-->\n</script>\n"
                       "<script type=\"text/javascript\">\n<!--\n-->\n</script>\n"
                       "</body>\n</html>\n\n"),
    };
    // The first missing piece is printed with the whole document, since a piece can be absent or
    // merely out of place and only the text tells which.
    const QString missing = firstOutOfOrder(document, outline);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in place: ") + missing
                                           + QStringLiteral("\n\n") + document));
    // firstOutOfOrder() ignores what follows the last piece, so this checks that the document
    // really stops there.
    QVERIFY(document.endsWith(QLatin1String("</html>\n\n")));
    // The resource is looked up by its name without a language, while the page names the English
    // file. The id behind ?v= belongs to the resource and has to match exactly.
    const GenerationResource *messages =
        site.project.globalResource(QStringLiteral("zu_common_messages.js"));
    QVERIFY(document.contains(QStringLiteral("\"zu_common_messages_en.js?v=")
                              + messages->modificationId() + QStringLiteral("\",\n")));
    // The scripts of this page run after it has been read, and document.write() called then would
    // replace the whole page.
    QVERIFY(!document.contains(QLatin1String("document.write")));
    // No group asked for them.
    for (const char *file : {"quillora_dialog.js", "quillora_form.js", "quillora_search.js",
                             "zu_swfobject.js", "maps/api/js", "noindex"})
        QVERIFY2(!document.contains(QLatin1String(file)), file);
}

// In this table an empty QRect means that there is no such component. Heights count with QRect's
// bottom(), which is top + height - 1, while widths count up to left + width, without the minus
// one.
void TestPageDocument::pageGeometry_data()
{
    QTest::addColumn<QRect>("component");
    QTest::addColumn<QRect>("footerComponent");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // With nothing on it the page keeps its minimum of 800 by 200, below which none of the other
    // rows falls either.
    QTest::newRow("empty page") << QRect() << QRect() << 800 << 200;
    // 900 + 100 - 1 = 999, so the component's last row of pixels sets the height.
    QTest::newRow("component down to 999") << QRect(0, 900, 100, 100) << QRect() << 800 << 999;
    // The footer begins at the page's bottom edge and adds its own bottom: 999 + 149 = 1148.
    QTest::newRow("footer down to 149")
        << QRect(0, 900, 100, 100) << QRect(0, 0, 100, 150) << 800 << 1148;
    // The page reaches to the right edge of its right-most component.
    QTest::newRow("bounds wider than the work area")
        << QRect(100, 0, 1200, 50) << QRect() << 1300 << 200;
    // The component is no wider than the work area, but it starts at 20: 20 + 800 = 820. Its width
    // alone would not show that the left edge counts.
    QTest::newRow("right edge past the work area")
        << QRect(20, 0, 800, 50) << QRect() << 820 << 200;
    // The footer's component counts for the width too, hence 1000. The page itself ends at 49 and
    // so keeps 200, to which the footer adds 0 + 10 - 1 = 9.
    QTest::newRow("footer wider than the page")
        << QRect(0, 0, 100, 50) << QRect(0, 0, 1000, 10) << 1000 << 209;
}

// Checks that one width and one height turn up alike in every place that names them: the layer's
// style, the viewport, the page script and the bottom anchor. A page whose style and script
// disagreed would change its size once the script ran.
void TestPageDocument::pageGeometry()
{
    QFETCH(QRect, component);
    QFETCH(QRect, footerComponent);
    QFETCH(int, width);
    QFETCH(int, height);

    PageSite site;
    WebPageData *page = site.addPage(QStringLiteral("page.wpml"));
    // A null rectangle adds no component at all, which is not the same as adding an empty one.
    if (!component.isNull())
        PageSite::addComponent(page, component);
    // Stays null in the rows without a footer, and so also decides below whether the footer's
    // position is checked.
    TestPageComponent *lower = nullptr;
    if (!footerComponent.isNull()) {
        WebPageData *footer = site.addPage(QStringLiteral("footer.wpml"));
        lower = PageSite::addComponent(footer, footerComponent);
        page->backgroundProperties()->setPageFooter(footer->fileName());
    }
    // The fixture here is the bare PageSite, so the run and the context are made by hand. Nothing
    // below looks at the date comment, so the text is not masked.
    PageRun run(site, false);
    auto context = run.context(page->fileName(), Fr, Fr);
    page->writeHtml(context.get());
    const QString document = context->output();

    // The two semicolons belong to the expected text. The gap between them is where a protected
    // page gets its display:none.
    QVERIFY(document.contains(QStringLiteral("top:0px;width:%1px;;").arg(width)));
    // A phone lays the page out at that width.
    QCOMPARE(line(document, QStringLiteral("<meta name=\"viewport\"")),
             QStringLiteral("<meta name=\"viewport\" content=\"width=%1\"/>").arg(width));
    QCOMPARE(line(document, QStringLiteral("document.quilor_width_page=")),
             QStringLiteral("document.quilor_width_page=%1;").arg(width));
    QCOMPARE(line(document, QStringLiteral("document.quilor_height_page=")),
             QStringLiteral("document.quilor_height_page=%1;").arg(height));
    // The bottom anchor lies 20 above the page's end, for instance at 979 for a height of 999.
    QVERIFY(document.contains(QStringLiteral("<div style=\"position:absolute;top:%1px;left:0px;")
                                  .arg(height - 20)));
    if (lower) {
        // The footer lies below the page's bottom edge.
        const int pageBottom = qMax(200, component.bottom());
        // The footer's components are written after the page's own, so the last recorded call must
        // be the footer's.
        QCOMPARE(TestPageComponent::calls.last().unid, lower->unid);
        // The offset moves the footer down without changing its component: for a page ending at
        // 999 it is (0, 999), and a component at top 0 is written at top 999.
        QCOMPARE(TestPageComponent::calls.last().offset, QPoint(0, pageBottom));
        QVERIFY(document.contains(QStringLiteral("top:%1px;").arg(pageBottom + footerComponent.top())));
    }
}

void TestPageDocument::underConstruction_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("publication") << false;
    QTest::newRow("preview") << true;
}

// A page under construction is closed to visitors once published but stays complete in the
// preview. Each check compares a contains() with the flag, so the same lines prove presence in one
// row and absence in the other.
void TestPageDocument::underConstruction()
{
    QFETCH(bool, preview);
    DocumentSite site;
    site.contact->setUnderConstruction(true);
    const QString document = site.document(site.contact, Fr, preview);

    // The page is marked in both rows; the kind of run alone decides whether it is closed.
    const bool closed = !preview;
    QCOMPARE(document.contains(QLatin1String("<meta name=\"robots\" content=\"noindex\"/>")), closed);
    QCOMPARE(document.contains(QLatin1String("<title>")), !closed);
    QCOMPARE(document.contains(QLatin1String("document.zu_page_under_construction=true")), closed);
    // The contact page's components ask for no dialog group here, so this script is there for the
    // notice alone.
    QCOMPARE(document.contains(QLatin1String("quillora_dialog.js")), closed);
    // No component at all, the footer's included.
    QCOMPARE(document.contains(site.contactComponent->elementId()), !closed);
    QCOMPARE(document.contains(site.frameComponent->elementId()), !closed);
    QCOMPARE(document.contains(site.footerComponent->elementId()), !closed);
}

void TestPageDocument::protectedPage_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("isProtected");
    // The page is marked as protected in both rows. Without a site password there is nothing to
    // ask for, and the page is written openly.
    QTest::newRow("site password set") << "s3cret" << true;
    QTest::newRow("no site password") << "" << false;
}

// Checks both sides of a protected page: the prompt is written at the start of the body, and the
// page's own layer is hidden behind it. Without a site password, none of this may appear.
void TestPageDocument::protectedPage()
{
    QFETCH(QString, password);
    QFETCH(bool, isProtected);
    DocumentSite site;
    site.project.generalSettings()->setAccessPassword(password);
    site.contact->setProtectedPage(true);
    // The local preview keeps the page behind its own form.
    const QString document = site.document(site.contact, Fr, true);

    QCOMPARE(document.contains(QLatin1String("<meta name=\"robots\" content=\"noindex\"/>")),
             isProtected);
    // The usual start of the runtime is left out while the prompt is up.
    QCOMPARE(document.contains(QLatin1String("initializeZU_JQuery()")), !isProtected);
    QCOMPARE(document.contains(QLatin1String("<body><div id='ov-password-form-layer'")), isProtected);
    // This is the gap after the layer's width. It is empty on an open page, whose style reads
    // 800px;;text-align, and holds display:none on a protected one.
    QCOMPARE(document.contains(QLatin1String("px;display:none;;text-align:left;")), isProtected);
    QCOMPARE(document.contains(QLatin1String("quillora_dialog.js")), isProtected);
    if (isProtected) {
        // The prompt keeps its two lines, and names the password field.
        QVERIFY(document.contains(QLatin1String("This page is protected<br />Please type your password")));
        QVERIFY(document.contains(
            QLatin1String("<input type='password' aria-labelledby='ov-password-form-layer-label' ")));
        QVERIFY(document.contains(QLatin1String("id='ov-password-form-layer-label'")));
        // The password itself must not be found anywhere in the document's text.
        QVERIFY(!document.contains(password));
    }
}

// The four expected lines vary independently of each other: the language of the html tag, the
// language of the texts, the map of the page's files, and the language that goes into file names.
void TestPageDocument::languages_data()
{
    QTest::addColumn<bool>("siteMultilingual");
    QTest::addColumn<bool>("pageMultilingual");
    QTest::addColumn<QString>("htmlLine");
    QTest::addColumn<QString>("languageLine");
    QTest::addColumn<QString>("mapLine");
    QTest::addColumn<QString>("fileLanguageLine");

    // On a site that is not multilingual the map is empty and file names carry no language,
    // although the page itself is marked as multilingual.
    QTest::newRow("site not multilingual")
        << false << true << "<html xmlns=\"http://www.w3.org/1999/xhtml\">"
        << "Translator.m_lang=\"en\";" << "Translator.m_languages={}"
        << "Translator.m_lang_for_filename=\"\";";
    // The page has just its French file, so the map has one entry and the texts are French. The
    // language for file names is still en, since the run writes the page under the English key.
    QTest::newRow("page outside the site's languages")
        << true << false << "<html xmlns=\"http://www.w3.org/1999/xhtml\">"
        << "Translator.m_lang=\"fr\";"
        << "Translator.m_languages={\"fr\":\"trelm_contact.html\"}"
        << "Translator.m_lang_for_filename=\"en\";";
    QTest::newRow("multilingual page")
        << true << true << "<html lang=\"en\" xmlns=\"http://www.w3.org/1999/xhtml\">"
        << "Translator.m_lang=\"en\";"
        << "Translator.m_languages={\"fr\":\"trelm_contact.html\",\"en\":\"trelm_contact_en.html\"}"
        << "Translator.m_lang_for_filename=\"en\";";
}

void TestPageDocument::languages()
{
    QFETCH(bool, siteMultilingual);
    QFETCH(bool, pageMultilingual);
    QFETCH(QString, htmlLine);
    QFETCH(QString, languageLine);
    QFETCH(QString, mapLine);
    QFETCH(QString, fileLanguageLine);

    DocumentSite site;
    // The settings are taken as a copy, so the change reaches the project only through
    // setLanguageSettings().
    SiteLanguageSettings settings = site.project.languageSettings();
    settings.setMultilanguage(siteMultilingual);
    site.project.setLanguageSettings(settings);
    MultilanguageSupportSetting setting;
    setting.setEnabled(pageMultilingual);
    site.contact->setMultilanguageSupport(setting);

    // The run gives a page outside the languages no content language.
    const bool contentLanguage = siteMultilingual && pageMultilingual;
    // An empty content language with a filled key is what sets the first two rows apart. The key
    // must be passed explicitly there, since document() would otherwise fall back to the empty
    // language.
    const QString document =
        site.document(site.contact, contentLanguage ? En : QString(), false,
                      siteMultilingual ? En : Fr);
    QCOMPARE(line(document, QStringLiteral("<html")), htmlLine);
    QCOMPARE(line(document, QStringLiteral("Translator.m_lang=")), languageLine);
    // The line break at the end makes sure that the map stops where expected and has no further
    // entry.
    QVERIFY2(document.contains(mapLine + QLatin1Char('\n')), qPrintable(document));
    QCOMPARE(line(document, QStringLiteral("Translator.m_lang_for_filename=")), fileLanguageLine);
}

// Site code and page code are judged separately. Leftover rich text drops the site's code and
// keeps the page's, while the switch that disables HTML drops both.
void TestPageDocument::headCode_data()
{
    QTest::addColumn<QString>("siteCode");
    QTest::addColumn<bool>("htmlDisabled");
    QTest::addColumn<bool>("siteCodeWritten");
    QTest::addColumn<bool>("pageCodeWritten");

    QTest::newRow("both written") << "<meta name=\"site\"/>" << false << true << true;
    QTest::newRow("rich text left over in the site code")
        << "<meta name=\"qrichtext\"/>" << false << false << true;
    QTest::newRow("HTML switched off") << "<meta name=\"site\"/>" << true << false << false;
}

void TestPageDocument::headCode()
{
    QFETCH(QString, siteCode);
    QFETCH(bool, htmlDisabled);
    QFETCH(bool, siteCodeWritten);
    QFETCH(bool, pageCodeWritten);

    DocumentSite site;
    site.project.generalSettings()->setGlobalHeadCode(siteCode);
    site.project.generalSettings()->debug_disable_html = htmlDisabled;
    // The page's own code, even on a template.
    site.contact->backgroundProperties()->head_code = QStringLiteral("<meta name=\"page\"/>");
    // Contact takes its look from its template, but this head code was set on contact itself and
    // must still be the one written.
    const QString document = site.document(site.contact, Fr);

    // The site's code ends with an empty line before its closing mark, the page's does not, and
    // the closing mark of the page's has extra blanks. The comparison is by exact text, so these
    // details count.
    QCOMPARE(document.contains(QStringLiteral(
                 "\n<!-- ********* CUSTOM PROJECT HEAD CODE (start) *******-->\n") + siteCode
                 + QStringLiteral("\n\n<!-- ********* CUSTOM PROJECT HEAD CODE (end) *******-->\n")),
             siteCodeWritten);
    // The check above would also be false if merely the marks around the code had changed. This
    // one makes sure that code which was dropped is nowhere in the document.
    QCOMPARE(document.contains(siteCode), siteCodeWritten);
    QCOMPARE(document.contains(QStringLiteral(
                 "\n<!-- ********* CUSTOM PAGE HEAD CODE (start) *******-->\n<meta name=\"page\"/>\n"
                 "<!-- ********* CUSTOM PAGE HEAD CODE (end)   *******-->\n")),
             pageCodeWritten);
}

// What differs between the two kinds of run is the argument of urlSuffixe(), 5 or 0, the preview
// flag, and whether the analytics code is written at all.
void TestPageDocument::previewAndPublication_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("settingsSuffix");
    QTest::addColumn<QString>("searchSuffix");
    QTest::addColumn<QString>("previewLine");
    QTest::addColumn<bool>("analytics");

    // The site's settings are named by their version alone, in both.
    QTest::newRow("publication") << false << "\"], \"en\");" << "urlSuffixe(5)"
                                 << "document.quilor_is_preview=false;" << true;
    QTest::newRow("preview") << true << "\"], \"en\");" << "urlSuffixe(0)"
                             << "document.quilor_is_preview=true;" << false;
}

void TestPageDocument::previewAndPublication()
{
    QFETCH(bool, preview);
    QFETCH(QString, settingsSuffix);
    QFETCH(QString, searchSuffix);
    QFETCH(QString, previewLine);
    QFETCH(bool, analytics);

    DocumentSite site;
    // The blanks around the code are there to be trimmed: the page must hold 'UA-1234-5' and
    // nothing else between the quotes.
    site.project.generalSettings()->google_analytics_code = QStringLiteral("  UA-1234-5 ");
    // The search index is declared by pages that have a component of this group, so without it
    // there would be no such line to check.
    site.contactComponent->groups = QStringList{QStringLiteral("SEARCH")};
    const QString document = site.document(site.contact, En, preview);

    const QString settingsId = site.project.globalSettingsContainer()->modificationId();
    const QString searchId = site.project.searchIndex()->modificationId();
    // With an empty id the searches below would still match a page that has nothing after ?v=, so
    // they prove something only if both ids exist.
    QVERIFY(!settingsId.isEmpty() && !searchId.isEmpty());
    QVERIFY(document.contains(QStringLiteral("zu_site_global_settings.js?v=") + settingsId
                              + settingsSuffix));
    QVERIFY(document.contains(QStringLiteral("ZU_declareSearchIndex('zu_search_index_en.js?v=")
                              + searchId + QStringLiteral("'+") + searchSuffix
                              + QStringLiteral(");\n")));
    QVERIFY(document.contains(QLatin1String("quillora_search.js")));
    QCOMPARE(line(document, QStringLiteral("document.quilor_is_preview")), previewLine);
    QCOMPARE(document.contains(QLatin1String("\n_gaq.push(['_setAccount', 'UA-1234-5']);\n")),
             analytics);
    QCOMPARE(document.contains(QLatin1String("<!-- GOOGLE ANALYTICS (start) -->")), analytics);
}

// A code that holds a quote, a bracket and a closing script tag must stay one string in the
// script. The line is cut out first, so that the rest of the document does not blur the count of
// quotes.
void TestPageDocument::analyticsCodeStaysInsideItsString()
{
    DocumentSite site;
    site.project.generalSettings()->google_analytics_code =
        QStringLiteral("UA-1']);alert(1);//</script><script>x(");
    const QString document = site.document(site.contact, En);
    const QString account = line(document, QStringLiteral("_gaq.push(['_setAccount'"));
    QVERIFY(account.startsWith(QLatin1String("_gaq.push(['_setAccount', 'UA-1")));
    QVERIFY(account.endsWith(QLatin1String("']);")));
    // Two quotes stand around _setAccount and two around the code. The code's own quote, written
    // as it is, would be a fifth and would end the string early.
    QCOMPARE(account.count(QLatin1Char('\'')), 4);
    // An HTML parser ends a script element at this tag even in the middle of a string, so escaping
    // the quotes alone would not be enough.
    QVERIFY(!account.contains(QLatin1String("</script>")));
}

// Texts with the form of $NAME$ in a caption or in head code belong to the user and must come out
// unchanged. If they were filled in, the style block or the script declarations would appear a
// second time, which the two counts would show.
void TestPageDocument::placeholderTextInContentIsKept()
{
    DocumentSite site;
    site.contactComponent->captions[Fr] = QStringLiteral("$CSS_DECLARATION$ and $HEAD_DECLARATION$");
    site.contact->backgroundProperties()->head_code = QStringLiteral("<!--$HEAD_DECLARATION$-->");
    const QString document = site.document(site.contact, Fr);
    QVERIFY(document.contains(QLatin1String(">$CSS_DECLARATION$ and $HEAD_DECLARATION$</a>")));
    QVERIFY(document.contains(QLatin1String("<!--$HEAD_DECLARATION$-->")));
    QCOMPARE(document.count(QLatin1String("<style type=\"text/css\">")), 1);
    QCOMPARE(document.count(QLatin1String("quillora_tools.js")), 1);
}

void TestPageDocument::headDeclarations_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("files");

    // "(deferred)": a script that runs once the page is read, since no
    // script of the page calls it while it is read.
    QTest::newRow("no group")
        << QStringList()
        << QStringList{"jquery.mousewheel.js (deferred)", "quillora.css", "quillora_ie.css",
                       "quillora_tools.js (deferred)"};
    // The groups are named in another order than their files come out: VIDEOJS is first here, yet
    // video.js follows the program's own scripts. The expected list is therefore the head's order,
    // and the comparison is strict about it.
    QTest::newRow("every group")
        << QStringList{"VIDEOJS", "FANCYBOX", "SEARCH", "EMARKET", "GALLERY", "BLOG",
                       "DYNMENU", "FORM", "DIALOG", "GOOGLEMAP"}
        << QStringList{"quillora_dialog.js (deferred)", "quillora_form.js (deferred)",
                       "quillora_menu.js (deferred)", "zu_blog/quillora_blog.js (deferred)",
                       "zu_gallery/quillora_gallery.js (deferred)",
                       "zu_market/quillora_market.js (deferred)", "quillora_search.js (deferred)",
                       "zu_swfobject.js", "video.js", "jquery.mousewheel.js (deferred)",
                       "zu_fancybox/jquery.fancybox-1.3.4.css",
                       "zu_fancybox/jquery.easing-1.3.pack.js (deferred)",
                       "zu_fancybox/jquery.fancybox-1.3.4.js (deferred)", "quillora.css",
                       "quillora_ie.css", "video-js.css", "maps/api/js?sensor=true",
                       "quillora_tools.js (deferred)"};
    QTest::newRow("older players need the flash loader only")
        << QStringList{"MULTIMEDIA"}
        << QStringList{"zu_swfobject.js", "jquery.mousewheel.js (deferred)", "quillora.css",
                       "quillora_ie.css", "quillora_tools.js (deferred)"};
}

// Takes the part of the head that depends on the groups, and lists the files it names together
// with their defer attribute. The list shows which files there are, in which order, and which of
// them wait.
void TestPageDocument::headDeclarations()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, files);

    DocumentSite site;
    site.contactComponent->groups = groups;
    // A script of its own: the page's scripts are all in its head.
    site.contactComponent->markup = QStringLiteral("<script type=\"text/javascript\">f();</script>");
    // The script in the component's markup keeps the page from handing its files to the loader.
    // They are then written as ordinary tags, which the search below can find.
    const QString document = site.document(site.contact, Fr);
    // The part examined begins after the tag of the site's settings and ends at the first inline
    // script that calls zuJSQuery. The scripts before it are the same for all groups and do not
    // belong in the lists.
    const int settings = document.indexOf(QLatin1String("src=\"zu_site_global_settings.js?v="));
    const int start = document.indexOf(QLatin1String("</script>\n"), settings);
    const int end = document.indexOf(QLatin1String("<script type=\"text/javascript\">\nzuJSQuery("));
    // A mark that is missing gives -1, and the cut below would then take in a wrong part of the
    // page.
    QVERIFY(settings > 0 && start > settings && end > start);
    const QString block = document.mid(start, end - start);
    QStringList found;
    // Captures the path without the map service's host and without the version, but keeps
    // ?sensor=true, which is part of the expected name. From src="quillora_tools.js?v=v7"
    // defer="defer" it takes quillora_tools.js and the attribute, which gives "quillora_tools.js
    // (deferred)".
    static const QRegularExpression source(QStringLiteral(
        "(?:src|href)=\"(?:https://maps\\.googleapis\\.com/)?([^\"?]+(?:\\?sensor=true)?)[^\"]*\""
        "( defer=\"defer\")?"));
    auto matches = source.globalMatch(block);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        found.append(match.captured(1)
                     + (match.captured(2).isEmpty() ? QString() : QStringLiteral(" (deferred)")));
    }
    QCOMPARE(found, files);
    QVERIFY(block.contains(QLatin1String("<!--[if lte IE 7]>\n<link href=\"quillora_ie.css?v=v7\" "
                                         "rel=\"stylesheet\" type=\"text/css\" media=\"all\"/>\n"
                                         "<![endif]-->\n")));
}

void TestPageDocument::readableJQueryWithoutTheMinifiedOne()
{
    // An installation without the minified one.
    DocumentSite site;
    LibrariesResource *libraries = site.project.staticFiles();
    // The list has to be copied before clearFiles() empties the library, since the files are put
    // back from it one by one.
    const QVector<FileReference> files = libraries->files();
    libraries->clearFiles();
    for (const FileReference &file : files) {
        if (file.fileName() != QLatin1String("jquery.min.js"))
            libraries->addFile(file);
    }
    // The loader must then begin with jquery.js in the place of the minified file; with neither of
    // them first, the scripts after it would lack jQuery.
    const QString document = site.document(site.contact, Fr);
    QVERIFY(document.contains(QStringLiteral("})([\"jquery.js?v=v7\",\n")));
    QVERIFY(!document.contains(QLatin1String("jquery.min.js")));
}

// The third column holds the text expected inside the href, still escaped as in the markup. An
// empty one means that no preload may be written.
void TestPageDocument::firstScreenPictureIsPreloaded_data()
{
    QTest::addColumn<QString>("contentMarkup");
    QTest::addColumn<bool>("passwordProtected");
    QTest::addColumn<QString>("preloaded");

    // The areas decide between the pictures: small has 40 x 40 = 1600 pixels, large 200 x 150 =
    // 30000 and lower 800 x 600 = 480000. The attributes come in a different order in small and
    // large, so the search may not rely on one order.
    const QString small = QStringLiteral(
        "<img style=\"position:absolute;left:0px;top:10px;width:40px;height:40px;\" src=\"small.png?v=1\" alt=\"\"/>");
    const QString large = QStringLiteral(
        "<img src=\"large%20one.png?v=2&amp;x=1\" alt=\"\" style=\"top:300px;width:200px;height:150px;\"/>");
    const QString lower = QStringLiteral(
        "<img src=\"lower.png\" style=\"top:1400px;width:800px;height:600px;\"/>");
    QTest::newRow("no picture") << "" << false << "";
    // The largest stands between two small ones, so neither the first nor the last picture gives
    // the right answer.
    QTest::newRow("the largest") << small + large + small << false << "large%20one.png?v=2&amp;x=1";
    // Below the first screen, however large.
    QTest::newRow("the largest on the first screen") << lower + small << false << "small.png?v=1";
    QTest::newRow("none on the first screen") << lower << false << "";
    // Without a size in its style, a picture cannot be compared with others and is not preloaded.
    QTest::newRow("no size given") << "<img src=\"free.png\" alt=\"\"/>" << false << "";
    // A picture's tag in any case, but not a tag whose name goes on.
    QTest::newRow("a tag in upper case")
        << small + QStringLiteral("<IMG src=\"a.png\" style=\"width:50px;height:50px;\"/>") << false
        << "a.png";
    QTest::newRow("a tag whose name goes on")
        << small + QStringLiteral("<img_box src=\"b.png\" style=\"width:50px;height:50px;\"/>")
        << false << "small.png?v=1";
    // A dense screen takes the copy its srcset names, and so does the preload.
    QTest::newRow("a picture with sharper copies")
        << small + QStringLiteral("<img src=\"sharp.png?v=3\" srcset=\"sharp.png?v=3 1x, "
                                  "2x_sharp.png?v=3 2x\" alt=\"\" style=\"width:90px;height:90px;\"/>")
        << false << "sharp.png?v=3\" imagesrcset=\"sharp.png?v=3 1x, 2x_sharp.png?v=3 2x";
    // The password prompt names nothing of what it guards.
    QTest::newRow("a protected page") << large << true << "";
}

void TestPageDocument::firstScreenPictureIsPreloaded()
{
    QFETCH(QString, contentMarkup);
    QFETCH(bool, passwordProtected);
    QFETCH(QString, preloaded);

    DocumentSite site;
    site.contactComponent->markup = contentMarkup;
    if (passwordProtected) {
        site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
        site.contact->setProtectedPage(true);
    }
    const QString document = site.document(site.contact, En, passwordProtected);
    // The first script tag of any kind, taken from the whole document, is the mark that the
    // preload has to come before.
    const int scripts = document.indexOf(QLatin1String("<script"));
    static const QRegularExpression preload(QStringLiteral("<link rel=\"preload\"[^>]*>"));
    const QRegularExpressionMatch found = preload.match(document);
    if (preloaded.isEmpty()) {
        QVERIFY2(!found.hasMatch(), qPrintable(found.captured(0)));
        // The remaining checks need a match, so the rows without a preload end here.
        return;
    }
    // One, before every script.
    QCOMPARE(found.captured(0),
             QStringLiteral("<link rel=\"preload\" as=\"image\" href=\"") + preloaded
                 + QStringLiteral("\"/>"));
    // A script that stands earlier could hold up the reading of the page and with it the start of
    // the picture's loading.
    QVERIFY(found.capturedStart() < scripts);
    QCOMPARE(document.count(QLatin1String("rel=\"preload\"")), 1);
}

// The last column tells whether the page may put off its scripts until it has shown. One piece of
// code that the program did not write is enough for false, since it might call jQuery before the
// loader has brought it.
void TestPageDocument::scriptsWaitUnlessOtherCodeRunsWhileRead_data()
{
    QTest::addColumn<QString>("contentMarkup");
    QTest::addColumn<QString>("siteHeadCode");
    QTest::addColumn<QString>("pageHeadCode");
    QTest::addColumn<bool>("passwordProtected");
    QTest::addColumn<bool>("waiting");

    QTest::newRow("the program's own code") << "" << "" << "" << false << true;
    QTest::newRow("markup without a script") << "<b>bold</b>" << "" << "" << false << true;
    // Code the program does not write may call jQuery while the page is
    // read: jQuery and the runtime are there before it.
    QTest::newRow("a script in the content")
        << "<SCRIPT type=\"text/javascript\">zuJSQuery('#a').hide();</SCRIPT>" << "" << ""
        << false << false;
    // What the fetched file does cannot be seen from the markup, so its mere presence counts.
    QTest::newRow("a script file in the content")
        << "<script src=\"https://example.com/widget.js\"></script>" << "" << "" << false << false;
    // A handler of the user's runs as its event comes, which may be while
    // the page is read; a script address runs where it is followed.
    QTest::newRow("a handler run as a picture loads")
        << "<img src=\"a.png\" alt=\"\" onload=\"zuJSQuery(this).show()\"/>" << "" << "" << false
        << false;
    QTest::newRow("a click handler of the user's")
        << "<button type=\"button\" ONCLICK='zuJSQuery(\"#a\").toggle()'>A</button>" << "" << ""
        << false << false;
    // There is no blank between the closing quote and the handler's name. Browsers still read it
    // as an attribute, so the search for handlers may not depend on a blank.
    QTest::newRow("a handler without quotes")
        << "<div class=\"x\"onmouseover=zuJSQuery(this).hide()>x</div>" << "" << "" << false << false;
    QTest::newRow("a script address")
        << "<a href=\"javascript:zuJSQuery('#a').show()\">A</a>" << "" << "" << false << false;
    // Browsers skip blanks before an address and ignore the case of its scheme, so this one is
    // still a script.
    QTest::newRow("a script address in a frame")
        << "<iframe title=\"t\" src=\" JavaScript:parent.zuJSQuery('#a').show()\"></iframe>" << ""
        << "" << false << false;
    // The references have to be resolved before the address is judged: &#106; is j, &#x09; is a
    // tab and &colon; is the colon. This gives java, a tab, script and a colon, and browsers drop
    // tabs inside an address.
    QTest::newRow("a script address written with references")
        << "<a href=\"&#106;ava&#x09;script&colon;zuJSQuery('#a').show()\">A</a>" << "" << ""
        << false << false;
    QTest::newRow("a script address after blanks, broken across lines")
        << "<a href=\"\t\n &#32;java\nscript:zuJSQuery('#a').show()\">A</a>" << "" << ""
        << false << false;
    // What only looks like code runs nothing: a value, a text, a comment.
    QTest::newRow("markup that only looks like code")
        << "<div title=\"h1&quot; onmouseover=x&gt;\" class='a javascript:x'>x onload=y"
           " <!-- <img onerror=\"f()\"/> --></div><p>Use href=\"javascript:\" never.</p>"
        << "" << "" << false << true;
    // A style sheet holds no markup, whatever the case of its tags.
    QTest::newRow("a style sheet's text that looks like a tag with a handler")
        << "<STYLE type=\"text/css\">p:after { content: '<b onclick=\"f()\">'; }</STYLE>"
           "<Style>q { color: red; }</sTyle><b>bold</b>"
        << "" << "" << false << true;
    // The counterpart to the row above: the style sheet ends at a closing tag in mixed case, and
    // the handler after it must be found again. A search that missed that end would take the
    // handler for style text.
    QTest::newRow("a handler after a style sheet")
        << "<Style>p { color: red; }</sTyLe><b onmouseover=\"zuJSQuery(this).hide()\">b</b>"
        << "" << "" << false << false;
    // What the program writes itself acts once clicked.
    QTest::newRow("the program's own handlers")
        << "<a href=\"javascript:void(0)\" onclick=\"return zuOnClick('',{'js':function(){f()}})\">"
           "A</a><a href=\"a.html\" onclick=\"return false;\">B</a><a href=\"b.html\" "
           "onclick=\"void(0)\">C</a><a href=\"c.png\" onclick=\"zuLaunchFunction(function(){g()})\" "
           "class=\"fancybox\">D</a><textarea onfocus=\"this.focused=true;\" "
           "onblur=\"this.focused=false;\"></textarea><p>Tap on = the map, or click on it.</p>"
        << "" << "" << false << true;
    QTest::newRow("the site's head code") << "" << "<script>jQuery.x = 1;</script>" << "" << false
                                          << false;
    // A plain meta tag, which runs nothing, is enough here: the page's head code stops the wait by
    // being there, not by what it contains.
    QTest::newRow("the page's head code") << "" << "" << "<meta name=\"a\"/>" << false << false;
    QTest::newRow("a protected page") << "" << "" << "" << true << false;
}

// Checks the same page from three sides: which script files hold up the reading, how the loader
// lists its files, and whether the inline scripts call the runtime only after handing themselves
// over.
void TestPageDocument::scriptsWaitUnlessOtherCodeRunsWhileRead()
{
    QFETCH(QString, contentMarkup);
    QFETCH(QString, siteHeadCode);
    QFETCH(QString, pageHeadCode);
    QFETCH(bool, passwordProtected);
    QFETCH(bool, waiting);

    DocumentSite site;
    site.contactComponent->markup = contentMarkup;
    // The search group adds a file for the loader and an inline call that declares the index, so
    // that both kinds of script are there to be examined.
    site.contactComponent->groups = QStringList{QStringLiteral("SEARCH")};
    site.project.generalSettings()->setGlobalHeadCode(siteHeadCode);
    site.contact->backgroundProperties()->head_code = pageHeadCode;
    if (passwordProtected) {
        site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
        site.contact->setProtectedPage(true);
    }
    // The preview keeps a protected page behind its own form.
    const QString document = site.document(site.contact, En, passwordProtected);

    // Every script file, IE's aside, waits or none of the runtime's does.
    static const QRegularExpression file(QStringLiteral("<script [^>]*src=[\"']([^\"'?]+)[^>]*>"));
    QStringList blocking;
    // The tags for old Internet Explorers sit in a conditional comment and never wait, so that
    // part is cut from a copy. The dot has to match line breaks too, because the comment spans
    // several lines.
    auto files = file.globalMatch(QString(document).remove(
        QRegularExpression(QStringLiteral("<!--\\[if lte IE 8\\]>.*?<!\\[endif\\]-->"),
                           QRegularExpression::DotMatchesEverythingOption)));
    while (files.hasNext()) {
        const QRegularExpressionMatch match = files.next();
        // A script file without defer stops the reading until it has been loaded and run, and that
        // is what counts as blocking.
        if (!match.captured(0).contains(QLatin1String("defer=\"defer\"")))
            blocking.append(match.captured(1));
    }
    if (waiting) {
        QVERIFY2(blocking.isEmpty(), qPrintable(blocking.join(QLatin1Char(' '))));
        // Loaded in this order once the page has shown.
        static const QRegularExpression loaded(QStringLiteral(
            "\\}\\)\\(\\[\"jquery\\.min\\.js\\?v=v7\",\\n\"zu_common_messages_en\\.js\\?v=[^\"]*\",\\n"
            "\"quillora_core\\.js\\?v=[^\"]*\",\\n(\"[^\"]+\",\\n)*\"zu_site_global_settings\\.js\\?v=[^\"]*\"\\], \"en\"\\);\\n</script>"));
        QVERIFY2(loaded.match(document).hasMatch(), qPrintable(document));
        QVERIFY(document.contains(QLatin1String("\"quillora_search.js?v=")));
        // The loader keeps the document well-formed XML.
        const int loader = document.indexOf(QLatin1String("var ZU_pageSteps = [];"));
        // Takes the loader from its first statement up to its closing tag, so that the two checks
        // below do not see other scripts.
        const QString code = document.mid(loader, document.indexOf(QLatin1String("</script>"), loader) - loader);
        QVERIFY(code.contains(QLatin1String("window.zuOnClick")));
        // The loader is not wrapped in a comment as the scripts in the body are, so a < or & in it
        // would be read as markup by an XML parser. The code has to do without both.
        QVERIFY2(!code.contains(QLatin1Char('<')) && !code.contains(QLatin1Char('&')), qPrintable(code));
    } else {
        for (const char *name : {"jquery.min.js", "quillora_core.js", "zu_common_messages_en.js"})
            QVERIFY2(blocking.contains(QLatin1String(name)), name);
        // noConflict() gives the $ name back to other libraries and returns jQuery, which the
        // page's scripts then know as zuJSQuery. This can be written inline only because jQuery
        // has been read by then.
        QVERIFY(document.contains(QLatin1String("<script type=\"text/javascript\">\n"
                                                "var zuJSQuery = jQuery.noConflict();\n")));
        QVERIFY(!document.contains(QLatin1String("ZU_pageSteps")));
    }

    // While the page is read, its own scripts call jQuery and the runtime
    // only where these are there already: else they hand them over.
    static const QRegularExpression inlineScript(
        QStringLiteral("<script type=\"text/javascript\">\n(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    // The word boundaries keep longer names out. Both zuJSQuery and jQuery are listed, since the
    // boundary stops jQuery from matching inside zuJSQuery.
    static const QRegularExpression call(QStringLiteral(
        "\\b(zuJSQuery|jQuery|Translator|ZU_loadMessages|ZU_declareSearchIndex|initializeZU_JQuery)\\b"));
    // Finds the scripts that start with a line break after the tag, which is how the program
    // writes its own. The scripts in the content rows go on in the same line, so they are not
    // judged here.
    auto scripts = inlineScript.globalMatch(document);
    int calls = 0;
    while (scripts.hasNext()) {
        const QString code = scripts.next().captured(1);
        // The loader itself calls them once they are in.
        if (code.startsWith(QLatin1String("var ZU_pageSteps = [];")))
            continue;
        // There are two queues, and a script may use either. If it uses neither, the position
        // stays at -1, and any call of the runtime in it fails the check when the page waits.
        int handedOver = code.indexOf(QLatin1String("ZU_pageSteps.push(function() {\n"));
        if (handedOver < 0)
            handedOver = code.indexOf(QLatin1String("ZU_pageLater.push(function() {\n"));
        auto found = call.globalMatch(code);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            ++calls;
            // A call that comes before the push would run while the page is read, when the loader
            // has not yet brought the runtime.
            if (waiting)
                QVERIFY2(handedOver >= 0 && match.capturedStart() > handedOver,
                         qPrintable(code));
        }
    }
    // If the patterns stopped matching, the loop would check nothing and pass. At least four calls
    // must have been seen in each row.
    QVERIFY(calls >= 4);
}

// Groups can pull in others, and a group whose script must run in the head can keep the page from
// waiting. The two file lists show where each script ends up.
void TestPageDocument::familyScriptsWaitAsTheirGroupsSay_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("waiting");
    // The scripts the head reads where they stand, old Internet Explorers'
    // aside; the scripts fetched once the page has shown, between the
    // runtime and the site's settings.
    QTest::addColumn<QStringList>("readWithTheHead");
    QTest::addColumn<QStringList>("fetchedLater");

    // Neither the dialog nor the lightbox is named among the groups, yet their files are expected,
    // brought in by the two groups that are.
    QTest::newRow("scripts that may wait, with the groups they need")
        << QStringList{"SEARCH", "GALLERY"} << true << QStringList()
        << QStringList{"quillora_dialog.js", "zu_gallery/quillora_gallery.js",
                       "quillora_search.js", "jquery.mousewheel.js",
                       "zu_fancybox/jquery.easing-1.3.pack.js",
                       "zu_fancybox/jquery.fancybox-1.3.4.js", "quillora_tools.js"};
    // One script that is read with the head does not prevent the wait, as long as it needs nothing
    // from the runtime. It stays out of the loader's list.
    QTest::newRow("a script read with the head that calls nothing of the runtime")
        << QStringList{"FLASH"} << true << QStringList{"zu_swfobject.js"}
        << QStringList{"jquery.mousewheel.js", "quillora_tools.js"};
    // The site's settings and the search script are not in the first list, so they must carry
    // defer. The second list is empty because there is no loader in this case, and the test ends
    // before it would be compared.
    QTest::newRow("head code that may call the runtime")
        << QStringList{"GOOGLEMAP", "SEARCH"} << false
        << QStringList{"jquery.min.js", "quillora_core.js", "maps/api/js",
                       "zu_common_messages_en.js"}
        << QStringList();
}

void TestPageDocument::familyScriptsWaitAsTheirGroupsSay()
{
    QFETCH(QStringList, groups);
    QFETCH(bool, waiting);
    QFETCH(QStringList, readWithTheHead);
    QFETCH(QStringList, fetchedLater);

    DocumentSite site;
    site.contactComponent->groups = groups;
    const QString document = site.document(site.contact, En);
    static const QRegularExpression oldExplorers(
        QStringLiteral("<!--\\[if lte IE 8\\]>.*?<!\\[endif\\]-->"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression file(QStringLiteral(
        "<script [^>]*src=[\"'](?:https://maps\\.googleapis\\.com/)?([^\"'?]+)[^>]*>"));
    QStringList read;
    auto files = file.globalMatch(QString(document).remove(oldExplorers));
    while (files.hasNext()) {
        const QRegularExpressionMatch match = files.next();
        if (!match.captured(0).contains(QLatin1String("defer=\"defer\"")))
            read.append(match.captured(1));
    }
    QCOMPARE(read, readWithTheHead);

    // Captures everything between the square brackets of the loader's call. The language behind it
    // may be empty, as it is for French.
    static const QRegularExpression loaded(
        QStringLiteral("\\}\\)\\(\\[(\"[^\\]]*\")\\], \"[a-z]*\"\\);\\n"));
    const QRegularExpressionMatch loader = loaded.match(document);
    QCOMPARE(loader.hasMatch(), waiting);
    QCOMPARE(document.contains(QLatin1String("var zuJSQuery = jQuery.noConflict();")), !waiting);
    if (!waiting)
        return;
    // Each entry is still quoted and has its version: "a.js?v=7" has its question mark at 5, so
    // mid(1, 4) leaves a.js.
    QStringList names = loader.captured(1).split(QStringLiteral(",\n"));
    for (QString &name : names)
        name = name.mid(1, name.indexOf(QLatin1Char('?')) - 1);
    // The order is fixed at both ends: jQuery, messages and runtime come first, and the site's
    // settings last.
    QCOMPARE(names.mid(0, 3), (QStringList{"jquery.min.js", "zu_common_messages_en.js",
                                           "quillora_core.js"}));
    QCOMPARE(names.last(), QStringLiteral("zu_site_global_settings.js"));
    // Leaves out the three files at the front and the one at the end, four in all. With 11 names,
    // as in the first row, mid(3, 7) gives the seven files of the groups.
    QCOMPARE(names.mid(3, names.size() - 4), fetchedLater);
}

void TestPageDocument::pagesOfOneRunAreWrittenAsAlone()
{
    // What the pages of a run share is made once a run: each page, in
    // each language, with its own groups, is written as in a run of its
    // own.
    DocumentSite site;
    site.homeComponent->groups = QStringList{QStringLiteral("SEARCH")};
    site.contactComponent->groups =
        QStringList{QStringLiteral("FANCYBOX"), QStringLiteral("SEARCH")};
    // The English home page comes first and again last, after the other page and the other
    // language. Anything these left behind in the run would show up as a difference between the
    // two.
    const QList<QPair<WebPageData *, QString>> pages{
        {site.home, En}, {site.contact, En}, {site.home, Fr}, {site.contact, Fr}, {site.home, En}};
    QStringList written;
    {
        // The shared run ends with this block, before the comparisons below make a run of their
        // own for each page.
        PageRun run(site, false);
        for (const auto &page : pages) {
            auto context = run.context(page.first->fileName(), page.second, page.second);
            page.first->writeHtml(context.get());
            written << masked(context->output());
        }
    }
    for (int i = 0; i < pages.size(); ++i) {
        // Without this, the comparison could pass on pages that do not use the loader at all, and
        // the loader is among what the pages of a run share.
        QVERIFY2(written.at(i).contains(QLatin1String("var ZU_pageSteps = [];")),
                 qPrintable(written.at(i)));
        QCOMPARE(written.at(i), site.document(pages.at(i).first, pages.at(i).second));
    }
    // Their loaders differ by the page's files and language.
    const QLatin1String lightbox("\"zu_fancybox/jquery.fancybox-1.3.4.js?v=v7\",\n");
    // Home asks for the search group alone and contact for the lightbox as well, so a loader kept
    // from the first page would lack the file on the second.
    QVERIFY(!written.at(0).contains(lightbox));
    QVERIFY(written.at(1).contains(lightbox));
    QVERIFY(written.at(0).contains(QLatin1String("\"], \"en\");")));
    // French is the language without a suffix, and the loader gets an empty string for it.
    QVERIFY(written.at(2).contains(QLatin1String("\"], \"\");")));
}

// An image has a name, under which its file is read, and a published id, under which the page
// refers to it. The test gives the two different values, so that mixing them up would show.
void TestPageDocument::faviconAndBackgroundImage()
{
    DocumentSite site;
    ImageResource &favicon = site.project.generalSettings()->img_favicon;
    favicon.setImageName(QStringLiteral("icon.png"));
    favicon.setPublishedId(QStringLiteral("my icon.ico"));
    // The picture is set on the template, and the contact page that uses it must show it.
    ImageResource &background = site.frame->backgroundProperties()->backgroundImage();
    background.setImageName(QStringLiteral("sky.png"));
    background.setPublishedId(QStringLiteral("sky_1.png"));
    QVERIFY(QDir().mkpath(site.project.projectContext().imagesFolder()));
    // A real file is needed, because the size in the page script, 64 by 48, is read from the image
    // itself.
    QVERIFY(TestFiles::gradientImage(QSize(64, 48)).save(
        site.project.projectContext().imagesFolder() + QStringLiteral("sky.png")));

    // The run is kept, since the list of generated files has to be looked at after each of the two
    // pages.
    PageRun run(site, false);
    auto context = run.context(site.contact->fileName(), Fr, Fr);
    site.contact->writeHtml(context.get());
    const QString document = context->output();
    // The blank in the published id is percent-encoded in the link. The list of generated files
    // below uses the plain name.
    QVERIFY(document.contains(QLatin1String("\n<link rel=\"shortcut icon\" href=\"my%20icon.ico\" />\n")));
    QCOMPARE(line(document, QStringLiteral("document.quilor_page_background_img_size=")),
             QStringLiteral("document.quilor_page_background_img_size=[64,48]"));
    QVERIFY(document.contains(QLatin1String("background-image:url('sky_1.png")));
    // Only the home page offers the favicon to the run.
    QVERIFY(!run.generation.generatedFiles().contains(QStringLiteral("my icon.ico")));
    auto home = run.context(site.home->fileName(), Fr, Fr);
    site.home->writeHtml(home.get());
    QVERIFY(run.generation.generatedFiles().contains(QStringLiteral("my icon.ico")));

    // An image that cannot be read has no size.
    background.setImageName(QStringLiteral("missing.png"));
    auto again = run.context(site.contact->fileName(), Fr, Fr);
    site.contact->writeHtml(again.get());
    QCOMPARE(line(again->output(), QStringLiteral("document.quilor_page_background_img_size=")),
             QStringLiteral("document.quilor_page_background_img_size=[-1,-1]"));
}

// An empty position means that no background-position may be written. The same alignment gives a
// position on a centred page and none on a page at the left, where the edge is the window's own.
void TestPageDocument::backgroundPlacedBeforeTheScripts_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<QString>("position");

    // The page's left edge, half of what the window leaves beside the
    // 800-px page; a percentage places the picture's middle.
    QTest::newRow("page's edge, centred, narrow picture")
        << 0 << true << 64 << QStringLiteral("max(0px, calc(50% - 368px)) 0px");
    // Half of 1001 is 500.5, and less 400 that leaves 100.5. The odd width shows that the half
    // pixel is kept, and the wide picture that the sign can change.
    QTest::newRow("page's edge, centred, wide picture")
        << 0 << true << 1001 << QStringLiteral("max(0px, calc(50% + 100.5px)) 0px");
    QTest::newRow("page's edge, at the left") << 0 << false << 64 << QString();
    QTest::newRow("window's corner") << 2 << true << 64 << QString();
    QTest::newRow("centred at the top") << 3 << true << 64 << QStringLiteral("center top");
}

// Where the runtime places the background once the page has loaded, the
// page's style has it from the start, so that nothing moves then.
void TestPageDocument::backgroundPlacedBeforeTheScripts()
{
    QFETCH(int, alignment);
    QFETCH(bool, centred);
    QFETCH(int, imageWidth);
    QFETCH(QString, position);

    DocumentSite site;
    // The picture, its alignment and the centring are all set on the template, whose settings
    // apply to the contact page.
    PageProperties *properties = site.frame->backgroundProperties();
    properties->type_bg_img = alignment;
    properties->workspace().setCentered(centred);
    properties->backgroundImage().setImageName(QStringLiteral("sky.png"));
    properties->backgroundImage().setPublishedId(QStringLiteral("sky_1.png"));
    QVERIFY(QDir().mkpath(site.project.projectContext().imagesFolder()));
    QVERIFY(TestFiles::gradientImage(QSize(imageWidth, 48))
                .save(site.project.projectContext().imagesFolder() + QStringLiteral("sky.png")));

    const QString document = site.document(site.contact, En);
    const QString placed = QStringLiteral("body{background-position:") + position
                           + QStringLiteral(";}\n");
    // This search covers the whole document, so in the rows without a position it also fails if
    // one is written somewhere else.
    QCOMPARE(document.contains(QLatin1String("background-position:")), !position.isEmpty());
    if (!position.isEmpty())
        QVERIFY2(document.contains(placed), qPrintable(document.left(1500)));
    // The layer is as tall as the page before the runtime says so.
    QVERIFY(document.contains(QLatin1String("#ov-global-layer{min-height:349px;}\n")));
    QVERIFY(document.contains(QLatin1String("document.quilor_height_page=349;")));
}

// A page left out of the site map is not to be indexed, but its links may be followed. That sets
// it apart from closed and protected pages, which have noindex alone.
void TestPageDocument::pageLeftOutOfTheSiteMap()
{
    DocumentSite site;
    site.contact->setIgnoredBySitemap(true);
    const QString document = site.document(site.contact, Fr);
    QVERIFY(document.contains(QLatin1String("<meta name=\"robots\" content=\"noindex, follow\"/>\n")));
    // The closing quote matters: with it, the text does not match the longer "noindex, follow"
    // checked above.
    QVERIFY(!document.contains(QLatin1String("content=\"noindex\"")));
}

// Switches on as many optional parts as it can and writes each page in both languages, published
// and as a preview: five pages, two languages and two kinds of run make 20 documents. Each is
// given to xmllint, so the test needs that tool.
void TestPageDocument::everyDocumentIsWellFormed()
{
    DocumentSite site;
    site.project.generalSettings()->google_analytics_code = QStringLiteral("UA-1");
    site.project.generalSettings()->setBlockMouseRightClick(true);
    site.project.generalSettings()->setGlobalHeadCode(QStringLiteral("<meta name=\"x\" content=\"y\"/>"));
    site.project.generalSettings()->setAccessPassword(QStringLiteral("pw"));
    // With the password set above, this page also brings the prompt into the set, and the page
    // under construction brings in the closed form.
    site.footer->setProtectedPage(true);
    WebPageData *closed = site.addPage(QStringLiteral("soon.wpml"));
    closed->setUnderConstruction(true);
    // Holds each character that has a meaning in markup, so a missing escape in a text or an
    // attribute breaks the document.
    site.homeComponent->captions[En] = QStringLiteral("Fish & <chips> \"here\"");
    for (WebPageData *page : {site.home, site.frame, site.footer, site.contact, closed}) {
        for (const QString &language : {Fr, En}) {
            for (bool preview : {false, true}) {
                const QString document = site.document(page, language, preview);
                const QString messages = xmlLintMessages(document);
                QVERIFY2(messages.isEmpty(),
                         qPrintable(page->fileName() + QLatin1Char(' ') + language
                                    + QStringLiteral(":\n") + messages));
            }
        }
    }
}

// Loads a document into a real browser engine to see that its inline scripts run and its links
// answer clicks even when none of the script files can be loaded.
void TestPageDocument::pageWorksInABrowser()
{
    DocumentSite site;
    const QString document = site.document(site.home, En);

    QWebPage browser;
    QEventLoop loop;
    // Connected before the document is set, so that the signal cannot be missed if loading ends at
    // once.
    connect(&browser, &QWebPage::loadFinished, &loop, &QEventLoop::quit);
    // The libraries the document includes are not there: the page must
    // stand on its own.
    browser.mainFrame()->setHtml(document, QUrl::fromLocalFile(site.dir.path() + QStringLiteral("/")));
    // If the body is already there, the page is not waited for. Entering the loop after
    // loadFinished() has been sent would wait for a signal that is past.
    if (browser.mainFrame()->findFirstElement(QStringLiteral("body")).isNull())
        loop.exec();
    QWebFrame *frame = browser.mainFrame();

    for (const QString &id : {QStringLiteral("zu-dialog-container"), QStringLiteral("html-centered"),
                              QStringLiteral("ov-global-layer"), QStringLiteral("dynmenu-container"),
                              site.homeComponent->elementId(), site.footerComponent->elementId()})
        QVERIFY2(!frame->findFirstElement(QLatin1Char('#') + id).isNull(), qPrintable(id));
    QCOMPARE(frame->findFirstElement(QStringLiteral("title")).toPlainText(), QString());
    // The value is set by a script in the body, so it also shows that this script ran without an
    // error up to there.
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("document.quilor_width_page")).toInt(), 800);

    // The site's page script is not there: stand-ins record the calls.
    frame->evaluateJavaScript(QStringLiteral(
        "window.quilloraTestClick = function(id) { window.clicked = id; };"
        "window.zuOnClick = function(url, options) { window.clicked = url;"
        " if (options.js) options.js(); return false; };"));
    // Sends a real mouse event to the element the script is evaluated on, so the link's own
    // onclick runs just as it does for a user.
    const QString click = QStringLiteral(
        "var e = document.createEvent('MouseEvents');"
        "e.initMouseEvent('click', true, true, window, 1, 0, 0, 0, 0, false, false, false, false, 0, null);"
        "this.dispatchEvent(e);");

    QWebElement link =
        frame->findFirstElement(QLatin1Char('#') + site.homeComponent->elementId() + QStringLiteral(" a"));
    QCOMPARE(link.toPlainText(), QStringLiteral("Hello"));
    link.evaluateJavaScript(click);
    // The document is English, but the link names French as its target, so the address has no
    // language suffix.
    QCOMPARE(frame->evaluateJavaScript(QStringLiteral("window.clicked")).toString(),
             QStringLiteral("trelm_contact.html"));

    QWebElement footerLink =
        frame->findFirstElement(QLatin1Char('#') + site.footerComponent->elementId() + QStringLiteral(" a"));
    QCOMPARE(footerLink.toPlainText(), QStringLiteral("Foot"));
    // The variable still holds the address from the first click, so the wait below ends only when
    // this click has really been handled.
    footerLink.evaluateJavaScript(click);
    // A link with its author's script waits for the scripts, which do not
    // come: then it runs as on a page without them.
    QTRY_COMPARE(frame->evaluateJavaScript(QStringLiteral("window.clicked")).toString(),
                 site.footerComponent->unid);
}

// Follows one page through four runs that share a status: written, left alone, written in the
// other language, and written again after a change. A page that is left alone must still tell the
// run about its files and groups, or the site would lack them.
void TestPageDocument::unchangedPageIsNotRewritten()
{
    DocumentSite site;
    site.contact->markModified();
    site.frame->backgroundProperties()->backgroundImage().setImageName(QStringLiteral("sky.png"));
    site.frame->backgroundProperties()->backgroundImage().setPublishedId(QStringLiteral("sky_1.png"));
    const QString path = site.dir.path() + QStringLiteral("/out/trelm_contact_en.html");

    // Declared outside the runs, since it is what carries the knowledge of published pages from
    // one run to the next.
    WebSiteSynchronizationStatus status;
    {
        PageRun first(site, false, &status);
        auto context = first.context(site.contact->fileName(), En, En);
        // Starts with the opposite of the expected value, so the check shows that generate() has
        // set it.
        bool unchanged = true;
        QVERIFY(site.contact->generate(context.get(), &unchanged));
        QVERIFY(!unchanged);
        QVERIFY(QFile::exists(path));
        QVERIFY(masked(QString::fromUtf8(TestFiles::readText(path))).contains(
            site.contactComponent->elementId()));
        QVERIFY(first.generation.generatedFiles().contains(QStringLiteral("trelm_contact_en.html")));
    }
    // Puts a recognizable text in place of the page. It survives only if the next run does not
    // touch the file.
    QVERIFY(TestFiles::writeText(path, "as published"));

    // The calls of the first run have to go, because each call checked below must come from the
    // run that writes nothing.
    TestPageComponent::calls.clear();
    PageRun second(site, false, &status);
    auto context = second.context(site.contact->fileName(), En, En);
    bool unchanged = false;
    QVERIFY(site.contact->generate(context.get(), &unchanged));
    QVERIFY(unchanged);
    QCOMPARE(TestFiles::readText(path), QByteArray("as published"));
    // The page's components were asked for what they need, but no text was put together.
    QVERIFY(context->output().isEmpty());
    // Still registered, with its background image, and its components'
    // groups reach the run.
    QVERIFY(second.generation.generatedFiles().contains(QStringLiteral("trelm_contact_en.html")));
    QVERIFY(second.generation.generatedFiles().contains(QStringLiteral("sky_1.png")));
    QVERIFY(second.global.hasLibraryGroup(QStringLiteral("TestPageComponent")));
    // The loop after this would pass on an empty list, so there must have been at least one call.
    QVERIFY(!TestPageComponent::calls.isEmpty());
    // A level of -1 marks a call that only collects. Components that are written get their place
    // among the layers instead.
    for (const TestPageComponent::Call &call : TestPageComponent::calls)
        QCOMPARE(call.zOrder, -1);

    // In the other language the page is another file, written anew.
    PageRun third(site, false, &status);
    // The status counts files and not pages: the French file is unknown to it, although the page
    // itself has not changed.
    auto french = third.context(site.contact->fileName(), Fr, Fr);
    QVERIFY(site.contact->generate(french.get(), &unchanged));
    QVERIFY(!unchanged);

    // Once changed, it is written again.
    site.contact->markModified();
    PageRun fourth(site, false, &status);
    auto again = fourth.context(site.contact->fileName(), En, En);
    QVERIFY(site.contact->generate(again.get(), &unchanged));
    QVERIFY(!unchanged);
    QVERIFY(TestFiles::readText(path).startsWith("<!DOCTYPE html"));
}

// A file that cannot be written must make generate() return false, be listed by the run, and stay
// out of the status. If it were recorded, later runs would take the page for published and skip
// it.
void TestPageDocument::failedOutputFileIsReported()
{
    DocumentSite site;
    site.contact->markModified();
    // The output folder cannot be made: a file stands in its place.
    QVERIFY(TestFiles::writeText(site.dir.path() + QStringLiteral("/out"), "not a folder"));

    WebSiteSynchronizationStatus status;
    PageRun run(site, false, &status);
    auto context = run.context(site.contact->fileName(), En, En);
    // Set to true so that the check below proves the value was reset even though writing failed.
    bool unchanged = true;
    QVERIFY(!site.contact->generate(context.get(), &unchanged));
    QVERIFY(!unchanged);
    QCOMPARE(run.generation.failedFiles(), QStringList{QStringLiteral("trelm_contact_en.html")});
    // Not recorded as published: the next run tries again.
    QVERIFY(!status.contains(QStringLiteral("trelm_contact_en.html")));
    PageRun next(site, false, &status);
    auto retry = next.context(site.contact->fileName(), En, En);
    // The result is not looked at, as the folder still cannot be made. What counts is that the
    // page is not taken for unchanged.
    site.contact->generate(retry.get(), &unchanged);
    QVERIFY(!unchanged);
}

void TestPageDocument::footersNamingEachOtherAreWrittenOnce_data()
{
    QTest::addColumn<bool>("output");
    QTest::newRow("writing") << true;
    QTest::newRow("collecting") << false;
}

// Two pages that name each other as footer could be followed without end. Each component must be
// met once, in the run that writes as well as in the one that only collects.
void TestPageDocument::footersNamingEachOtherAreWrittenOnce()
{
    QFETCH(bool, output);
    PageSite site;
    WebPageData *first = site.addPage(QStringLiteral("first.wpml"));
    WebPageData *second = site.addPage(QStringLiteral("second.wpml"));
    first->backgroundProperties()->setPageFooter(second->fileName());
    second->backgroundProperties()->setPageFooter(first->fileName());
    TestPageComponent *own = PageSite::addComponent(first, QRect(0, 0, 100, 300));
    TestPageComponent *lower = PageSite::addComponent(second, QRect(0, 0, 100, 50));

    PageRun run(site, false);
    auto context = run.context(first->fileName(), Fr, Fr);
    // With output disabled, writeHtml() goes through the page's components for what they need but
    // writes no text.
    context->setOutputEnabled(output);
    QVERIFY(first->writeHtml(context.get()));

    const auto &calls = TestPageComponent::calls;
    // One call for each component. A third would mean that the first page had been taken in again
    // as the footer of its own footer.
    QCOMPARE(calls.size(), 2);
    // The order depends on the mode: when writing, the page's own component precedes the footer's,
    // and when collecting, the footer's comes first.
    QCOMPARE(calls.at(0).unid, output ? own->unid : lower->unid);
    QCOMPARE(calls.at(1).unid, output ? lower->unid : own->unid);
    if (output) {
        // The page ends at 299 and its footer adds 49, which makes 348. Going round once more
        // would have added the first page's 299 again.
        QCOMPARE(line(context->output(), QStringLiteral("document.quilor_height_page=")),
                 QStringLiteral("document.quilor_height_page=348;"));
    }
}

// With the multidomain features on, the English home page is still written as index_en.html, and
// no index.html appears beside it.
void TestPageDocument::multidomainHomePageKeepsThePreviewName()
{
    DocumentSite site;
    site.project.generalSettings()->multidomain_features = true;
    site.home->markModified();
    PageRun run(site, false);
    auto context = run.context(site.home->fileName(), En, En);
    // Called without the second argument, which is optional: this test does not ask whether the
    // page was unchanged.
    QVERIFY(site.home->generate(context.get()));
    QVERIFY(QFile::exists(site.dir.path() + QStringLiteral("/out/index_en.html")));
    QVERIFY(!QFile::exists(site.dir.path() + QStringLiteral("/out/index.html")));
}

// Supplies the program's main() for this test class. The class with its Q_OBJECT macro is declared
// in a source file and not in a header, so the moc output has to be included at the end.
QUILLORA_TEST_MAIN(TestPageDocument)
#include "tst_pagedocument.moc"
