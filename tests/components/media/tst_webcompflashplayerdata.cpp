/*
 * Player records are built from XML text or filled in memory, passed through migrateComponent, and
 * the geometry, file link, switches and navigation bar colours of the result are compared with
 * expected values. The checks are templates over the record type and, where a converted player is
 * inspected, its target type, so a slot runs the same body for sound and then for video.
 * readPlayer and convertPlayerRecord return null on failure, which the calling check tests before
 * using the result. QVERIFY and QCOMPARE return from the check alone, so the video check still
 * runs after a failed sound check.
 */
#include "components/media/trelmdatasound.h"
#include "components/media/trelmdatavideo.h"
#include "components/media/webcompflashsounddata.h"
#include "components/media/webcompflashvideodata.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/testprogram.h"

#include <QtTest>

#include <cmath>
#include <memory>

// The Flash sound and video players of older pages, and the current sound
// and video components they become. Every check runs on both twins.
namespace {

// Puts fields inside an OBJECT element typed with the record's registered name and parses it.
// Empty fields give an element without children, the case checkDefaults relies on; null means that
// fromXmlString reported a failure.
template<class Record>
std::unique_ptr<Record> readPlayer(const QString &fields)
{
    auto record = std::make_unique<Record>();
    // One arg call with two values replaces both markers in a single pass, so a percent sign
    // inside fields is left as it is.
    const QString item = QStringLiteral("<OBJECT type=\"%1\">%2</OBJECT>")
                             .arg(Record::registeredName, fields);
    if (!record->fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

template<class Target, class Record>
std::unique_ptr<Target> convertPlayerRecord(Record &record, double version = 2.5)
{
    std::unique_ptr<XmlMapping> converted = record.migrateComponent(version);
    auto *target = dynamic_cast<Target *>(converted.get());
    if (!target)
        return nullptr;
    // Until the cast has succeeded, converted still owns the object and deletes it on the early
    // return; after release the new pointer is the sole owner. A null result of migrateComponent
    // also ends in that early return, since dynamic_cast of null gives null.
    converted.release();
    return std::unique_ptr<Target>(target);
}

const QString Rect = QStringLiteral("<rect x=\"10\" y=\"20\" width=\"100\" height=\"50\"/>"
                                    "<bg_properties><border_size val=\"4\"/>"
                                    "<border_color><col val=\"#ff0000\"/></border_color>"
                                    "</bg_properties>");

// Options written in the given order of their elements.
QString options(bool volumeFirst)
{
    const QString volume = QStringLiteral("<default_volume val=\"30\"/>");
    // Colours are written as bare hexadecimal digits: 112233 is expected back as QColor(0x11,
    // 0x22, 0x33), and alpha 128 as the colour's own alpha.
    const QString navbar = QStringLiteral(
        "<navbar_graphic><color_progressbar val=\"112233\"/>"
        "<color_progress_cursor val=\"445566\" alpha=\"128\"/>"
        "<is_visible val=\"false\"/><show_navbar_automatically val=\"false\"/></navbar_graphic>");
    return QStringLiteral("<data><file><url val=\"song.mp3\"/><type val=\"4\"/></file>"
                          "<option_autoplay val=\"true\"/><option_loop val=\"true\"/>")
           + (volumeFirst ? volume + navbar : navbar + volume) + QStringLiteral("</data>");
}

template<class Record, class Target>
void checkConversion()
{
    for (const bool volumeFirst : {true, false}) {
        const auto record = readPlayer<Record>(Rect + options(volumeFirst));
        QVERIFY(record);
        // The volume was read into the record, so its absence from the player further down is the
        // work of the conversion and not of the parser.
        QCOMPARE(record->data.default_volume, 30);
        const auto player = convertPlayerRecord<Target>(*record);
        QVERIFY(player);
        QCOMPARE(player->geometry.pos, QPoint(10, 20));
        QCOMPARE(player->geometry.size, QSize(100, 50));
        QCOMPARE(player->geometry.size_kp_ratio, QSize(100, 50));
        QVERIFY(!player->geometry.kp_ratio);
        // Neither the volume nor the box style is carried.
        QCOMPARE(player->data.default_volume, Target().data.default_volume);
        QCOMPARE(player->background.border_size, Target().background.border_size);
        QVERIFY(player->data.file.isFileLink());
        QCOMPARE(player->data.file.trimmedUrl(), QStringLiteral("song.mp3"));
        QVERIFY(player->data.option_autoplay);
        QVERIFY(player->data.option_loop);
        const NavbarGraphicOptions &navbar = player->data.navbar_graphic;
        QCOMPARE(navbar.color_progressbar.color(), QColor(0x11, 0x22, 0x33));
        QCOMPARE(navbar.color_progress_cursor.color(), QColor(0x44, 0x55, 0x66, 128));
        QVERIFY(!navbar.color_progressbar.isThemeColor());
        QVERIFY(!navbar.is_visible);
        QVERIFY(!navbar.show_navbar_automatically);
        QCOMPARE(navbar.nav_col_separator, Target().data.navbar_graphic.nav_col_separator);
    }
}

template<class Record, class Target>
void checkDefaults()
{
    const auto record = readPlayer<Record>(QString());
    QVERIFY(record);
    const auto player = convertPlayerRecord<Target>(*record);
    QVERIFY(player);
    QCOMPARE(player->geometry.pos, QPoint(0, 0));
    QCOMPARE(player->geometry.size, QSize(0, 0));
    QCOMPARE(player->geometry.size_kp_ratio, QSize(0, 0));
    const NavbarGraphicOptions &navbar = player->data.navbar_graphic;
    QVERIFY(player->data.file.trimmedUrl().isEmpty());
    QVERIFY(!player->data.option_autoplay);
    QVERIFY(!player->data.option_loop);
    QVERIFY(navbar.is_visible);
    QVERIFY(navbar.show_navbar_automatically);
    // This orange is expected for color_progressbar, nav_bg_col_1 and nav_border_col when the XML
    // names no colour.
    const QColor orange(0xbe, 0x32, 0x0c);
    QCOMPARE(navbar.color_progressbar.color(), orange);
    QCOMPARE(navbar.nav_bg_col_1.color(), orange);
    QCOMPARE(navbar.nav_border_col.color(), orange);
    QCOMPARE(navbar.nav_bg_col_2.color(), QColor(Qt::white));
    QCOMPARE(navbar.main_col_icon.color(), QColor(Qt::white));
    QCOMPARE(navbar.main_col_icon_over.color(), QColor(Qt::white));
    QCOMPARE(navbar.color_progress_cursor.color(), QColor(0x00, 0xff, 0x00));
}

template<class Record, class Target>
void checkThemeColour()
{
    Record record;
    // The record is filled directly here, without XML. The one theme colour on the button's normal
    // background is expected to drive both nav_bg_col_1 and nav_border_col, still as theme index 2
    // and not as a fixed colour.
    record.data.navbar_graphic.button_props.state_normal.bg.color.setThemeColor(2, 1, 80);
    record.data.navbar_graphic.color_progressbar = QColor();
    const auto player = convertPlayerRecord<Target>(record);
    QVERIFY(player);
    const NavbarGraphicOptions &navbar = player->data.navbar_graphic;
    QVERIFY(navbar.nav_bg_col_1.isThemeColor());
    QCOMPARE(navbar.nav_bg_col_1.themeIndex(), 2);
    QCOMPARE(navbar.nav_bg_col_1.paletteRole(), 1);
    QCOMPARE(navbar.nav_bg_col_1.alphaPercent(), 80);
    QVERIFY(navbar.nav_border_col.isThemeColor());
    QCOMPARE(navbar.nav_border_col.themeIndex(), 2);
    QVERIFY(!navbar.nav_bg_col_2.isThemeColor());
    QCOMPARE(navbar.nav_bg_col_2.color(), QColor(Qt::white));
    // An invalid progress colour is compared with a TrelmColor given the same invalid QColor, so
    // the test does not fix what such a colour reports.
    TrelmColor invalid;
    invalid.setColor(QColor());
    QCOMPARE(navbar.color_progressbar.isValid(), invalid.isValid());
    QCOMPARE(navbar.color_progressbar.alphaPercent(), invalid.alphaPercent());
}

template<class Record>
void checkVersionsAndCopy()
{
    Record record;
    QVERIFY(record.migrateComponent(2.5));
    // Refusal shows as a null pointer. 2.4 and 3.0 lie on either side of the accepted 2.5; NaN
    // compares false with any number, so a range test built on less-than and greater-than alone
    // could let it through.
    QVERIFY(!record.migrateComponent(2.4));
    QVERIFY(!record.migrateComponent(3.0));
    QVERIFY(!record.migrateComponent(std::nan("")));

    const auto read = readPlayer<Record>(Rect + options(true));
    QVERIFY(read);
    // The XML text serves as the record's fingerprint: equal text before and after shows that
    // copying from null changed nothing stored, and that the copy took over what is stored.
    const QString stored = read->toXmlString(QStringLiteral("OBJECT"), false);
    read->copyFrom(nullptr);
    QCOMPARE(read->toXmlString(QStringLiteral("OBJECT"), false), stored);
    Record copy;
    copy.copyFrom(read.get());
    QCOMPARE(copy.toXmlString(QStringLiteral("OBJECT"), false), stored);
    QVERIFY(!stored.contains(QLatin1String("data_depend_lang")));

    // The played file is a reference of the record.
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    static_cast<ResourceReferenceTarget *>(read.get())->applyOperation(&files);
    QCOMPARE(files.results(), QStringList{QStringLiteral("song.mp3")});
}

} // namespace

class TestWebCompFlashPlayerData : public QObject
{
    Q_OBJECT

private slots:
    void convertsEitherOrder()
    {
        checkConversion<WebCompFlashSoundData, TrelmDataSound>();
        checkConversion<WebCompFlashVideoData, TrelmDataVideo>();
    }
    void noDataGivesPlayerDefaults()
    {
        checkDefaults<WebCompFlashSoundData, TrelmDataSound>();
        checkDefaults<WebCompFlashVideoData, TrelmDataVideo>();
    }
    void barFollowsThemeColour()
    {
        checkThemeColour<WebCompFlashSoundData, TrelmDataSound>();
        checkThemeColour<WebCompFlashVideoData, TrelmDataVideo>();
    }
    void versionsAndCopies()
    {
        checkVersionsAndCopy<WebCompFlashSoundData>();
        checkVersionsAndCopy<WebCompFlashVideoData>();
    }
};

QUILLORA_TEST_MAIN(TestWebCompFlashPlayerData)
#include "tst_webcompflashplayerdata.moc"
