/*
 * Tests the shared base of page components, TrelmDataGeneric, through two small subclasses and a
 * per-language record that counts the operations it gets. The tests follow a component through its
 * life: storing and reading, identity, CSS for position, size and box, visibility by language,
 * resource operations and generation. Position, size and box styles are checked first as text and
 * then by laying them out in a WebKit page, whose measured rectangle must match rotatedBounds.
 * Many cases share one component of 100 x 50 at (30, 40), so the expected numbers of different
 * tables can be compared directly.
 */
#include "core/serialization/componentclipboardcontext.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/trelmlanguagedatageneric.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/imagebuildoptions.h"
#include "model/output/projectgeneration.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"
#include "core/values/dropshadowvalue.h"

#include <QRegularExpression>
#include <QSet>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

// The smallest component with data of its own. It overrides mapData only, so the elements of the
// base around its caption come from the base's own mapping.
class TestTrelmData : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
    }

    QString caption;
};

// A component whose box is drawn from its background style (when box is
// set); its data is the base's.
class BoxComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // The tests change this answer through the box member to compare a component that draws its
    // background with one that does not, leaving the style itself untouched.
    bool hasBackground() const override { return box; }
    bool box = true;
};

// A per-language record that counts the operations handed to it.
class CountingRecord : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        // The base part is mapped first, then the text, so the record stays a complete language
        // record with one field added.
        TrelmLanguageDataGeneric::xmlSerialize(ctx);
        mapString(ctx, QStringLiteral("text"), &text);
    }
    // The operation is counted and not passed on to the base, so the visits show only how the
    // owning component distributes it.
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        Q_UNUSED(operation)
        ++visits;
    }

    QString text;
    int visits = 0;
};

// Records are requested by class name, as addRecord does with "CountingRecord", so the classes are
// registered before the tests run.
QUILLORA_REGISTER_XML_CLASS(TestTrelmData);
QUILLORA_REGISTER_XML_CLASS(BoxComponent);
QUILLORA_REGISTER_XML_CLASS(CountingRecord);

namespace {

// Must stay equal to the name of the class registered above.
const QString Record = QStringLiteral("CountingRecord");

// Looks a record up without creating it. The static_cast is valid because the tests using it fill
// the component through addRecord only, so its records are of the counting type.
CountingRecord *record(TrelmDataGeneric &data, const QString &language)
{
    return static_cast<CountingRecord *>(data.languageData(language, false, QString()));
}

// Creates the record if needed and overwrites its text; passing an empty text is the way the
// operation tests merely make a language exist.
void addRecord(TrelmDataGeneric &data, const QString &language, const QString &text)
{
    static_cast<CountingRecord *>(data.languageData(language, true, Record))->text = text;
}

// The element's CSS with every numeric placeholder at its base value.
QString filledPlaceholders(QString css)
{
    // The captured number, with its sign, replaces the whole placeholder:
    // "left:#_ZU_POSITIONX_(80)#px;" becomes "left:80px;".
    static const QRegularExpression placeholder(QStringLiteral("#_ZU_[A-Z]+_\\((-?\\d+)\\)#"));
    return css.replace(placeholder, QStringLiteral("\\1"));
}

} // namespace

// The data tables come in pairs with the slot of the same name; the remaining slots build their
// own components.
class tst_TrelmDataGeneric : public QObject
{
    Q_OBJECT

private slots:
    void storedForm();
    void backgroundIsStored();
    void identities();
    void unidsStayDistinct();
    void pasteWithoutSite();
    void assignCopiesEverything();
    void pageFileName();

    void positionCssExamples();
    void positionCssPlacement_data();
    void positionCssPlacement();
    void rotatedBounds_data();
    void rotatedBounds();
    void sizeCss();
    void contentRect_data();
    void contentRect();
    void backgroundCss();
    void placementInABrowser_data();
    void placementInABrowser();

    void shownInLanguage_data();
    void shownInLanguage();

