/*
 * Drives the map's inspector page inside a real page editor and checks what reaches the map's
 * data, the undo stack and the status label. A local HTTP server plays the map service: its route
 * notes the address of a request in askedAddresses and replies with nextAnswer, or with an echo of
 * the address when echoAddress is set. Tests place a map, type or click in the page, and let the
 * event loop run until the answers are handled before they compare. The service address is a
 * setting of the whole application, so it is set once and put back at the end, while the site and
 * the window are built anew for each test.
 */
#include "support/editorsite.h"

#include "model/settings/applicationsettings.h"
#include "components/embedded/inspectorgooglemap_general.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "support/generationrun.h"
#include "support/localhttpserver.h"
#include "support/pageeditorwindow.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <memory>

// The map's page over a real page editor, its searches answered by a
// geocoding stand-in on the loopback interface.
class tst_InspectorGoogleMap_general : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the first two once around the whole run, and init and cleanup around each test
    // function, or around each row of one that has a data table.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void placedMap();
    // A slot ending in _data fills the table for the slot of the same name and is not run as a
    // test itself.
    void addressSent_data();
    void addressSent();
    void firstResultApplied();
    void failuresSayWhyAndKeepThePosition_data();
    void failuresSayWhyAndKeepThePosition();
    void unreachableServiceSaysSo();
    void positionIsTyped();
    void typedAddressIsKept();
    void typedAddressIsPublished();
    void newestAnswerOnly();
    void removedMapIsLeftAlone();

private:
    WysiwygComponent *place();
    // Looked up at each call and not kept, because the view and its inspector are new for each
    // test. A sheet of another class gives null.
    InspectorGoogleMap_general *page() const
    {
        return qobject_cast<InspectorGoogleMap_general *>(
            view->inspector()->sheetByClassName(QStringLiteral("InspectorGoogleMap_general")));
    }
    // These three find their widgets by object name, so a widget renamed in the page must be
    // renamed here too.
    QPlainTextEdit *field() const { return page()->findChild<QPlainTextEdit *>(QStringLiteral("edit_adress")); }
    QPushButton *apply() const { return page()->findChild<QPushButton *>(QStringLiteral("bt_search")); }
    QLabel *statusLabel() const { return page()->findChild<QLabel *>(QStringLiteral("label_status")); }
    // Null passes through, so a failed placement shows up in the caller's check of the map. The
    // data belongs to the component and is gone once the component is deleted.
    static TrelmDataGoogleMap *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataGoogleMap *>(item->componentData()) : nullptr;
    }
    // Waits for every answer: the wait cursor goes with the last.
    void waitForAnswers(int count)
    {
        // An address is counted when the server handles the request, before the reply has reached
        // the page, so the count alone is not enough. Both waits keep the event loop turning,
        // which the reply needs to arrive.
        QTRY_COMPARE(askedAddresses.size(), count);
        QTRY_VERIFY(!QApplication::overrideCursor());
    }
    QUndoStack &undoStack() const { return *view->scene()->undoStack(); }

    // One server for the whole run, so the address set in initTestCase stays good from test to
    // test.
    LocalHttpServer server;
    // What the stand-in answers next, and the addresses it was asked for.
    LocalHttpServer::Response nextAnswer;
    QStringList askedAddresses;
    // Answers with the place "Found " and the address asked for.
    bool echoAddress = false;

    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    // Taken from the window in init and valid only as long as that window lives.
    WysiwygTrelmaticView *view = nullptr;
    QString m_workingFolder;
};

namespace {

LocalHttpServer::Response json(const QByteArray &body)
{
    return LocalHttpServer::text(200, "OK", body);
}

// Builds a successful reply with one result for each name, in the order given. The index is added
// to both coordinates, so results can be told apart: the first lies at 48.86, 2.3412345 and the
// second at 49.86, 3.3412345. Names are put in unescaped, so they must hold no quote or backslash.
QByteArray places(const QStringList &names)
{
    QByteArray results;
    for (int index = 0; index < names.size(); ++index) {
        if (index)
            results += ',';
        // The default number format keeps six significant digits. That is enough for 48.86, but
        // 2.3412345 would go out as 2.34123 and the longitude check in firstResultApplied would
        // fail, hence the seven fixed decimals.
        results += "{\"formatted_address\":\"" + names.at(index).toUtf8()
                   + "\",\"geometry\":{\"location\":{\"lat\":" + QByteArray::number(48.86 + index)
                   + ",\"lng\":" + QByteArray::number(2.3412345 + index, 'f', 7) + "}}}";
    }
    return "{\"status\":\"OK\",\"results\":[" + results + "]}";
}

} // namespace

