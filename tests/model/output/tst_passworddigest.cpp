/*
 * Checks PasswordDigest through make(), matches() and isDigest() on passwords that differ in case,
 * length, accents, Unicode form or content past 72 bytes. Tables of rows feed three of the tests;
 * the other two build their cases inline. Digests are made with the default form or with an
 * explicit decomposed one, and the same form has to be given to matches() for the password to fit.
 * The decomposed digests are also handed to a php process, so that test needs php on the path.
 */
#include "support/testprogram.h"

#include "model/output/passworddigest.h"

#include <QProcess>
#include <QtTest>

// The bcrypt digests the password gate keeps: made with a salt of their
// own, checked whole.
class TestPasswordDigest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs the test once
    // per row; renaming one alone breaks the pair.
    void matches_data();
    void matches();
    void eachDigestHasItsOwnSalt();
    void passwordWithAZeroHasNoDigest();
    void decomposedFormCheckedByPhp_data();
    void decomposedFormCheckedByPhp();
    void isDigest_data();
    void isDigest();
};

void TestPasswordDigest::matches_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("tried");
    QTest::addColumn<bool>("right");
    QTest::newRow("same") << "open_Sesame-1" << "open_Sesame-1" << true;
    QTest::newRow("other case") << "open_Sesame-1" << "open_sesame-1" << false;
    QTest::newRow("prefix") << "open_Sesame-1" << "open_Sesame" << false;
    QTest::newRow("longer") << "open_Sesame-1" << "open_Sesame-12" << false;
    QTest::newRow("empty tried") << "open_Sesame-1" << "" << false;
    QTest::newRow("accents") << QString::fromUtf8("m\xc3\xbbre-\xc3\xa9t\xc3\xa9")
                             << QString::fromUtf8("m\xc3\xbbre-\xc3\xa9t\xc3\xa9") << true;
    QTest::newRow("accent left out") << QString::fromUtf8("m\xc3\xbbre") << "mure" << false;
    // One normal form: accents set decomposed (c + U+0327, a + U+0301),
    // typed composed, or the other way round.
    QTest::newRow("set decomposed, typed composed")
        << QString::fromUtf8("Prec\u0327a\u0301rio") << QString::fromUtf8("Pre\u00e7\u00e1rio") << true;
    QTest::newRow("set composed, typed decomposed")
        << QString::fromUtf8("Pre\u00e7\u00e1rio") << QString::fromUtf8("Prec\u0327a\u0301rio") << true;
    // bcrypt reads 72 bytes: a longer password counts whole.
    const QString long_ = QStringLiteral("\u0412\u0441\u0442\u0440\u0435\u0447\u0430 "
                                         "\u0432\u044b\u043f\u0443\u0441\u043a\u043d\u0438\u043a\u043e\u0432 "
                                         "\u0448\u043a\u043e\u043b\u044b \u043d\u043e\u043c\u0435\u0440 "
                                         "\u043f\u044f\u0442\u044c, \u043c\u0430\u0439 ");
    QTest::newRow("past 72 bytes, same") << long_ + "2027" << long_ + "2027" << true;
    QTest::newRow("past 72 bytes, another year") << long_ + "2027" << long_ + "2028" << false;
    // The text before the year is 35 two-byte letters and 7 one-byte characters, 77 bytes. Its
    // first 39 characters are 33 letters and 6 others, 66 + 6 = 72 bytes, so a digest cut at 72
    // would accept them.
    QTest::newRow("past 72 bytes, its first 72") << long_ + "2027" << long_.left(39) << false;
    // U+044F takes two bytes in UTF-8, so 36 of them fill the 72 bytes exactly and 37 make 74.
    QTest::newRow("72 bytes") << QString(36, QChar(0x44F)) << QString(36, QChar(0x44F)) << true;
    QTest::newRow("72 bytes, one more") << QString(36, QChar(0x44F)) << QString(37, QChar(0x44F)) << false;
    // Normalization keeps the joiner U+200D, so leaving it out makes another password.
    QTest::newRow("emoji and joiner")
        << QString::fromUtf8("\U0001F468\u200D\U0001F469") << QString::fromUtf8("\U0001F468\U0001F469")
        << false;
}

void TestPasswordDigest::matches()
{
    QFETCH(QString, password);
    QFETCH(QString, tried);
    QFETCH(bool, right);
    const QString digest = PasswordDigest::make(password);
    QVERIFY2(digest.startsWith(QLatin1String("$2y$10$")), qPrintable(digest));
    QVERIFY(PasswordDigest::isDigest(digest));
    // Every string contains the empty one, hence the exception for an empty password.
    QVERIFY(!digest.contains(password) || password.isEmpty());
    QCOMPARE(PasswordDigest::matches(tried, digest), right);
}