    void operationsReachBoxAndRecords_data();
    void operationsReachBoxAndRecords();
    void indexationOfOneLanguage_data();
    void indexationOfOneLanguage();
    void copyLanguageRecords();
    void copyFromMissingLanguageOnlyRemoves();

    void generationOfTheBase();
};

void tst_TrelmDataGeneric::storedForm()
{
    TestTrelmData data;
    data.unid = QStringLiteral("abc");
    data.caption = QStringLiteral("c");
    data.hidden_langs = QStringList{QStringLiteral("en"), QStringLiteral("fr")};
    const QString xml = data.toXmlString(QStringLiteral("dump"), false);
    // Only the end of the text is compared, which leaves geometry and language records open. It
    // fixes the subclass field between the language records and the base's closing fields, and
    // hidden languages as one value joined with semicolons.
    QVERIFY2(xml.endsWith(QStringLiteral("  </lang_datas>\n"
                                         "  <caption val=\"c\"/>\n"
                                         "  <unid val=\"abc\"/>\n"
                                         "  <hidden_langs val=\"en;fr\"/>\n"
                                         "  <text_vector val=\"false\"/>\n"
                                         "</dump>\n")),
             qPrintable(xml));

    TestTrelmData back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(back.unid, QStringLiteral("abc"));
    QCOMPARE(back.hidden_langs, data.hidden_langs);
    // The element id is derived from the unid, so a component keeps its id in the page across
    // saving and loading.
    QCOMPARE(back.elementId(), QStringLiteral("zu-id-abc"));
}

void tst_TrelmDataGeneric::backgroundIsStored()
{
    BoxComponent data;
    data.background.border_size = 4;
    data.background.setCornerSize(7);
    data.background.shadow().mEnabled = true;
    const QString xml = data.toXmlString(QStringLiteral("dump"), true);

    QDomDocument document;
    // The document is parsed and only direct children of the root are listed, so names nested
    // inside geometry or background cannot disturb the order check.
    QVERIFY(document.setContent(xml));
    QStringList children;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        children << e.tagName();
    QCOMPARE(children, (QStringList{"geometry", "lang_datas", "background", "unid", "hidden_langs",
                                    "text_vector"}));

    BoxComponent back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(back.background.border_size, 4);
    // One size for all corners is read back as a list with a single entry, not as four equal ones.
    QCOMPARE(back.background.cornerSizes(), QList<int>{7});
    QVERIFY(back.background.shadow().mEnabled);
}

void tst_TrelmDataGeneric::identities()
{
    TestTrelmData a;
    TestTrelmData b;
    QVERIFY(!a.unid.isEmpty());
    QVERIFY(a.unid != b.unid);

    // A stored component without "unid" gets one.
    a.unid = QStringLiteral("old");
    // The object holds "old" before reading, so the checks can tell a freshly made unid both from
    // an empty one and from the one that was there.
    QVERIFY(a.fromXmlString(QStringLiteral("<dump><unid val=\"\"/></dump>"), QStringLiteral("dump")));
    QVERIFY(!a.unid.isEmpty());
    QVERIFY(a.unid != QStringLiteral("old"));

    a.geometry.layer = 3;
    const QString before = a.unid;
    // Renewing the identity also takes the component out of its layer: 3 goes back to -1.
    a.renewIdentity();
    QVERIFY(a.unid != before);
    QCOMPARE(a.geometry.layer, -1);
}

void tst_TrelmDataGeneric::unidsStayDistinct()
{
    // Each component is freed before the next is made, so the allocator
    // hands the same address out again, usually within one millisecond.
    QSet<QString> unids;
    for (int i = 0; i < 1000; ++i) {
        auto data = std::make_unique<TestTrelmData>();
        QVERIFY(!data->unid.isEmpty());
        // The unid becomes part of an element id, and this keeps it to digits and lower case
        // letters.
        QVERIFY(!data->unid.contains(QRegularExpression(QStringLiteral("[^0-9a-z]"))));
        unids.insert(data->unid);
    }
    // A set ignores repeated values, so a single repeated unid among the 1000 would make it
    // smaller.
    QCOMPARE(unids.size(), 1000);
}

