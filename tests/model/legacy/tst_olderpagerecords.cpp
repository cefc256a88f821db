/*
 * Feeds records in an older page format to the program and checks what becomes of them: frames and
 * custom-HTML blocks turn into current components, while counters vanish. Some tests write a whole
 * page file and load it through a project, so that conversion happens on loading; others parse a
 * single record and call migrateComponent(), copyFrom() or applyOperation() on it directly. The
 * item texts below are shared by both ways, and the expected values in the tests are taken from
 * them. A fresh project in a temporary folder is set up for each test function.
 */
#include "components/embedded/trelmdatahtml.h"
#include "components/frame/trelmdataframe.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/legacy/webcompcounterdata.h"
#include "components/frame/webcompframedata.h"
#include "components/embedded/webcomphtmldata.h"
#include "model/site/pagecache.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// Pages written by the previous generation of the program, with frames,
// custom-HTML blocks and counters as it stored them.
namespace {

// Position, size, z order, hidden languages and link are expected to reach the current frame. The
// opacity, the border and the unid are there for the opposite reason: conversion must leave them
// behind, although a plain copy of the record keeps them.
const char FrameItem[] =
    "    <OBJECT type=\"WebCompFrameData\">\n"
    "      <rect x=\"10\" y=\"20\" width=\"400\" height=\"300\"/>\n"
    "      <ide_settings>\n"
    "        <inter_comp_magnetism val=\"false\"/>\n"
    "      </ide_settings>\n"
    "      <z_index val=\"5\"/>\n"
    "      <hidden_lang>\n"
    "        <OBJECT val=\"fr\"/>\n"
    "        <OBJECT val=\"de\"/>\n"
    "      </hidden_lang>\n"
    "      <bg_properties>\n"
    "        <opacity val=\"80\"/>\n"
    "        <border_size val=\"4\"/>\n"
    "        <border_color>\n"
    "          <col val=\"#ff0000\"/>\n"
    "        </border_color>\n"
    "      </bg_properties>\n"
    "      <unid val=\"old-frame\"/>\n"
    "      <modified_datetime val=\"2009-05-01T10:00:00\"/>\n"
    "      <frame_data>\n"
    "        <link>\n"
    "          <url val=\"http://example.org/news\"/>\n"
    "          <type val=\"2\"/>\n"
    "          <opening val=\"1\"/>\n"
    "          <anchor val=\"top\"/>\n"
    "        </link>\n"
    "      </frame_data>\n"
    "    </OBJECT>\n";

// The code holds an older file marker that conversion has to rewrite, and the same file is listed
// as attached. The block is stored as inactive, so that a conversion which fell back to the active
// default would be noticed.
const char HtmlItem[] =
    "    <OBJECT type=\"WebCompHTMLData\">\n"
    "      <rect x=\"0\" y=\"0\" width=\"300\" height=\"120\"/>\n"
    "      <z_index val=\"2\"/>\n"
    "      <bg_properties>\n"
    "        <border_size val=\"2\"/>\n"
    "      </bg_properties>\n"
    "      <html_data>\n"
    "        <code val=\"a TRELMATIC_URL[x.pdf] b\"/>\n"
    "        <active val=\"false\"/>\n"
    "        <attached_files>\n"
    "          <OBJECT>\n"
    "            <url val=\"x.pdf\"/>\n"
    "            <type val=\"4\"/>\n"
    "          </OBJECT>\n"
    "        </attached_files>\n"
    "      </html_data>\n"
    "    </OBJECT>\n";

// The tag original_heigth is spelled this way in the stored form. Correcting it here would make
// the height unreadable, and counterDefaults() expects the same spelling when the record is
// written.
const char CounterItem[] =
    "    <OBJECT type=\"WebCompCounterData\">\n"
    "      <rect x=\"5\" y=\"5\" width=\"80\" height=\"20\"/>\n"
    "      <counter_data>\n"
    "        <aspect_code val=\"C\"/>\n"
    "        <original_heigth val=\"18\"/>\n"
    "      </counter_data>\n"
    "    </OBJECT>\n";

// Wraps ready-made item XML in a page of version 2.5, the version at which the frame and HTML
// records convert. The items are inserted without escaping, so they must be well-formed XML
// themselves.
QByteArray olderPageFile(const QString &items)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                           "  <version val=\"2.5\"/>\n  <components>\n")
            + items + QStringLiteral("  </components>\n</web_page>\n"))
        .toUtf8();
}

