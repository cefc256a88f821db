/*
 * Checks the plain geometry record of a component: its written XML, how it is read back, its
 * comparison, and how its position moves when it is rotated. Qt Test runs the private slots one by
 * one, and a slot with a partner ending in _data runs once for each row that partner adds. Every
 * test builds its own records, so no state passes from one slot to the next and their order does
 * not matter.
 */
#include "core/serialization/wysiwygcomponentgeometricdata.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_WysiwygComponentGeometricData : public QObject
{
    Q_OBJECT

private slots:
    void defaultWrittenForm()
    {
        WysiwygComponentGeometricData geometry;
        // The whole text is compared, so element order, indentation and defaults are all part of
        // the stored format. The defaults are not all zero: size and layer start at -1 and
        // size_kp_ratio at 100 by 100.
        QCOMPARE(geometry.toXmlString(QStringLiteral("geometry"), false),
                 QStringLiteral("<geometry>\n"
                                "  <pos x=\"0\" y=\"0\"/>\n"
                                "  <size width=\"-1\" height=\"-1\"/>\n"
                                "  <rot val=\"0\"/>\n"
                                "  <z val=\"0\"/>\n"
                                "  <kp_ratio val=\"false\"/>\n"
                                "  <size_kp_ratio width=\"100\" height=\"100\"/>\n"
                                "  <layer val=\"-1\"/>\n"
                                "</geometry>\n"));
    }

    void roundTrip()
    {
        // Every field gets a value that differs from its default. A member left out of the mapping
        // would come back as the default and make the comparison fail.
        WysiwygComponentGeometricData geometry;
        geometry.pos = QPoint(-12, 40);
        geometry.size = QSize(300, 20);
        geometry.rot = 270;
        geometry.z = 8;
        geometry.kp_ratio = true;
        geometry.size_kp_ratio = QSize(15, 1);
        geometry.layer = 3;

        WysiwygComponentGeometricData back;
        QVERIFY(back.fromXmlString(geometry.toXmlString(QStringLiteral("g"), true), QStringLiteral("g")));
        QVERIFY(back == geometry);
    }

    void missingElementsKeepValues()
    {
        // Only pos and size are in the text. The other fields must stay as they were in the object
        // before reading, which here means the defaults of a new record.
        WysiwygComponentGeometricData geometry;
        QVERIFY(geometry.fromXmlString(
            QStringLiteral("<g><pos x=\"5\" y=\"6\"/><size width=\"10\" height=\"20\"/></g>"),
            QStringLiteral("g")));
        QCOMPARE(geometry.pos, QPoint(5, 6));
        QCOMPARE(geometry.size, QSize(10, 20));
        QCOMPARE(geometry.layer, -1);
        QCOMPARE(geometry.size_kp_ratio, QSize(100, 100));
    }

    void equality_data()
    {
        QTest::addColumn<int>("field");
        // The numbers 0 to 6 match the cases of the switch in equality(). A new field needs a
        // higher limit here and a case there; a row without a case would leave both records equal
        // and fail.
        for (int field = 0; field < 7; ++field)
            QTest::addRow("field %d differs", field) << field;
    }

    void equality()
    {
        QFETCH(int, field);
        WysiwygComponentGeometricData a;
        WysiwygComponentGeometricData b;
        // Both records start out equal, so the one change made by the switch is the only possible
        // cause of a difference.
        QVERIFY(a == b);
        QVERIFY(a.isEqual(b));
        switch (field) {
        case 0: b.kp_ratio = true; break;
        case 1: b.pos = QPoint(1, 0); break;
        case 2: b.size = QSize(1, 1); break;
        case 3: b.rot = 1; break;
        case 4: b.z = 1; break;
        // Only the height changes, from 100 to 99, so comparing the widths alone would not be
        // enough.
        case 5: b.size_kp_ratio = QSize(100, 99); break;
        case 6: b.layer = 0; break;
        }
        QVERIFY(a != b);
        QVERIFY(!(a == b));
        // The stored forms tell the same.
        QVERIFY(!a.isEqual(b));
    }

    void setRotation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("posBefore");
        QTest::addColumn<int>("rotBefore");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("posAfter");
        QTest::addColumn<int>("rotAfter");

        // The expected numbers fit a pos that is the top left corner of the rotated bounding box,
        // with the centre fixed. For 100 by 50 at (0, 0) the centre is (50, 25); after a quarter
        // turn the box is 50 by 100, so its corner is (50 - 25, 25 - 50) = (25, -25).
        const QSize s(100, 50);
        QTest::newRow("quarter turn") << s << QPoint(0, 0) << 0 << 90 << QPoint(25, -25) << 90;
        QTest::newRow("and back") << s << QPoint(25, -25) << 90 << 0 << QPoint(0, 0) << 0;
        QTest::newRow("negative angle") << s << QPoint(200, 100) << 0 << -90 << QPoint(225, 75) << 270;
        // At 45 degrees both sides of the box are (100 + 50) * 0.7071 = 106.07, so the corner is
        // (50 - 53.03, 25 - 53.03), rounded to (-3, -28).
        QTest::newRow("45 degrees") << s << QPoint(0, 0) << 0 << 45 << QPoint(-3, -28) << 45;
        QTest::newRow("more than a turn") << s << QPoint(0, 0) << 0 << 450 << QPoint(25, -25) << 90;
        QTest::newRow("a full turn is 0") << s << QPoint(7, 8) << 0 << 360 << QPoint(7, 8) << 0;
        QTest::newRow("-360 is 0") << s << QPoint(7, 8) << 0 << -360 << QPoint(7, 8) << 0;
        // The angle is brought into 0..359 even after more than one negative turn: -450 + 720 =
        // 270.
        QTest::newRow("below -360 still 0..359") << s << QPoint(0, 0) << 0 << -450 << QPoint(25, -25) << 270;
        // Starting at 45 and asking for 45 must leave pos alone, since pos already belongs to the
        // rotated box.
        QTest::newRow("same angle keeps pos") << s << QPoint(11, 12) << 45 << 45 << QPoint(11, 12) << 45;
        // The centre is (50.5, 25), which puts the corner at (25.5, -25.5). Halves go towards the
        // larger number, giving 26 and -25.
        QTest::newRow("half pixel rounds up") << QSize(101, 50) << QPoint(0, 0) << 0 << 90 << QPoint(26, -25) << 90;
        // Rounding is not undone by turning back: from (26, -25) the centre is now (51, 25.5), the
        // corner (0.5, 0.5), and that rounds to (1, 1).
        QTest::newRow("and back ends one further") << QSize(101, 50) << QPoint(26, -25) << 90 << 0 << QPoint(1, 1) << 0;
    }

    void setRotation()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, posBefore);
        QFETCH(int, rotBefore);
        QFETCH(int, angle);
        QFETCH(QPoint, posAfter);
        QFETCH(int, rotAfter);

        WysiwygComponentGeometricData geometry;
        geometry.size = size;
        geometry.pos = posBefore;
        geometry.rot = rotBefore;
        // These three fields have no part in a rotation and are set to values other than their
        // defaults, so that a reset would show.
        geometry.z = 4;
        geometry.layer = 2;
        geometry.kp_ratio = true;
        geometry.setRotation(angle);
        QCOMPARE(geometry.pos, posAfter);
        QCOMPARE(geometry.rot, rotAfter);
        QCOMPARE(geometry.size, size);
        QCOMPARE(geometry.z, 4);
        QCOMPARE(geometry.layer, 2);
        QVERIFY(geometry.kp_ratio);
    }

    void passesThroughQueuedSignals()
    {
        WysiwygComponentGeometricData geometry;
        geometry.pos = QPoint(3, 4);
        // A queued signal keeps its arguments through Qt's meta-type system. Going through a
        // QVariant exercises that storing and copying without sending a signal.
        const QVariant value = QVariant::fromValue(geometry);
        QVERIFY(value.value<WysiwygComponentGeometricData>() == geometry);
    }
};

// The class is declared in a .cpp file, so the moc output included after this line has to follow
// the class definition.
QUILLORA_TEST_GUILESS_MAIN(tst_WysiwygComponentGeometricData)
#include "tst_wysiwygcomponentgeometricdata.moc"