void tst_TrelmDataGeneric::pasteWithoutSite()
{
    // Precondition of this case: pasting is tried with no current site.
    QVERIFY(!WebProject::current());
    TestTrelmData data;
    const QString before = data.unid;
    ComponentClipboardContext source;
    ComponentClipboardContext target;
    // The paste reports false, yet the component has already received a new unid, so a caller
    // cannot take false to mean that nothing changed.
    QVERIFY(!data.pasteInto(source, target));
    QVERIFY(data.unid != before);
}

void tst_TrelmDataGeneric::assignCopiesEverything()
{
    // Locals are destroyed in reverse order, so the project declared first outlives the page that
    // was given its address.
    WebProject project;
    WebPageData page(&project, QStringLiteral("source.wpml"));
    TestTrelmData source;
    source.caption = QStringLiteral("x");
    source.setPageFileName(&page);
    TestTrelmData target;
    target.assignData(&source);
    // Assignment keeps the source's unid, in contrast to pasting and renewIdentity. A caller that
    // wants a second, separate component has to renew the identity itself.
    QCOMPARE(target.unid, source.unid);
    QCOMPARE(target.caption, QStringLiteral("x"));
    QCOMPARE(target.pageFileName(), QStringLiteral("source.wpml"));
}

void tst_TrelmDataGeneric::pageFileName()
{
    WebProject project;
    WebPageData page(&project, QStringLiteral("news.wpml"));
    TestTrelmData data;
    data.setPageFileName(&page);
    QCOMPARE(data.pageFileName(), QStringLiteral("news.wpml"));
    // A null page leaves the known file name in place instead of clearing it.
    data.setPageFileName(nullptr);
    QCOMPARE(data.pageFileName(), QStringLiteral("news.wpml"));
}

void tst_TrelmDataGeneric::positionCssExamples()
{
    TestTrelmData data;
    data.geometry.pos = QPoint(30, 40);
    data.geometry.size = QSize(100, 50);
    // Built without a page, so no position offset is added and the stored coordinates appear
    // unchanged.
    const HTMLElementTemplateContext editor;
    QCOMPARE(data.positionCss(&editor, 5),
             QStringLiteral("position:absolute;z-index:#_ZU_ZINDEX_(5)#;"
                            "left:#_ZU_POSITIONX_(30)#px;top:#_ZU_POSITIONY_(40)#px;"));

    // Turning happens around the top left corner. A quarter turn swings a box of 100 x 50 to the
    // left of that corner by its height, so left becomes 30 + 50 = 80 to bring it back to x = 30.
    // The -ms- offset carries the same shift with the opposite sign, -50.
    data.geometry.rot = 90;
    QCOMPARE(data.positionCss(&editor, 5),
             QStringLiteral("position:absolute;"
                            "-webkit-transform:rotate(#_ZU_ROTATION_(90)#deg);"
                            "-moz-transform:rotate(#_ZU_ROTATION_(90)#deg);"
                            "-o-transform:rotate(#_ZU_ROTATION_(90)#deg);"
                            "-ms-transform:rotate(#_ZU_ROTATION_(90)#deg);"
                            "-webkit-transform-origin:0 0;-moz-transform-origin:top left;"
                            "-o-transform-origin:0 0;-ms-transform-origin:0 0;"
                            "-ms-transform-offset:-50 0;"
                            "z-index:#_ZU_ZINDEX_(5)#;"
                            "left:#_ZU_POSITIONX_(80)#px;top:#_ZU_POSITIONY_(40)#px;"));
}

