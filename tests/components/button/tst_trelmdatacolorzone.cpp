/*
 * Takes a colour zone's data along three paths: out to XML and back, into markup through
 * generateHtml or generateElement, and into a WysiwygScene that rebuilds the zone from its XML
 * dump. The scene cases set up a zone, hand its XML to createComponent and then examine the
 * component found under the returned id. A slot with a _data companion runs once for each row of
 * that table. The slots share no state, so they can run singly or in any order.
 */
#include "components/button/trelmdatacolorzone.h"
#include "components/button/trelmmodulecolorzone.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

// The colour zone: its stored form, its markup and what a new one starts
// with in the editor.
class TestTrelmDataColorZone : public QObject
{
    Q_OBJECT

private slots:
    void storedRoundTrip();
    void newZoneLook_data();
    void newZoneLook();
    void borderSizes_data();
    void borderSizes();
    void linkWrapsTheSpan_data();
    void linkWrapsTheSpan();
    void placedElement();
    void moduleAnswers();
    void linkIsVisited();

private:
    QString generated(TrelmDataColorZone &zone)
    {
        // The context is made anew for each call, with the internal preview off, so two calls
        // never share context state.
        HTMLElementTemplateContext context;
        context.setInternalPreview(false);
        return zone.generateHtml(&context);
    }
};

void TestTrelmDataColorZone::storedRoundTrip()
{
    TrelmDataColorZone zone;
    zone.geometry.size = QSize(80, 40);
    zone.link.setTypeValue(HyperLink::WebLink);
    zone.link.setUrl(QStringLiteral("http://127.0.0.1/x"));
    const QString xml = zone.toXmlString(QStringLiteral("item"), true);
    // The order of the elements is held as well as their content: background, then link, then
    // unid.
    QVERIFY(xml.indexOf(QLatin1String("<background")) < xml.indexOf(QLatin1String("<link")));
    QVERIFY(xml.indexOf(QLatin1String("<link")) < xml.indexOf(QLatin1String("<unid")));
    TrelmDataColorZone read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("item")));
    QCOMPARE(read.link.trimmedUrl(), QStringLiteral("http://127.0.0.1/x"));
    // The identifier travels with the zone: reading the XML keeps the written unid, and copyFrom
    // below takes over the source's unid instead of leaving the copy its own.
    QCOMPARE(read.unid, zone.unid);
    TrelmDataColorZone copy;
    copy.copyFrom(&zone);
    QCOMPARE(copy.unid, zone.unid);
    QCOMPARE(copy.link.linkType(), int(HyperLink::WebLink));
}

void TestTrelmDataColorZone::newZoneLook_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::newRow("placed") << true;
    QTest::newRow("stored") << false;
}

void TestTrelmDataColorZone::newZoneLook()
{
    QFETCH(bool, isNew);
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 1000);
    TrelmDataColorZone stored;
    // Both rows dump a 60 by 30 zone. The new one must come out at 150 by 100, its dumped size
    // replaced, while the stored one keeps 60 by 30.
    stored.geometry.size = QSize(60, 30);
    const QString id = scene.createComponent(QStringLiteral("TrelmDataColorZone"),
                                             stored.toXmlString(QStringLiteral("dump"), true),
                                             true, QString(), isNew);
    WysiwygComponent *item = scene.componentById(id);
    QVERIFY(item);
    // The cast gives null for data of another class, so the check after it has to come before the
    // first use of zone.
    const auto *zone = dynamic_cast<const TrelmDataColorZone *>(item->componentData());
    QVERIFY(zone);
    const GradientData &gradient = zone->background.gradient;
    if (isNew) {
        QCOMPARE(zone->geometry.size, QSize(150, 100));
        QVERIFY(gradient.has_gradient);
        QCOMPARE(gradient.col1.color(), QColor(QStringLiteral("#5ba1f9")));
        QCOMPARE(gradient.col2.color(), QColor(QStringLiteral("#226fdb")));
        QVERIFY(!gradient.col1.isThemeColor());
        QCOMPARE(gradient.pt1, QPointF(0, 0));
        // Only y differs between the two points, so the gradient runs vertically from col1 to
        // col2.
        QCOMPARE(gradient.pt2, QPointF(0, 100));
        const QList<int> corners = zone->background.cornerSizes();
        // An empty list would let the loop below pass without comparing a single corner.
        QVERIFY(!corners.isEmpty());
        for (int corner : corners)
            QCOMPARE(corner, 5);
    } else {
        QCOMPARE(zone->geometry.size, QSize(60, 30));
        QVERIFY(!gradient.has_gradient);
        QCOMPARE(zone->background.cornerSizes(), stored.background.cornerSizes());
    }
    // These last two hold for both rows: being new adds neither a border nor a link.
    QCOMPARE(zone->background.border_size, 0);
    QVERIFY(!zone->link.isDefined());
}

void TestTrelmDataColorZone::borderSizes_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("minimum");
    // The border is taken off both sides of the written size: 150 - 2 * 3 = 144 and 100 - 2 * 3 =
    // 94. The minimum leaves one pixel inside the borders: 2 * 3 + 1 = 7, and 1 without a border.
    QTest::newRow("border 3") << 3 << "width:144px;height:94px;" << QSize(7, 7);
    QTest::newRow("border 0") << 0 << "width:150px;height:100px;" << QSize(1, 1);
}

