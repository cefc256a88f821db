/*
 * Checks how ProtectedFileRule finds a published file's name in a text, covering the strict
 * reading (names), the loose one (mentions) and the regular expressions from linkPatterns. QtTest
 * runs each _data function first and then calls the test of the same name once per row, with the
 * row's columns fetched by name. The rows of names_data are judged twice, by the C++ answer and by
 * a real PHP process running the pattern, so the two cannot drift apart on these cases. That needs
 * a php executable that can be started by its bare name.
 */
#include "model/output/protectedfilerule.h"

#include "support/testprogram.h"

#include <QProcess>
#include <QtTest>

// The one rule of where a text names a published file, as generation reads
// it and as the gate's PHP rewrites it: every row is judged by both.
class TestProtectedFileRule : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void mentions_data();
    void mentions();
    void longerNamesComeFirst();

private:
    // What PHP's preg functions make of the gate's patterns for name over
    // text: the name's capture group's text, or "" where nothing matches.
    static QString phpMatch(const QString &text, const QString &name);
};

// Failures come back as ordinary strings that no row expects, so a PHP that does not start or a
// pattern PHP reports an error on shows its message in the failed comparison, even for rows that
// expect no match.
QString TestProtectedFileRule::phpMatch(const QString &text, const QString &name)
{
    const QList<ProtectedFileRule::LinkPattern> patterns = ProtectedFileRule::linkPatterns({name});
    // One name has to give exactly one pattern, since only the first is run below.
    if (patterns.size() != 1)
        return QStringLiteral("no single pattern");
    QProcess php;
    // QProcess passes the arguments as a list without a shell, so quotes, backticks and blanks in
    // the text reach PHP unchanged as $argv[2]. The pattern arrives without delimiters and is put
    // between slashes here, so any slash inside it, as in "zu_files/", must already be escaped.
    // Group 1 has to hold the name as written in the text.
    php.start(QStringLiteral("php"),
              {QStringLiteral("-r"),
               QStringLiteral("echo preg_match($argv[1], $argv[2], $m) === 1 ? $m[1] : '';"),
               QLatin1Char('/') + patterns.first().pattern + QLatin1Char('/'), text});
    if (!php.waitForFinished(20000) || php.exitCode() != 0)
        return QStringLiteral("php failed: ") + QString::fromUtf8(php.readAllStandardError());
    return QString::fromUtf8(php.readAllStandardOutput());
}

