/*
 * Records are read from XML with a fixed place, size and border, converted with migrateComponent,
 * and the HTML text of the resulting block is compared with literal markup, mixed quote styles and
 * odd spaces included. convertMediaOptions reads and converts for either record type and returns
 * null if a step fails; attachedNames then lists the files the block brings along. A file of the
 * site appears in the markup as a marker holding its name, a web address as escaped text, and a
 * page link as an empty address. The last test uses the records directly, without converting them.
 */
#include "components/embedded/trelmdatahtml.h"
#include "components/media/webcompsounddata.h"
#include "components/media/webcompvideodata.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// The video and sound records of older pages that the browser's media
// plug-in played, and the custom-HTML blocks they become.
namespace {

// In these tests type 4 goes with a file of the site, 2 with a web address and 1 with a page. The
// url enters the XML as it is and before the second arg call, so it must hold no double quote,
// ampersand or marker such as %2.
QString linkXml(int type, const QString &url)
{
    return QStringLiteral("<link><url val=\"%1\"/><type val=\"%2\"/></link>").arg(url).arg(type);
}

template<class Record>
std::unique_ptr<TrelmDataHtml> convertMediaOptions(const QString &options, double version = 2.5)
{
    Record record;
    const QString item = QStringLiteral("<OBJECT type=\"%1\">"
                                        "<rect x=\"3\" y=\"4\" width=\"320\" height=\"240\"/>"
                                        "<bg_properties><border_size val=\"6\"/></bg_properties>"
                                        "<html_data>%2</html_data></OBJECT>")
                             .arg(Record::registeredName, options);
    if (!record.fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    std::unique_ptr<XmlMapping> converted = record.migrateComponent(version);
    auto *block = dynamic_cast<TrelmDataHtml *>(converted.get());
    if (!block)
        return nullptr;
    // Released after the cast has succeeded; before that, an early return lets converted delete
    // the object. The record itself ends with this function, so the tests look at a block whose
    // source is gone.
    converted.release();
    return std::unique_ptr<TrelmDataHtml>(block);
}

QStringList attachedNames(const TrelmDataHtml &block)
{
    QStringList names;
    for (const HyperLink &link : block.html_data.attachedFiles())
        names << link.trimmedUrl();
    return names;
}

} // namespace

class TestWebCompMediaData : public QObject
{
    Q_OBJECT

private slots:
    void videoOnSiteFile_data();
    void videoOnSiteFile();
    void videoSwitches();
    void soundMarkup_data();
    void soundMarkup();
    void noLinkGivesEmptyCode();
    void blockKeepsPlaceNotBoxStyle();
    void operationsLeaveTheLink();
};

void TestWebCompMediaData::videoOnSiteFile_data()
{
    QTest::addColumn<double>("version");
    QTest::newRow("2.5") << 2.5;
    QTest::newRow("1.0") << 1.0;
}

void TestWebCompMediaData::videoOnSiteFile()
{
    QFETCH(double, version);
    const auto block = convertMediaOptions<WebCompVideoData>(linkXml(4, QStringLiteral("clip.mpg")), version);
    QVERIFY(block);
    const QString marker = QStringLiteral("ZU_INTERN_URL[clip.mpg]");
    // The marker is expected at three places: the object's data, the filename parameter and the
    // embed's src. autostart is written as the digit 0 while autoplay and loop are written as
    // false; the sound markup uses words for all three.
    QCOMPARE(block->html_data.code(),
             QStringLiteral("<object data='") + marker
                 + QStringLiteral("' width='100%' height='100%'><param name=filename value=\"")
                 + marker
                 + QStringLiteral("\"><param name=autoplay value=\"false\">"
                                  "<param name=autostart value=\"0\"><param name=loop value=\"false\">"
                                  "<embed src=\"")
                 + marker
                 + QStringLiteral("\" width='100%' height='100%' loop=false autoplay='false' "
                                  "autostart='0' SHOWCONTROLS='true' controller='true' >"
                                  "</embed></object>"));
    QVERIFY(block->html_data.isActive());
    // Attached, the file is published with the page.
    QCOMPARE(attachedNames(*block), QStringList{QStringLiteral("clip.mpg")});
}

void TestWebCompMediaData::videoSwitches()
{
    // The address carries apostrophes and two trailing spaces. The markup also puts it between
    // single quotes, where a raw apostrophe would end the attribute, so each one is expected as a
    // character reference.
    const auto block = convertMediaOptions<WebCompVideoData>(
        QStringLiteral("<auto_repeat val=\"true\"/><auto_start val=\"true\"/>"
                       "<display_console val=\"false\"/>")
        + linkXml(2, QStringLiteral("http://example.org/a.mpg?x='1'  ")));
    QVERIFY(block);
    const QString code = block->html_data.code();
    const QString address = QStringLiteral("http://example.org/a.mpg?x=&#39;1&#39;");
    QCOMPARE(code.count(address), 3);
    // The trailing spaces must be gone; the rest of the video markup has no double space, so
    // searching the whole code is enough.
    QVERIFY2(!code.contains(QLatin1String("  ")), qPrintable(code));
    QVERIFY(code.contains(QLatin1String("<param name=autostart value=\"1\">")));
    QVERIFY(code.contains(QLatin1String("loop=true autoplay='true' autostart='1' "
                                        "SHOWCONTROLS='false' controller='false' >")));
    QVERIFY(attachedNames(*block).isEmpty());
}

void TestWebCompMediaData::soundMarkup_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("attached");

