/*
 * Checks the opacity slider on its own: a table runs the label modes against the label's text,
 * tooltip and picture, and a second test covers the value limit, the change signal and the passing
 * on of widget attributes.
 */
#include "app/themes/transparencyslider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

class tst_TransparencySlider : public QObject
{
    Q_OBJECT

private slots:
    void labelModes_data();
    void labelModes();
    void valueAndAttribute();
};

void tst_TransparencySlider::labelModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("labelShown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("hasPicture");

    QTest::newRow("text") << 0 << true << "Opacity" << "" << false;
    QTest::newRow("icon") << 1 << true << "" << "Opacity" << true;
    QTest::newRow("none") << 2 << false << "" << "" << false;
    // An unknown mode is kept and leaves the icon of mode 1 on screen.
    QTest::newRow("unknown") << 5 << true << "" << "Opacity" << true;
}

void tst_TransparencySlider::labelModes()
{
    QFETCH(int, mode);
    QFETCH(bool, labelShown);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(bool, hasPicture);

    TransparencySlider slider;
    // Starting from the icon makes the rows for modes 0 and 2 undo it, and lets mode 5 show that
    // an unknown mode leaves the label as it was.
    slider.setLabelMode(1);
    slider.setLabelMode(mode);
    QCOMPARE(slider.labelMode(), mode);
    auto *label = slider.findChild<QLabel *>();
    QVERIFY(label);
    // isHidden() tells an explicit hide() apart; isVisible() would be false for all rows, as the
    // slider is never shown.
    QCOMPARE(!label->isHidden(), labelShown);
    if (!labelShown)
        return;
    QCOMPARE(label->text(), text);
    QCOMPARE(label->toolTip(), toolTip);
    QCOMPARE(!label->pixmap(Qt::ReturnByValue).isNull(), hasPicture);
}

void tst_TransparencySlider::valueAndAttribute()
{
    TransparencySlider slider;
    QSignalSpy changed(&slider, &TransparencySlider::valueChanged);
    slider.setValue(40);
    QCOMPARE(slider.value(), 40);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 40);
    // 140 is cut to the upper limit of 100.
    slider.setValue(140);
    QCOMPARE(slider.value(), 100);

    slider.setWidgetAttribute(Qt::WA_MacSmallSize, true);
    QVERIFY(slider.testAttribute(Qt::WA_MacSmallSize));
    // The attribute has to reach the inner QSlider as well as the outer widget.
    QVERIFY(slider.slider()->testAttribute(Qt::WA_MacSmallSize));
}

QTEST_MAIN(tst_TransparencySlider)
#include "tst_transparencyslider.moc"