void tst_TrelmDataGeneric::positionCssPlacement_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<QString>("msOffset");

    // A 100 x 50 component stored at (30, 40).
    QTest::newRow("page offset") << 0 << QPoint(12, -5) << QPoint(42, 35) << QString();
    // A half turn puts the box 100 left of and 50 above its corner, so both are added: 30 + 100 =
    // 130 and 40 + 50 = 90.
    QTest::newRow("half turn") << 180 << QPoint() << QPoint(130, 90) << "-100 -50";
    // Three quarters leaves the box above its corner by its width, so only top moves: 40 + 100 =
    // 140. A turn of -90 is the same position and must give the same numbers.
    QTest::newRow("three quarters") << 270 << QPoint() << QPoint(30, 140) << "0 -100";
    QTest::newRow("negative quarter") << -90 << QPoint() << QPoint(30, 140) << "0 -100";
    // The page offset comes on top of the correction for the turn: 30 + 50 + 1 = 81 and 40 + 2 =
    // 42. The -ms- offset stays at -50 0, since it depends on the turn alone.
    QTest::newRow("turned with page offset") << 90 << QPoint(1, 2) << QPoint(81, 42) << "-50 0";
    // The turned box starts 35.36 px left of the corner: moved by whole pixels.
    QTest::newRow("eighth turn") << 45 << QPoint() << QPoint(65, 40) << "-35 0";
}

void tst_TrelmDataGeneric::positionCssPlacement()
{
    QFETCH(int, rotation);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, expected);
    QFETCH(QString, msOffset);

    TestTrelmData data;
    data.geometry.pos = QPoint(30, 40);
    data.geometry.size = QSize(100, 50);
    data.geometry.rot = rotation;

    GlobalHTMLGenerationContext run(nullptr, nullptr);
    HTMLGenerationContext page(&run, QStringLiteral("index.html"));
    // The offset belongs to the page context and reaches positionCss through the template context,
    // while the component's own geometry is not changed.
    page.setPositionOffset(offset.x(), offset.y());
    const HTMLElementTemplateContext context(&page);
    const QString css = data.positionCss(&context, 2);

    // The z-index, left and top come last whether or not there is a rotation, so one check of the
    // ending fits every row.
    QVERIFY2(css.endsWith(QStringLiteral("z-index:#_ZU_ZINDEX_(2)#;left:#_ZU_POSITIONX_(%1)#px;"
                                         "top:#_ZU_POSITIONY_(%2)#px;")
                              .arg(expected.x())
                              .arg(expected.y())),
             qPrintable(css));
    // An empty offset in the table marks the row without rotation, and there no transform of any
    // kind may be written.
    if (msOffset.isEmpty()) {
        QVERIFY(!css.contains(QLatin1String("transform")));
    } else {
        QVERIFY(css.contains(QStringLiteral("rotate(#_ZU_ROTATION_(%1)#deg);").arg(rotation)));
        QVERIFY2(css.contains(QStringLiteral("-ms-transform-offset:%1;").arg(msOffset)),
                 qPrintable(css));
    }
}

void tst_TrelmDataGeneric::rotatedBounds_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("none") << 0 << QRect(30, 40, 100, 50);
    // A quarter turn swaps width and height, but the top left corner of the bounds stays at the
    // stored position. positionCss makes its corrections to reach exactly this placement.
    QTest::newRow("quarter") << 90 << QRect(30, 40, 50, 100);
    QTest::newRow("negative quarter") << -90 << QRect(30, 40, 50, 100);
    QTest::newRow("three quarters") << 270 << QRect(30, 40, 50, 100);
    // Angles beyond a full turn are accepted: 540 is 360 + 180, a half turn, which leaves the size
    // as it was.
    QTest::newRow("more than a turn") << 540 << QRect(30, 40, 100, 50);
    // 150 / sqrt(2) = 106.07
    QTest::newRow("eighth") << 45 << QRect(30, 40, 106, 106);
}

void tst_TrelmDataGeneric::rotatedBounds()
{
    QFETCH(int, rotation);
    QFETCH(QRect, expected);
    TestTrelmData data;
    data.geometry.pos = QPoint(30, 40);
    data.geometry.size = QSize(100, 50);
    data.geometry.rot = rotation;
    QCOMPARE(data.rotatedBounds(), expected);
    // rect() ignores the rotation and always gives the stored position and size; code that needs
    // the area covered on the page must ask rotatedBounds.
    QCOMPARE(data.rect(), QRect(30, 40, 100, 50));
}

