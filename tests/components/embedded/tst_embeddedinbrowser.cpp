#include "support/reopenedsite.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/anchor/trelmdataanchor.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/frame/trelmdataframe.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QImage>
#include <QtTest>

// A frame, a custom-HTML block with an attached file, an anchor and the
// links that use them, placed on a page of a site, saved, opened again,
// generated for the preview and for publication, and shown in a browser.
class TestEmbeddedInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedSavedReopenedAndShown();

private:
    QString m_previousFolder;
};

void TestEmbeddedInBrowser::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestEmbeddedInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

namespace {

TrelmDataButton *button(WebPageData *page, const QPoint &pos, const QString &label,
                        const HyperLink &link)
{
    auto *made = SiteFolder::addComponent<TrelmDataButton>(page, QRect(pos, QSize(120, 30)));
    made->graphic_props.link = link;
    made->languageData(QString(), true)->label = label;
    return made;
}

} // namespace

void TestEmbeddedInBrowser::placedSavedReopenedAndShown()
{
    SiteFolder site({QStringLiteral("en")});
    const QString files = site.project.projectContext().trelmaticFilesFolder();
    QImage dot(4, 3, QImage::Format_RGB32);
    dot.fill(Qt::red);
    QVERIFY(QDir().mkpath(files));
    QVERIFY(dot.save(files + "my dot.png"));
    QVERIFY(TestFiles::writeText(files + "note.txt", "framed note"));

    WebPageData *page = site.addPage(QStringLiteral("index.wpml"), false);
    WebPageData *other = site.addPage(QStringLiteral("other.wpml"), false);
    SiteFolder::addComponent<TrelmDataHtml>(other, QRect(0, 0, 200, 50))
        ->html_data.setCode(QStringLiteral("<p id=\"other\">other page</p>"));

    auto *frame = SiteFolder::addComponent<TrelmDataFrame>(page, QRect(10, 10, 300, 200));
    frame->comp_desc = QStringLiteral("Side news");
    frame->frame_data.link.setTypeValue(HyperLink::FileLink);
    frame->frame_data.link.setUrl(QStringLiteral("note.txt"));
    auto *block = SiteFolder::addComponent<TrelmDataHtml>(page, QRect(320, 10, 200, 100));
    block->html_data.setCode(QStringLiteral("<img id=\"att\" src=\"ZU_INTERN_URL[my dot.png]\">"));
    block->html_data.attachReferencedFiles();
    auto *anchor = SiteFolder::addComponent<TrelmDataAnchor>(page, QRect(10, 1800, 140, 35));
    anchor->setAnchorName(QStringLiteral("intro"));
    HyperLink intoFrame;
    intoFrame.setTypeValue(HyperLink::PageLink);
    intoFrame.setUrl(QStringLiteral("other.wpml"));
    intoFrame.setFrameTarget(frame->frameName());
    button(page, QPoint(10, 230), QStringLiteral("Other"), intoFrame);
    HyperLink toAnchor;
    toAnchor.setTypeValue(HyperLink::PageLink);
    toAnchor.setUrl(QStringLiteral("index.wpml"));
    toAnchor.setAnchor(QStringLiteral("intro"));
    button(page, QPoint(140, 230), QStringLiteral("Intro"), toAnchor);
    // A link that runs its author's script only.
    HyperLink authorScript;
    authorScript.js_onclick = QStringLiteral("document.body.setAttribute('data-author', 'ran');");
    button(page, QPoint(270, 230), QStringLiteral("Script"), authorScript);
    // Below the anchor, so that the page can scroll it to the top.
    SiteFolder::addComponent<TrelmDataHtml>(page, QRect(10, 3000, 50, 50));

    // Saved, and opened again from the site's folder.
    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));
    QVERIFY2(other->save(&error), qPrintable(error));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());
    ReopenedSite reopenedSite(site.root());
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    page = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QStringList classes;
    for (const auto &component : page->components())
        classes << component->className();
    QCOMPARE(classes, (QStringList{"TrelmDataFrame", "TrelmDataHtml", "TrelmDataAnchor",
                                   "TrelmDataButton", "TrelmDataButton", "TrelmDataButton",
                                   "TrelmDataHtml"}));
    QCOMPARE(dynamic_cast<TrelmDataFrame *>(page->components().at(0))->frameName(),
             QStringLiteral("frm-Side_news"));
    QCOMPARE(dynamic_cast<TrelmDataHtml *>(page->components().at(1))->html_data.attachedFiles().size(),
             1);

    // Published: the files the page uses go with it, under their encoded
    // names in the page.
    const QString published = site.root() + "$distant/";
    {
        GenerationRun run(&reopened, published, false);
        QVERIFY(run.generate());
        QVERIFY(run.generatedFiles().contains(QStringLiteral("zu_files/my dot.png")));
        QVERIFY(run.generatedFiles().contains(QStringLiteral("zu_files/note.txt")));
        const QByteArray html = TestFiles::readText(published + "index.html");
        QVERIFY2(html.contains("<img id=\"att\" src=\"zu_files/my%20dot.png\">"), html.constData());
        QVERIFY(html.contains("name=\"frm-Side_news\""));
        QVERIFY(html.contains("src=\"zu_files/note.txt\""));
        QVERIFY(html.contains("<a id=\"anchor-intro\">&nbsp;</a>"));
    }

    // The preview, shown by a browser from the preview server.
    GenerationRun run(&reopened, site.preview(), true);
    QVERIFY(run.generate());
    const QByteArray html = TestFiles::readText(site.preview() + "index.html");
    QVERIFY(html.contains("../resources/trelmatic_files/my%20dot.png"));
    QVERIFY(html.contains("'targ':'frm-Side_news'"));
    QVERIFY(html.contains("index.html#anchor-intro"));
    // Nothing but the program's code runs while the page is read: its
    // scripts wait until it has shown.
    QVERIFY(html.contains("ZU_pageLater"));

    // Once the page is read and before its scripts are in, the buttons are
    // clicked and the page is scrolled to its anchor: a click into the
    // frame is followed at once, the author's script runs once they are
    // (on a busy machine well after they have come: the report waits for
    // it), and nothing has moved then.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        QStringLiteral(
            "(function () {"
            "  var frame = document.querySelector('iframe');"
            "  var img = document.getElementById('att');"
            "  var target = document.getElementById('anchor-intro');"
            "  var inFrame = frame.contentDocument.getElementById('other');"
            "  return ['frame ' + frame.name,"
            "          'image ' + img.naturalWidth + 'x' + img.naturalHeight,"
            "          'clicked before the runtime ' + window.zuClickedEarly,"
            "          'in frame ' + (inFrame ? inFrame.textContent : 'nothing'),"
            "          'author script ' + document.body.getAttribute('data-author'),"
            "          'anchor ' + Math.round(target.getBoundingClientRect().top)"
            "            + ' scrolled ' + (window.scrollY > 1000)].join('\\n'); })()"),
        {},
        QStringLiteral("window.zuClickedEarly = typeof initializeZU_JQuery === 'undefined';"
                       "var buttons = document.querySelectorAll('[onclick]');"
                       "for (var i = 0; i < buttons.length; ++i) {"
                       "  var code = buttons[i].getAttribute('onclick');"
                       "  if (code.indexOf('frm-Side_news') >= 0 || code.indexOf('data-author') >= 0)"
                       "    buttons[i].click();"
                       "}"
                       "location.hash = 'anchor-intro';"),
        // Given back once the page has started.
        QStringLiteral("document.body.hasAttribute('data-author')"));
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("frame frm-Side_news")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("image 4x3")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("clicked before the runtime true")),
             qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("in frame other page")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("author script ran")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("anchor 0 scrolled true")), qPrintable(report));
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestEmbeddedInBrowser)
#include "tst_embeddedinbrowser.moc"