// Parses one item without a page or project around it, so nothing is converted and the older
// record itself can be examined. Null means that the text could not be read. The items are trimmed
// because the constants start with indentation and end with a line break.
template<class Record>
std::unique_ptr<Record> readRecord(const QString &item)
{
    auto record = std::make_unique<Record>();
    if (!record->fromXmlString(item.trimmed(), QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

} // namespace

class TestOlderPageRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registeredNames();
    void frameConverts();
    void htmlBlockConverts();
    void counterIsDroppedBetweenOthers();
    void recordWithoutRectOrLanguages();
    void otherVersionsConvertIntoNothing_data();
    void otherVersionsConvertIntoNothing();
    void counterDefaults();
    void frameWithoutLink();
    void copiesAreMemberWise();
    void operationsReachTheFrameLinkOnly();
    void convertedPageSavesCurrentRecords();
    void olderRecordsKeepNoPerLanguageRecords();
    void currentHtmlBlockStoredForm();

private:
    // Writes the items as old.wpml in the test's own project and loads that page, which runs the
    // conversion. A file that cannot be written gives null, so callers verify the result before
    // using it.
    WebPageData *openPage(const QString &items)
    {
        const QString path = m_project->projectContext().pagesFolder() + QStringLiteral("old.wpml");
        if (!TestFiles::writeText(path, olderPageFile(items)))
            return nullptr;
        return m_project->loadPage(QStringLiteral("old.wpml"), true);
    }

    // Declared before the project, so that if both are still set when the test object goes, the
    // project is destroyed first and its folder after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

// QtTest calls this before each test function, so a page file or a cached page from one test
// cannot reach the next.
void TestOlderPageRecords::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    // QTemporaryDir::path() has no trailing slash, so one is added for a root folder that other
    // paths are built on.
    m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
    QVERIFY(QDir().mkpath(m_project->projectContext().pagesFolder()));
}

// The project goes before its folder, because resetting the QTemporaryDir removes the files from
// disk.
void TestOlderPageRecords::cleanup()
{
    m_project.reset();
    m_dir.reset();
}

void TestOlderPageRecords::registeredNames()
{
    // The older names must stay registered along with the current one, because a record in a page
    // file is created from the class name in its type attribute.
    for (const QString &name : {QStringLiteral("WebCompFrameData"), QStringLiteral("WebCompHTMLData"),
                                QStringLiteral("WebCompCounterData"), QStringLiteral("TrelmDataHtml")}) {
        const std::unique_ptr<XmlMapping> created = XmlMapping::createByClassName(name);
        QVERIFY2(created, qPrintable(name));
        QCOMPARE(created->className(), name);
    }
    // A counter has no current counterpart: this name creates nothing, which fits the counter
    // being dropped on conversion.
    QVERIFY(!XmlMapping::createByClassName(QStringLiteral("TrelmDataCounter")));
}

// Follows each stored value of the frame item into the current component, then checks the values
// that must not follow.
void TestOlderPageRecords::frameConverts()
{
    WebPageData *page = openPage(QString::fromLatin1(FrameItem));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    auto *frame = dynamic_cast<TrelmDataFrame *>(page->components().at(0));
    QVERIFY(frame);
    QCOMPARE(frame->geometry.pos, QPoint(10, 20));
    QCOMPARE(frame->geometry.size, QSize(400, 300));
    // The older record has one rectangle, and its 400 by 300 fills both sizes of the current
    // geometry, with the kept ratio switched off.
    QCOMPARE(frame->geometry.size_kp_ratio, QSize(400, 300));
    QVERIFY(!frame->geometry.kp_ratio);
    QCOMPARE(frame->geometry.z, 5);
    // The stored item has neither a rotation nor a layer, so these are the values conversion
    // gives: 0 and -1.
    QCOMPARE(frame->geometry.rot, 0);
    QCOMPARE(frame->geometry.layer, -1);
    QCOMPARE(frame->hidden_langs, (QStringList{QStringLiteral("fr"), QStringLiteral("de")}));

    const HyperLink &link = frame->frame_data.link;
    // The stored link type 2 has to come out as a web link, with its address, opening and anchor
    // unchanged.
    QVERIFY(link.isWebLink());
    QCOMPARE(link.trimmedUrl(), QStringLiteral("http://example.org/news"));
    QCOMPARE(link.opening(), 1);
    QCOMPARE(link.anchor(), QStringLiteral("top"));

    // No box style: a frame draws none.
    QCOMPARE(frame->background.border_size, 0);
    // Compared with a newly made frame rather than with a number, so the test still holds if that
    // default changes.
    QCOMPARE(frame->background.opacity, TrelmDataFrame().background.opacity);
    // The frame's own values are the current frame's defaults.
    QVERIFY(frame->comp_desc.isEmpty());
    QCOMPARE(frame->enabled_preview, TrelmDataFrame().enabled_preview);
    // The component gets an identity of its own.
    QVERIFY(!frame->unid.isEmpty());
    // The stored unid must not be reused: the check above wants some identity, this one a
    // different identity.
    QVERIFY(frame->unid != QLatin1String("old-frame"));
}

void TestOlderPageRecords::htmlBlockConverts()
{
    WebPageData *page = openPage(QString::fromLatin1(HtmlItem));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    auto *block = dynamic_cast<TrelmDataHtml *>(page->components().at(0));
    QVERIFY(block);
    // Just the marker name changes, from TRELMATIC_URL to ZU_INTERN_URL. The file name in brackets
    // and the text on both sides stay as they were.
    QCOMPARE(block->html_data.code(), QStringLiteral("a ZU_INTERN_URL[x.pdf] b"));
    QVERIFY(!block->html_data.isActive());
    // The block has code, yet it reports no content because it is inactive.
    QVERIFY(!block->hasContent());
    QCOMPARE(block->html_data.attachedFiles().size(), 1);
    QCOMPARE(block->html_data.attachedFiles().at(0).trimmedUrl(), QStringLiteral("x.pdf"));
    QCOMPARE(block->geometry.size, QSize(300, 120));
    QCOMPARE(block->geometry.size_kp_ratio, QSize(300, 120));
    QCOMPARE(block->geometry.z, 2);
    QCOMPARE(block->background.border_size, 0);
    QVERIFY(block->html_desc.isEmpty());
    QVERIFY(!block->enabled_preview);

    // The block's attached files are the site's references.
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    block->applyOperation(&files);
    QCOMPARE(files.results(), QStringList{QStringLiteral("x.pdf")});
}

// The counter stands between two records that do convert, so this also shows that a dropped record
// leaves no empty place and does not stop the reading of those after it.
void TestOlderPageRecords::counterIsDroppedBetweenOthers()
{
    WebPageData *page = openPage(QString::fromLatin1(FrameItem) + QString::fromLatin1(CounterItem)
                                 + QString::fromLatin1(HtmlItem));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 2);
    QCOMPARE(page->components().at(0)->className(), QStringLiteral("TrelmDataFrame"));
    QCOMPARE(page->components().at(1)->className(), QStringLiteral("TrelmDataHtml"));
}

