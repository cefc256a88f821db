/*
 * Stores a small site with an old-format page of four media records, then takes it through
 * loading, generation and a browser run. One project object saves the site and a second one reads
 * it from disk, so the checks see only what was stored. FileNames links the stages: its order is
 * that of the records on the page, of the attachments found after loading and of the files copied
 * beside the output. The browser run has to come last, since the page asks for those copied files
 * by the addresses generated into it.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/embedded/trelmdatahtml.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "publishing/publisher/publisher.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// An old page whose video and sound records name site files with accents,
// "&" and "~" in their names, and a sound at a web address typed with
// leading blanks: read, published, and shown by a real browser, which finds
// every file the page refers to.
class TestOldMediaInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void filesKeepTheirNamesAndLoad();

private:
    // Working folder at the start. It belongs to the whole process, so cleanupTestCase() puts it
    // back.
    QString m_previousFolder;
};

namespace {

// The test picks these by position and compares whole lists with them, so the order matters.
const QStringList FileNames{QStringLiteral("vid\u00e9o.mpg"), QStringLiteral("a&b.mp3"),
                            QStringLiteral("x~y.flv")};

// Builds one record of the old page format. The url is escaped, so the & of a&b.mp3 becomes an XML
// entity, while type goes in as it is. Each arg() fills the lowest marker left, so the calls
// follow the marker numbers, and a url must not hold a percent sign followed by a digit.
QString mediaRecord(const QString &type, int top, int linkType, const QString &url)
{
    return QStringLiteral("<OBJECT type=\"%1\"><rect x=\"10\" y=\"%2\" width=\"200\" height=\"100\"/>"
                          "<html_data><link><url val=\"%3\"/><type val=\"%4\"/></link></html_data>"
                          "</OBJECT>\n")
        .arg(type)
        .arg(top)
        .arg(XmlMapping::escapeXml(url))
        .arg(linkType);
}

} // namespace

void TestOldMediaInBrowser::initTestCase()
{
    // Has to be read before the change, as currentPath() gives the new folder afterwards.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestOldMediaInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestOldMediaInBrowser::filesKeepTheirNamesAndLoad()
{
    SiteFolder site({QStringLiteral("en")});
    const ProjectContext &context = site.project.projectContext();
    QVERIFY(QDir().mkpath(context.trelmaticFilesFolder()));
    // Each file holds its own name as its content, so reading it later shows which file a path
    // really led to.
    for (const QString &name : FileNames)
        QVERIFY(TestFiles::writeText(context.trelmaticFilesFolder() + name, name.toUtf8()));
    // The tops lie 110 apart for boxes 100 high, so the four records do not overlap.
    const QString page = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                                        "<version val=\"2.5\"/>\n<components>\n")
                         + mediaRecord(QStringLiteral("WebCompVideoData"), 10, 4, FileNames.at(0))
                         + mediaRecord(QStringLiteral("WebCompSoundData"), 120, 4, FileNames.at(1))
                         + mediaRecord(QStringLiteral("WebCompVideoData"), 230, 4, FileNames.at(2))
                         + mediaRecord(QStringLiteral("WebCompSoundData"), 340, 2,
                                       QStringLiteral("  http://host/s.mp3"))
                         + QStringLiteral("</components>\n</web_page>\n");
    QVERIFY(TestFiles::writeText(context.pagesFolder() + "index.wpml", page.toUtf8()));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());

    WebProject old;
    QVERIFY(old.load(site.root(), false));
    WebProject::setCurrent(&old);
    old.staticFiles()->rebuild();
    WebPageData *read = old.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(read);
    QStringList attached;
    for (const auto &component : read->components()) {
        const auto *block = dynamic_cast<const TrelmDataHtml *>(component.get());
        QVERIFY2(block, qPrintable(component->className()));
        for (const HyperLink &link : block->html_data.attachedFiles())
            attached << link.trimmedUrl();
    }
    // Order and number must both match, so the fourth record, a web address, may not add an
    // attachment.
    QCOMPARE(attached, FileNames);

    QTemporaryDir published;
    QVERIFY(published.isValid());
    const QString output = published.path() + QLatin1Char('/');
    {
        // The publisher below is given the address of run.info. It is declared after run and is
        // therefore destroyed first.
        GenerationRun run(&old, output, false);
        QVERIFY(run.generate());
        // Each file is one the publication sends, from the site's file of
        // that name; put where the transfer puts it.
        const Publisher publisher(nullptr, &run.info);
        QVERIFY(QDir().mkpath(output + "zu_files"));
        for (const QString &name : FileNames) {
            const QString file = QStringLiteral("zu_files/") + name;
            QVERIFY2(run.generatedFiles().contains(file), qPrintable(file));
            const QString source = publisher.sourcePath(file);
            QCOMPARE(TestFiles::readText(source), name.toUtf8());
            // QFile::copy() does not overwrite, so this also fails if generation has already put a
            // file of that name there.
            QVERIFY(QFile::copy(source, output + file));
        }
    }
    const QString html = QString::fromUtf8(TestFiles::readText(output + "index.html"));
    QVERIFY2(html.contains(QLatin1String("'http://host/s.mp3'")), qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("http://  ")));

    // Every file address of the markup, asked for by the page itself.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        output + "index.html",
        QStringLiteral(
            "(function () { var out = [];"
            " var found = document.querySelectorAll('object[data], embed[src], param[name=filename]');"
            " for (var i = 0; i < found.length; ++i) {"
            "   var e = found[i];"
            "   var url = e.getAttribute('data') || e.getAttribute('src') || e.getAttribute('value');"
            "   if (/^https?:/.test(url)) continue;"
            "   var request = new XMLHttpRequest(); request.open('HEAD', url, false); request.send();"
            "   out.push(request.status + ' ' + url); }"
            " return out.join(' | '); })()"));
    // The script sends blocking requests because it has to return the finished list at once. It
    // passes over http addresses, so the outside sound is not asked for.
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    // Three of each per file: the object, its filename parameter, the embed.
    for (const QString &name : FileNames) {
        // The expected addresses are percent-encoded UTF-8: zu_files/vid%C3%A9o.mpg,
        // zu_files/a%26b.mp3 and, as ~ needs no encoding, zu_files/x~y.flv. The 200 in front is
        // the status the script wrote for a file that was found.
        const QString address = QStringLiteral("200 zu_files/")
                                + QString::fromLatin1(QUrl::toPercentEncoding(name, "/"));
        QVERIFY2(browser.dom.count(address) == 3, qPrintable(address + QLatin1Char('\n') + report));
    }
    // Covers the addresses that the loop above does not name.
    QVERIFY2(!browser.dom.contains(QLatin1String("404 ")), qPrintable(report));
    // old is destroyed when the function ends, so it must not stay the current project.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestOldMediaInBrowser)
#include "tst_oldmediainbrowser.moc"