void TestProtectedFileRule::names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    // The form the text names the file in; empty when it does not.
    QTest::addColumn<QString>("form");
    const QString view = QStringLiteral("vue mer.png");
    const QString summer = QStringLiteral("\u00e9t\u00e9.png");
    const QString notes = QStringLiteral("zu_files/notes a+b.pdf");
    const QString island = QStringLiteral("zu_files/l'\u00eele (1).pdf");
    QTest::newRow("as it is") << "<img src=\"vue mer.png\">" << view << view;
    // The form stops where the name ends: "?v=a1" has to follow it in the text but stay out of the
    // captured group, so a rewrite can keep or replace it separately.
    QTest::newRow("escaped blank, version mark")
        << "<img src=\"vue%20mer.png?v=a1\">" << view << "vue%20mer.png";
    QTest::newRow("plus for the blank") << "<a href='vue+mer.png'>" << view << "vue+mer.png";
    QTest::newRow("fragment") << "<a href=\"vue%20mer.png#top\">" << view << "vue%20mer.png";
    QTest::newRow("style sheet") << "background:url(vue%20mer.png)" << view << "vue%20mer.png";
    QTest::newRow("list of a srcset")
        << "srcset=\"a.png 1x, vue%20mer.png 2x\"" << view << "vue%20mer.png";
    QTest::newRow("a query's value") << "zu_protected.php?file=vue%20mer.png" << view
                                     << "vue%20mer.png";
    // The name itself holds a plus, which may be written "+", "%2B" or "%2b", while its blank is
    // written "%20". Hex digits count in either case.
    QTest::newRow("plus escaped, lower case")
        << "<a href=\"zu_files/notes%20a%2bb.pdf\">" << notes << "zu_files/notes%20a%2bb.pdf";
    QTest::newRow("plus as it is") << "<a href=\"zu_files/notes%20a+b.pdf\">" << notes
                                   << "zu_files/notes%20a+b.pdf";
    QTest::newRow("slash escaped") << "file=zu_files%2Fnotes%20a%2Bb.pdf" << notes
                                   << "zu_files%2Fnotes%20a%2Bb.pdf";
    // The accented letter U+00E9 is the two bytes C3 A9 in UTF-8, hence "%C3%A9" for one
    // character.
    QTest::newRow("accent as UTF-8") << "<img src=\"%C3%A9t%C3%A9.png\"/>" << summer
                                     << "%C3%A9t%C3%A9.png";
    QTest::newRow("accent as UTF-8, lower case")
        << "<img src=\"%c3%a9t%c3%a9.png\"/>" << summer << "%c3%a9t%c3%a9.png";
    QTest::newRow("accent as it is") << "<img src=\"" + summer + "\"/>" << summer << summer;
    QTest::newRow("apostrophe and parentheses escaped")
        << "<a href=\"zu_files/l%27%C3%AEle%20%281%29.pdf\">" << island
        << "zu_files/l%27%C3%AEle%20%281%29.pdf";
    QTest::newRow("apostrophe as a reference")
        << "<a href=\"zu_files/l&#39;%C3%AEle%20(1).pdf\">" << island
        << "zu_files/l&#39;%C3%AEle%20(1).pdf";
    QTest::newRow("apostrophe as a named reference")
        << "<a href=\"zu_files/l&apos;\u00eele (1).pdf\">" << island
        << "zu_files/l&apos;\u00eele (1).pdf";
    QTest::newRow("ampersand as a reference") << "<a href=\"a&amp;b.pdf\">"
                                              << QStringLiteral("a&b.pdf") << "a&amp;b.pdf";
    QTest::newRow("unquoted attribute") << "<a href=zu_files/notes%20a%2Bb.pdf>notes</a>" << notes
                                        << "zu_files/notes%20a%2Bb.pdf";
    QTest::newRow("template literal") << "const view = `vue%20mer.png`;" << view << "vue%20mer.png";
    // A leading "./" is accepted before the name but is not part of the form, as with "../" in the
    // next row.
    QTest::newRow("a dot part") << "<img src=\"./vue%20mer.png\">" << view << "vue%20mer.png";
    QTest::newRow("the older video player's folder")
        << "flv:\"../zu_files/notes%20a%2Bb.pdf\"" << notes << "zu_files/notes%20a%2Bb.pdf";
    // The published name contains the three characters "%20" literally. Its percent sign is
    // escaped as "%25", so "%2520" decodes once to "%20" and must not be decoded again to a blank.
    QTest::newRow("percent escaped") << "<a href=\"zu_files/a%2520b.pdf\">"
                                     << QStringLiteral("zu_files/a%20b.pdf") << "zu_files/a%2520b.pdf";
    // "%.p" is not a valid escape, so the bare percent sign can only stand for itself.
    QTest::newRow("percent as it is, no escape after it")
        << "<a href=\"zu_files/100%.pdf\">" << QStringLiteral("zu_files/100%.pdf")
        << "zu_files/100%.pdf";
    // Not the file.
    QTest::newRow("Latin-1 escapes") << "<img src=\"%E9t%E9.png\"/>" << summer << QString();
    // From here the name is in the text, but a letter or a folder before it, or ".bak" after it,
    // makes it a different address.
    QTest::newRow("longer name") << "<img src=\"avue%20mer.png\">" << view << QString();
    QTest::newRow("another folder") << "<img src=\"sub/vue%20mer.png\">" << view << QString();
    QTest::newRow("more after it") << "<img src=\"vue%20mer.png.bak\">" << view << QString();
    QTest::newRow("a plus is no blank here")
        << "<a href=\"zu_files/notes%20a%20b.pdf\">" << notes << QString();
    QTest::newRow("text, not an address") << "<p>vue mer.png</p>" << view << QString();
    // "%20" in an address is a blank: this names "a b.pdf".
    QTest::newRow("an escape is no percent")
        << "<a href=\"zu_files/a%20b.pdf\">" << QStringLiteral("zu_files/a%20b.pdf") << QString();
}

