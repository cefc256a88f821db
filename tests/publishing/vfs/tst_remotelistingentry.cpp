/*
 * Feeds single listing lines in four shapes (Unix, MS-DOS, VMS and a fact list starting with "+")
 * to parseListingLine() and checks the RemoteListingEntry it fills. lines() compares acceptance
 * and the decoded fields with fixed rows, yearOfRecentDates() checks the year given to a date that
 * names none, and modes() checks the permission bits. Times that hang on today's date are marked
 * -1 in the fixed rows and left to yearOfRecentDates(), which builds its line from the current UTC
 * date. Each row parses into an entry of its own, so no row depends on another.
 */
#include "publishing/vfs/remotelistingentry.h"

#include "support/testprogram.h"

#include <QDateTime>
#include <QtTest>

namespace {

// Expected times are built in UTC, so they do not shift with the time zone of the machine. The
// default of midnight fits the Unix rows whose last date column is a year and which give no time
// of day.
qint64 utcSeconds(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}

// Fixed English names, whatever the locale. The index starts at 0 while QDate counts months from
// 1, hence the "- 1" where it is read: March is MonthNames[2].
const char *const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

// Qt Test pairs the slots by name: X_data() fills a table, then X() runs once for each of its
// rows.
class TestRemoteListingEntry : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void yearOfRecentDates_data();
    void yearOfRecentDates();
    void modes_data();
    void modes();
};

