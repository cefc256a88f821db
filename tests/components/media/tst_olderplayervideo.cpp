/*
 * Follows old video records from their XML to the published page. The first tests convert single
 * records with migrateComponent() and inspect the resulting custom-HTML block: its code, its
 * geometry and the files attached to it. The last one writes the same two records into a page of a
 * site on disk, lets the loader thread convert them and then generates the site. expectedMarkup()
 * supplies the reference text for both ways, so a record converted alone and one converted by the
 * loader are held to the same result.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "app/shell/projectloaderthread.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/media/webcompvideodatav3.h"
#include "model/output/projectgeneration.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QtTest>

#include <memory>

namespace {

// Two details are deliberate test input: auto_start is written as 1 where the other flags use true
// and false, and the url begins with a space that must be gone from the markup and from the file
// references. The indentation fits the place in the page file where pageFile() inserts the text.
const char PlayingRecord[] =
    "    <OBJECT type=\"WebCompVideoDataV3\">\n"
    "      <rect x=\"15\" y=\"25\" width=\"320\" height=\"240\"/>\n"
    "      <z_index val=\"3\"/>\n"
    "      <hidden_lang>\n"
    "        <OBJECT val=\"de\"/>\n"
    "      </hidden_lang>\n"
    "      <unid val=\"video-2009\"/>\n"
    "      <html_data>\n"
    "        <auto_repeat val=\"false\"/>\n"
    "        <auto_start val=\"1\"/>\n"
    "        <display_console val=\"true\"/>\n"
    "        <link>\n"
    "          <url val=\" clip.wmv\"/>\n"
    "          <type val=\"4\"/>\n"
    "        </link>\n"
    "      </html_data>\n"
    "    </OBJECT>\n";

// Has neither html_data nor unid, so the playback options stay at their defaults and no media link
// is defined.
const char BareRecord[] =
    "    <OBJECT type=\"WebCompVideoDataV3\">\n"
    "      <rect x=\"400\" y=\"10\" width=\"100\" height=\"50\"/>\n"
    "      <z_index val=\"4\"/>\n"
    "    </OBJECT>\n";

// items must be complete OBJECT elements, as they are put unchanged between the components tags.
QByteArray pageFile(const QString &items)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                           "  <version val=\"2.5\"/>\n  <components>\n")
            + items + QStringLiteral("  </components>\n</web_page>\n"))
        .toUtf8();
}

std::unique_ptr<WebCompVideoDataV3> readRecord(const char *item)
{
    auto record = std::make_unique<WebCompVideoDataV3>();
    // The fixtures are indented for use inside a page, so the outer white space is removed before
    // the element is parsed by itself.
    if (!record->fromXmlString(QString::fromLatin1(item).trimmed(), QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

// Built from fresh options and not from a record, so that a reading error cannot slip into both
// sides of a comparison. Fields not set here keep their defaults, which therefore have to yield
// the same markup as the values in PlayingRecord.
QString expectedMarkup()
{
    MediaPlaybackOptions options;
    options.auto_start = true;
    options.link.setTypeValue(HyperLink::FileLink);
    options.link.setUrl(QStringLiteral("clip.wmv"));
    return options.generateHtml();
}

} // namespace

// Older video records of pages saved by an earlier version: read, turned
// into custom-HTML blocks when their page opens, and published with the
// file they play.
class TestOlderPlayerVideo : public QObject
{
    Q_OBJECT

private slots:
    void recordWithoutMedia();
    void recordWithMedia();
    void versionIsNotLookedAt_data();
    void versionIsNotLookedAt();
    void webAddressAttachesNothing();
    void copyIsMemberWise();
    void openedByTheSiteLoaderAndPublished();
};

// A record with no link still has to become a block: active, but with empty code and no attached
// file.
void TestOlderPlayerVideo::recordWithoutMedia()
{
    auto record = readRecord(BareRecord);
    QVERIFY(record);
    QCOMPARE(record->className(), QStringLiteral("WebCompVideoDataV3"));
    QVERIFY(!record->html_data.link.isDefined());
    QVERIFY(record->html_data.display_console);
    const std::unique_ptr<XmlMapping> converted = record->migrateComponent(2.5);
    auto *block = dynamic_cast<TrelmDataHtml *>(converted.get());
    QVERIFY(block);
    QCOMPARE(block->html_data.code(), QString());
    QVERIFY(block->html_data.isActive());
    QVERIFY(block->html_data.attachedFiles().isEmpty());
}

void TestOlderPlayerVideo::recordWithMedia()
{
    auto record = readRecord(PlayingRecord);
    QVERIFY(record);
    const std::unique_ptr<XmlMapping> converted = record->migrateComponent(2.5);
    auto *block = dynamic_cast<TrelmDataHtml *>(converted.get());
    QVERIFY(block);
    // First compared with the markup of the record itself, which shows that the conversion passes
    // it on unaltered, then with the independent text, which shows that the record was read
    // correctly.
    QCOMPARE(block->html_data.code(), record->html_data.generateHtml());
    QCOMPARE(block->html_data.code(), expectedMarkup());
    QVERIFY(block->html_data.isActive());
    QCOMPARE(block->geometry.pos, QPoint(15, 25));
    QCOMPARE(block->geometry.size, QSize(320, 240));
    QCOMPARE(block->geometry.z, 3);
    QCOMPARE(block->hidden_langs, QStringList{"de"});
    // The played file is one of the block's references.
    QCOMPARE(block->html_data.attachedFiles().size(), 1);
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    block->applyOperation(&files);
    QCOMPARE(files.results(), QStringList{QStringLiteral("clip.wmv")});
}

void TestOlderPlayerVideo::versionIsNotLookedAt_data()
{
    QTest::addColumn<double>("version");
    QTest::newRow("2.0") << 2.0;
    QTest::newRow("4.1") << 4.1;
}

// Converts one record twice, once for 2.5 and once for the version of the row, and expects equal
// components. This also needs the first conversion to leave the record as it was.
void TestOlderPlayerVideo::versionIsNotLookedAt()
{
    QFETCH(double, version);
    auto record = readRecord(PlayingRecord);
    QVERIFY(record);
    const std::unique_ptr<XmlMapping> usual = record->migrateComponent(2.5);
    const std::unique_ptr<XmlMapping> other = record->migrateComponent(version);
    auto *first = dynamic_cast<TrelmDataHtml *>(usual.get());
    auto *second = dynamic_cast<TrelmDataHtml *>(other.get());
    QVERIFY(first && second);
    // Each conversion is a new component; all else is the same.
    second->unid = first->unid;
    QCOMPARE(second->toXmlString(QStringLiteral("dump"), true),
             first->toXmlString(QStringLiteral("dump"), true));
}

// A web address goes into the code in single quotes, but names no file of the site, so nothing may
// be attached for publishing.
void TestOlderPlayerVideo::webAddressAttachesNothing()
{
    WebCompVideoDataV3 record;
    record.html_data.link.setTypeValue(HyperLink::WebLink);
    record.html_data.link.setUrl(QStringLiteral("http://h/v.mp4"));
    const std::unique_ptr<XmlMapping> converted = record.migrateComponent(2.5);
    auto *block = dynamic_cast<TrelmDataHtml *>(converted.get());
    QVERIFY(block);
    QVERIFY(block->html_data.code().contains(QLatin1String("'http://h/v.mp4'")));
    QVERIFY(block->html_data.attachedFiles().isEmpty());
}

void TestOlderPlayerVideo::copyIsMemberWise()
{
    auto record = readRecord(PlayingRecord);
    QVERIFY(record);
    const std::unique_ptr<XmlMapping> clone = record->clone();
    auto *copy = dynamic_cast<WebCompVideoDataV3 *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->unid, QStringLiteral("video-2009"));
    QCOMPARE(copy->rect, record->rect);
    QCOMPARE(copy->html_data.generateHtml(), record->html_data.generateHtml());
    WebCompVideoDataV3 untouched;
    // Copying from null has to be harmless: the link stays undefined, as in a new record.
    untouched.copyFrom(nullptr);
    QVERIFY(!untouched.html_data.link.isDefined());
}

void TestOlderPlayerVideo::openedByTheSiteLoaderAndPublished()
{
    SiteFolder site({QStringLiteral("en")});
    // Page, media file and project file must all be on disk before the second project object loads
    // the folder. PlayingRecord comes first, so it is component 0 and BareRecord component 1
    // further down.
    QVERIFY(TestFiles::writeText(site.project.projectContext().pagesFolder() + "index.wpml",
                                 pageFile(QString::fromLatin1(PlayingRecord)
                                          + QString::fromLatin1(BareRecord))));
    const QString files = site.project.projectContext().trelmaticFilesFolder();
    QVERIFY(TestFiles::writeText(files + QStringLiteral("clip.wmv"), "stand-in bytes"));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());

    WebProject old;
    QVERIFY(old.load(site.root(), false));
    WebProject::setCurrent(&old);
    // Read and converted in the loader's own thread.
    ProjectLoaderThread loader(&old, false, QStringLiteral("en"));
    loader.start();
    // The page may be read only after the thread has finished. The limit of 60000 milliseconds
    // turns a hanging loader into a failed check.
    QVERIFY(loader.wait(60000));

    WebPageData *page = old.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 2);
    auto *block = dynamic_cast<TrelmDataHtml *>(page->components().at(0));
    auto *bare = dynamic_cast<TrelmDataHtml *>(page->components().at(1));
    QVERIFY(block && bare);
    QVERIFY(block->html_data.isActive());
    QCOMPARE(block->html_data.code(), expectedMarkup());
    QCOMPARE(block->geometry.pos, QPoint(15, 25));
    QCOMPARE(block->geometry.size, QSize(320, 240));
    QCOMPARE(block->html_data.attachedFiles().size(), 1);
    QCOMPARE(block->html_data.attachedFiles().at(0).trimmedUrl(), QStringLiteral("clip.wmv"));
    QVERIFY(bare->html_data.code().isEmpty());
    QVERIFY(bare->html_data.isActive());

    // Generation starts from the converted page, so finding clip.wmv among the generated files
    // shows that the block's attached file is published along with its markup.
    GenerationRun run(&old, site.preview(), false);
    QVERIFY(run.generate());
    const QStringList generated = run.generatedFiles();
    QVERIFY2(generated.contains(QStringLiteral("zu_files/clip.wmv")), qPrintable(generated.join(' ')));
    const QByteArray html = TestFiles::readText(site.preview() + QStringLiteral("index.html"));
    QVERIFY2(html.contains(expectedMarkup().toUtf8()), html.constData());
    // old is a local object, so the global pointer to it is cleared before it goes out of scope.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestOlderPlayerVideo)
#include "tst_olderplayervideo.moc"
