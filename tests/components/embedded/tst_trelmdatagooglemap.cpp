/*
 * Checks the map component's data without a window, a browser or the network. The output has two
 * halves: generateHtml writes a box that carries the position in data-zu-map and the address as
 * text, while the static headScripts holds the function that draws the boxes and loads the map
 * service. The tests compare the written text exactly, and follow the values through XML, copying
 * and cloning to the editor object. The last test changes the application-wide service address and
 * has to restore it.
 */
#include "model/settings/applicationsettings.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmmodulegooglemap.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/pagecontentcode.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The map component's data: its defaults, stored form and the script and
// box it writes for the editor and for pages.
class tst_TrelmDataGoogleMap : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    // Qt Test pairs a function with the one of the same name ending in _data and runs it once for
    // each row.
    void coordinates_data();
    void coordinates();
    void noScriptInThePage();
    void withoutTheMapService_data();
    void withoutTheMapService();
    void twoMapsOnOnePage();
    void placedInPage();
    void copy();
    void editorObject();
    void serviceAddressSetting();
};

void tst_TrelmDataGoogleMap::defaults()
{
    TrelmDataGoogleMap map;
    QCOMPARE(map.adress, QStringLiteral("Eiffel Tower, 75007 Paris, France"));
    // QCOMPARE allows a tiny difference between doubles, so the exact digits are checked on the
    // written attribute below.
    QCOMPARE(map.latitude, 48.8583);
    QCOMPARE(map.longitude, 2.29425);
    QCOMPARE(map.geometry.size, QSize(500, 400));
    QCOMPARE(map.className(), QStringLiteral("TrelmDataGoogleMap"));
    HTMLElementTemplateContext context;
    QVERIFY(map.generateHtml(&context).contains(QStringLiteral(" data-zu-map=\"48.8583,2.29425\" ")));
    // Without a context the result is an empty string, not a crash.
    QCOMPARE(map.generateHtml(nullptr), QString());
}

void tst_TrelmDataGoogleMap::coordinates_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("written");
    // Numbers are written with six significant digits, so 48.85837 becomes 48.8584 while 2.29425
    // already fits. The quotes in the expected text pin the whole attribute value, not just a part
    // of a longer number.
    QTest::newRow("rounded on saving") << 48.858370 << 2.29425 << "\"48.8584,2.29425\"";
    // Below 0.0001 the general number format changes to an exponent, so 0.00001 is written as
    // 1e-05.
    QTest::newRow("tiny") << 51.5 << 0.00001 << "\"51.5,1e-05\"";
    QTest::newRow("west") << 51.5072 << -0.1278 << "\"51.5072,-0.1278\"";
}

void tst_TrelmDataGoogleMap::coordinates()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, written);
    TrelmDataGoogleMap map;
    map.latitude = latitude;
    map.longitude = longitude;
    // The ampersand must be escaped in the XML, or setContent would refuse the document.
    map.adress = QStringLiteral("Somewhere & else");
    const QString xml = map.toXmlString(QStringLiteral("dump"), true);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QDomElement root = document.documentElement();
    // The order of the child elements is part of the stored form, so their names are gathered in
    // document order.
    QStringList order;
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        order << child.tagName();
    const int background = order.indexOf(QStringLiteral("background"));
    QVERIFY(background >= 0);
    // The four names must follow one another with nothing between them. In the file longitude
    // stands before latitude, the reverse of the data-zu-map attribute.
    QCOMPARE(order.mid(background, 4), (QStringList{QStringLiteral("background"),
                                                     QStringLiteral("adress"),
                                                     QStringLiteral("longitude"),
                                                     QStringLiteral("latitude")}));
    TrelmDataGoogleMap read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(read.adress, map.adress);
    HTMLElementTemplateContext context;
    // The check uses the object read back, so the digits have been through the XML and the HTML.
    QVERIFY2(read.generateHtml(&context).contains(written), qPrintable(read.generateHtml(&context)));
}