void tst_TrelmDataGeneric::sizeCss()
{
    // The border is taken off whether or not the component draws its box.
    for (const bool box : {true, false}) {
        BoxComponent data;
        data.box = box;
        data.geometry.pos = QPoint(1, 2);
        data.geometry.size = QSize(200, 100);
        data.background.border_size = 3;
        // The stored size includes the border, whereas CSS width does not, so the border is taken
        // off twice: 200 - 2 * 3 = 194 and 100 - 2 * 3 = 94. A null context is accepted here.
        const QString css = data.sizeCss(nullptr, 0);
        QVERIFY(css.startsWith(data.positionCss(nullptr, 0)));
        QVERIFY2(css.endsWith(QStringLiteral("width:194px;height:94px;")), qPrintable(css));
    }
}

void tst_TrelmDataGeneric::contentRect_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("corners");
    QTest::addColumn<QRect>("expected");

    // A 100 x 50 component.
    QTest::newRow("no box") << false << 5 << "10" << QRect(0, 0, 100, 50);
    // The two-point form of QRect includes both points. The last column of a width of 100 is 99,
    // so a border of 2 leaves 2 to 97, and for the height 2 to 47.
    QTest::newRow("border only") << true << 2 << "0" << QRect(QPoint(2, 2), QPoint(97, 47));
    // A round corner adds its own inset to the border. Radius 10 adds 2, which agrees with 10 * (1
    // - 1/sqrt(2)) = 2.93 cut to whole pixels, so the rectangle starts at 2 + 2 = 4 and ends at 99
    // - 4 = 95.
    QTest::newRow("one radius for all corners")
        << true << 2 << "10" << QRect(QPoint(4, 4), QPoint(95, 45));
    // Each radius ends up on one side. By the same rule 10, 20, 30 and 40 give 2, 5, 8 and 11,
    // which appear as left, top, right and bottom in that order.
    QTest::newRow("four radii") << true << 0 << "10;20;30;40"
                                << QRect(QPoint(2, 5), QPoint(99 - 8, 49 - 11));
}

void tst_TrelmDataGeneric::contentRect()
{
    QFETCH(bool, box);
    QFETCH(int, border);
    QFETCH(QString, corners);
    QFETCH(QRect, expected);

    BoxComponent data;
    data.box = box;
    data.geometry.size = QSize(100, 50);
    data.background.border_size = border;
    // The corner text is set directly, since the table needs four different radii as well as a
    // single one.
    data.background.corner_size = corners;
    QCOMPARE(data.contentRect(), expected);
}

void tst_TrelmDataGeneric::backgroundCss()
{
    BoxComponent data;
    data.geometry.size = QSize(100, 50);
    data.background.setCornerSize(5);
    data.background.border_size = 2;
    data.background.border_color.setColor(QColor(Qt::red));
    data.background.shadow().mEnabled = true;
    data.background.setColor(QColor(Qt::blue));
    const QString css = data.backgroundCss(nullptr);

    // Radii, border, shadow, fill: in this order, each once.
    const QStringList parts{QStringLiteral("border-radius:5px;"), QStringLiteral("border:2px solid #ff0000;"),
                            QStringLiteral("-webkit-box-shadow:1px 1px 6px rgba(0,0,0,0.8);"),
                            QStringLiteral("background")};
    int from = 0;
    // Each search starts behind the previous match, so a part written too early is not found and
    // the message shows the complete CSS.
    for (const QString &part : parts) {
        const int at = css.indexOf(part, from);
        QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" in ") + css));
        from = at + part.size();
    }
    QVERIFY(!css.contains(QLatin1String("text-shadow")));

    BoxComponent plain;
    plain.geometry.size = QSize(10, 10);
    plain.background.shadow().mEnabled = false;
    // A border of zero is still written out as "border:0px;" and not left away.
    QVERIFY(plain.backgroundCss(nullptr).contains(QLatin1String("border:0px;")));
    // Searching for the bare word "shadow" covers the prefixed forms of the property too.
    QVERIFY(!plain.backgroundCss(nullptr).contains(QLatin1String("shadow")));
}

