/*
 * Checks PickerGradientWidget, which edits a GradientData through a check box, colour buttons and
 * a small graphics view with two end points that can be dragged. Points are stored as percentages
 * but placed on pixels, so several tests look at what rounding and the borders of the scene do to
 * them. Input comes from bind(), setXmlValue(), clicks and simulated drags. Results are read from
 * value() or the bound value, from the reported XML and from the scene items. The picker is
 * resized before bind(), because the size of the editor, and with it the pixel grid, depends on
 * it.
 */
#include "support/changereceiver.h"
#include "support/testprogram.h"
#include "widgets/editors/pickergradientwidget.h"

#include "core/values/gradientdata.h"
#include "widgets/editors/gradianteditorwidget.h"
#include "widgets/editors/gradienteditorscene.h"
#include "widgets/editors/gradientendpointitem.h"
#include "widgets/editors/pickercolorwidget.h"

#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QLinearGradient>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString gradientDump(const GradientData &value)
{
    return value.toXmlString(QStringLiteral("dump"), true);
}

GradientData gradientFromDump(const QString &xml)
{
    GradientData value;
    value.fromXmlString(xml, QStringLiteral("dump"));
    return value;
}

GradiantEditorWidget *editorOf(PickerGradientWidget &picker)
{
    return picker.findChild<GradiantEditorWidget *>();
}

// Only direct children are taken, so colour buttons nested deeper do not shift the indexes. The
// tests rely on the order: index 1 is the button of the end colour.
QList<PickerColorWidget *> colourButtonsOf(PickerGradientWidget &picker)
{
    return picker.findChildren<PickerColorWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Drags the end point with the left button held to the scene position.
void drag(GradiantEditorWidget *editor, GradientEndPointItem *point, const QPointF &to)
{
    // A graphics view receives its mouse events through the viewport, so press, moves and release
    // all go there, in viewport coordinates.
    QWidget *viewport = editor->viewport();
    const QPoint from = editor->mapFromScene(point->center());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint target = editor->mapFromScene(to);
    for (int step = 1; step <= 4; ++step) {
        // Moves in quarters of the way, the fourth landing on the target: a distance of 20 pixels
        // gives 5, 10, 15 and 20.
        const QPoint at = from + (target - from) * step / 4;
        // A move event has no button of its own, hence NoButton. The held left button goes into
        // the next argument, which tells the receiver that this is a drag.
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, target);
}

} // namespace

class tst_PickerGradientWidget : public QObject
{
    Q_OBJECT

private slots:
    void editorSizeAtBind_data();
    void editorSizeAtBind();
    void switchingTheGradientOn();
    void pointsSurviveAReadBack_data();
    void pointsSurviveAReadBack();
    void draggingStopsAtTheBorder_data();
    void draggingStopsAtTheBorder();
    void invalidEndColour();
    void emptyTextChangesNothing();
    void otherRootKeepsTheValueButReports();
    void bindOutsideValueAndReceiver();
};

void tst_PickerGradientWidget::editorSizeAtBind_data()
{
    QTest::addColumn<QSize>("pickerSize");
    QTest::addColumn<int>("edge");

    // The editor is square even in a picker that is not. Its edge grows with the picker and stops
    // at 50, as the 200 x 200 row shows.
    QTest::newRow("100 x 60") << QSize(100, 60) << 39;
    QTest::newRow("200 x 200") << QSize(200, 200) << 50;
    QTest::newRow("77 x 100, exactly 50") << QSize(77, 100) << 50;
}

void tst_PickerGradientWidget::editorSizeAtBind()
{
    QFETCH(QSize, pickerSize);
    QFETCH(int, edge);

    PickerGradientWidget picker;
    picker.resize(pickerSize);
    picker.bind(nullptr, nullptr);
    QCOMPARE(editorOf(picker)->size(), QSize(edge, edge));
    // The minimum size matches the size, so a layout cannot squeeze the editor below the chosen
    // edge.
    QCOMPARE(editorOf(picker)->minimumSize(), QSize(edge, edge));
    QCOMPARE(picker.text(), QStringLiteral("Has gradient"));
}

