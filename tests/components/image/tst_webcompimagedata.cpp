/*
 * Checks how a stored WebCompImageData record is read from XML, turned into a TrelmDataImage,
 * copied, written back and searched for the resources it uses. Most tests build an XML item, parse
 * it into a record, convert it and compare the resulting fields. Conversion looks at real picture
 * files, so the fixture first creates a temporary project with a good and a broken picture and
 * makes it the current project. That project has to stay current until the last test has run.
 */
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/image/webcompimagedata.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// Image components as pages of the previous generation stored them, and
// what they become when their page is read.
namespace {

// Builds one stored image item as XML. The rectangle and the extra elements are pasted in as raw
// markup, so a test can leave out the rectangle or add switches, while z index 3, the link and
// opacity 70 stay fixed for the tests to compare against.
QString imageItem(const QString &rect, int border, const QString &imageName,
                  const QString &extra = QString())
{
    // The arg call binds to the last literal only, so the border replaces %1 there and the
    // caller's rect text is never scanned for placeholders.
    QString item = QStringLiteral("<OBJECT type=\"WebCompImageData\">\n") + rect
                   + QStringLiteral("<z_index val=\"3\"/>\n<bg_properties>\n<border_size val=\"%1\"/>\n"
                                    "</bg_properties>\n")
                         .arg(border);
    item += QStringLiteral("<link>\n<url val=\"http://example.org/\"/>\n<type val=\"2\"/>\n</link>\n"
                           "<roll_over>\n<img>\n<ref val=\"%1\"/>\n</img>\n<opacity val=\"70\"/>\n"
                           "</roll_over>\n")
                .arg(imageName);
    return item + extra + QStringLiteral("</OBJECT>");
}

const QString Rect = QStringLiteral("<rect x=\"10\" y=\"20\" width=\"100\" height=\"50\"/>\n");

// Parses an item into a new record, or gives null when parsing fails. Callers check the result
// with QVERIFY, which leaves the test before a null record is dereferenced.
std::unique_ptr<WebCompImageData> readImage(const QString &item)
{
    auto record = std::make_unique<WebCompImageData>();
    if (!record->fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

// Runs the migration and narrows its result to the new image type. Null comes back both when the
// migration yields nothing and when it yields another type, since dynamic_cast returns null in
// either case.
std::unique_ptr<TrelmDataImage> convert(WebCompImageData &record, double version = 2.5)
{
    std::unique_ptr<XmlMapping> converted = record.migrateComponent(version);
    auto *image = dynamic_cast<TrelmDataImage *>(converted.get());
    if (!image)
        return nullptr;
    // Ownership is given up only after the cast has succeeded. Releasing earlier would leak an
    // object of another type, and not releasing would delete the image twice.
    converted.release();
    return std::unique_ptr<TrelmDataImage>(image);
}

} // namespace

// QtTest runs initTestCase first and cleanupTestCase last. A slot ending in _data supplies the
// rows for the slot of the same name without that ending, which then runs once per row.
class TestWebCompImageData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void convertsGeometry_data();
    void convertsGeometry();
    void convertsLookAndLink();
    void keepRatioSwitch_data();
    void keepRatioSwitch();
    void otherVersionsConvertIntoNothing_data();
    void otherVersionsConvertIntoNothing();
    void tooltipsCarryOverWithLineFeeds();
    void copyFromNullChangesNothing();
    void storedFormRoundTrip();
    void operationsReachPicturesAndLink();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
};

void TestWebCompImageData::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_project = std::make_unique<WebProject>();
    // The root is passed with a trailing slash, and the file names below are appended directly to
    // the images folder, so that path must end in a separator too.
    m_project->projectContext().setRootFolder(m_dir.path() + QLatin1Char('/'));
    const QString images = m_project->projectContext().imagesFolder();
    QVERIFY(QDir().mkpath(images));
    // 640 by 480 differs from the 100 by 50 rectangle in both size and proportions, so a test can
    // tell which of the two a converted size came from.
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(images + QStringLiteral("photo.jpg"), "JPEG"));
    // Not an image at all, whatever its name says.
    QFile broken(images + QStringLiteral("broken.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // setCurrent receives a plain pointer and m_project keeps the ownership, so the project must
    // outlive its time as the current one.
    WebProject::setCurrent(m_project.get());
}

void TestWebCompImageData::cleanupTestCase()
{
    // Clear the current project before destroying it, otherwise the global pointer would dangle.
    WebProject::setCurrent(nullptr);
    m_project.reset();
}

void TestWebCompImageData::convertsGeometry_data()
{
    QTest::addColumn<QString>("rect");
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("keepRatioSize");

    QTest::newRow("no rect") << QString() << 0 << QString() << QPoint(0, 0) << QSize(0, 0)
                             << QSize(0, 0);
    // The border is taken off on both sides: 100 - 2 * 3 = 94 and 50 - 2 * 3 = 44. The plain size
    // keeps the full 100 by 50.
    QTest::newRow("no picture: size less the border")
        << Rect << 3 << QString() << QPoint(10, 20) << QSize(100, 50) << QSize(94, 44);
    QTest::newRow("the picture's own size")
        << Rect << 3 << QStringLiteral("photo.jpg") << QPoint(10, 20) << QSize(100, 50)
        << QSize(640, 480);
    QTest::newRow("missing file") << Rect << 3 << QStringLiteral("gone.jpg") << QPoint(10, 20)
                                  << QSize(100, 50) << QSize(94, 44);
    // The file exists but cannot be decoded, so the result falls back to the bordered size just as
    // for a missing file.
    QTest::newRow("unreadable file") << Rect << 3 << QStringLiteral("broken.jpg") << QPoint(10, 20)
                                     << QSize(100, 50) << QSize(94, 44);
}

void TestWebCompImageData::convertsGeometry()
{
    QFETCH(QString, rect);
    QFETCH(int, border);
    QFETCH(QString, imageName);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QSize, keepRatioSize);

    const auto record = readImage(imageItem(rect, border, imageName));
    QVERIFY(record);
    const auto image = convert(*record);
    QVERIFY(image);
    QCOMPARE(image->geometry.pos, pos);
    QCOMPARE(image->geometry.size, size);
    QCOMPARE(image->geometry.size_kp_ratio, keepRatioSize);
    QCOMPARE(image->geometry.z, 3);
    // Rotation has no counterpart in the item, so it is compared with a freshly built image
    // instead of a fixed number.
    QCOMPARE(image->geometry.rot, TrelmDataImage().geometry.rot);
}

