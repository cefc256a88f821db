/*
 * Feeds hand-made key events to KeyPresserStringDetection and counts its keyDetected signals with
 * a spy. The events go straight to processKeyEvent, so the tests need no window, focus or event
 * loop.
 */
#include "app/shell/keypresserstringdetection.h"

#include "support/testprogram.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Feeds text one key per character; "<" stands for a key without text
// (an arrow), "^" for Shift alone.
void type(KeyPresserStringDetection &detector, const QString &keys)
{
    for (const QChar c : keys) {
        if (c == QLatin1Char('<')) {
            QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
            detector.processKeyEvent(&arrow);
        } else if (c == QLatin1Char('^')) {
            QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            detector.processKeyEvent(&shift);
        } else {
            // The key code is Key_A for each character, so a match can come only from the event's
            // text.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            detector.processKeyEvent(&key);
        }
    }
}

} // namespace

class tst_KeyPresserStringDetection : public QObject
{
    Q_OBJECT

private slots:
    void detection_data();
    void detection();
    void severalCharactersAtOnceAreIgnored();
    void newSequenceRestartsTheCount();
    void emptySequenceDetectsNothing();
    void eventStaysUntouched();
};

void tst_KeyPresserStringDetection::detection_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("detections");
    QTest::newRow("small letters") << "quintal" << 1;
    QTest::newRow("capitals") << "QUINTAL" << 1;
    QTest::newRow("mixed") << "QuInTaL" << 1;
    QTest::newRow("inside other text") << "xyquintalz" << 1;
    QTest::newRow("twice") << "quintalquintal" << 2;
    // The repeated first letter is compared with the second one and is
    // not taken as a new start.
    QTest::newRow("first letter twice") << "qquintal" << 0;
    // The second "q" is compared with "u" and drops the progress to zero, so the following
    // "uintal" finds no start. The "quintal" after it then counts once.
    QTest::newRow("first letter twice then again") << "qquintalquintal" << 1;
    QTest::newRow("keys without text between") << "qu<i^nt<<al" << 1;
    QTest::newRow("wrong letter") << "quimtal" << 0;
    // A match starts the count afresh: the "intal" left over cannot be joined to the "qu" already
    // used.
    QTest::newRow("only the tail after a match") << "quintalintal" << 1;
    QTest::newRow("incomplete") << "quinta" << 0;
}

void tst_KeyPresserStringDetection::detection()
{
    QFETCH(QString, typed);
    QFETCH(int, detections);
    KeyPresserStringDetection detector;
    detector.setSequence("quintal");
    // The spy is attached before typing, since it records only signals sent after its creation.
    QSignalSpy detected(&detector, &KeyPresserStringDetection::keyDetected);
    type(detector, typed);
    QCOMPARE(detected.count(), detections);
}

void tst_KeyPresserStringDetection::severalCharactersAtOnceAreIgnored()
{
    KeyPresserStringDetection detector;
    detector.setSequence("quintal");
    QSignalSpy detected(&detector, &KeyPresserStringDetection::keyDetected);
    type(detector, "qu");
    // Input of several characters in one event neither advances nor resets.
    QKeyEvent composed(QEvent::KeyPress, 0, Qt::NoModifier, "in");
    // Either wrong reaction would give no detection: had "in" advanced the count, the next "i"
    // would meet "t"; had it reset the count, "intal" would lack its "qu".
    detector.processKeyEvent(&composed);
    type(detector, "intal");
    QCOMPARE(detected.count(), 1);
}

void tst_KeyPresserStringDetection::newSequenceRestartsTheCount()
{
    KeyPresserStringDetection detector;
    detector.setSequence("abc");
    QSignalSpy detected(&detector, &KeyPresserStringDetection::keyDetected);
    type(detector, "ab");
    detector.setSequence("bc");
    type(detector, "c");
    // The "b" typed for the old sequence must not count for the new one, or this "c" would
    // complete "bc".
    QCOMPARE(detected.count(), 0);
    type(detector, "bc");
    QCOMPARE(detected.count(), 1);
}

void tst_KeyPresserStringDetection::emptySequenceDetectsNothing()
{
    // No sequence is set here, so the detector keeps the state it was built with.
    KeyPresserStringDetection detector;
    QSignalSpy detected(&detector, &KeyPresserStringDetection::keyDetected);
    type(detector, "quintal");
    QCOMPARE(detected.count(), 0);
}

void tst_KeyPresserStringDetection::eventStaysUntouched()
{
    KeyPresserStringDetection detector;
    detector.setSequence("q");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    // Both states are tried, because a detector that set the flag itself would still pass one of
    // them. With the sequence "q" each press completes a match, so the flag is checked in the case
    // that has an effect.
    key.ignore();
    detector.processKeyEvent(&key);
    QVERIFY(!key.isAccepted());
    key.accept();
    detector.processKeyEvent(&key);
    QVERIFY(key.isAccepted());
}

QUILLORA_TEST_GUILESS_MAIN(tst_KeyPresserStringDetection)
#include "tst_keypresserstringdetection.moc"
