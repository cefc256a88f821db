/*
 * Checks a single exposable property through each form its value takes: the stored XML, the text
 * shown to the user, the CSS for the page and the image files behind it. Many tests are tables
 * that build a property from a type number, a name and a value; the number decides how the value
 * is written, read and shown, and an unknown one such as 11 gives no text and no CSS. For images
 * the component and the property's name together decide the size. Tests that touch image files
 * open a site first, since cached copies belong to the current project.
 */
#include "shop/look/opensitefixture.h"

#include "core/serialization/xmlmappingcontext.h"
#include "model/site/webproject.h"
#include "shop/look/psexposableproperty.h"

#include "support/testprogram.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

using Property = PSExposableProperty;

QString storedForm(const Property &property)
{
    return property.toXmlString(QStringLiteral("p"), false);
}

Property readBack(const QString &xml)
{
    Property property;
    property.fromXmlString(xml, QStringLiteral("p"));
    return property;
}

} // namespace

class tst_PSExposableProperty : public QObject
{
    Q_OBJECT

private slots:
    void storedValueText_data();
    void storedValueText();
    void valueWithoutTextIsNotStored();
    void readingConvertsByTheStoredType_data();
    void readingConvertsByTheStoredType();
    void equalityIgnoresTheEditorOption();
    void displayText_data();
    void displayText();
    void cssValues_data();
    void cssValues();
    void styleNames();
    void rangesAndMetaTypes();
    void imageSize_data();
    void imageSize();
    void publishedImageName_data();
    void publishedImageName();
    void cachedCopyIsMadeOnceInsideTheCache();
    void unsafeImageValuesTouchNothing_data();
    void unsafeImageValuesTouchNothing();
    void webSafeFonts();
};

void tst_PSExposableProperty::storedValueText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("int") << 1 << QVariant(-12) << "-12";
    // Reals keep six significant digits, so the rest of the number is lost when stored.
    QTest::newRow("real, six digits") << 2 << QVariant(3.14159265) << "3.14159";
    QTest::newRow("long long") << 3 << QVariant(qint64(-9000000000LL)) << "-9000000000";
    // Larger than the signed 64-bit maximum of about 9.2e18, so a path through qint64 would change
    // it.
    QTest::newRow("unsigned long long") << 4 << QVariant(quint64(18000000000000000000ULL))
                                        << "18000000000000000000";
    // 255, 0, 16 become ff, 00, 10; the alpha of 40 is not stored.
    QTest::newRow("colour drops alpha") << 5 << QVariant(QColor(255, 0, 16, 40)) << "#ff0010";
    QTest::newRow("invalid colour") << 5 << QVariant(QColor()) << "";
    // The style flags are stored as one number: bold and underline together give 5.
    QTest::newRow("styles") << 6 << QVariant(int(Property::Bold | Property::Underline)) << "5";
    QTest::newRow("string") << 7 << QVariant("a b") << "a b";
    QTest::newRow("image in a sub-folder") << 10 << QVariant("shop/cart.png") << "shop/cart.png";
    // Type 0 and unknown types write no value even though the property was given one.
    QTest::newRow("invalid type") << 0 << QVariant(3) << "";
    QTest::newRow("unknown type") << 11 << QVariant("x") << "";
    QTest::newRow("null value") << 1 << QVariant() << "";
}

void tst_PSExposableProperty::storedValueText()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    const QString xml = storedForm(Property(type, QStringLiteral("n"), value));
    // When the text is empty, the value element is expected to be left out altogether rather than
    // written with an empty val.
    const QString expected = QStringLiteral("<p>\n  <type val=\"%1\"/>\n  <name val=\"n\"/>\n")
                                 .arg(type)
                             + (text.isEmpty() ? QString()
                                               : QStringLiteral("  <value val=\"%1\"/>\n").arg(text))
                             + QStringLiteral("</p>\n");
    QCOMPARE(xml, expected);
}

