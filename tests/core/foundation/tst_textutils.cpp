/*
 * Checks the TextUtils functions that find free names, make time-based ids, format and compare
 * values, pack text and replace words. Many tests come in pairs: a _data slot fills a table, and
 * QtTest runs the slot of the same name once per row, which fetches the columns and compares the
 * result. Ids made from the current time cannot be known beforehand, so their tests check order,
 * uniqueness and alphabet instead. The packText rows fix the packed format character by character.
 */
#include "core/foundation/textutils.h"

#include "support/testprogram.h"

#include <QtTest>

#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QRegExp>
#include <QSet>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// Builds a string from numeric codes, so that the control characters inside packed references can
// be written as plain numbers, as in chars({14, 20, 19}).
QString chars(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes)
        text += QChar(code);
    return text;
}

} // namespace

class TestTextUtils : public QObject
{
    Q_OBJECT

private slots:
    void uniqueName_data();
    void uniqueName();
    void uniqueNameWithSuffix_data();
    void uniqueNameWithSuffix();
    void timestampIdFor_data();
    void timestampIdFor();
    void timestampIdFollowsTime();
    void timestampIdStrictlyIncreasing();
    void timestampIdAcrossThreads();
    void timestampIdOfStartsWithTheAddressInBase36();
    void decomposeAndStrip();
    void formatNumber_data();
    void formatNumber();
    void compare_data();
    void compare();
    void periodStamp_data();
    void periodStamp();
    void packText_data();
    void packText();
    void packTextNoFreeEscape();
    void replaceFromMap_data();
    void replaceFromMap();
};

void TestTextUtils::uniqueName_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");

    // The name without a number is tried first; numbering starts when it is taken.
    QTest::newRow("free at once") << QStringList() << "photo" << "png" << "photo.png";
    QTest::newRow("numbered from 0")
        << QStringList{"photo.png", "photo0.png"} << "photo" << "png" << "photo1.png";
    // A dot the caller already gave is not doubled: "png" and ".png" lead to the same name.
    QTest::newRow("extension with dot")
        << QStringList{"photo.png", "photo0.png"} << "photo" << ".png" << "photo1.png";
    // Without an extension no dot is added either: the result is "photo0", not "photo0.".
    QTest::newRow("empty extension") << QStringList{"photo"} << "photo" << "" << "photo0";
    // An empty base would give the bare name ".png", so a number is used at once although nothing
    // is taken.
    QTest::newRow("empty base skips bare extension") << QStringList() << "" << "png" << "0.png";
    QTest::newRow("empty base, 0 taken") << QStringList{"0.png"} << "" << "png" << "1.png";
    QTest::newRow("case-sensitive") << QStringList{"Photo.png"} << "photo" << "png" << "photo.png";
    QTest::newRow("counts past 9")
        << QStringList{"a.x", "a0.x", "a1.x", "a2.x", "a3.x", "a4.x", "a5.x", "a6.x", "a7.x",
                       "a8.x", "a9.x"}
        << "a" << "x" << "a10.x";
    // The lowest free number is chosen, not the one after the highest taken: a1.x exists, yet a0.x
    // is the answer.
    QTest::newRow("gap in numbers") << QStringList{"a.x", "a1.x"} << "a" << "x" << "a0.x";
}

void TestTextUtils::uniqueName()
{
    // QFETCH finds a column by name at run time, so name and type must match the addColumn call in
    // the _data slot; the compiler does not notice a mismatch.
    QFETCH(QStringList, taken);
    QFETCH(QString, base);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    QCOMPARE(TextUtils::uniqueName(taken, base, extension), expected);
}

void TestTextUtils::uniqueNameWithSuffix_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");

    // The number goes between base and suffix: "page_copy" becomes "page0_copy", not "page_copy0".
    QTest::newRow("taken once") << QStringList{"page_copy"} << "page" << "_copy" << "page0_copy";
    QTest::newRow("no dot added") << QStringList() << "page" << "png" << "pagepng";
    QTest::newRow("empty base") << QStringList() << "" << "_copy" << "0_copy";
}

void TestTextUtils::uniqueNameWithSuffix()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, base);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    QCOMPARE(TextUtils::uniqueNameWithSuffix(taken, base, suffix), expected);
}

