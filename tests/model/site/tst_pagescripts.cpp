#include "support/testcomponentdata.h"

#include "model/site/documentsite.h"
#include "model/site/componentkinds.h"
#include "model/site/pageloaderscript.h"
#include "model/site/platformscripts.h"

#include "support/loadedscripts.h"
#include "support/testprogram.h"

#include <QtTest>

// What a page's document loads of the runtime and the libraries, and
// when: at once, or once the page is read.
class TestPageScripts : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestPageComponent::calls.clear(); }

    void readableJQueryWithoutTheMinifiedOne();
    void firstScreenPictureIsPreloaded_data();
    void firstScreenPictureIsPreloaded();
    void scriptsWaitUnlessOtherCodeRunsWhileRead_data();
    void scriptsWaitUnlessOtherCodeRunsWhileRead();
    void familyScriptsWaitAsTheirGroupsSay_data();
    void familyScriptsWaitAsTheirGroupsSay();
    void pagesOfOneRunAreWrittenAsAlone();
    void inlineLoaderStaysSmall();
    void loaderOfEveryScriptAtOnce_data();
    void loaderOfEveryScriptAtOnce();
};

void TestPageScripts::readableJQueryWithoutTheMinifiedOne()
{
    // An installation without the minified one.
    DocumentSite site;
    LibrariesResource *libraries = site.project.staticFiles();
    const QVector<FileReference> files = libraries->files();
    libraries->clearFiles();
    for (const FileReference &file : files) {
        if (file.fileName() != QLatin1String("jquery.min.js"))
            libraries->addFile(file);
    }
    const QString document = site.document(site.contact, Fr);
    QCOMPARE(LoadedScripts::of(document).mid(0, 2),
             (QStringList{PageLoaderScript::sharedFileName(), "jquery.js?v=v7"}));
    QVERIFY(!document.contains(QLatin1String("jquery.min.js")));
}

void TestPageScripts::firstScreenPictureIsPreloaded_data()
{
    QTest::addColumn<QString>("contentMarkup");
    QTest::addColumn<bool>("passwordProtected");
    QTest::addColumn<QString>("preloaded");

    const QString small = QStringLiteral(
        "<img style=\"position:absolute;left:0px;top:10px;width:40px;height:40px;\" src=\"small.png?v=1\" alt=\"\"/>");
    const QString large = QStringLiteral(
        "<img src=\"large%20one.png?v=2&amp;x=1\" alt=\"\" style=\"top:300px;width:200px;height:150px;\"/>");
    const QString lower = QStringLiteral(
        "<img src=\"lower.png\" style=\"top:1400px;width:800px;height:600px;\"/>");
    QTest::newRow("no picture") << "" << false << "";
    QTest::newRow("the largest") << small + large + small << false << "large%20one.png?v=2&amp;x=1";
    // Below the first screen, however large.
    QTest::newRow("the largest on the first screen") << lower + small << false << "small.png?v=1";
    QTest::newRow("none on the first screen") << lower << false << "";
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

void TestPageScripts::firstScreenPictureIsPreloaded()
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
    const int scripts = document.indexOf(QLatin1String("<script"));
    static const QRegularExpression preload(QStringLiteral("<link rel=\"preload\"[^>]*>"));
    const QRegularExpressionMatch found = preload.match(document);
    if (preloaded.isEmpty()) {
        QVERIFY2(!found.hasMatch(), qPrintable(found.captured(0)));
        return;
    }
    // One, before every script.
    QCOMPARE(found.captured(0),
             QStringLiteral("<link rel=\"preload\" as=\"image\" href=\"") + preloaded
                 + QStringLiteral("\"/>"));
    QVERIFY(found.capturedStart() < scripts);
    QCOMPARE(document.count(QLatin1String("rel=\"preload\"")), 1);
}

void TestPageScripts::scriptsWaitUnlessOtherCodeRunsWhileRead_data()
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
    QTest::newRow("a handler without quotes")
        << "<div class=\"x\"onmouseover=zuJSQuery(this).hide()>x</div>" << "" << "" << false << false;
    QTest::newRow("a script address")
        << "<a href=\"javascript:zuJSQuery('#a').show()\">A</a>" << "" << "" << false << false;
    QTest::newRow("a script address in a frame")
        << "<iframe title=\"t\" src=\" JavaScript:parent.zuJSQuery('#a').show()\"></iframe>" << ""
        << "" << false << false;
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
    QTest::newRow("the page's head code") << "" << "" << "<meta name=\"a\"/>" << false << false;
    QTest::newRow("a protected page") << "" << "" << "" << true << false;
}