void tst_PickerGradientWidget::switchingTheGradientOn()
{
    PickerGradientWidget picker;
    picker.resize(200, 200);
    picker.bind(nullptr, nullptr);
    picker.show();
    // isVisible() is true only once the parents are shown too, so the window has to be up before
    // the buttons can be told apart.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    const QList<PickerColorWidget *> buttons = colourButtonsOf(picker);
    QCOMPARE(buttons.size(), 2);
    QVERIFY(!picker.isChecked());
    QVERIFY(buttons.at(0)->isVisible());
    QVERIFY(!buttons.at(1)->isVisible());
    QVERIFY(!editorOf(picker)->isVisible());

    QSignalSpy changed(&picker, &PickerGradientWidget::changed);
    QSignalSpy xml(&picker, &PickerGradientWidget::valueXmlChanged);
    QSignalSpy clicked(&picker, qOverload<bool>(&PickerGradientWidget::clicked));
    // Clicks the check box as a user does instead of calling a setter, since clicked(bool) is
    // expected along with the other two signals.
    picker.findChild<QCheckBox *>()->click();
    QVERIFY(picker.isChecked());
    QVERIFY(buttons.at(1)->isVisible());
    QVERIFY(editorOf(picker)->isVisible());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(xml.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(gradientFromDump(xml.last().at(0).toString()).has_gradient);
    QVERIFY(picker.value()->has_gradient);
}

void tst_PickerGradientWidget::pointsSurviveAReadBack_data()
{
    QTest::addColumn<QPointF>("given");
    QTest::addColumn<QPointF>("read");

    QTest::newRow("a whole pixel") << QPointF(30, 50) << QPointF(30, 50);
    // In an editor 50 pixels wide one pixel is 2 percent: 30 is 15 whole pixels and comes back as
    // it is, while 31 would be 15.5 and comes back as 30.
    QTest::newRow("between pixels") << QPointF(31, 50) << QPointF(30, 50);
    // The centre stops 2 pixels before the far edges.
    QTest::newRow("far corner") << QPointF(0, 100) << QPointF(0, 98);
}

void tst_PickerGradientWidget::pointsSurviveAReadBack()
{
    QFETCH(QPointF, given);
    QFETCH(QPointF, read);

    PickerGradientWidget picker;
    picker.resize(200, 200);
    picker.bind(nullptr, nullptr);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    GradiantEditorWidget *editor = editorOf(picker);
    // The expected numbers in the table hold only for an editor of this size.
    QCOMPARE(editor->size(), QSize(50, 50));

    GradientData value;
    value.has_gradient = true;
    value.pt1 = given;
    value.pt2 = QPointF(70, 50);
    picker.setXmlValue(gradientDump(value));
    // The value is already rounded when it is set, not only after a drag.
    QCOMPARE(picker.value()->pt1, read);

    // The user drags the other end point; the start point is reported as
    // it stands.
    QSignalSpy xml(&picker, &PickerGradientWidget::valueXmlChanged);
    drag(editor, editor->editorScene()->endPoint(), QPointF(20, 10));
    QVERIFY(xml.count() > 0);
    const GradientData reported = gradientFromDump(xml.last().at(0).toString());
    QCOMPARE(reported.pt1, read);
    // Only asks that the point has moved. Where exactly it lands depends on pixel rounding, which
    // is not the subject here.
    QVERIFY(reported.pt2 != QPointF(70, 50));

    // Set again, the read value comes back unchanged.
    picker.setXmlValue(xml.last().at(0).toString());
    // Guards against creeping: a point given as 31 reads 30, and must still read 30 after another
    // round through the XML.
    QCOMPARE(picker.value()->pt1, read);
    QCOMPARE(picker.value()->pt2, reported.pt2);
}

void tst_PickerGradientWidget::draggingStopsAtTheBorder_data()
{
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPointF>("percent");

    // Editor 50 x 50: scene 48 x 48, centres from 0.5 to 45.5 pixels.
    QTest::newRow("past the top left") << QPointF(-40, -40) << QPointF(0, 0);
    // Both targets lie outside the 48 pixel scene, so the result depends on the border and not on
    // the exact target.
    QTest::newRow("past the bottom right") << QPointF(90, 90) << QPointF(98, 98);
}

void tst_PickerGradientWidget::draggingStopsAtTheBorder()
{
    QFETCH(QPointF, target);
    QFETCH(QPointF, percent);

    PickerGradientWidget picker;
    picker.resize(200, 200);
    GradientData value;
    value.has_gradient = true;
    // A caller's value is bound here, so the drag can be read from it directly, without going
    // through the XML.
    picker.bind(nullptr, &value);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    GradiantEditorWidget *editor = editorOf(picker);
    GradientEndPointItem *end = editor->editorScene()->endPoint();

    drag(editor, end, target);
    // Looks at the item as well as the percentage, because a limited number alone would not show
    // that the handle stayed inside the scene.
    QVERIFY(end->center().x() >= 0 && end->center().x() <= 46);
    QVERIFY(end->center().y() >= 0 && end->center().y() <= 46);
    QCOMPARE(value.pt2, percent);
    // The start point was never set, so this is the default of GradientData, which dragging the
    // other end must not disturb.
    QCOMPARE(value.pt1, QPointF(30, 50));
}

void tst_PickerGradientWidget::invalidEndColour()
{
    PickerGradientWidget picker;
    picker.resize(200, 200);
    picker.bind(nullptr, nullptr);
    GradientData value;
    value.has_gradient = true;
    value.col1 = TrelmColor(QColor(Qt::red));
    value.col2 = TrelmColor(QColor());
    picker.setXmlValue(gradientDump(value));

    GradientEditorScene *scene = editorOf(picker)->editorScene();
    // An invalid colour is drawn as fully transparent black, in the handle and in the preview's
    // gradient alike.
    QCOMPARE(scene->endPoint()->color(), QColor(0, 0, 0, 0));
    const QGradient *gradient = scene->preview()->brush().gradient();
    QVERIFY(gradient);
    QCOMPARE(gradient->stops().last().second, QColor(0, 0, 0, 0));
    QCOMPARE(gradient->stops().first().second, QColor(Qt::red));
    QVERIFY(colourButtonsOf(picker).at(1)->isTransparent());
    QVERIFY(!picker.value()->col2.isValid());
}

void tst_PickerGradientWidget::emptyTextChangesNothing()
{
    PickerGradientWidget picker;
    picker.resize(200, 200);
    picker.bind(nullptr, nullptr);
    GradientData value;
    value.has_gradient = true;
    value.pt2 = QPointF(80, 20);
    picker.setXmlValue(gradientDump(value));
    // Comparing complete dumps catches a change in whichever part of the value gets written to the
    // XML.
    const QString before = gradientDump(*picker.value());

    QSignalSpy changed(&picker, &PickerGradientWidget::changed);
    picker.setXmlValue(QString());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(gradientDump(*picker.value()), before);
    // Empty text is not read as "no gradient": the box stays checked and nothing is reported.
    QVERIFY(picker.isChecked());
}

void tst_PickerGradientWidget::otherRootKeepsTheValueButReports()
{
    PickerGradientWidget picker;
    picker.resize(200, 200);
    picker.bind(nullptr, nullptr);
    const QString before = gradientDump(*picker.value());

    GradientData other;
    other.has_gradient = true;
    other.pt1 = QPointF(10, 10);
    QSignalSpy xml(&picker, &PickerGradientWidget::valueXmlChanged);
    // This text is well formed, but its root is "gradient" where the other tests use "dump".
    // Unlike empty text it does cause a report, and that report carries the old value.
    picker.setXmlValue(other.toXmlString(QStringLiteral("gradient"), true));
    QVERIFY(xml.count() >= 1);
    QCOMPARE(gradientDump(*picker.value()), before);
    QCOMPARE(xml.last().at(0).toString(), before);
}

void tst_PickerGradientWidget::bindOutsideValueAndReceiver()
{
    QWidget form;
    PickerColorWidget *outsideColour = new PickerColorWidget(&form);
    PickerGradientWidget *picker = new PickerGradientWidget(&form);
    picker->resize(100, 60);
    ChangeReceiver first;
    ChangeReceiver second;
    // Connected before bind(), which is expected to drop this connection in favour of the receiver
    // it is given.
    connect(picker, &PickerGradientWidget::changed, &first, &ChangeReceiver::onChanged);

    GradientData value;
    value.col1 = TrelmColor(QColor(Qt::blue));
    value.col2 = TrelmColor(QColor(Qt::green));
    // The outside button takes over the start colour: it shows col1, gains the alpha choice, and
    // its changes reach the value and the start handle.
    picker->bind(outsideColour, &value, &second, &ChangeReceiver::onChanged);
    QCOMPARE(outsideColour->color(), QColor(Qt::blue));
    QVERIFY(outsideColour->hasAlphaChoice());

    first.calls = 0;
    outsideColour->onColorChanged(QColor(Qt::yellow));
    QCOMPARE(value.col1.color(), QColor(Qt::yellow));
    QCOMPARE(first.calls, 0);
    // This counter is never reset, so it also proves that bind() did not call the new receiver.
    QCOMPARE(second.calls, 1);
    QCOMPARE(editorOf(*picker)->editorScene()->startPoint()->color(), QColor(Qt::yellow));
}

QUILLORA_TEST_MAIN(tst_PickerGradientWidget)
#include "tst_pickergradientwidget.moc"