void tst_PSExposableProperty::valueWithoutTextIsNotStored()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not convert to to string"));
    const Property property(7, QStringLiteral("n"), QVariantMap{{"a", 1}});
    // The attribute is spelled val, so the word value can come only from the value element.
    QVERIFY(!storedForm(property).contains(QStringLiteral("value")));
}

void tst_PSExposableProperty::readingConvertsByTheStoredType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QVariant>("expected");

    // A null string, which the test tells apart from an empty one by isNull(): the value element
    // is then left out of the XML.
    const QString absent;
    QTest::newRow("int") << 1 << "42" << QVariant(42);
    // Text that is no number and a missing element both read as 0, still typed as int instead of
    // an invalid variant.
    QTest::newRow("int, no number") << 1 << "abc" << QVariant(0);
    QTest::newRow("int, absent") << 1 << absent << QVariant(0);
    QTest::newRow("real") << 2 << "2.5" << QVariant(2.5);
    QTest::newRow("long long") << 3 << "-9000000000" << QVariant(qint64(-9000000000LL));
    QTest::newRow("unsigned") << 4 << "18000000000000000000"
                              << QVariant(quint64(18000000000000000000ULL));
    QTest::newRow("colour") << 5 << "#0088cc" << QVariant(QColor(0, 136, 204));
    QTest::newRow("colour, unknown name") << 5 << "nocolour" << QVariant(QColor());
    QTest::newRow("styles") << 6 << "3" << QVariant(3);
    QTest::newRow("font") << 9 << "Times New Roman" << QVariant("Times New Roman");
    // For type 0 the text 7 is ignored and the value stays an invalid variant.
    QTest::newRow("invalid type") << 0 << "7" << QVariant();
}

void tst_PSExposableProperty::readingConvertsByTheStoredType()
{
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(QVariant, expected);

    const QString xml =
        QStringLiteral("<p><type val=\"%1\"/><name val=\"n\"/>%2</p>")
            .arg(type)
            .arg(value.isNull() ? QString() : QStringLiteral("<value val=\"%1\"/>").arg(value));
    const Property property = readBack(xml);
    QCOMPARE(property.type(), type);
    QCOMPARE(property.name(), QStringLiteral("n"));
    QCOMPARE(property.value(), expected);
    // QVariant can compare numbers of different types as equal, such as an int 3 and a qint64 3,
    // so the stored type is checked separately.
    QCOMPARE(property.value().userType(), expected.userType());
}

void tst_PSExposableProperty::equalityIgnoresTheEditorOption()
{
    Property a(5, QStringLiteral("c"), QColor(Qt::red));
    Property b = a;
    // Changed on the copy alone; the option is a matter for the editor and not part of what is
    // compared.
    b.setEditorOption(false);
    QVERIFY(a == b);
    // An alpha never reaches the stored form.
    b.setValue(QColor(255, 0, 0, 10));
    QVERIFY(a == b);
    b.setValue(QColor(Qt::blue));
    QVERIFY(a != b);

    // A type this version does not know keeps its value on reading.
    Property unknown(12, QStringLiteral("x"), QStringLiteral("kept"));
    QDomDocument document;
    document.setContent(QStringLiteral("<p><type val=\"12\"/><value val=\"other\"/></p>"));
    XmlMappingContext reading(document.documentElement());
    // Reads the element into an object that already holds a value; for type 12 the text other must
    // not replace it.
    unknown.xmlSerialize(&reading);
    QCOMPARE(unknown.value(), QVariant(QStringLiteral("kept")));
}

void tst_PSExposableProperty::displayText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("invalid") << 0 << QVariant() << "NaN";
    QTest::newRow("int") << 1 << QVariant(7) << "7";
    QTest::newRow("real") << 2 << QVariant(1.0 / 3) << "0.333333";
    QTest::newRow("colour") << 5 << QVariant(QColor(0, 136, 204)) << "#0088cc";
    QTest::newRow("no colour") << 5 << QVariant() << "";
    QTest::newRow("no styles") << 6 << QVariant(0) << "Normal";
    // An OR of flags carries no order, so the names have to come out in a fixed one.
    QTest::newRow("styles in flag order")
        << 6 << QVariant(int(Property::LineThrough | Property::Bold | Property::Overline))
        << "Bold, Overline, Line-through";
    QTest::newRow("choice") << 8 << QVariant("left") << "left";
    QTest::newRow("unknown type") << 11 << QVariant("x") << "";
}