void TestPageScripts::scriptsWaitUnlessOtherCodeRunsWhileRead()
{
    QFETCH(QString, contentMarkup);
    QFETCH(QString, siteHeadCode);
    QFETCH(QString, pageHeadCode);
    QFETCH(bool, passwordProtected);
    QFETCH(bool, waiting);

    DocumentSite site;
    site.contactComponent->markup = contentMarkup;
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
    auto files = file.globalMatch(QString(document).remove(
        QRegularExpression(QStringLiteral("<!--\\[if lte IE 8\\]>.*?<!\\[endif\\]-->"),
                           QRegularExpression::DotMatchesEverythingOption)));
    while (files.hasNext()) {
        const QRegularExpressionMatch match = files.next();
        if (!match.captured(0).contains(QLatin1String("defer=\"defer\"")))
            blocking.append(match.captured(1));
    }
    if (waiting) {
        QVERIFY2(blocking.isEmpty(), qPrintable(blocking.join(QLatin1Char(' '))));
        // Loaded in this order once the page has shown.
        const QStringList loaded = LoadedScripts::of(document);
        QVERIFY2(loaded.size() > 4, qPrintable(document));
        QCOMPARE(loaded.at(0), PageLoaderScript::sharedFileName());
        QCOMPARE(loaded.at(1), QStringLiteral("jquery.min.js?v=v7"));
        QVERIFY(loaded.at(2).startsWith(QLatin1String("zu_common_messages_en.js?v=")));
        QVERIFY(loaded.at(3).startsWith(QLatin1String("quillora_core.js?v=")));
        QVERIFY(loaded.at(4).startsWith(QLatin1String("quillora_kept.js?v=")));
        QVERIFY(loaded.last().startsWith(QLatin1String("zu_site_global_settings.js?v=")));
        QVERIFY(LoadedScripts::names(document).contains(QLatin1String("quillora_search.js")));
        QCOMPARE(LoadedScripts::fileLanguage(document), QStringLiteral("_en"));
        // The loader keeps the document well-formed XML.
        const int loader = document.indexOf(QLatin1String("ZU_pageSteps=[],"));
        const QString code = document.mid(loader, document.indexOf(QLatin1String("</script>"), loader) - loader);
        QVERIFY(code.contains(QLatin1String("zuOnClick=function")));
        QVERIFY2(!code.contains(QLatin1Char('<')) && !code.contains(QLatin1Char('&')), qPrintable(code));
    } else {
        for (const char *name : {"jquery.min.js", "quillora_core.js", "zu_common_messages_en.js"})
            QVERIFY2(blocking.contains(QLatin1String(name)), name);
        QVERIFY(document.contains(QLatin1String("<script type=\"text/javascript\">\n"
                                                "var zuJSQuery = jQuery.noConflict();\n")));
        QVERIFY(!document.contains(QLatin1String("ZU_pageSteps")));
    }

    // The site's dialog style holds up the first paint only where the
    // scripts, which alone show the dialog, come with the head.
    const QString styleLink =
        QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"zu_global_style.css\"");
    QCOMPARE(document.count(styleLink), 1);
    QCOMPARE(document.contains(styleLink + QStringLiteral("/>\n")), !waiting);
    QCOMPARE(document.contains(styleLink
                               + QStringLiteral(" media=\"print\" onload=\"this.media='all'\"/>\n")),
             waiting);

    // A screen reader is told what waits for the scripts (the page leaving
    // for a link, a control taken) by live regions of the page's own, in
    // its language, where they wait.
    QCOMPARE(document.count(QLatin1String("<div class=\"zu-kept-status\">")), waiting ? 1 : 0);
    if (waiting) {
        QVERIFY(document.contains(QLatin1String(
            "<span role=\"status\"><span class=\"zu-kept-leaving\" hidden=\"hidden\">"
            "Taking you to the page you asked for")));
        QVERIFY(document.contains(QLatin1String(
            "<span role=\"status\"><span class=\"zu-kept-busy\" hidden=\"hidden\">"
            "Waiting for the page to finish loading")));
    }

    // While the page is read, its own scripts call jQuery and the runtime
    // only where these are there already: else they hand them over.
    static const QRegularExpression inlineScript(
        QStringLiteral("<script type=\"text/javascript\">\n(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression call(QStringLiteral(
        "\\b(zuJSQuery|jQuery|Translator|ZU_loadMessages|ZU_declareSearchIndex|initializeZU_JQuery)\\b"));
    auto scripts = inlineScript.globalMatch(document);
    int calls = 0;
    while (scripts.hasNext()) {
        const QString code = scripts.next().captured(1);
        // The loader itself calls them once they are in.
        if (code.startsWith(QLatin1String("ZU_pageSteps=[],")))
            continue;
        int handedOver = code.indexOf(QLatin1String("ZU_pageSteps.push(function() {\n"));
        if (handedOver < 0)
            handedOver = code.indexOf(QLatin1String("ZU_pageLater.push(function() {\n"));
        auto found = call.globalMatch(code);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            ++calls;
            if (waiting)
                QVERIFY2(handedOver >= 0 && match.capturedStart() > handedOver,
                         qPrintable(code));
        }
    }
    QVERIFY(calls >= 4);
}