void TestWebCompImageData::convertsLookAndLink()
{
    const auto record = readImage(imageItem(
        Rect, 4, QStringLiteral("photo.jpg"),
        QStringLiteral("<display_as_anim_gif val=\"true\"/>\n")));
    QVERIFY(record);
    // Set directly on the record, because the item built above carries no hidden languages.
    record->hidden_lang = QStringList{QStringLiteral("de")};
    const auto image = convert(*record);
    QVERIFY(image);
    QCOMPARE(image->roll_over.image().imageName(), QStringLiteral("photo.jpg"));
    QCOMPARE(image->roll_over.opacity(), 70);
    QVERIFY(image->link.isWebLink());
    QCOMPARE(image->link.trimmedUrl(), QStringLiteral("http://example.org/"));
    QCOMPARE(image->background.border_size, 4);
    QCOMPARE(image->hidden_langs, QStringList{QStringLiteral("de")});
    QCOMPARE(image->has_reflexion, TrelmDataImage().has_reflexion);
    // The converted image gets an identifier of its own instead of taking over the record's.
    QVERIFY(image->unid != record->unid);
    // Converting leaves the old record as it was.
    QCOMPARE(record->roll_over.image().imageName(), QStringLiteral("photo.jpg"));
    QVERIFY(record->display_as_anim_gif);
}

void TestWebCompImageData::keepRatioSwitch_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("keepRatio");
    QTest::newRow("default") << QString() << true;
    QTest::newRow("freezed_ratio false") << QStringLiteral("<freezed_ratio val=\"false\"/>\n")
                                         << false;
}

void TestWebCompImageData::keepRatioSwitch()
{
    QFETCH(QString, extra);
    QFETCH(bool, keepRatio);
    const auto record = readImage(imageItem(Rect, 0, QString(), extra));
    QVERIFY(record);
    const auto image = convert(*record);
    QVERIFY(image);
    QCOMPARE(image->geometry.kp_ratio, keepRatio);
}