void TestOlderPageRecords::recordWithoutRectOrLanguages()
{
    // A record with neither a rectangle nor hidden languages still converts. It gets position 0, 0
    // and size 0 by 0, an empty language list and an undefined link, rather than being refused.
    auto record = readRecord<WebCompFrameData>(QStringLiteral("<OBJECT><z_index val=\"1\"/></OBJECT>"));
    QVERIFY(record);
    // The version is passed by hand, as a record read on its own has no page file to take it from.
    // The result is a new object owned by the caller.
    const std::unique_ptr<XmlMapping> converted = record->migrateComponent(2.5);
    auto *frame = dynamic_cast<TrelmDataFrame *>(converted.get());
    QVERIFY(frame);
    QCOMPARE(frame->geometry.pos, QPoint(0, 0));
    QCOMPARE(frame->geometry.size, QSize(0, 0));
    QCOMPARE(frame->geometry.size_kp_ratio, QSize(0, 0));
    QVERIFY(frame->hidden_langs.isEmpty());
    QVERIFY(!frame->frame_data.link.isDefined());
    // The record converted is left as it was.
    QCOMPARE(record->z_index, 1);
}

// One version on each side of 2.5 shows that conversion is tied to that format and is not a matter
// of being older or newer. NaN is included because each ordered comparison with it is false, so a
// test for "too low or too high" would let it through.
void TestOlderPageRecords::otherVersionsConvertIntoNothing_data()
{
    QTest::addColumn<double>("version");
    QTest::newRow("2.4") << 2.4;
    QTest::newRow("2.6") << 2.6;
    QTest::newRow("NaN") << std::nan("");
}