void tst_TrelmDataGeneric::placementInABrowser_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("border");
    QTest::newRow("plain") << 0 << 0;
    QTest::newRow("plain with border") << 0 << 4;
    QTest::newRow("quarter") << 90 << 0;
    QTest::newRow("half") << 180 << 3;
    QTest::newRow("three quarters") << 270 << 0;
    QTest::newRow("negative quarter") << -90 << 2;
    QTest::newRow("eighth") << 45 << 0;
    QTest::newRow("odd angle") << 200 << 1;
}

// Lays the box out in a real WebKit page and measures it. The expected rectangle comes from
// rotatedBounds, so the test fails if the CSS and that calculation ever drift apart, even when
// each still looks right by itself.
void tst_TrelmDataGeneric::placementInABrowser()
{
    QFETCH(int, rotation);
    QFETCH(int, border);

    BoxComponent data;
    data.geometry.pos = QPoint(130, 90);
    data.geometry.size = QSize(100, 50);
    data.geometry.rot = rotation;
    data.background.border_size = border;
    // A browser cannot read the placeholders, so they are replaced by their numbers before the
    // style goes into the page.
    const QString style = filledPlaceholders(data.sizeCss(nullptr, 1) + data.backgroundCss(nullptr));
    const QString html = QStringLiteral("<html><body style='margin:0px;'>"
                                        "<div id='box' style='%1'></div></body></html>")
                             .arg(style);

    QWebPage page;
    page.setViewportSize(QSize(800, 600));
    // The spy is connected before the HTML is set; a load that finishes at once would otherwise be
    // missed and the wait below would run into its limit of 60 seconds.
    QSignalSpy loaded(&page, &QWebPage::loadFinished);
    page.mainFrame()->setHtml(html);
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 60000);
    // getBoundingClientRect measures the upright rectangle around the box after its transform,
    // border included. With a border of 4 the CSS width is 92, and 92 + 2 * 4 gives the stored 100
    // again.
    const QVariantList box =
        page.mainFrame()
            ->evaluateJavaScript(QStringLiteral(
                "var r = document.getElementById('box').getBoundingClientRect();"
                "[r.left, r.top, r.width, r.height];"))
            .toList();
    QCOMPARE(box.size(), 4);
    const QRectF shown(box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(),
                       box.at(3).toDouble());
    const QRect expected = data.rotatedBounds();

    // Whole-pixel placement of a box turned by an odd angle leaves less
    // than a pixel.
    const double tolerance = rotation % 90 == 0 ? 0.01 : 1.0;
    const auto near = [tolerance](double a, double b) { return qAbs(a - b) < tolerance; };
    QVERIFY2(near(shown.left(), expected.left()) && near(shown.top(), expected.top())
                 && near(shown.width(), expected.width())
                 && near(shown.height(), expected.height()),
             qPrintable(QStringLiteral("shown %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(shown.left())
                            .arg(shown.top())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(expected.left())
                            .arg(expected.top())
                            .arg(expected.width())
                            .arg(expected.height())));
}

// Language hiding applies only when the page itself is multilingual. An empty language stands for
// the site's default message language, and that one is then looked up in the hidden list.
void tst_TrelmDataGeneric::shownInLanguage_data()
{
    QTest::addColumn<bool>("pageMultilingual");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("messageLanguage");
    QTest::addColumn<bool>("shown");

    // The component is hidden in "en".
    QTest::newRow("page not multilingual") << false << "en" << "fr" << true;
    QTest::newRow("hidden language") << true << "en" << "fr" << false;
    QTest::newRow("other language") << true << "fr" << "en" << true;
    // Hidden languages are compared exactly: "EN" is not "en", so the component is shown.
    QTest::newRow("letter case counts") << true << "EN" << "fr" << true;
    QTest::newRow("no language: message language hidden") << true << "" << "en" << false;
    QTest::newRow("no language: message language shown") << true << "" << "fr" << true;
}