void TestPasswordDigest::eachDigestHasItsOwnSalt()
{
    const QString first = PasswordDigest::make(QStringLiteral("secret"));
    const QString second = PasswordDigest::make(QStringLiteral("secret"));
    QVERIFY(first != second);
    // The salt is part of the digest text, so each digest can be checked alone although the two
    // differ.
    QVERIFY(PasswordDigest::matches(QStringLiteral("secret"), first));
    QVERIFY(PasswordDigest::matches(QStringLiteral("secret"), second));
}

// A password holding U+0000 is refused whole rather than digested up to
// it, which would admit whoever types what comes before it.
void TestPasswordDigest::passwordWithAZeroHasNoDigest()
{
    const QString password = QStringLiteral("open") + QChar(0) + QStringLiteral("Sesame");
    // The refusal shows as an empty string, in either normal form.
    QVERIFY(PasswordDigest::make(password).isEmpty());
    QVERIFY(PasswordDigest::make(password, QString::NormalizationForm_D).isEmpty());
    const QString before = PasswordDigest::make(QStringLiteral("open"));
    QVERIFY(!PasswordDigest::matches(password, before));
}

void TestPasswordDigest::decomposedFormCheckedByPhp_data()
{
    // Each password must hold a letter that decomposes: with plain ASCII both forms are the same
    // bytes, and the checks that expect a mismatch would fail.
    QTest::addColumn<QString>("password");
    QTest::newRow("Dutch") << QStringLiteral("Re\u00fcnie-2027");
    QTest::newRow("German") << QStringLiteral("p\u00e4ssw\u00f6rd");
    QTest::newRow("Vietnamese, two marks a letter") << QStringLiteral("Vi\u1ec7t Nam");
}

// The digest of the decomposed form is checked by PHP's password_verify()
// against what a browser posts as typed decomposed, and only that.
void TestPasswordDigest::decomposedFormCheckedByPhp()
{
    QFETCH(QString, password);
    const QString digest = PasswordDigest::make(password, QString::NormalizationForm_D);
    QVERIFY(PasswordDigest::isDigest(digest));
    QVERIFY(PasswordDigest::matches(password, digest, QString::NormalizationForm_D));
    QVERIFY(!PasswordDigest::matches(password, digest));
    const auto verified = [&digest](const QString &typed) {
        QProcess php;
        // QProcess starts php without a shell, so the dollar signs of the digest and of the script
        // arrive unchanged.
        php.start(QStringLiteral("php"),
                  {QStringLiteral("-r"),
                   QStringLiteral("echo password_verify($argv[1], $argv[2]) ? 'yes' : 'no';"),
                   typed, digest});
        php.waitForFinished(30000);
        return QString::fromLatin1(php.readAllStandardOutput());
    };
    QCOMPARE(verified(password.normalized(QString::NormalizationForm_D)), QStringLiteral("yes"));
    // If php does not start, the output is empty and equals neither answer, so a missing php
    // cannot pass for a refusal.
    QCOMPARE(verified(password.normalized(QString::NormalizationForm_C)), QStringLiteral("no"));
}

void TestPasswordDigest::isDigest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digest");
    QTest::newRow("bcrypt of PHP") << "$2y$10$rEooLpGD6EOzRRNGIb927ue92zG.410rFWkIUguQFIAWd8mzI9gSq"
                                   << true;
    // A bcrypt digest has 60 characters: 7 of prefix, 22 of salt and 31 of hash. This row has 59,
    // the next one 61.
    QTest::newRow("one character short")
        << "$2y$10$rEooLpGD6EOzRRNGIb927ue92zG.410rFWkIUguQFIAWd8mzI9gS" << false;
    QTest::newRow("line feed after it")
        << "$2y$10$rEooLpGD6EOzRRNGIb927ue92zG.410rFWkIUguQFIAWd8mzI9gSq\n" << false;
    QTest::newRow("SHA-256 of the older gate")
        << "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08" << false;
    // Also what make() returns for a password it refuses, so it must not count as a digest.
    QTest::newRow("empty") << "" << false;
}

void TestPasswordDigest::isDigest()
{
    QFETCH(QString, text);
    QFETCH(bool, digest);
    QCOMPARE(PasswordDigest::isDigest(text), digest);
    // A text that is no digest opens nothing, whatever is tried.
    if (!digest)
        QVERIFY(!PasswordDigest::matches(QStringLiteral("test"), text));
}

QUILLORA_TEST_GUILESS_MAIN(TestPasswordDigest)
#include "tst_passworddigest.moc"