void tst_TrelmDataGoogleMap::noScriptInThePage()
{
    // The head draws the map: the box runs nothing while the page is read,
    // so that the page's scripts may wait for its first paint.
    TrelmDataGoogleMap map;
    // Holds both a script address and a script tag. As text inside a div the first has no effect
    // and stays as typed, while the angle brackets of the second have to be escaped.
    map.adress = QStringLiteral("javascript:alert(1) <script>x</script>");
    HTMLElementTemplateContext editor;
    editor.setInternalPreview(true);
    HTMLElementTemplateContext page;
    page.setInternalPreview(false);
    page.setPreview(true);
    // The editor and a previewed page must get the same kind of box, so one set of checks serves
    // both contexts.
    for (HTMLElementTemplateContext *context : {&editor, &page}) {
        const QString html = map.generateHtml(context);
        QVERIFY2(!PageContentCode::runsWhileRead(html), qPrintable(html));
        // Until the map comes, or for good without the map service, the box
        // shows the address.
        QVERIFY(html.startsWith(QStringLiteral("<div id=\"zu-gmap-")));
        QVERIFY(html.endsWith(QStringLiteral("\" ><div class=\"zu-map-address\">"
                                             "javascript:alert(1) &lt;script&gt;x&lt;/script&gt;"
                                             "</div></div>")));
    }
}

void tst_TrelmDataGoogleMap::withoutTheMapService_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Rue de Rivoli Paris" << "Rue de Rivoli Paris";
    // Each sign is escaped once: the ampersand of an entity must not be escaped again into
    // &amp;lt;.
    QTest::newRow("markup signs") << "Bread & <Co> \"fine\"" << "Bread &amp; &lt;Co&gt; &quot;fine&quot;";
    // Blanks and line ends around the address are dropped, while the line end inside it becomes a
    // break.
    QTest::newRow("lines") << "  Acme Bakery\n12 rue du Pain \n" << "Acme Bakery<br />12 rue du Pain";
    // An empty address still writes its div, so the markup keeps the same form.
    QTest::newRow("empty") << "" << "";
}

void tst_TrelmDataGoogleMap::withoutTheMapService()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    TrelmDataGoogleMap map;
    map.adress = address;
    HTMLElementTemplateContext context;
    const QString html = map.generateHtml(&context);
    // Nothing may follow the address: the two closing tags end it and the box.
    QVERIFY(html.endsWith(QStringLiteral("<div class=\"zu-map-address\">") + shown
                          + QStringLiteral("</div></div>")));
}

void tst_TrelmDataGoogleMap::twoMapsOnOnePage()
{
    TrelmDataGoogleMap first;
    TrelmDataGoogleMap second;
    // The box's id is built from unid, so two maps on one page need different ones.
    QVERIFY(first.unid != second.unid);
    HTMLElementTemplateContext context;
    // A southern latitude, so that the sign is carried through as well.
    second.latitude = -33.8688;
    second.longitude = 151.209;
    for (TrelmDataGoogleMap *map : {&first, &second}) {
        const QString html = map->generateHtml(&context);
        // QString::number uses the same six significant digits as the component, which gives
        // -33.8688,151.209 for the second map.
        QVERIFY(html.startsWith(QStringLiteral("<div id=\"zu-gmap-") + map->unid
                                + QStringLiteral("\" class=\"zu-comp\" data-zu-map=\"")
                                + QString::number(map->latitude) + QLatin1Char(',')
                                + QString::number(map->longitude) + QStringLiteral("\" ")));
    }
}

void tst_TrelmDataGoogleMap::placedInPage()
{
    TrelmDataGoogleMap map;
    map.geometry.pos = QPoint(5, 6);
    // Differs from the 7 passed to generateElement on purpose: the argument is what must reach
    // z-index.
    map.geometry.z = 3;
    QTemporaryDir dir;
    GenerationRun run(nullptr, dir.path() + QStringLiteral("/out/"));
    HTMLGenerationContext page(&run.global, QStringLiteral("index.wpml"));
    map.generateElement(&page, 7);
    QVERIFY(page.output().contains(QStringLiteral("data-zu-map=")));
    QVERIFY(page.output().contains(QStringLiteral("position:absolute;z-index:7;left:5px;top:6px;")));
    // Neither a marker still to be replaced nor the drawing function, both of which begin with
    // ZU_, may be in the element's own output.
    QVERIFY(!page.output().contains(QStringLiteral("ZU_")));

    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    // With its output off, the context must stay empty after the same call.
    silent.setOutputEnabled(false);
    map.generateElement(&silent, 7);
    QVERIFY(silent.output().isEmpty());
}