// Rows of refused lines still have to fill every column, but lines() returns before it reads the
// last six, so their empty name, zeros and false flags expect nothing of the entry.
void TestRemoteListingEntry::lines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<qint64>("size");
    // -1 cannot be mistaken for a real expectation, since dates before 1970 are expected as 0.
    QTest::addColumn<qint64>("time"); // -1: depends on the current date
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("link");

    QTest::newRow("unix file, time of this year")
        << QByteArray("-rw-r--r-- 1 web web 2048 Mar 3 14:05 index.html") << true
        << QByteArray("index.html") << qint64(2048) << qint64(-1) << false << true << false;
    QTest::newRow("unix folder, year")
        << QByteArray("drwxr-xr-x 5 web web 4096 Nov 30 2011 images") << true
        << QByteArray("images") << qint64(4096) << utcSeconds(2011, 11, 30) << true << false
        << false;
    // The name ends before " -> ", so the target is not part of it. A link is flagged as a file as
    // well as a link.
    QTest::newRow("unix link")
        << QByteArray("lrwxrwxrwx 1 web web 12 Jun 1 08:00 current -> release/site") << true
        << QByteArray("current") << qint64(12) << qint64(-1) << false << true << true;
    // With the group left out, 777 stands where the group usually does and must still be read as
    // the size.
    QTest::newRow("unix without group")
        << QByteArray("-rw-r--r-- 1 web 777 Jun 1 08:00 a.txt") << true << QByteArray("a.txt")
        << qint64(777) << qint64(-1) << false << true << false;
    // One blank ends the time column; from there the name runs to the end of the line, with both
    // of its inner blanks.
    QTest::newRow("unix inner blanks kept")
        << QByteArray("-rw-r--r-- 1 web web 100 Jan 2 10:00 two  spaces") << true
        << QByteArray("two  spaces") << qint64(100) << qint64(-1) << false << true << false;
    // Blanks in a row count as one separator between columns, and the month matches in any case.
    QTest::newRow("unix padded columns, month in capitals")
        << QByteArray("-rw-r--r--    1 1001     100          5 JAN 02  2020 a b.html") << true
        << QByteArray("a b.html") << qint64(5) << utcSeconds(2020, 1, 2) << false << true
        << false;
    // 5000000000 is more than 4294967295, the largest unsigned 32-bit value, so a size held in 32
    // bits on the way would come out wrong.
    QTest::newRow("unix size beyond 32 bits")
        << QByteArray("-rw-r--r-- 1 web web 5000000000 Feb 29 2024 disk.iso") << true
        << QByteArray("disk.iso") << qint64(5000000000LL) << utcSeconds(2024, 2, 29) << false
        << true << false;
    // A hex escape in C++ takes in every hex digit that follows. These end properly because "t"
    // and "." are none; a name with a letter from a to f there would need its literal split.
    QTest::newRow("unix UTF-8 name kept as bytes")
        << QByteArray("-rw-r--r-- 1 web web 1 Jan 2 2020 \xc3\xa9t\xc3\xa9.html") << true
        << QByteArray("\xc3\xa9t\xc3\xa9.html") << qint64(1) << utcSeconds(2020, 1, 2) << false
        << true << false;
    QTest::newRow("unix carriage return kept for the caller")
        << QByteArray("-rw-r--r-- 1 web web 1 Jan 2 2020 crlf.txt\r") << true
        << QByteArray("crlf.txt\r") << qint64(1) << utcSeconds(2020, 1, 2) << false << true
        << false;
    // February 2023 has 28 days, so day 30 lies two past its end and gives March 2.
    QTest::newRow("unix day past the month's end runs on")
        << QByteArray("-rw-r--r-- 1 web web 1 Feb 30 2023 x") << true << QByteArray("x")
        << qint64(1) << utcSeconds(2023, 3, 2) << false << true << false;
    QTest::newRow("unix year column too short")
        << QByteArray("drwxr-xr-x 5 web web 4096 Nov 30 11 images") << false << QByteArray()
        << qint64(0) << qint64(0) << false << false << false;
    QTest::newRow("unix line ending in the time column")
        << QByteArray("-rw-r--r-- 1 web web 1 Jan 2 10:00") << false << QByteArray() << qint64(0)
        << qint64(0) << false << false << false;
    // The type letter "c" leaves both flags false while the line is still accepted, so a caller
    // cannot take "not a folder" to mean "a file".
    QTest::newRow("unix device is neither folder nor file")
        << QByteArray("crw-rw-rw- 1 root root 1 Jan 2 2020 null") << true << QByteArray("null")
        << qint64(1) << utcSeconds(2020, 1, 2) << false << false << false;
    // The heading that ls -l prints above its entries must not turn into an entry.
    QTest::newRow("total") << QByteArray("total 20") << false << QByteArray() << qint64(0)
                           << qint64(0) << false << false << false;

    // The date reads month, day, year: 11-05-98 is November 5. The two-digit year 98 becomes 1998,
    // while 07 in the next rows becomes 2007. <DIR> stands in place of a size, which stays 0.
    QTest::newRow("ms-dos folder")
        << QByteArray("11-05-98  08:15AM       <DIR>          cgi") << true << QByteArray("cgi")
        << qint64(0) << utcSeconds(1998, 11, 5, 8, 15) << true << false << false;
    // 12 PM is already noon: adding 12 hours to it, as for 1 PM, would run past the end of the
    // day.
    QTest::newRow("ms-dos file, afternoon")
        << QByteArray("03-09-07  12:30PM             1234 page.htm") << true
        << QByteArray("page.htm") << qint64(1234) << utcSeconds(2007, 3, 9, 12, 30) << false
        << true << false;
    // 12 AM is hour 0, so 12:10AM is ten minutes into March 9.
    QTest::newRow("ms-dos twelve past midnight")
        << QByteArray("03-09-07  12:10AM             1234 late.htm") << true
        << QByteArray("late.htm") << qint64(1234) << utcSeconds(2007, 3, 9, 0, 10) << false
        << true << false;
    QTest::newRow("ms-dos without name")
        << QByteArray("03-09-07  12:10AM             1234") << false << QByteArray()
        << qint64(0) << qint64(0) << false << false << false;

    // The ending ".DIR;1" marks the folder and is cut from its name.
    QTest::newRow("vms folder")
        << QByteArray("LOGS.DIR;1   1  4-JUL-2003 09:30 [OWNER] (RWE,RWE,RE,RE)") << true
        << QByteArray("LOGS") << qint64(0) << utcSeconds(2003, 7, 4, 9, 30) << true << false
        << false;
    // The version ";4" goes, the extension stays. The 2 in the next column is not taken for a size
    // in bytes: 0 is expected.
    QTest::newRow("vms file")
        << QByteArray("README.TXT;4  2  12-DEC-2001 17:05 [OWNER] (RWE,RWE,RE,RE)") << true
        << QByteArray("README.TXT") << qint64(0) << utcSeconds(2001, 12, 12, 17, 5) << false
        << true << false;
    QTest::newRow("vms without a month")
        << QByteArray("README.TXT;4  2  12-XYZ-2001 17:05 [OWNER]") << false << QByteArray()
        << qint64(0) << qint64(0) << false << false << false;
    QTest::newRow("vms cut short") << QByteArray("README.TXT;4  2  12-DEC-2001") << false
                                   << QByteArray() << qint64(0) << qint64(0) << false << false
                                   << false;

    // Facts are separated by commas: "s" gives the size, "m" the seconds since 1970, "r" marks a
    // file. The tab ends them and the name follows.
    QTest::newRow("facts") << QByteArray("+s512,m1000000000,r,\tnotes.txt") << true
                           << QByteArray("notes.txt") << qint64(512) << qint64(1000000000)
                           << false << true << false;
    // "/" marks a folder; facts that are not given leave size and time at 0.
    QTest::newRow("facts, folder") << QByteArray("+/,\tpub") << true << QByteArray("pub")
                                   << qint64(0) << qint64(0) << true << false << false;
    QTest::newRow("facts without tab") << QByteArray("+s512,r,notes.txt") << false
                                       << QByteArray() << qint64(0) << qint64(0) << false
                                       << false << false;
    // Fields a server may send beyond any real value: the line is not read,
    // and nothing overflows while it is tried.
    QTest::newRow("unix size past every disk")
        << QByteArray("-rw-r--r-- 1 web web 99999999999999999999999 Jan 2 2020 huge") << false
        << QByteArray() << qint64(0) << qint64(0) << false << false << false;
    // The year is the largest qint64, so even adding 1 to it would overflow: it has to be refused
    // before any date arithmetic.
    QTest::newRow("unix year past 9999")
        << QByteArray("-rw-r--r-- 1 web web 1 Jan 2 9223372036854775807 far") << false
        << QByteArray() << qint64(0) << qint64(0) << false << false << false;
    QTest::newRow("unix day of twenty digits")
        << QByteArray("-rw-r--r-- 1 web web 1 Jan 99999999999999999999 2020 far") << false
        << QByteArray() << qint64(0) << qint64(0) << false << false << false;
    QTest::newRow("unix hour not a number")
        << QByteArray("-rw-r--r-- 1 web web 1 Jan 2 x9:00 odd") << false << QByteArray()
        << qint64(0) << qint64(0) << false << false << false;
    QTest::newRow("ms-dos month of twenty digits")
        << QByteArray("99999999999999999999-09-07  12:10AM  1234 a.htm") << false
        << QByteArray() << qint64(0) << qint64(0) << false << false << false;
    QTest::newRow("ms-dos size past every disk")
        << QByteArray("03-09-07  12:10AM  99999999999999999999 a.htm") << false << QByteArray()
        << qint64(0) << qint64(0) << false << false << false;
    QTest::newRow("vms year past 9999")
        << QByteArray("A.TXT;1  2  12-DEC-99999999999999 17:05 [OWNER]") << false
        << QByteArray() << qint64(0) << qint64(0) << false << false << false;
    QTest::newRow("facts, time past year 9999") << QByteArray("+s1,m99999999999999999999,r,\tx")
                                                << false << QByteArray() << qint64(0)
                                                << qint64(0) << false << false << false;
    QTest::newRow("facts, size not a number") << QByteArray("+s-1,r,\tx") << false
                                              << QByteArray() << qint64(0) << qint64(0)
                                              << false << false << false;
    // A date before 1970 keeps the entry, at the earliest time.
    QTest::newRow("unix year 1010")
        << QByteArray("-rw-r--r-- 1 web web 7 Jan 2 1010 old.html") << true
        << QByteArray("old.html") << qint64(7) << qint64(0) << false << true << false;
    // Day 0 is December 31, 1969, or -86400 seconds, which is raised to 0.
    QTest::newRow("unix day 0 of 1970")
        << QByteArray("drwxr-xr-x 2 web web 4096 Jan 0 1970 zero") << true << QByteArray("zero")
        << qint64(4096) << qint64(0) << true << false << false;
    // One day past the epoch is 86400 seconds: a time just above the floor comes through
    // unchanged.
    QTest::newRow("unix first day of 1970")
        << QByteArray("-rw-r--r-- 1 web web 1 Jan 2 1970 epoch") << true << QByteArray("epoch")
        << qint64(1) << qint64(86400) << false << true << false;
    // A year of four digits is taken as written. Were 1900 added as for 98, the result would be
    // 2910 and not the floor of 0.
    QTest::newRow("ms-dos year 1010")
        << QByteArray("03-09-1010  12:10PM             1234 old.htm") << true
        << QByteArray("old.htm") << qint64(1234) << qint64(0) << false << true << false;
    QTest::newRow("vms year 0")
        << QByteArray("OLD.TXT;1  2  12-DEC-0 17:05 [OWNER] (RWE,RWE,RE,RE)") << true
        << QByteArray("OLD.TXT") << qint64(0) << qint64(0) << false << true << false;
    QTest::newRow("one character") << QByteArray("d") << false << QByteArray() << qint64(0)
                                   << qint64(0) << false << false << false;
    QTest::newRow("error text") << QByteArray("No such file or directory") << false
                                << QByteArray() << qint64(0) << qint64(0) << false << false
                                << false;
}