void TestPageScripts::familyScriptsWaitAsTheirGroupsSay_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("waiting");
    // The scripts the head reads where they stand, old Internet Explorers'
    // aside; the scripts fetched once the page has shown, between the
    // runtime and the site's settings.
    QTest::addColumn<QStringList>("readWithTheHead");
    QTest::addColumn<QStringList>("fetchedLater");

    QTest::newRow("scripts that may wait, with the groups they need")
        << QStringList{"SEARCH", "GALLERY"} << true << QStringList()
        << QStringList{"quillora_dialog.js", "zu_gallery/quillora_gallery.js",
                       "quillora_search.js", "jquery.mousewheel.js",
                       "zu_fancybox/jquery.easing-1.3.pack.js",
                       "zu_fancybox/jquery.fancybox-1.3.4.js", "quillora_tools.js"};
    QTest::newRow("the movies' script, which their calls wait for")
        << QStringList{"FLASH"} << true << QStringList()
        << QStringList{"zu_swfobject.js", "jquery.mousewheel.js", "quillora_tools.js"};
    QTest::newRow("head code that calls nothing of the runtime and waits for nothing")
        << QStringList{"GOOGLEMAP", "SEARCH"} << true << QStringList()
        << QStringList{"quillora_dialog.js", "quillora_search.js", "jquery.mousewheel.js",
                       "quillora_tools.js"};
}

void TestPageScripts::familyScriptsWaitAsTheirGroupsSay()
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
        if (!match.captured(0).contains(QLatin1String("defer=\"defer\""))
            && !match.captured(0).contains(QLatin1String("async=\"async\"")))
            read.append(match.captured(1));
    }
    QCOMPARE(read, readWithTheHead);

    const QStringList names = LoadedScripts::names(document);
    QCOMPARE(!names.isEmpty(), waiting);
    QCOMPARE(document.contains(QLatin1String("var zuJSQuery = jQuery.noConflict();")), !waiting);
    if (!waiting)
        return;
    QCOMPARE(names.mid(0, 5), (QStringList{PageLoaderScript::sharedFileName(), "jquery.min.js",
                                           "zu_common_messages_en.js", "quillora_core.js",
                                           "quillora_kept.js"}));
    QCOMPARE(names.last(), QStringLiteral("zu_site_global_settings.js"));
    QCOMPARE(names.mid(5, names.size() - 6), fetchedLater);
}