void tst_TrelmDataGoogleMap::copy()
{
    TrelmDataGoogleMap map;
    map.adress = QStringLiteral("Rue de Rivoli Paris");
    map.latitude = 48.86;
    map.longitude = 2.33;
    map.hidden_langs = QStringList{QStringLiteral("fr")};
    TrelmDataGoogleMap copy;
    // A null source changes nothing and still returns the object itself, and the latitude keeps
    // its default.
    QCOMPARE(copy.copyFrom(nullptr), &copy);
    QCOMPARE(copy.latitude, 48.8583);
    copy.copyFrom(&map);
    QCOMPARE(copy.adress, map.adress);
    QCOMPARE(copy.latitude, 48.86);
    QCOMPARE(copy.longitude, 2.33);
    // The copy takes over the identity too, so both objects would write the same box id.
    QCOMPARE(copy.unid, map.unid);
    QCOMPARE(copy.hidden_langs, map.hidden_langs);
}

void tst_TrelmDataGoogleMap::editorObject()
{
    TrelmDataGoogleMap map;
    // createModule hands the new object to the caller, so it is held by a smart pointer, and
    // mapModule below merely borrows it.
    std::unique_ptr<WysiwygModuleGeneric> module(map.createModule());
    auto *mapModule = qobject_cast<TrelmModuleGoogleMap *>(module.get());
    QVERIFY(mapModule);
    QCOMPARE(mapModule->inspectorSheetNames(),
             (QStringList{QStringLiteral("InspectorGoogleMap_general"),
                          QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")}));
    QCOMPARE(mapModule->inspectorTitle(), QStringLiteral("GoogleMap properties"));
    // The editor draws the address and the position, and asks the map
    // service for nothing.
    QCOMPARE(mapModule->rendererHeadCode(), QString());
    // The editor object owns the data it is given.
    mapModule->setData(static_cast<TrelmDataGoogleMap *>(map.clone().release()));
    // The module was given a clone because it deletes its data, while map lives on the stack. The
    // text has the address on its first line and the position on its second, with a blank after
    // the comma that the HTML attribute does not have.
    QCOMPARE(mapModule->placeholderText(),
             QStringLiteral("Eiffel Tower, 75007 Paris, France\n48.8583, 2.29425"));
}

void tst_TrelmDataGoogleMap::serviceAddressSetting()
{
    // One object for the whole process, so a change made here outlasts the test unless it is
    // undone.
    ApplicationSettings &settings = ApplicationSettings::instance();
    QCOMPARE(settings.mapServiceAddress(), QStringLiteral("https://maps.googleapis.com"));
    // Asked for with the runtime, the service calls the page's drawing
    // back.
    QVERIFY(TrelmDataGoogleMap::headScripts().contains(
        QStringLiteral("service.src = \"https://maps.googleapis.com/maps/api/js?sensor=true"
                       "\\u0026callback=ZU_drawMaps\";\n")));
    // The service address names this function as its callback, so both have to be in the same head
    // script. The ampersand before the callback is a script escape, which becomes a plain one when
    // the browser reads the string.
    QVERIFY(TrelmDataGoogleMap::headScripts().contains(QStringLiteral("function ZU_drawMaps()")));
    // The default is not written; a changed address is, and reads back.
    QVERIFY(!settings.toXmlString(QStringLiteral("settings"), false).contains(QStringLiteral("map_service_address")));
    settings.setMapServiceAddress(QStringLiteral("http://127.0.0.1:8080"));
    // Taken while the changed address is set, and used again below as the input for reading.
    const QString xml = settings.toXmlString(QStringLiteral("settings"), false);
    QVERIFY(xml.contains(QStringLiteral("map_service_address")));
    QVERIFY(TrelmDataGoogleMap::headScripts().contains(
        QStringLiteral("\"http://127.0.0.1:8080/maps/api/js?sensor=true\\u0026callback=")));
    // A third address is set first, so that reading must really bring back the stored one and
    // cannot pass on what was already there.
    settings.setMapServiceAddress(QStringLiteral("https://elsewhere.example"));
    QVERIFY(settings.fromXmlString(xml, QStringLiteral("settings")));
    QCOMPARE(settings.mapServiceAddress(), QStringLiteral("http://127.0.0.1:8080"));
    // Returns the shared settings to the default for whatever runs afterwards in this process.
    settings.setMapServiceAddress(ApplicationSettings::defaultMapServiceAddress());
}

QUILLORA_TEST_MAIN(tst_TrelmDataGoogleMap)
#include "tst_trelmdatagooglemap.moc"