void TestOlderPageRecords::otherVersionsConvertIntoNothing()
{
    QFETCH(double, version);
    QVERIFY(!WebCompFrameData().migrateComponent(version));
    QVERIFY(!WebCompHTMLData().migrateComponent(version));
    QVERIFY(!WebCompCounterData().migrateComponent(version));
    // The same records convert at the version of their format, except the
    // counter, which nothing takes any more.
    QVERIFY(WebCompFrameData().migrateComponent(2.5));
    QVERIFY(WebCompHTMLData().migrateComponent(2.5));
    QVERIFY(!WebCompCounterData().migrateComponent(2.5));
}

// An empty record reads as aspect "A" and height 0, while the stored item gives "C" and 18, so
// neither expected value can come from the defaults.
void TestOlderPageRecords::counterDefaults()
{
    auto bare = readRecord<WebCompCounterData>(QStringLiteral("<OBJECT/>"));
    QVERIFY(bare);
    QCOMPARE(bare->counter_data.aspectCode(), QStringLiteral("A"));
    QCOMPARE(bare->counter_data.originalHeight(), 0);

    auto stored = readRecord<WebCompCounterData>(QString::fromLatin1(CounterItem));
    QVERIFY(stored);
    QCOMPARE(stored->counter_data.aspectCode(), QStringLiteral("C"));
    QCOMPARE(stored->counter_data.originalHeight(), 18);
    const QString written = stored->toXmlString(QStringLiteral("OBJECT"), false);
    // The aspect code is written ahead of the height, the same order as in the stored item.
    QVERIFY(written.indexOf(QLatin1String("<aspect_code")) < written.indexOf(QLatin1String("<original_heigth")));
}

// Here frame_data is present but empty, unlike the record above that lacks it altogether. Both
// must give a frame without a link.
void TestOlderPageRecords::frameWithoutLink()
{
    auto record = readRecord<WebCompFrameData>(
        QStringLiteral("<OBJECT><rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/><frame_data/></OBJECT>"));
    QVERIFY(record);
    const std::unique_ptr<XmlMapping> converted = record->migrateComponent(2.5);
    auto *frame = dynamic_cast<TrelmDataFrame *>(converted.get());
    QVERIFY(frame);
    QVERIFY(!frame->hasLink());
}

