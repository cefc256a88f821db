/*
 * Checks how TextTemplate reads a file and puts values in place of names written as @NAME@. The
 * table rows go through filledText(), which writes the text to a file, loads it as a template and
 * returns the filled result. Two further tests cover text that must come through unchanged and a
 * file that cannot be read.
 */
#include "core/foundation/texttemplate.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

using Values = QHash<QString, QString>;
// Lets the hash be used as a test data column. The alias is needed because the comma in
// QHash<QString, QString> would split the macro's argument in two.
Q_DECLARE_METATYPE(Values)

class TestTextTemplate : public QObject
{
    Q_OBJECT

private slots:
    void filled_data();
    void filled();
    void fileIsReadAsItStands();
    void missingFileIsEmptyAndSaysSo();

private:
    QString filledText(const QByteArray &text, const Values &values);

    QTemporaryDir m_dir;
};

// Rows share one file name, so each call replaces the template of the row before. QVERIFY cannot
// be used in a function that returns a value; a failed write instead returns a text that no row
// expects, so the comparison fails.
QString TestTextTemplate::filledText(const QByteArray &text, const Values &values)
{
    const QString path = m_dir.filePath(QStringLiteral("template.txt"));
    if (!TestFiles::writeText(path, text))
        return QStringLiteral("not written");
    return TextTemplate(path).filled(values);
}

void TestTextTemplate::filled_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("value") << QByteArray("$to='@TO@';\n") << Values{{"TO", "a@b.org"}}
                           << QString("$to='a@b.org';\n");
    QTest::newRow("twice") << QByteArray("{@A@} and {@A@}") << Values{{"A", "x"}}
                           << QString("{x} and {x}");
    // A value is never read again: the names it holds stay as they are.
    QTest::newRow("value holding a name")
        << QByteArray("@A@ @B@") << Values{{"A", "@B@"}, {"B", "@A@"}} << QString("@B@ @A@");
    // Only the closing @A@ is a complete name with a value. The other signs must neither be
    // changed nor pair up with a later @ and swallow the text between.
    QTest::newRow("other @ of the code")
        << QByteArray("$b = @fopen($p); $h=\"@not_set\"; // @ lone @1x\n@A@")
        << Values{{"A", "v"}} << QString("$b = @fopen($p); $h=\"@not_set\"; // @ lone @1x\nv");
    QTest::newRow("name without a value") << QByteArray("@UNKNOWN@ @A@") << Values{{"A", "v"}}
                                          << QString("@UNKNOWN@ v");
    QTest::newRow("at the end, unclosed") << QByteArray("x @A") << Values{{"A", "v"}}
                                          << QString("x @A");
    // Standing in a line comment of its own, it stands for the whole line.
    QTest::newRow("whole line")
        << QByteArray("<?php\n// @SETTINGS@ (written by the program)\nrun();\n")
        << Values{{"SETTINGS", "$a = 1;\n$b = 2;\n"}}
        << QString("<?php\n$a = 1;\n$b = 2;\nrun();\n");
    // Indentation, trailing words and the line break all go with the comment, so an empty value
    // leaves no blank line. For the same reason a value that is not empty has to bring its own
    // line break, as in the row above.
    QTest::newRow("whole line, empty") << QByteArray("a\n    // @QUIET@ here or not\nb\n")
                                       << Values{{"QUIET", ""}} << QString("a\nb\n");
    QTest::newRow("whole line, last without a line break")
        << QByteArray("a\n// @END@") << Values{{"END", "z\n"}} << QString("a\nz\n");
    QTest::newRow("first line") << QByteArray("// @HEAD@\nbody") << Values{{"HEAD", "h\n"}}
                                << QString("h\nbody");
    // Code stands before the comment, so just the name is replaced: the slashes and the line break
    // stay.
    QTest::newRow("comment after code keeps its line")
        << QByteArray("run(); // @A@\n") << Values{{"A", "v"}} << QString("run(); // v\n");
}

void TestTextTemplate::filled()
{
    QFETCH(QByteArray, text);
    QFETCH(Values, values);
    QFETCH(QString, expected);
    QCOMPARE(filledText(text, values), expected);
}

void TestTextTemplate::fileIsReadAsItStands()
{
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    // Holds a two-byte UTF-8 character, a CR LF pair and a tab, so a wrong encoding or a
    // translation of line ends would show in the comparison.
    const QByteArray bytes = "caf\xc3\xa9\r\n\ttab\n<end>";
    QVERIFY(TestFiles::writeText(path, bytes));
    const TextTemplate page(path);
    QCOMPARE(page.text().toUtf8(), bytes);
    QCOMPARE(page.filled({}), page.text());
}

void TestTextTemplate::missingFileIsEmptyAndSaysSo()
{
    // Must come before the template is created, since it applies to messages still to come. It
    // also makes the test fail if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(":/no/such/file\\.php.*cannot be read")));
    const TextTemplate missing(QStringLiteral(":/no/such/file.php"));
    QVERIFY(missing.text().isEmpty());
    QVERIFY(missing.filled({{QStringLiteral("A"), QStringLiteral("v")}}).isEmpty());
}

QUILLORA_TEST_GUILESS_MAIN(TestTextTemplate)
#include "tst_texttemplate.moc"