void TestTextUtils::timestampIdFor_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("expected");

    // The moment is written as two digits each for year, month, day, hour, minute and second and
    // three for milliseconds; that decimal number is then turned into base 36.
    QTest::newRow("zero-padded fields")
        << QDateTime(QDate(2013, 5, 22), QTime(9, 5, 7, 12)) << "1a9l0qpgqs"; // 130522090507012
    // Differs from the row above by 120 - 12 = 108 milliseconds, which is 3 * 36, so the last
    // digit but one rises by three, from q to t.
    QTest::newRow("milliseconds")
        << QDateTime(QDate(2013, 5, 22), QTime(9, 5, 7, 120)) << "1a9l0qpgts"; // 130522090507120
    // 100101000000000 is less than 36 to the 9th power, so this id has nine digits where the other
    // rows have ten. Ids of different length must be ordered by their number, not as text.
    QTest::newRow("new year") << QDateTime(QDate(2010, 1, 1), QTime(0, 0, 0, 0)) << "zhdriv9xc";
    QTest::newRow("longest digit string")
        << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59, 999)) << "9rd1cd23sv";
}

void TestTextUtils::timestampIdFor()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, expected);
    QCOMPARE(TextUtils::timestampIdFor(moment), expected);
}

void TestTextUtils::timestampIdFollowsTime()
{
    // Unpadded fields made 1 December and 21 January of one year equal.
    const QTime time(10, 0, 0, 5);
    // Without padding, month and day give "12" + "1" and "1" + "21", both "121". Padded they are
    // "1201" and "0121", which keeps the later date the larger number.
    const QString december = TextUtils::timestampIdFor(QDateTime(QDate(2012, 12, 1), time));
    const QString january = TextUtils::timestampIdFor(QDateTime(QDate(2012, 1, 21), time));
    QVERIFY(december != january);
    QVERIFY(december.toULongLong(nullptr, 36) > january.toULongLong(nullptr, 36));
}

void TestTextUtils::timestampIdStrictlyIncreasing()
{
    // Many calls within one millisecond must still give distinct, growing ids.
    quint64 previous = 0;
    for (int i = 0; i < 5000; ++i) {
        const QString id = TextUtils::timestampId();
        QVERIFY(!id.isEmpty());
        // toULongLong accepts capitals in base 36 as well, so lower case needs a check of its own.
        QCOMPARE(id, id.toLower());
        bool ok = false;
        const quint64 number = id.toULongLong(&ok, 36);
        QVERIFY(ok);
        QVERIFY2(number > previous, qPrintable(id));
        previous = number;
    }
}

void TestTextUtils::timestampIdAcrossThreads()
{
    constexpr int threadCount = 4;
    constexpr int perThread = 2000;
    // The threads use the mutex and the set by reference. Both are declared before the thread
    // list, so they are destroyed after it.
    QMutex mutex;
    QSet<QString> ids;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back(QThread::create([&] {
            // Each thread gathers its ids in a list of its own and takes the lock afterwards.
            // Locking around timestampId() would make the calls take turns, and the test would no
            // longer show that they may overlap.
            QStringList mine;
            for (int i = 0; i < perThread; ++i)
                mine << TextUtils::timestampId();
            QMutexLocker locker(&mutex);
            for (const QString &id : qAsConst(mine))
                ids.insert(id);
        }));
        threads.back()->start();
    }
    // After every wait has succeeded no thread writes to the set any more, so it can be read below
    // without the lock.
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));
    // A set keeps equal ids once, so a single duplicate would leave fewer than 4 * 2000 = 8000
    // entries.
    QCOMPARE(ids.size(), threadCount * perThread);
}