void tst_InspectorGoogleMap_general::initTestCase()
{
    // The current folder belongs to the whole process, so the old one is kept for cleanupTestCase.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(server.isListening());
    // The handler runs when a request arrives, not when Apply is clicked, so a test must set
    // nextAnswer or echoAddress before it lets the event loop run.
    server.route("/maps/api/geocode/json", [this](const LocalHttpServer::Request &request) {
        // Decoded as a web server decodes a form value.
        const QUrlQuery query(QUrl(QString::fromLatin1(request.path)));
        // The value is taken still encoded, because a bare plus stands for a space and a typed
        // plus arrives as %2B. Pluses become spaces first and the percent codes are decoded after:
        // "3+%2B+1" gives "3 + 1". In the other order the typed plus would be lost as well.
        QByteArray value = query.queryItemValue(QStringLiteral("address"), QUrl::FullyEncoded).toLatin1();
        value.replace('+', ' ');
        askedAddresses << QUrl::fromPercentEncoding(value);
        if (echoAddress)
            return json(places({QStringLiteral("Found ") + askedAddresses.last()}));
        return nextAnswer;
    });
    // The URL ends in a slash and the setting is written without one, as in
    // unreachableServiceSaysSo, so the last character is cut off.
    QString address = server.url("/").toString();
    address.chop(1);
    ApplicationSettings::instance().setMapServiceAddress(address);
}

void tst_InspectorGoogleMap_general::cleanupTestCase()
{
    // The default is written back, not the value that was set before the run.
    ApplicationSettings::instance().setMapServiceAddress(ApplicationSettings::defaultMapServiceAddress());
    QDir::setCurrent(m_workingFolder);
}

void tst_InspectorGoogleMap_general::init()
{
    // A test that clicks Apply without choosing an answer gets this one place, so a search
    // succeeds unless the test says otherwise.
    nextAnswer = json(places({QStringLiteral("Rue de Rivoli, 75001 Paris, France")}));
    askedAddresses.clear();
    echoAddress = false;
    site = std::make_unique<EditorSite>();
    // A failed check leaves init at once, and Qt Test then does not run the test function, so the
    // tests can count on an open site and a shown window.
    QVERIFY(site->opened);
    site->project.staticFiles()->rebuild();
    window = std::make_unique<PageEditorWindow>(site->project);
    view = window->view();
    QVERIFY(window->show());
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
}

void tst_InspectorGoogleMap_general::cleanup()
{
    // The override cursor is shared by the whole application. Waiting for it to go lets a search
    // still under way end while its page exists, and keeps the cursor out of the next test.
    QTRY_VERIFY(!QApplication::overrideCursor());
    // The window was built on the site's project, so it has to go before the site.
    window.reset();
    site.reset();
}

// A new map starts with the address of the Eiffel Tower and the position 48.8583, 2.29425. The
// tests use these values to tell that nothing was changed.
WysiwygComponent *tst_InspectorGoogleMap_general::place()
{
    return window->place(QStringLiteral("TrelmDataGoogleMap"));
}

void tst_InspectorGoogleMap_general::placedMap()
{
    WysiwygComponent *item = place();
    TrelmDataGoogleMap *map = stored(item);
    QVERIFY(map);
    QCOMPARE(map->geometry.size, QSize(500, 400));
    QStringList offered;
    for (QWidget *sheet : view->inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(sheet->metaObject()->className());
    // The lists are compared in order, so a sheet that moves fails the test just as a missing one
    // does.
    QCOMPARE(offered, QStringList({"InspectorGoogleMap_general", "InspectorBackground",
                                   "InspectorGeometry"}));
    QCOMPARE(field()->toPlainText(), QStringLiteral("Eiffel Tower, 75007 Paris, France"));
    QCOMPARE(apply()->text(), QStringLiteral("Apply"));
}

void tst_InspectorGoogleMap_general::addressSent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    // Runs of white space, line breaks included, shrink to one space and the ends are trimmed. In
    // the second row an unencoded & would end the address value and a # would cut off the rest of
    // the query. The empty row shows that Apply asks the service even when nothing is typed.
    QTest::newRow("two padded lines") << "  Rue   de Rivoli \n\n  Paris  " << "Rue de Rivoli Paris";
    QTest::newRow("signs of a query") << "Café & Co #3 + 1" << "Café & Co #3 + 1";
    QTest::newRow("empty") << "" << "";
}