void TestPageScripts::pagesOfOneRunAreWrittenAsAlone()
{
    // What the pages of a run share is made once a run: each page, in
    // each language, with its own groups, is written as in a run of its
    // own.
    DocumentSite site;
    site.homeComponent->groups = QStringList{QStringLiteral("SEARCH")};
    site.contactComponent->groups =
        QStringList{QStringLiteral("FANCYBOX"), QStringLiteral("SEARCH")};
    const QList<QPair<WebPageData *, QString>> pages{
        {site.home, En}, {site.contact, En}, {site.home, Fr}, {site.contact, Fr}, {site.home, En}};
    QStringList written;
    {
        PageRun run(site, false);
        for (const auto &page : pages) {
            auto context = run.context(page.first->fileName(), page.second, page.second);
            page.first->writeHtml(context.get());
            written << masked(context->output());
        }
    }
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(written.at(i).contains(QLatin1String("ZU_pageSteps=[],")),
                 qPrintable(written.at(i)));
        QCOMPARE(written.at(i), site.document(pages.at(i).first, pages.at(i).second));
    }
    // Their loaders differ by the page's files and language.
    const QLatin1String lightbox("zu_fancybox/jquery.fancybox-1.3.4.js?v=v7");
    QVERIFY(!LoadedScripts::of(written.at(0)).contains(lightbox));
    QVERIFY(LoadedScripts::of(written.at(1)).contains(lightbox));
    QCOMPARE(LoadedScripts::fileLanguage(written.at(0)), QStringLiteral("_en"));
    QCOMPARE(LoadedScripts::fileLanguage(written.at(2)), QStringLiteral(""));
}

void TestPageScripts::inlineLoaderStaysSmall()
{
    // Every waiting page carries it; its other part is a file they share,
    // and the runtime gives back what they kept.
    const QByteArray code = PageLoaderScript::code().toUtf8();
    QVERIFY2(code.size() <= 2048, QByteArray::number(code.size()));
    QVERIFY(!code.contains('\n'));
    QVERIFY(!code.contains('<') && !code.contains('&'));
}

void TestPageScripts::loaderOfEveryScriptAtOnce_data()
{
    // The language the page's files are named for.
    QTest::addColumn<QString>("language");
    // Whether its loader's element is within 2,250 bytes.
    QTest::addColumn<bool>("small");

    // The language chooser offers codes of two and three letters.
    QTest::newRow("a code of three letters") << "fil" << true;
    // A site file may hold any code: past the bound the page still works.
    QTest::newRow("a code only a site file holds") << QString(300, QLatin1Char('x')) << false;
}

void TestPageScripts::loaderOfEveryScriptAtOnce()
{
    QFETCH(QString, language);
    QFETCH(bool, small);

    // Every group a page whose scripts wait may use, the platform's and
    // the families', on one page; every script file with the longest
    // version mark a 16-bit checksum gives.
    PageSite site({QStringLiteral("fr"), language});
    QStringList groups;
    QStringList scripts;
    for (const PlatformScripts::Group &group : PlatformScripts::groups()) {
        groups << group.name;
        scripts << group.headFiles.filter(QRegularExpression(QStringLiteral("\\.js$")));
    }
    for (const ComponentKinds::ScriptGroup &group : ComponentKinds::scriptGroups()) {
        if (group.loading == ComponentKinds::ScriptLoading::WithTheRuntime)
            continue;
        groups << group.name;
        if (group.loading == ComponentKinds::ScriptLoading::AfterFirstPaint)
            scripts << group.headFiles;
    }
    LibrariesResource *libraries = site.project.staticFiles();
    const QVector<FileReference> files = libraries->files();
    libraries->clearFiles();
    for (FileReference file : files) {
        file.setModificationId(QString::number(0xffff, 32));
        libraries->addFile(file);
    }
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
    PageSite::addComponent(page, QRect(0, 0, 100, 40))->groups = groups;
    QString document;
    {
        PageRun run(site, false);
        auto context = run.context(page->fileName(), language, language);
        page->writeHtml(context.get());
        document = context->output();
    }

    const QStringList names = LoadedScripts::names(document);
    for (const QString &script : qAsConst(scripts))
        QVERIFY2(names.contains(script), qPrintable(script));
    QCOMPARE(names.size(), scripts.size() + 6);
    QCOMPARE(LoadedScripts::fileLanguage(document), QLatin1Char('_') + language);
    static const QRegularExpression element(
        QStringLiteral("<script type=\"text/javascript\">ZU_pageSteps=.*?</script>"));
    const QString loader = element.match(document).captured(0);
    QVERIFY(!loader.isEmpty());
    QVERIFY2((loader.toUtf8().size() <= 2250) == small, QByteArray::number(loader.size()));
}

QUILLORA_TEST_MAIN(TestPageScripts)
#include "tst_pagescripts.moc"