void TestTextUtils::timestampIdOfStartsWithTheAddressInBase36()
{
    // 0xA1B2C0 is 10597056 = 6 * 36^4 + 11 * 36^3 + 4 * 36^2 + 26 * 36 + 24, which gives the
    // digits 6, b, 4, q, o.
    const QString id = TextUtils::timestampIdOf(reinterpret_cast<void *>(0xA1B2C0));
    QVERIFY2(id.startsWith(QLatin1String("6b4qo")), qPrintable(id));
    // Something must follow the five digits of the address, or two ids of one object could not
    // differ.
    QVERIFY(id.size() > 5);
    for (const QChar c : id)
        QVERIFY2(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')), qPrintable(id));
    // Two ids of one object differ.
    QVERIFY(TextUtils::timestampIdOf(&id) != TextUtils::timestampIdOf(&id));
}

void TestTextUtils::decomposeAndStrip()
{
    // Combining accents. Decomposing comes first: "è" is one character until it is split into "e"
    // and U+0300, and then the pattern can remove the accent.
    const QRegExp marks(QStringLiteral("[\\x0300-\\x036f]"));
    QCOMPARE(TextUtils::decomposeAndStrip(QString::fromUtf8("Crème brûlée"), marks),
             QStringLiteral("Creme brulee"));
    // Compatibility forms are decomposed too: the ligature becomes two letters.
    QCOMPARE(TextUtils::decomposeAndStrip(QString::fromUtf8("\uFB01n"), marks),
             QStringLiteral("fin"));
    QCOMPARE(TextUtils::decomposeAndStrip(QStringLiteral("a-b-c"), QRegExp(QStringLiteral("-"))),
             QStringLiteral("abc"));
}

void TestTextUtils::formatNumber_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    // German groups thousands with a dot; with that option off, 1234.5678 gives "1234,56" and not
    // "1.234,56".
    QLocale comma(QLocale::German, QLocale::Germany);
    comma.setNumberOptions(QLocale::OmitGroupSeparator);
    const QLocale c = QLocale::c();
    QLocale grouped(QLocale::English, QLocale::UnitedStates);

    QTest::newRow("comma, two decimals") << 1234.5678 << 2 << comma << "1234,56";
    QTest::newRow("comma, no decimals") << 1234.5678 << 0 << comma << "1234";
    // Surplus decimals are dropped, where rounding would give "3.00".
    QTest::newRow("cut, not rounded") << 2.999 << 2 << c << "2.99";
    QTest::newRow("half cut") << 2.5 << 0 << c << "2";
    // The whole part of -0.4 is zero, but the sign stays.
    QTest::newRow("negative zero kept") << -0.4 << 0 << c << "-0";
    // A negative number of decimals counts as none.
    QTest::newRow("negative decimals") << 3.75 << -2 << c << "3";
    QTest::newRow("padded with zeros") << 1.5 << 3 << c << "1.500";
    QTest::newRow("group separators") << 1234567.25 << 1 << grouped << "1,234,567.2";
    // The expected text comes from QLocale itself, since infinity has no decimals to cut.
    QTest::newRow("infinity unchanged") << qInf() << 2 << c << c.toString(qInf(), 'f', 11);
}

void TestTextUtils::formatNumber()
{
    QFETCH(double, number);
    QFETCH(int, decimals);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(TextUtils::formatNumber(number, decimals, locale), expected);
}

void TestTextUtils::compare_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("sign");

    QTest::newRow("null and empty") << QString() << QString("") << 0;
    QTest::newRow("equal") << "abc" << "abc" << 0;
    QTest::newRow("code unit order") << "a" << "B" << 1;
    QTest::newRow("case counts") << "B" << "b" << -1;
    QTest::newRow("empty first") << "" << "a" << -1;
}

void TestTextUtils::compare()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, sign);
    const int result = TextUtils::compare(first, second);
    // Only the sign of the result is specified, so it is reduced to -1, 0 or 1 before comparing.
    QCOMPARE((result > 0) - (result < 0), sign);
}

void TestTextUtils::periodStamp_data()
{
    QTest::addColumn<int>("minutes");
    QTest::newRow("no period") << 0;
    QTest::newRow("one minute") << 1;
    QTest::newRow("one hour") << 60;
}

void TestTextUtils::periodStamp()
{
    QFETCH(int, minutes);
    // The stamp depends on the current time, so the test checks its shape: a minus sign followed
    // by a count of seconds.
    const QString stamp = TextUtils::periodStamp(minutes);
    QVERIFY(stamp.startsWith(QLatin1Char('-')));
    bool ok = false;
    const qint64 seconds = stamp.mid(1).toLongLong(&ok);
    QVERIFY(ok);
    // With a period, the seconds are a whole multiple of it, for example of 3600 for 60 minutes.
    // Zero is left out because it would divide by zero.
    if (minutes != 0)
        QCOMPARE(seconds % (minutes * 60), 0);
}