void tst_PSExposableProperty::displayText()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(Property(type, QStringLiteral("n"), value).displayText(), text);
}

void tst_PSExposableProperty::cssValues_data()
{
    using Map = QMap<QString, QString>;
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("component");
    QTest::addColumn<Map>("css");

    QTest::newRow("int") << 1 << QVariant(12) << 0 << Map{{"n", "12px"}};
    QTest::newRow("colour drops alpha")
        << 5 << QVariant(QColor(1, 2, 3, 4)) << 0 << Map{{"n", "rgb( 1, 2, 3 )"}};
    QTest::newRow("invalid colour") << 5 << QVariant(QColor()) << 0 << Map();
    QTest::newRow("no flag") << 6 << QVariant(0) << 0 << Map();
    // Style flags spread over the keys weight, style and decoration instead of the property's
    // name, and the three line flags share one decoration value.
    QTest::newRow("every flag")
        << 6
        << QVariant(int(Property::Bold | Property::Italic | Property::Underline
                        | Property::Overline | Property::LineThrough))
        << 0
        << Map{{"weight", "bold"},
               {"style", "italic"},
               {"decoration", "overline underline line-through"}};
    QTest::newRow("string") << 7 << QVariant("x'y") << 0 << Map{{"n", "x'y"}};
    // A family name with a space is put in single quotes; Arial goes through bare.
    QTest::newRow("font with a space")
        << 9 << QVariant("Times New Roman") << 0 << Map{{"n", "'Times New Roman'"}};
    QTest::newRow("font") << 9 << QVariant("Arial") << 0 << Map{{"n", "Arial"}};
    // The file name starts with the size that the component and name call for, here 26x26 for the
    // cart.
    QTest::newRow("cart image") << 10 << QVariant("cart.png") << 0
                                << Map{{"n", "url( 'ps-images/26x26-cart.png' )"}};
    QTest::newRow("image without value") << 10 << QVariant() << 0 << Map();
    QTest::newRow("real") << 2 << QVariant(1.5) << 0 << Map();
    QTest::newRow("unknown type") << 11 << QVariant("x") << 0 << Map();
}

void tst_PSExposableProperty::cssValues()
{
    using Map = QMap<QString, QString>;
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(int, component);
    // The alias is needed because a macro splits its arguments at commas, and a QMap with its two
    // string types written out here would count as two arguments.
    QFETCH(Map, css);
    QCOMPARE(Property(type, QStringLiteral("n"), value).cssValues(component, false), css);
}

void tst_PSExposableProperty::styleNames()
{
    QCOMPARE(Property::styleName(Property::LineThrough), QStringLiteral("Line-through"));
    QCOMPARE(Property::styleName(Property::Style(3)), QString());
    QCOMPARE(Property::styleNames(Property::Styles()), QStringList{"Normal"});
    QCOMPARE(Property::styleNames(Property::Italic | Property::Underline),
             (QStringList{"Italic", "Underline"}));
}