void TestTrelmDataColorZone::borderSizes()
{
    QFETCH(int, border);
    QFETCH(QString, size);
    QFETCH(QSize, minimum);
    TrelmDataColorZone zone;
    zone.geometry.size = QSize(150, 100);
    zone.background.border_size = border;
    const QString html = generated(zone);
    QVERIFY2(html.contains(size), qPrintable(html));
    // This zone has no link, so the span itself is the outermost element.
    QVERIFY(html.startsWith(QLatin1String("<span style=\"")));
    QVERIFY(html.contains(QLatin1String("class=\"zu-bg-gradient param[grad(")));
    QVERIFY(html.endsWith(QLatin1String("zu-comp \"></span>")));

    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 1000);
    // The last argument marks the zone as stored. A new one would take its starting look in place
    // of values from the XML, and the border is what this case varies.
    const QString id = scene.createComponent(QStringLiteral("TrelmDataColorZone"),
                                             zone.toXmlString(QStringLiteral("dump"), true), true,
                                             QString(), false);
    WysiwygComponent *item = scene.componentById(id);
    QVERIFY(item);
    // The minimum size is read after this call, which lets the module answer for the border that
    // came with the XML.
    item->module()->sizeChanged();
    QCOMPARE(item->minimumSize(), minimum);
}

void TestTrelmDataColorZone::linkWrapsTheSpan_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("anchor");
    QTest::addColumn<bool>("marketClass");
    // Every row gets a URL below, so this one shows that a URL with link type 0 makes no anchor.
    QTest::newRow("no link") << 0 << QString() << false << false;
    // A click script is enough for an anchor, even with link type 0.
    QTest::newRow("script only") << 0 << QStringLiteral("go()") << true << false;
    QTest::newRow("web") << int(HyperLink::WebLink) << QString() << true << false;
    QTest::newRow("market") << int(HyperLink::MarketCardLink) << QString() << true << true;
}

void TestTrelmDataColorZone::linkWrapsTheSpan()
{
    QFETCH(int, type);
    QFETCH(QString, script);
    QFETCH(bool, anchor);
    QFETCH(bool, marketClass);
    TrelmDataColorZone zone;
    zone.geometry.size = QSize(50, 50);
    zone.link.setTypeValue(type);
    zone.link.setUrl(QStringLiteral("http://127.0.0.1/"));
    zone.link.js_onclick = script;
    const QString html = generated(zone);
    // Comparing with the expected flag tests both directions: the anchor's start, its end and the
    // pointer cursor must appear together or be absent together.
    QCOMPARE(html.startsWith(QLatin1String("<a href=")), anchor);
    QCOMPARE(html.endsWith(QLatin1String("</a>")), anchor);
    QCOMPARE(html.contains(QLatin1String(" style=\"cursor:pointer;\" ")), anchor);
    QCOMPARE(html.contains(QLatin1String("class=\"zu-market-link zu-js-action \">")), marketClass);
    // The script library follows the link type too: only the market row may ask for the EMARKET
    // group.
    QCOMPARE(zone.libraryGroups().contains(QStringLiteral("EMARKET")), marketClass);
}

void TestTrelmDataColorZone::placedElement()
{
    QTemporaryDir dir;
    TrelmDataColorZone zone;
    zone.geometry.pos = QPoint(120, 30);
    zone.geometry.size = QSize(100, 30);
    zone.geometry.z = 4;
    // The run has no project and never generates here; it lends its global object to both
    // contexts. Declared before them, it is also destroyed after them.
    GenerationRun run(nullptr, dir.path() + QStringLiteral("/out/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    zone.generateElement(&context, 9);
    // The zone's own z is 4, so finding 9 shows that the argument decides the stacking order.
    QVERIFY(context.output().contains(QLatin1String("z-index:9")));
    QVERIFY(!context.output().contains(QLatin1String("#_ZU_")));
    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    // With output disabled, the same call must leave nothing behind, not even an empty wrapper.
    silent.setOutputEnabled(false);
    zone.generateElement(&silent, 9);
    QVERIFY(silent.output().isEmpty());
}

void TestTrelmDataColorZone::moduleAnswers()
{
    TrelmModuleColorZone module;
    QVERIFY(module.isRotatable());
    // The lists are compared in order, so moving a sheet fails here as much as dropping one.
    QCOMPARE(module.inspectorSheetNames(),
             QStringList({"InspectorBackground", "InspectorHyperlink", "InspectorGeometry"}));
    QCOMPARE(module.inspectorTitle(), QStringLiteral("Color zone properties"));
}

void TestTrelmDataColorZone::linkIsVisited()
{
    TrelmDataColorZone zone;
    zone.link.setTypeValue(HyperLink::PageLink);
    zone.link.setUrl(QStringLiteral("old.wpml"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    zone.applyOperation(&operation);
    // The page link is reported exactly once, under the URL as it was set.
    QCOMPARE(operation.results(), QStringList({"old.wpml"}));
}

QUILLORA_TEST_MAIN(TestTrelmDataColorZone)
#include "tst_trelmdatacolorzone.moc"