void tst_TrelmDataGeneric::shownInLanguage()
{
    QFETCH(bool, pageMultilingual);
    QFETCH(QString, language);
    QFETCH(QString, messageLanguage);
    QFETCH(bool, shown);

    WebProject project;
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    project.setLanguageSettings(languages);
    // The message language differs between rows to show that it matters only when no language is
    // given: with "fr" asked for and "en" as message language the component is still shown.
    project.generalSettings()->setDefaultMessageLanguage(messageLanguage);
    WebPageData page(&project, QStringLiteral("index.wpml"));
    page.multilanguageSupport().setEnabled(pageMultilingual);

    TestTrelmData data;
    // The language in question is the second entry, so a check of the first entry alone would not
    // pass.
    data.hidden_langs = QStringList{QStringLiteral("de"), QStringLiteral("en")};
    QCOMPARE(data.isShownInLanguage(&page, language), shown);
    // Without a page there is nothing to be multilingual, and even a hidden language is shown.
    QVERIFY(data.isShownInLanguage(nullptr, QStringLiteral("en")));
}

void tst_TrelmDataGeneric::operationsReachBoxAndRecords_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("box drawn") << true << QStringList{QStringLiteral("bg.png")};
    // The image of a box that is not drawn is not reported, although the style still holds it. The
    // language records are visited in both rows.
    QTest::newRow("box not drawn") << false << QStringList();
}

void tst_TrelmDataGeneric::operationsReachBoxAndRecords()
{
    QFETCH(bool, box);
    QFETCH(QStringList, images);

    BoxComponent data;
    data.box = box;
    data.background.setImage(QStringLiteral("bg.png"));
    addRecord(data, QStringLiteral("fr"), QString());
    addRecord(data, QStringLiteral("en"), QString());

    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    ResourceReferenceTarget *target = &data;
    // Called through the target interface, the way an operation reaches an object whose class it
    // does not know.
    target->applyOperation(&operation);
    // The operation remembers which component it is in. The cast turns the address into the same
    // base type before the pointers are compared.
    QCOMPARE(operation.currentElement, static_cast<WysiwygDataGeneric *>(&data));
    QCOMPARE(operation.extraResults(), images);
    QCOMPARE(record(data, QStringLiteral("fr"))->visits, 1);
    QCOMPARE(record(data, QStringLiteral("en"))->visits, 1);
}

void tst_TrelmDataGeneric::indexationOfOneLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("frVisits");
    QTest::addColumn<int>("enVisits");
    QTest::newRow("one language") << "en" << 0 << 1;
    // An empty language in the operation means no restriction, so both records are visited.
    QTest::newRow("every language") << "" << 1 << 1;
    // A language without a record matches nothing and does not fall back to another one.
    QTest::newRow("language without a record") << "de" << 0 << 0;
}

void tst_TrelmDataGeneric::indexationOfOneLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, frVisits);
    QFETCH(int, enVisits);

    TestTrelmData data;
    addRecord(data, QStringLiteral("fr"), QString());
    addRecord(data, QStringLiteral("en"), QString());
    ResourceReferenceOperation operation(ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE);
    operation.language = language;
    data.applyOperation(&operation);
    QCOMPARE(record(data, QStringLiteral("fr"))->visits, frVisits);
    QCOMPARE(record(data, QStringLiteral("en"))->visits, enVisits);
}