void tst_PSExposableProperty::rangesAndMetaTypes()
{
    Property property(1, QStringLiteral("n"));
    QCOMPARE(QMetaType::type("PSExposableProperty::PairIntInt"),
             qMetaTypeId<Property::PairIntInt>());
    for (const char *name :
         {"PSExposableProperty::Style", "PSExposableProperty::Styles",
          "PSExposableProperty::PairRealReal", "PSExposableProperty::PairLongLongLongLong",
          "PSExposableProperty::PairULongLongULongLong"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    QCOMPARE(property.intRange(), Property::PairIntInt(0, 0));
    property.setIntRange({1, 99});
    QCOMPARE(property.intRange(), Property::PairIntInt(1, 99));
    // Another kind of range reads as none.
    QCOMPARE(property.realRange(), Property::PairRealReal(0, 0));
    // Replaces the int range as well: after this intRange() no longer gives 1 and 99 but 0 and 0.
    property.setRealRange({0.5, 2.5});
    QCOMPARE(property.realRange(), Property::PairRealReal(0.5, 2.5));
    QCOMPARE(property.intRange(), Property::PairIntInt(0, 0));
    property.setLongLongRange({-5, 5});
    QCOMPARE(property.longLongRange(), Property::PairLongLongLongLong(-5, 5));
    property.setULongLongRange({1, 2});
    QCOMPARE(property.uLongLongRange(), Property::PairULongLongULongLong(1, 2));

    property.setEditorOption(QStringList{"a", "b"});
    QCOMPARE(property.editorOptionToStringList(), (QStringList{"a", "b"}));
    // A null option reads as false and as an empty string, so callers need not test for it first.
    property.setEditorOption(QVariant());
    QVERIFY(!property.editorOptionToBool());
    QVERIFY(property.editorOptionToString().isEmpty());
}

void tst_PSExposableProperty::imageSize_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    QTest::newRow("cart") << 0 << "cartImage" << QSize(26, 26);
    QTest::newRow("account") << 1 << "loginImage" << QSize(15, 15);
    QTest::newRow("currency arrow") << 2 << "arrowImage" << QSize(15, 15);
    // The name arrowImage means 4x7 for the product but 15x15 for the currency block, so neither
    // the name nor the component decides alone.
    QTest::newRow("product arrow") << 3 << "arrowImage" << QSize(4, 7);
    QTest::newRow("product button") << 3 << "image" << QSize(26, 26);
    // A width and height of -1 is what QSize() gives and counts as invalid.
    QTest::newRow("no component") << 4 << "image" << QSize(-1, -1);
}

void tst_PSExposableProperty::imageSize()
{
    QFETCH(int, component);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(Property::imageSize(component, Property(10, name)), size);
}

void tst_PSExposableProperty::publishedImageName_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << QVariant("a.png") << "ps-images/4x7-a.png";
    // Slashes become underscores, so copies from sub-folders lie flat in ps-images:
    // shop/icons/a.png turns into 4x7-shop_icons_a.png.
    QTest::newRow("sub-folder flattened") << QVariant("shop/icons/a.png")
                                          << "ps-images/4x7-shop_icons_a.png";
    QTest::newRow("empty") << QVariant() << "ps-images/4x7-";
    // Paths that climb out or are absolute are treated like no value: just the folder and the size
    // prefix are left.
    QTest::newRow("climbing out") << QVariant("../../x.png") << "ps-images/4x7-";
    QTest::newRow("absolute") << QVariant("/etc/x.png") << "ps-images/4x7-";
}

void tst_PSExposableProperty::publishedImageName()
{
    QFETCH(QVariant, value);
    QFETCH(QString, name);
    const Property arrow(10, QStringLiteral("arrowImage"), value);
    QCOMPARE(Property::imageFilePath(3, arrow, false), name);
}

