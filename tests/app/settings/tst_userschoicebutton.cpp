#include "app/settings/userschoicebutton.h"

#include <QtTest>

class TestUsersChoiceButton : public QObject
{
    Q_OBJECT

private slots:
    void textBlockIsCentredWithinTheMargins_data();
    void textBlockIsCentredWithinTheMargins();
    void paintsTheTextsInWhite();
};

void TestUsersChoiceButton::textBlockIsCentredWithinTheMargins_data()
{
    QTest::addColumn<QList<int>>("sides"); // left, top, right, bottom
    QTest::addColumn<QString>("description");
    QTest::newRow("chooser margins") << QList<int>{105, 22, 10, 10}
                                     << "Start here the creation of a web site";
    QTest::newRow("no margins, long text")
        << QList<int>{0, 0, 0, 0} << "Click here to import your sites created with the earlier version, "
                         "all of them, with their pictures and their files";
    QTest::newRow("no description") << QList<int>{105, 10, 10, 10} << "";
}

void TestUsersChoiceButton::textBlockIsCentredWithinTheMargins()
{
    QFETCH(QList<int>, sides);
    const QMargins margins(sides.at(0), sides.at(1), sides.at(2), sides.at(3));
    QFETCH(QString, description);

    UsersChoiceButton button;
    button.resize(320, 90);
    button.setTextMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
    button.setTitle("Create a web project");
    button.setDescription(description);
    QCOMPARE(button.textMargins(), margins);

    QRect title;
    QRect text;
    button.textRects(&title, &text);
    const QRect content = QRect(0, 0, 320, 90).marginsRemoved(margins);
    QCOMPARE(title.left(), content.left());
    QCOMPARE(text.left(), content.left());
    QVERIFY(title.right() <= content.right());
    QVERIFY(text.right() <= content.right());
    // Title above description with a 6-pixel gap, the pair centred.
    QCOMPARE(text.bottom() - title.top() + 1, title.height() + 6 + text.height());
    const int blockCentre = (title.top() + text.bottom()) / 2;
    QVERIFY2(qAbs(blockCentre - content.center().y()) <= 1,
             qPrintable(QStringLiteral("%1 vs %2").arg(blockCentre).arg(content.center().y())));
}

void TestUsersChoiceButton::paintsTheTextsInWhite()
{
    UsersChoiceButton button;
    button.resize(320, 90);
    button.setTextMargins(105, 22, 10, 10);
    const QImage empty = button.grab().toImage();
    button.setTitle("WWWWWWWW");
    const QImage titled = button.grab().toImage();
    QRect title;
    QRect text;
    button.textRects(&title, &text);
    int white = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            if (titled.pixelColor(x, y) == Qt::white && empty.pixelColor(x, y) != Qt::white)
                ++white;
    QVERIFY(white > 20);
    // Nothing is drawn in the left margin, where the theme's picture goes.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 100; ++x)
            QCOMPARE(titled.pixel(x, y), empty.pixel(x, y));
}

QTEST_MAIN(TestUsersChoiceButton)
#include "tst_userschoicebutton.moc"