void tst_TrelmDataGeneric::copyLanguageRecords()
{
    TestTrelmData data;
    addRecord(data, QStringLiteral("fr"), QStringLiteral("bonjour"));
    addRecord(data, QStringLiteral("en"), QStringLiteral("hello"));
    addRecord(data, QStringLiteral("de"), QStringLiteral("hallo"));
    // Kept only to compare addresses afterwards; it is not read once the copy has replaced that
    // record.
    CountingRecord *replaced = record(data, QStringLiteral("en"));

    ResourceReferenceOperation operation;
    operation.initCopyLanguageData(QStringLiteral("fr"), QStringLiteral("en"));
    data.applyOperation(&operation);

    // The target's record is removed and the new one added at the end, so fr, en, de becomes fr,
    // de, en. Code that relies on the order of languages() has to expect this.
    QCOMPARE(data.languages(),
             (QStringList{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("en")}));
    CountingRecord *copy = record(data, QStringLiteral("en"));
    QVERIFY(copy != replaced);
    // The copy must be a record of its own; a shared one would let an edit in one language change
    // the other.
    QVERIFY(copy != record(data, QStringLiteral("fr")));
    QCOMPARE(copy->text, QStringLiteral("bonjour"));
    QCOMPARE(record(data, QStringLiteral("fr"))->text, QStringLiteral("bonjour"));
    // The copy is no operation on the records.
    QCOMPARE(record(data, QStringLiteral("fr"))->visits, 0);

    // A language copied onto itself keeps its text.
    operation.initCopyLanguageData(QStringLiteral("de"), QStringLiteral("de"));
    data.applyOperation(&operation);
    // Copying removes the target first, which would lose the text if source and target were
    // handled as different languages. The count shows that the record is neither gone nor doubled.
    QCOMPARE(data.languages().count(QStringLiteral("de")), 1);
    QCOMPARE(record(data, QStringLiteral("de"))->text, QStringLiteral("hallo"));
}

void tst_TrelmDataGeneric::copyFromMissingLanguageOnlyRemoves()
{
    TestTrelmData data;
    addRecord(data, QStringLiteral("fr"), QStringLiteral("bonjour"));
    addRecord(data, QStringLiteral("en"), QStringLiteral("hello"));
    ResourceReferenceOperation operation;
    operation.initCopyLanguageData(QStringLiteral("it"), QStringLiteral("en"));
    data.applyOperation(&operation);
    // The target language is removed even though there is no source to replace it, so "en" and its
    // text are gone and only "fr" remains.
    QCOMPARE(data.languages(), QStringList{QStringLiteral("fr")});
}

void tst_TrelmDataGeneric::generationOfTheBase()
{
    // Declared before the run, so the folder is deleted only after the run that was given its path
    // is gone.
    QTemporaryDir output;
    QVERIFY(output.isValid());
    GenerationRun run(nullptr, output.path() + QLatin1Char('/'));
    HTMLGenerationContext page(&run.global, QStringLiteral("index.html"));

    TestTrelmData data;
    HTMLElementTemplateContext context(&page);
    QCOMPARE(data.generateHtml(&context), QString());
    data.generateElement(&page, 3);
    // Without a box image the base has nothing to ask of the run, so the list of tasks stays
    // empty.
    QVERIFY(run.generation.imageTasks().isEmpty());

    // The box image is handed to the run, whether or not the box is drawn.
    data.background.setImage(QStringLiteral("bg.png"));
    data.generateElement(&page, 3);
    QCOMPARE(run.generation.imageTasks().size(), 1);
    QCOMPARE(run.generation.imageTasks().first().image.imageName(), QStringLiteral("bg.png"));
    // Up to here the base component has added nothing to the page itself; its only effect is the
    // image task.
    QCOMPARE(page.output(), QString());

    // Without a run nothing is asked.
    HTMLGenerationContext alone(nullptr, QStringLiteral("index.html"));
    // A page context without a run and a missing context are both accepted, and the count of tasks
    // in the first run stays at one.
    data.generateElement(&alone, 3);
    data.generateElement(nullptr, 3);
    QCOMPARE(run.generation.imageTasks().size(), 1);
}

// Unlike the other two tests this one does not use the guiless main, because QWebPage needs a GUI
// application.
QUILLORA_TEST_MAIN(tst_TrelmDataGeneric)
#include "tst_trelmdatageneric.moc"