// A copy within the older class keeps everything, including what conversion drops, such as the
// unid and the border size.
void TestOlderPageRecords::copiesAreMemberWise()
{
    WebPageData page(m_project.get(), QStringLiteral("old.wpml"));
    auto source = readRecord<WebCompFrameData>(QString::fromLatin1(FrameItem));
    QVERIFY(source);
    // The page is held by pointer and copied along with the record, so it is declared first and
    // outlives both source and copy.
    source->setPage(&page);

    WebCompFrameData copy;
    // copyFrom() returns the object it was called on.
    QCOMPARE(copy.copyFrom(source.get()), &copy);
    QCOMPARE(copy.rect, source->rect);
    QCOMPARE(copy.unid, QStringLiteral("old-frame"));
    QCOMPARE(copy.hidden_lang, source->hidden_lang);
    QCOMPARE(copy.bg_properties.border_size, 4);
    // Matches the magnetism setting stored as false in the item, so the copy is not simply showing
    // its own default.
    QVERIFY(!copy.ide_settings.isEnabled());
    QCOMPARE(copy.modified_datetime, source->modified_datetime);
    // What is not stored comes along too.
    QCOMPARE(copy.page(), &page);
    QCOMPARE(copy.frame_data.link.trimmedUrl(), QStringLiteral("http://example.org/news"));
    // Comparing the written text covers the stored values that are not checked one by one above.
    QCOMPARE(copy.toXmlString(QStringLiteral("OBJECT"), false),
             source->toXmlString(QStringLiteral("OBJECT"), false));

    // Null, or a record of another class, changes nothing.
    WebCompFrameData untouched;
    // The state is kept as text before both refused copies, so a change to any written value would
    // show.
    const QString before = untouched.toXmlString(QStringLiteral("OBJECT"), false);
    untouched.copyFrom(nullptr);
    WebCompHTMLData html;
    untouched.copyFrom(&html);
    QCOMPARE(untouched.toXmlString(QStringLiteral("OBJECT"), false), before);

    auto htmlSource = readRecord<WebCompHTMLData>(QString::fromLatin1(HtmlItem));
    // clone() hands back the base type, so the cast also proves that the copy has the class of its
    // source.
    const std::unique_ptr<XmlMapping> htmlCopy = htmlSource->clone();
    auto *copiedHtml = dynamic_cast<WebCompHTMLData *>(htmlCopy.get());
    QVERIFY(copiedHtml);
    QCOMPARE(copiedHtml->html_data.code(), htmlSource->html_data.code());
    QCOMPARE(copiedHtml->html_data.attachedFiles().size(), 1);

    auto counterSource = readRecord<WebCompCounterData>(QString::fromLatin1(CounterItem));
    const std::unique_ptr<XmlMapping> counterCopy = counterSource->clone();
    QCOMPARE(dynamic_cast<WebCompCounterData *>(counterCopy.get())->counter_data.aspectCode(),
             QStringLiteral("C"));
}

// The same operation is run on both older records: the frame must report its linked file, the HTML
// block nothing.
void TestOlderPageRecords::operationsReachTheFrameLinkOnly()
{
    auto frame = readRecord<WebCompFrameData>(QString::fromLatin1(FrameItem));
    // The item's link points to a web address, which is no file of the site. It is turned into a
    // file link so that there is something to collect.
    frame->frame_data.link.setTypeValue(HyperLink::FileLink);
    frame->frame_data.link.setUrl(QStringLiteral("doc.pdf"));
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    static_cast<ResourceReferenceTarget *>(frame.get())->applyOperation(&files);
    QCOMPARE(files.results(), QStringList{QStringLiteral("doc.pdf")});

    // The older custom-HTML record's attached files are no references.
    auto html = readRecord<WebCompHTMLData>(QString::fromLatin1(HtmlItem));
    // A second, empty operation is used, since results gathered from the frame would otherwise
    // still be in the list. Once converted, the block does report x.pdf, as htmlBlockConverts()
    // checks.
    ResourceReferenceOperation none(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    static_cast<ResourceReferenceTarget *>(html.get())->applyOperation(&none);
    QVERIFY(none.results().isEmpty());
}

// Saves a page holding all three older kinds and reads it back, to show that the conversion is
// written to disk and need not happen again.
void TestOlderPageRecords::convertedPageSavesCurrentRecords()
{
    WebPageData *page = openPage(QString::fromLatin1(FrameItem) + QString::fromLatin1(CounterItem)
                                 + QString::fromLatin1(HtmlItem));
    QVERIFY(page);
    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));
    // The file is searched as raw bytes, because loading it again would convert any older record
    // left in it and hide the mistake.
    const QByteArray saved =
        TestFiles::readText(m_project->projectContext().pagesFolder() + QStringLiteral("old.wpml"));
    QVERIFY(!saved.contains("WebComp"));
    QVERIFY(!saved.contains("TRELMATIC_URL"));
    // The space after the tag name matters: without it the search would also match the current
    // code_html tag expected in the next check.
    QVERIFY(!saved.contains("<code "));
    QVERIFY(saved.contains("<code_html val=\"a ZU_INTERN_URL[x.pdf] b\""));
    QVERIFY(saved.contains("type=\"TrelmDataFrame\""));
    QVERIFY(saved.contains("type=\"TrelmDataHtml\""));
    // Neither writes a box style.
    QVERIFY(!saved.contains("<background"));

    // Read again, the page holds the same current records.
    m_project->pageCache()->clear();
    // The cache was cleared just above, so this load has to come from the saved file. The earlier
    // page pointer is not used after that point.
    WebPageData *reread = m_project->loadPage(QStringLiteral("old.wpml"), true);
    QVERIFY(reread);
    // Two components for three stored items: the counter is gone from the file as well.
    QCOMPARE(reread->components().size(), 2);
    auto *frame = dynamic_cast<TrelmDataFrame *>(reread->components().at(0));
    auto *block = dynamic_cast<TrelmDataHtml *>(reread->components().at(1));
    QVERIFY(frame && block);
    QCOMPARE(frame->geometry.size_kp_ratio, QSize(400, 300));
    QCOMPARE(frame->frame_data.link.opening(), 1);
    QCOMPARE(frame->hidden_langs, (QStringList{QStringLiteral("fr"), QStringLiteral("de")}));
    QCOMPARE(block->html_data.code(), QStringLiteral("a ZU_INTERN_URL[x.pdf] b"));
    QVERIFY(!block->html_data.isActive());
}