void TestRemoteListingEntry::lines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, name);
    QFETCH(qint64, size);
    QFETCH(qint64, time);
    QFETCH(bool, folder);
    QFETCH(bool, file);
    QFETCH(bool, link);

    RemoteListingEntry entry;
    // QCOMPARE wants the same type on both sides, so the bool is turned into the int that the
    // parser returns.
    QCOMPARE(parseListingLine(entry, line.constData(), line.size()), accepted ? 1 : 0);
    if (!accepted)
        return;
    // The name is taken by pointer and length, so the comparison does not rely on a terminating
    // zero.
    QCOMPARE(QByteArray(entry.name, entry.nameLength), name);
    QCOMPARE(entry.size, size);
    if (time >= 0)
        QCOMPARE(entry.time, time);
    QCOMPARE(entry.isFolder, folder);
    QCOMPARE(entry.isFile, file);
    QCOMPARE(entry.isLink, link);
}

void TestRemoteListingEntry::yearOfRecentDates_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<int>("yearsLater");

    // A date without a year is the latest one that lies less than 350 days back.
    QTest::newRow("ten days ago") << 10 << 0;
    // 340 and 360 keep ten days from the limit of 350, so a midnight passing during the test or
    // the shift off February 29 cannot tip a row over. On June 15, 2024, 360 days ago is June 21,
    // 2023; listed as "Jun 21" it is read as June 21, 2024, one year later.
    QTest::newRow("two hundred days ago") << 200 << 0;
    QTest::newRow("340 days ago") << 340 << 0;
    QTest::newRow("360 days ago is next year's") << 360 << 1;
}