void tst_InspectorGoogleMap_general::addressSent()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QVERIFY(place());
    field()->setPlainText(typed);
    apply()->click();
    waitForAnswers(1);
    // In the empty row this is a list with one empty string, which differs from an empty list: a
    // request must have been made.
    QCOMPARE(askedAddresses, QStringList{sent});
    // The editor's own rendering of the map may ask the server for its
    // script meanwhile: look at the geocoding request itself.
    const auto requests = server.requests();
    const auto geocoding =
        std::find_if(requests.crbegin(), requests.crend(), [](const auto &request) {
            return request.path.startsWith("/maps/api/geocode/json");
        });
    QVERIFY(geocoding != requests.crend());
    QVERIFY(geocoding->path.contains("&sensor=true"));
}

void tst_InspectorGoogleMap_general::firstResultApplied()
{
    WysiwygComponent *item = place();
    TrelmDataGoogleMap *map = stored(item);
    // Three places come back, at 48.86, 49.86 and 50.86, and only the first may be taken over.
    nextAnswer = json(places({QStringLiteral("Rue de Rivoli, 75001 Paris, France"),
                              QStringLiteral("Rivoli, Italy"), QStringLiteral("Rivoli, Turin")}));
    field()->setPlainText(QStringLiteral("Rue de Rivoli Paris"));
    // Counted after the typing, which makes a step of its own, so the one step more checked below
    // is the search's.
    const int commands = undoStack().count();
    apply()->click();
    waitForAnswers(1);
    QCOMPARE(map->adress, QStringLiteral("Rue de Rivoli, 75001 Paris, France"));
    QCOMPARE(field()->toPlainText(), map->adress);
    // For doubles QCOMPARE allows a relative difference of about one in 10 to the 12th, far less
    // than a passage through float would cost.
    QCOMPARE(map->latitude, 48.86);
    // Read as a double: no single-precision rounding.
    QCOMPARE(map->longitude, 2.3412345);
    // Address, latitude and longitude change together in a single step, so the one undo below
    // takes back all three.
    QCOMPARE(undoStack().count(), commands + 1);
    QCOMPARE(page()->findChild<QDoubleSpinBox *>(QStringLiteral("spin_latitude"))->value(), 48.86);
    QVERIFY(statusLabel()->isHidden());

    // Undone, the search gives back what was typed and the old position.
    undoStack().undo();
    QCOMPARE(map->adress, QStringLiteral("Rue de Rivoli Paris"));
    QCOMPARE(field()->toPlainText(), map->adress);
    QCOMPARE(map->latitude, 48.8583);
    QCOMPARE(map->longitude, 2.29425);
}

void tst_InspectorGoogleMap_general::failuresSayWhyAndKeepThePosition_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("why");
    const QString none = QStringLiteral("The map service found no place at this address.");
    // A status of ZERO_RESULTS and an OK with an empty list must read the same to the user.
    QTest::newRow("zero results") << 200 << QByteArray("{\"status\":\"ZERO_RESULTS\",\"results\":[]}")
                                  << none;
    QTest::newRow("ok without results") << 200 << QByteArray("{\"status\":\"OK\",\"results\":[]}")
                                        << none;
    // What the service answers a program without a key of its own.
    QTest::newRow("no key")
        << 200
        << QByteArray("{\"error_message\":\"You must use an API key to authenticate each request.\","
                      "\"results\":[],\"status\":\"REQUEST_DENIED\"}")
        << "The map service refused the search (REQUEST_DENIED). You must use an API key to "
           "authenticate each request.";
    QTest::newRow("not json") << 200 << QByteArray("<html>busy</html>")
                              << "The map service's answer could not be read.";
    // The body says OK, yet the HTTP status decides. Only the start of the message is compared, so
    // the text inside the bracket is left open.
    QTest::newRow("server error") << 500 << QByteArray("{\"status\":\"OK\"}")
                                  << "The map service could not be reached (";
}