void TestOlderPageRecords::olderRecordsKeepNoPerLanguageRecords()
{
    // Even a record that was given some writes none.
    WebCompHTMLData html;
    QVERIFY(!html.languageDataClassName());
    // Passing true makes the missing record for "en", which the count of 1 confirms. The check
    // after it therefore tests that the record is left out of the text, not that there was nothing
    // to write.
    html.data_depend_lang.languageData(QStringLiteral("en"), true, "LanguageDependantDataPage");
    QCOMPARE(html.data_depend_lang.count(), 1);
    QVERIFY(!html.toXmlString(QStringLiteral("OBJECT"), false).contains(QLatin1String("data_depend_lang")));
    QVERIFY(!WebCompFrameData().languageDataClassName());
    QVERIFY(!WebCompCounterData().languageDataClassName());
}

// Checks a current block made from scratch: first its defaults, then the order and the round trip
// of its stored form.
void TestOlderPageRecords::currentHtmlBlockStoredForm()
{
    TrelmDataHtml block;
    QCOMPARE(block.geometry.size, QSize(100, 100));
    QVERIFY(block.html_data.isActive());
    QVERIFY(block.hasContent());
    QVERIFY(block.isEmbeddedObject());
    QVERIFY(!block.enabled_preview);

    block.html_desc = QStringLiteral("Booking widget");
    // The preview is off by default, as checked above, so it is switched on here to see it stored
    // and read.
    block.enabled_preview = true;
    // The code contains angle brackets, which are markup in XML, so it comes back unchanged only
    // if writing escapes them and reading undoes it.
    block.html_data.setCode(QStringLiteral("<script>var a = 1 < 2;</script>"));
    block.html_data.addAttachedFile(QStringLiteral("widget.js"));
    const QString written = block.toXmlString(QStringLiteral("OBJECT"), false);
    QVERIFY(!written.contains(QLatin1String("<background")));
    // The written order is html_data, then html_desc, then enabled_preview.
    QVERIFY(written.indexOf(QLatin1String("<html_data")) < written.indexOf(QLatin1String("<html_desc")));
    QVERIFY(written.indexOf(QLatin1String("<html_desc")) < written.indexOf(QLatin1String("<enabled_preview")));

    TrelmDataHtml read;
    QVERIFY(read.fromXmlString(written, QStringLiteral("OBJECT")));
    QCOMPARE(read.html_desc, block.html_desc);
    QVERIFY(read.enabled_preview);
    QCOMPARE(read.html_data.code(), block.html_data.code());
    QCOMPARE(read.html_data.attachedFiles().size(), 1);
    // Unlike conversion, reading a current record takes over the stored identity, so a component
    // keeps its unid from one save to the next.
    QCOMPARE(read.unid, block.unid);
}

QUILLORA_TEST_GUILESS_MAIN(TestOlderPageRecords)
#include "tst_olderpagerecords.moc"