void TestWebCompImageData::otherVersionsConvertIntoNothing_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<bool>("converts");
    QTest::newRow("2.5") << 2.5 << true;
    QTest::newRow("2.4") << 2.4 << false;
    QTest::newRow("3.0") << 3.0 << false;
    // NaN compares unequal to every number, so this row guards against a version check written as
    // a rejection of smaller and larger values, which NaN would slip through.
    QTest::newRow("not a number") << std::nan("") << false;
}

void TestWebCompImageData::otherVersionsConvertIntoNothing()
{
    QFETCH(double, version);
    QFETCH(bool, converts);
    WebCompImageData record;
    QCOMPARE(bool(record.migrateComponent(version)), converts);
}

void TestWebCompImageData::tooltipsCarryOverWithLineFeeds()
{
    // The line feed is written as a character reference because an XML parser turns a literal line
    // break inside an attribute into a space.
    const QString languages = QStringLiteral(
        "<data_depend_lang>\n"
        "<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"en\"/>"
        "<toolip val=\"Harbour&#10;at night\"/></OBJECT>\n"
        "<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"fr\"/>"
        "<toolip val=\"Le port\"/></OBJECT>\n"
        "</data_depend_lang>\n");
    QString item = imageItem(Rect, 0, QString());
    // The opening link tag occurs once in the item, so the language block is inserted exactly
    // once, just ahead of it.
    item.replace(QStringLiteral("<link>"), languages + QStringLiteral("<link>"));
    const auto record = readImage(item);
    QVERIFY(record);
    QCOMPARE(record->data_depend_lang.count(), 2);
    const auto image = convert(*record);
    QVERIFY(image);
    QCOMPARE(image->languageData(QStringLiteral("en"))->tooltip,
             QStringLiteral("Harbour\nat night"));
    QCOMPARE(image->languageData(QStringLiteral("fr"))->tooltip, QStringLiteral("Le port"));
}

void TestWebCompImageData::copyFromNullChangesNothing()
{
    const auto record = readImage(imageItem(Rect, 2, QStringLiteral("photo.jpg")));
    QVERIFY(record);
    // The written XML serves as a snapshot, so one string comparison covers every stored field at
    // once.
    const QString before = record->toXmlString(QStringLiteral("OBJECT"), false);
    record->copyFrom(nullptr);
    QCOMPARE(record->toXmlString(QStringLiteral("OBJECT"), false), before);

    WebCompImageData copy;
    copy.copyFrom(record.get());
    QCOMPARE(copy.toXmlString(QStringLiteral("OBJECT"), false), before);
}

void TestWebCompImageData::storedFormRoundTrip()
{
    const auto record = readImage(imageItem(Rect, 2, QStringLiteral("photo.jpg"),
                                            QStringLiteral("<freezed_ratio val=\"false\"/>\n")));
    QVERIFY(record);
    // Writing uses the same OBJECT tag that readImage expects, so the output can be parsed again
    // directly.
    const auto again = readImage(record->toXmlString(QStringLiteral("OBJECT"), false));
    QVERIFY(again);
    // The ratio switch is stored as false, since true is the default and would come back even if
    // the switch were never written.
    QVERIFY(!again->freezed_ratio);
    QCOMPARE(again->rect, record->rect);
    QCOMPARE(again->roll_over.image().imageName(), QStringLiteral("photo.jpg"));
    QCOMPARE(again->link.trimmedUrl(), QStringLiteral("http://example.org/"));
}

void TestWebCompImageData::operationsReachPicturesAndLink()
{
    auto record = readImage(imageItem(Rect, 0, QStringLiteral("photo.jpg")));
    QVERIFY(record);
    record->roll_over.setRolloverImage(QStringLiteral("over.jpg"));
    ResourceReferenceOperation images(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    static_cast<ResourceReferenceTarget *>(record.get())->applyOperation(&images);
    // The list comparison also fixes the order: the normal picture first, then the rollover one.
    QCOMPARE(images.extraResults(), (QStringList{QStringLiteral("photo.jpg"), QStringLiteral("over.jpg")}));

    // The item starts out with a web link, so the type is changed along with the address to make
    // it count as an internal file.
    record->link.setTypeValue(HyperLink::FileLink);
    record->link.setUrl(QStringLiteral("doc.pdf"));
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    static_cast<ResourceReferenceTarget *>(record.get())->applyOperation(&files);
    QCOMPARE(files.results(), QStringList{QStringLiteral("doc.pdf")});
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition.
QUILLORA_TEST_MAIN(TestWebCompImageData)
#include "tst_webcompimagedata.moc"