    // The extension is in capitals, and the code is still the embed alone, without the object
    // element that the mp3 row gets.
    QTest::newRow("wave file: embed alone")
        << linkXml(4, QStringLiteral("Intro.WAV"))
        << QStringLiteral("<embed src='ZU_INTERN_URL[Intro.WAV]' width=100% height=100% "
                          "loop=false autoplay=\"false\" autostart='false' ></embed>")
        << QStringList{QStringLiteral("Intro.WAV")};
    // Hiding shows in three ways: a size of 0px on the object, the hidden and visible parameters,
    // and a hidden attribute on the embed. The double space after the data attribute and the space
    // before the closing bracket are part of the expected text.
    QTest::newRow("hidden mp3")
        << QStringLiteral("<auto_start val=\"true\"/><sound_comp_visible val=\"false\"/>")
               + linkXml(4, QStringLiteral("song.mp3"))
        << QStringLiteral("<object data='ZU_INTERN_URL[song.mp3]'  style='width:0px;height:0px' >"
                          "<param name=filename value=\"ZU_INTERN_URL[song.mp3]\">"
                          "<param name=\"hidden\" value=\"true\"><param name=\"visible\" value=\"false\">"
                          "<param name=autoplay value=\"true\"><param name=autostart value=\"true\">"
                          "<param name=loop value=\"false\">"
                          "<embed src='ZU_INTERN_URL[song.mp3]' width=100% height=100% loop=false "
                          "autoplay=\"true\" autostart='true' hidden='true' ></embed></object>")
        << QStringList{QStringLiteral("song.mp3")};
    // The address is empty at its three places, yet the full markup is written and nothing is
    // attached. This differs from a record without a link, for which noLinkGivesEmptyCode expects
    // no code at all.
    QTest::newRow("page link: empty address")
        << linkXml(1, QStringLiteral("index.html"))
        << QStringLiteral("<object data='' width='100%' height='100%' >"
                          "<param name=filename value=\"\">"
                          "<param name=autoplay value=\"false\"><param name=autostart value=\"false\">"
                          "<param name=loop value=\"false\">"
                          "<embed src='' width=100% height=100% loop=false "
                          "autoplay=\"false\" autostart='false' ></embed></object>")
        << QStringList();
}

void TestWebCompMediaData::soundMarkup()
{
    QFETCH(QString, options);
    QFETCH(QString, code);
    QFETCH(QStringList, attached);
    const auto block = convertMediaOptions<WebCompSoundData>(options);
    QVERIFY(block);
    QCOMPARE(block->html_data.code(), code);
    QCOMPARE(attachedNames(*block), attached);
}

void TestWebCompMediaData::noLinkGivesEmptyCode()
{
    const auto video = convertMediaOptions<WebCompVideoData>(QString());
    const auto sound = convertMediaOptions<WebCompSoundData>(QString());
    QVERIFY(video && sound);
    QVERIFY(video->html_data.code().isEmpty());
    QVERIFY(sound->html_data.code().isEmpty());
}

void TestWebCompMediaData::blockKeepsPlaceNotBoxStyle()
{
    const auto block = convertMediaOptions<WebCompSoundData>(linkXml(4, QStringLiteral("a.mp3")));
    QVERIFY(block);
    QCOMPARE(block->geometry.pos, QPoint(3, 4));
    QCOMPARE(block->geometry.size, QSize(320, 240));
    // The XML gave a border of 6, which is expected to be dropped in favour of the block's own
    // default.
    QCOMPARE(block->background.border_size, TrelmDataHtml().background.border_size);
}

void TestWebCompMediaData::operationsLeaveTheLink()
{
    WebCompVideoData video;
    video.html_data.link.setTypeValue(HyperLink::FileLink);
    video.html_data.link.setUrl(QStringLiteral("clip.mpg"));
    WebCompSoundData sound;
    sound.html_data.link = video.html_data.link;
    for (ResourceReferenceTarget *record : {static_cast<ResourceReferenceTarget *>(&video),
                                            static_cast<ResourceReferenceTarget *>(&sound)}) {
        // Retrieving internal files finds nothing on these records although the link is a file
        // link; the converted block lists the file through attachedFiles instead. A new operation
        // for each record keeps their results apart.
        ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
        record->applyOperation(&files);
        QVERIFY(files.results().isEmpty());
    }
}

QUILLORA_TEST_MAIN(TestWebCompMediaData)
#include "tst_webcompmediadata.moc"