void tst_InspectorGoogleMap_general::failuresSayWhyAndKeepThePosition()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, why);
    TrelmDataGoogleMap *map = stored(place());
    QVERIFY(map);
    // Two reason phrases are enough, because the rows use only 200 and 500.
    nextAnswer = LocalHttpServer::text(status, status == 200 ? "OK" : "Internal Server Error", body);
    // Counted before the typing, unlike in firstResultApplied: the one step allowed here is the
    // typed address, and the failed search must add none.
    const int commands = undoStack().count();
    field()->setPlainText(QStringLiteral("12 rue du Pain, Paris"));
    apply()->click();
    waitForAnswers(1);
    QVERIFY2(statusLabel()->text().startsWith(why), qPrintable(statusLabel()->text()));
    QVERIFY(statusLabel()->text().contains(QLatin1String("type the latitude and longitude")));
    QVERIFY(statusLabel()->isVisible());
    // The service's words are no markup of the program's.
    QCOMPARE(statusLabel()->textFormat(), Qt::PlainText);
    // The typed address is the map's, in one step; the position stays.
    QCOMPARE(map->adress, QStringLiteral("12 rue du Pain, Paris"));
    QCOMPARE(map->latitude, 48.8583);
    QCOMPARE(map->longitude, 2.29425);
    QCOMPARE(undoStack().count(), commands + 1);
    undoStack().undo();
    QCOMPARE(map->adress, QStringLiteral("Eiffel Tower, 75007 Paris, France"));
}

void tst_InspectorGoogleMap_general::unreachableServiceSaysSo()
{
    TrelmDataGoogleMap *map = stored(place());
    QVERIFY(map);
    // A port nobody listens on.
    QTcpServer closed;
    // Listening without naming a port lets the system pick a free one. The socket is closed again
    // as soon as the number is known, so a connection to it should be refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    ApplicationSettings::instance().setMapServiceAddress(QStringLiteral("http://127.0.0.1:%1").arg(port));
    apply()->click();
    QTRY_VERIFY(!QApplication::overrideCursor());
    // The working address is put back before the checks, because a failed check leaves the
    // function at once and the later tests would go on asking the closed port.
    QString address = server.url("/").toString();
    address.chop(1);
    ApplicationSettings::instance().setMapServiceAddress(address);
    QVERIFY2(statusLabel()->text().startsWith(QLatin1String("The map service could not be reached (")),
             qPrintable(statusLabel()->text()));
    QCOMPARE(map->latitude, 48.8583);
}

void tst_InspectorGoogleMap_general::positionIsTyped()
{
    WysiwygComponent *item = place();
    TrelmDataGoogleMap *map = stored(item);
    QVERIFY(map);
    QDoubleSpinBox *latitude = page()->findChild<QDoubleSpinBox *>(QStringLiteral("spin_latitude"));
    QDoubleSpinBox *longitude = page()->findChild<QDoubleSpinBox *>(QStringLiteral("spin_longitude"));
    QVERIFY(latitude && longitude);
    QCOMPARE(latitude->value(), 48.8583);
    QCOMPARE(longitude->value(), 2.29425);
    const int commands = undoStack().count();

    // Typed as the user does: the value counts once it is entered.
    latitude->setFocus();
    // With the whole text selected, the keys replace the old value and are not added to it.
    latitude->selectAll();
    // Six decimals are typed, and the box has to keep them all for the comparison after Return to
    // hold.
    QTest::keyClicks(latitude, QStringLiteral("48.856613"));
    QCOMPARE(map->latitude, 48.8583);
    QTest::keyClick(latitude, Qt::Key_Return);
    QCOMPARE(map->latitude, 48.856613);
    longitude->setFocus();
    longitude->selectAll();
    // A negative longitude checks that the box's range reaches below zero.
    QTest::keyClicks(longitude, QStringLiteral("-2.352222"));
    QTest::keyClick(longitude, Qt::Key_Return);
    QCOMPARE(map->longitude, -2.352222);
    // Changes of one component's properties in a row make one step.
    QCOMPARE(undoStack().count(), commands + 1);

    // The boxes show what an undo brings back.
    undoStack().undo();
    QCOMPARE(map->latitude, 48.8583);
    QCOMPARE(map->longitude, 2.29425);
    QCOMPARE(latitude->value(), 48.8583);
    QCOMPARE(longitude->value(), 2.29425);
    // Selecting the map again binds the page afresh, which must not write the shown values back. A
    // new command would throw away the undone step, and the redo below would have nothing to bring
    // back.
    view->scene()->clearSelection();
    view->scene()->selectComponents({item});
    QCOMPARE(latitude->value(), 48.8583);
    QCOMPARE(longitude->value(), 2.29425);
    undoStack().redo();
    QCOMPARE(map->latitude, 48.856613);
    QCOMPARE(map->longitude, -2.352222);
}