void TestRemoteListingEntry::yearOfRecentDates()
{
    QFETCH(int, daysAgo);
    QFETCH(int, yearsLater);

    QDate listed = QDateTime::currentDateTimeUtc().date().addDays(-daysAgo);
    // February 29 has no counterpart in the following year.
    if (listed.month() == 2 && listed.day() == 29)
        listed = listed.addDays(-1);
    // Day and hour are written without padding, so "9:07" also covers an hour of one digit.
    const QByteArray line = QByteArray("-rw-r--r-- 1 web web 7 ") + MonthNames[listed.month() - 1]
                            + ' ' + QByteArray::number(listed.day()) + " 9:07 recent.html";

    RemoteListingEntry entry;
    QCOMPARE(parseListingLine(entry, line.constData(), line.size()), 1);
    QCOMPARE(QByteArray(entry.name, entry.nameLength), QByteArray("recent.html"));
    QCOMPARE(entry.time,
             utcSeconds(listed.year() + yearsLater, listed.month(), listed.day(), 9, 7));
}

// Modes are octal, as for chmod. -1 stands for rights that are not known, in a line that is
// accepted all the same.
void TestRemoteListingEntry::modes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("mode");
    QTest::newRow("published file") << QByteArray("-rw-r--r-- 1 web web 5 Jan 2 2020 a.html")
                                    << 0644;
    // What a server whose umask is 077 makes.
    QTest::newRow("owner's file") << QByteArray("-rw------- 1 web web 5 Jan 2 2020 a.html")
                                  << 0600;
    QTest::newRow("owner's folder") << QByteArray("drwx------ 2 web web 6 Jan 2 2020 img")
                                    << 0700;
    // A small "s" or "t" means the special bit and the execute bit together: rws, r-s and r-t give
    // 755, plus 4000, 2000 and 1000.
    QTest::newRow("set-id and sticky") << QByteArray("drwsr-sr-t 2 web web 6 Jan 2 2020 up")
                                       << 07755;
    // A capital "T" is the sticky bit without execute, so the last digit is 4: 01754.
    QTest::newRow("sticky without search") << QByteArray("drwxr-xr-T 2 web web 6 Jan 2 2020 x")
                                           << 01754;
    // A line whose rights are no rights, and one that gives none.
    QTest::newRow("unknown letter") << QByteArray("-rw-r--r-? 1 web web 5 Jan 2 2020 a.html")
                                    << -1;
    QTest::newRow("fact list") << QByteArray("+i8388621.29609,m824255902,/,\tdev") << -1;
}

void TestRemoteListingEntry::modes()
{
    QFETCH(QByteArray, line);
    RemoteListingEntry entry;
    QVERIFY(parseListingLine(entry, line.constData(), line.size()));
    // QTEST fetches the expected value from the "mode" column by itself, hence no QFETCH for it.
    QTEST(entry.mode, "mode");
}

QUILLORA_TEST_APPLESS_MAIN(TestRemoteListingEntry)
#include "tst_remotelistingentry.moc"