void tst_PSExposableProperty::cachedCopyIsMadeOnceInsideTheCache()
{
    OpenSite site;
    QVERIFY(site.opened);
    const WebProject &project = site.project;
    // imageFilePath() and cssValues() take no project, so this site has to be the current one for
    // its images and cache to be used.
    QVERIFY(WebProject::currentIfOpen() == &project);
    const QString images = site.images();
    QVERIFY(QDir().mkpath(images + QStringLiteral("shop")));
    // Twice as wide as high, to tell two ways of scaling to 26x26 apart: fitting inside would give
    // 26x13, expanding gives 52x26.
    QImage source(52, 26, QImage::Format_RGB32);
    source.fill(Qt::red);
    QVERIFY(source.save(images + QStringLiteral("shop/wide.png")));

    const Property cart(10, QStringLiteral("cartImage"), QStringLiteral("shop/wide.png"));
    const QString url = Property::imageFilePath(0, cart, true);
    const QString cached = project.projectContext().cacheFolder()
                           + QStringLiteral("ps-images/26x26-shop_wide.png");
    QCOMPARE(url, QUrl::fromLocalFile(cached).toString());
    // Scaled by expanding: the short side fits, nothing is cropped.
    QCOMPARE(QImage(cached).size(), QSize(52, 26));

    // Made once: a changed source does not renew it.
    source.fill(Qt::blue);
    QVERIFY(source.save(images + QStringLiteral("shop/wide.png")));
    // The copy is found by its name, which holds size and path but nothing of the content, so the
    // red picture stays after the source has turned blue.
    QCOMPARE(Property::imageFilePath(0, cart, true), url);
    QCOMPARE(QImage(cached).pixelColor(1, 1), QColor(Qt::red));

    // The preview form embeds it.
    const QString css = cart.cssValues(0, true).value(QStringLiteral("cartImage"));
    QVERIFY(css.startsWith(QStringLiteral("url( data:image/png;base64,")));
    // Cuts out the base64 text: the prefix checked above is 27 characters long, and the closing
    // space and bracket are 2 more.
    const QByteArray png = QByteArray::fromBase64(
        css.mid(27, css.size() - 27 - 2).toLatin1());
    QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(52, 26));

    // A missing source gives nothing, with its warning.
    const Property missing(10, QStringLiteral("cartImage"), QStringLiteral("missing.png"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not load pixmap .*missing.png"));
    QVERIFY(Property::imageFilePath(0, missing, true).isEmpty());
    QVERIFY(missing.cssValues(0, true).isEmpty());
}

void tst_PSExposableProperty::unsafeImageValuesTouchNothing_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("climbing out") << "../../x.png";
    QTest::newRow("climbing out inside") << "shop/../../../x.png";
    QTest::newRow("absolute") << "/x.png";
}

void tst_PSExposableProperty::unsafeImageValuesTouchNothing()
{
    QFETCH(QString, value);
    // The site lies a few folders deep, so that the climbing values have folders above the images
    // folder to point to, where the test can place its picture.
    OpenSite site(QStringLiteral("a/b/site/"));
    QVERIFY(site.opened);
    // A picture where the value points, outside the images folder.
    const QString target = value.startsWith(QLatin1Char('/'))
                               ? site.dir.path() + QStringLiteral("/x.png")
                               : QDir::cleanPath(site.images() + value);
    // The root of the file system is no place for a test to write to, so the absolute value is
    // replaced by the real path of the picture.
    if (value.startsWith(QLatin1Char('/')))
        value = target;
    // A real picture waits at the target: without it a refused value and a missing file would look
    // alike.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(picture.save(target));
    // Listed after the picture is saved, so that only files made by the calls below count as new.
    QStringList before;
    for (QDirIterator files(site.dir.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        before << files.next();

    const Property cart(10, QStringLiteral("cartImage"), value);
    // Taken as no value: the name of a copy, never a cached file.
    QCOMPARE(Property::imageFilePath(0, cart, true), QStringLiteral("ps-images/26x26-"));
    QVERIFY(cart.cssValues(0, true).isEmpty());
    QVERIFY(cart.cssValues(0, false).isEmpty());
    // No file was written anywhere.
    QStringList after;
    for (QDirIterator files(site.dir.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        after << files.next();
    QCOMPARE(after, before);
}

void tst_PSExposableProperty::webSafeFonts()
{
    const QStringList families = Property::webSafeFontFamilies();
    // The size and three positions pin the list, so adding or removing a family has to be matched
    // here.
    QCOMPARE(families.size(), 23);
    QCOMPARE(families.first(), QStringLiteral("Arial"));
    QCOMPARE(families.at(11), QStringLiteral("MS Sans Serif"));
    QCOMPARE(families.last(), QStringLiteral("Wingdings"));
}

QUILLORA_TEST_MAIN(tst_PSExposableProperty)
#include "tst_psexposableproperty.moc"