void tst_InspectorGoogleMap_general::typedAddressIsKept()
{
    WysiwygComponent *item = place();
    TrelmDataGoogleMap *map = stored(item);
    QVERIFY(map);
    const int commands = undoStack().count();
    // Typed as a user types, without pressing Apply: no search is made.
    field()->setFocus();
    field()->selectAll();
    QTest::keyClicks(field(), QStringLiteral("Le Clos, 3 rue d'Is"));
    // keyClicks turns plain characters into keys. The accented letter is sent as a key event that
    // carries its text.
    QTest::sendKeyEvent(QTest::Click, field(), Qt::Key_Egrave, QStringLiteral("\u00e8"),
                        Qt::NoModifier);
    QTest::keyClicks(field(), QStringLiteral("re"));
    // Return starts a second line in the field. The map keeps that line break, while a search
    // would send it as a space, as addressSent shows.
    QTest::keyClick(field(), Qt::Key_Return);
    QTest::keyClicks(field(), QStringLiteral("38000 Grenoble"));
    const QString typed = QStringLiteral("Le Clos, 3 rue d'Is\u00e8re\n38000 Grenoble");
    QCOMPARE(map->adress, typed);
    QVERIFY(askedAddresses.isEmpty());
    // The typing is one step; the position stays.
    QCOMPARE(undoStack().count(), commands + 1);
    QCOMPARE(map->latitude, 48.8583);

    // Another component chosen and this one again: the page shows it.
    view->scene()->clearSelection();
    view->scene()->selectComponents({item});
    QCOMPARE(field()->toPlainText(), typed);

    // One undo goes straight from the whole typed text back to the first address, not letter by
    // letter.
    undoStack().undo();
    QCOMPARE(map->adress, QStringLiteral("Eiffel Tower, 75007 Paris, France"));
    QCOMPARE(field()->toPlainText(), map->adress);
    undoStack().redo();
    QCOMPARE(map->adress, typed);
    QCOMPARE(field()->toPlainText(), typed);
}

void tst_InspectorGoogleMap_general::typedAddressIsPublished()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    field()->setFocus();
    field()->selectAll();
    QTest::keyClicks(field(), QStringLiteral("Chez <Ana> & Co"));
    QVERIFY(askedAddresses.isEmpty());
    QString pageName = QStringLiteral("index.wpml");
    QVERIFY(site->project.savePage(pageName));

    // The folder and the published files in it are deleted when this object goes out of scope.
    QTemporaryDir published;
    QVERIFY(published.isValid());
    // QTemporaryDir gives its path without a slash at the end, so one is added.
    GenerationRun run(&site->project, published.path() + QLatin1Char('/'), false);
    QVERIFY(run.generate());
    const QByteArray html = TestFiles::readText(published.filePath(QStringLiteral("index.html")));
    // The typed signs must come out as entities. Written as they are, "<Ana>" would be read as a
    // tag and vanish from the page.
    QVERIFY2(html.contains("<div class=\"zu-map-address\">Chez &lt;Ana&gt; &amp; Co</div>"),
             html.constData());
    QVERIFY(!html.contains("Eiffel Tower"));
    // The run asked the geocoder nothing either.
    QVERIFY(askedAddresses.isEmpty());
}

void tst_InspectorGoogleMap_general::newestAnswerOnly()
{
    TrelmDataGoogleMap *map = stored(place());
    // The echo tells which request an answer belongs to. With nextAnswer both would look alike and
    // the test could not tell the right one.
    echoAddress = true;
    // Both clicks come before either answer can be handled.
    field()->setPlainText(QStringLiteral("one"));
    apply()->click();
    field()->setPlainText(QStringLiteral("two"));
    apply()->click();
    // Both requests reach the server and are waited for, yet only the answer to the second may
    // change the map.
    waitForAnswers(2);
    QCOMPARE(map->adress, QStringLiteral("Found two"));
}

void tst_InspectorGoogleMap_general::removedMapIsLeftAlone()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    // The id is copied because the item must not be touched once it is removed.
    const QString id = item->componentId();
    apply()->click();
    // Gone before the answer comes: the item and its data are deleted.
    view->scene()->removeComponents({id});
    waitForAnswers(1);
    // The answer names Rue de Rivoli, so the old address here shows that it was dropped and not
    // written into the page.
    QCOMPARE(field()->toPlainText(), QStringLiteral("Eiffel Tower, 75007 Paris, France"));
    undoStack().undo();
    // The restored component is found by its id, since the pointer held from before the removal no
    // longer counts.
    WysiwygComponent *back = view->scene()->componentById(id);
    QVERIFY(back);
    QCOMPARE(stored(back)->adress, QStringLiteral("Eiffel Tower, 75007 Paris, France"));
}

QUILLORA_TEST_MAIN(tst_InspectorGoogleMap_general)
#include "tst_inspectorgooglemap_general.moc"