void TestTextUtils::packText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Packed text starts with the version and the escape character chosen for it. Empty input
    // still gives this header, which tells it from the empty result of a failure.
    const QString header = QStringLiteral("v1.0 ") + QChar(0x00A1);
    QTest::newRow("empty") << QString() << header;
    QTest::newRow("no repeats") << "hello world" << header + "hello world";
    // At the second "a" the window is "abcd", without the "e" just before. The longest match is
    // four characters, as long as a reference itself, so the text stays as it is.
    QTest::newRow("window excludes previous character") << "abcdeabcde" << header + "abcdeabcde";
    // A reference is the escape, two digits for the distance and one for the length, each digit in
    // base 114 and shifted by 14. Here the distance is 6 (14 + 0, 14 + 6) and the length 5 (14 +
    // 5). The window "abcde" lacks the previous "f", so the last "f" is written out.
    QTest::newRow("back-reference")
        << "abcdefabcdef" << header + "abcdef" + QChar(0xA1) + chars({14, 20, 19}) + "f";
    // The escape must not occur in the text, or a reader could not tell it from a reference. 0xA1
    // and 0xA2 are used here, so 0xA3 is taken.
    QTest::newRow("escape skips used characters")
        << QString(QChar(0xA1)) + QChar(0xA2) + "x"
        << QStringLiteral("v1.0 ") + QChar(0xA3) + QChar(0xA1) + QChar(0xA2) + "x";
    // A run grows its window: first a 5-long reference, then a 9-long one.
    QTest::newRow("long run") << QString(20, QLatin1Char('a'))
                              << header + "aaaaaa" + QChar(0xA1) + chars({14, 20, 19})
                                     + QChar(0xA1) + chars({14, 25, 23});
    // Distance 200 needs both digits: 200 = 1 * 114 + 86.
    QString filler;
    // The filler characters all differ, so nothing in them can be matched and the distance of the
    // final "abcdefgh" is exactly 8 + 192 = 200.
    for (int i = 0; i < 192; ++i)
        filler += QChar(0x3000 + i);
    QTest::newRow("two-digit distance")
        << "abcdefgh" + filler + "abcdefgh"
        << header + "abcdefgh" + filler + QChar(0xA1) + chars({15, 100, 22});
}

void TestTextUtils::packText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextUtils::packText(text), expected);
}

void TestTextUtils::packTextNoFreeEscape()
{
    QString text = QStringLiteral("abc");
    // Uses up the whole range the escape is chosen from, 0xA1 to 0xBE, which is 30 characters.
    for (int code = 0xA1; code <= 0xBE; ++code)
        text += QChar(code);
    QCOMPARE(TextUtils::packText(text), QString());
    // With one candidate free again, even the last of the range, packing works.
    text.remove(QChar(0xBE));
    QVERIFY(TextUtils::packText(text).startsWith(QStringLiteral("v1.0 ") + QChar(0xBE)));
}

void TestTextUtils::replaceFromMap_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain keys") << QVariantMap{{"cat", "dog"}, {"red", "blue"}}
                                << "the red cat sat" << "the blue dog sat";
    QTest::newRow("no match") << QVariantMap{{"x", "y"}} << "abc" << "abc";
    // Keys act as patterns, but the replacement is looked up by the matched text. "ax" matches
    // "a." without being a key, so it becomes empty; the literal "a." is a key and becomes "Z".
    QTest::newRow("pattern key, unmatched text added empty")
        << QVariantMap{{"a.", "Z"}} << "axa." << "Z";
    // No keys make an empty pattern, which matches everywhere with length zero, so a search loop
    // would never move on.
    QTest::newRow("empty pattern does not hang") << QVariantMap() << "abc" << "abc";
}

void TestTextUtils::replaceFromMap()
{
    QFETCH(QVariantMap, map);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The table carries a QVariantMap, so its values are turned back into strings for the call.
    QMap<QString, QString> replacements;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        replacements.insert(it.key(), it.value().toString());
    QCOMPARE(TextUtils::replaceFromMap(replacements, text), expected);
}

QUILLORA_TEST_GUILESS_MAIN(TestTextUtils)
#include "tst_textutils.moc"