// The loose check looks for the name anywhere, so plain text, another folder and a longer name
// count here although names rejects them. Decoding stays just as strict: a blank is not a plus,
// and "%20" is not a literal percent sign.
void TestProtectedFileRule::mentions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mentioned");
    const QString view = QStringLiteral("vue mer.png");
    QTest::newRow("in a text") << "<p>vue mer.png</p>" << view << true;
    QTest::newRow("escaped, after a folder") << "src=\"sub/vue%20mer.png\"" << view << true;
    QTest::newRow("in a longer name") << "avue+mer.png.bak" << view << true;
    QTest::newRow("plus escaped") << "zu_files/notes%20a%2bb.pdf"
                                  << QStringLiteral("zu_files/notes a+b.pdf") << true;
    QTest::newRow("a plus is no blank here") << "zu_files/notes%20a%20b.pdf"
                                             << QStringLiteral("zu_files/notes a+b.pdf") << false;
    QTest::newRow("an escape is no percent") << "zu_files/a%20b.pdf"
                                             << QStringLiteral("zu_files/a%20b.pdf") << false;
    QTest::newRow("Latin-1 escapes") << "%E9t%E9.png" << QStringLiteral("\u00e9t\u00e9.png") << false;
}

void TestProtectedFileRule::mentions()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(bool, mentioned);
    QCOMPARE(ProtectedFileRule::mentions(text, name), mentioned);
}

void TestProtectedFileRule::names()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, form);
    // An empty form doubles as the expected "no", so one column drives both comparisons. A null
    // QString equals an empty one, which lets QString() rows match PHP's empty output.
    QCOMPARE(ProtectedFileRule::names(text, name), !form.isEmpty());
    QCOMPARE(phpMatch(text, name), form);
}

void TestProtectedFileRule::longerNamesComeFirst()
{
    // Where one name begins another, the whole one is rewritten, whatever
    // order they come in; many names make several patterns.
    QStringList names{QStringLiteral("a.png"), QStringLiteral("a.png.png")};
    // Together with the two names above this makes 102, and at 50 names a pattern that needs at
    // least three patterns.
    for (int i = 0; i < 100; ++i)
        names << QStringLiteral("picture %1.png").arg(i);
    const QList<ProtectedFileRule::LinkPattern> patterns = ProtectedFileRule::linkPatterns(names);
    QVERIFY(patterns.size() > 1);
    QStringList all;
    for (const ProtectedFileRule::LinkPattern &pattern : patterns) {
        QVERIFY(pattern.names.size() <= 50);
        all += pattern.names;
    }
    // Splitting into patterns must not change the number of names: 102 go in and 102 come out.
    QCOMPARE(all.size(), names.size());
    // The list joins the patterns in their order, so this holds whether both names share a pattern
    // or not. indexOf compares whole entries, so "a.png" does not hit "a.png.png".
    QVERIFY(all.indexOf(QStringLiteral("a.png.png")) < all.indexOf(QStringLiteral("a.png")));
    QCOMPARE(phpMatch(QStringLiteral("src=\"a.png.png\""), QStringLiteral("a.png.png")),
             QStringLiteral("a.png.png"));
    QVERIFY(!ProtectedFileRule::names(QStringLiteral("src=\"a.png.png\""), QStringLiteral("a.png")));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QUILLORA_TEST_GUILESS_MAIN(TestProtectedFileRule)
#include "tst_protectedfilerule.moc"
