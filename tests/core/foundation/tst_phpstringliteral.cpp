/*
 * Checks PhpStringLiteral against a real php command, which must be on the search path. Each text
 * of the first table becomes a double-quoted and a single-quoted literal; echoed() writes a script
 * around the literal, runs it and returns what PHP prints, which must equal the text. Failures
 * inside echoed() come back as a text in parentheses, so they show up in the failed comparison.
 * The second table runs no PHP: it fixes the exact content of single-quoted strings.
 */
#include "core/foundation/phpstringliteral.h"

#include "support/testprogram.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Texts written into generated PHP as double- and single-quoted strings:
// PHP reads each back as it was, whatever it holds of PHP's own syntax.
class tst_PhpStringLiteral : public QObject
{
    Q_OBJECT

private slots:
    void readBackByPhp_data();
    void readBackByPhp();
    void singleQuotedEscapesOnlyWhatPhpReads_data();
    void singleQuotedEscapesOnlyWhatPhpReads();

private:
    // What PHP prints of a script that echoes literal, as UTF-8.
    static QString echoed(const QString &literal);
};

void tst_PhpStringLiteral::readBackByPhp_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << QStringLiteral("Livre d'or \"x\" '\"'");
    QTest::newRow("a quote alone") << QStringLiteral("'");
    QTest::newRow("variables") << QStringLiteral("$title {$x} ${y} $a[0] $b->c");
    // The C++ literal leaves single backslashes in the text, so PHP meets its own escape
    // sequences: passed on as it stands, \x41 would come back from the double-quoted form as A.
    QTest::newRow("escapes") << QStringLiteral("\\x41 \\u{1F377} \\n \\t \\\\ \\$ \\\" \\' \\");
    // Left single, the last backslash would escape the closing quote and the script would not
    // parse.
    QTest::newRow("a backslash before the closing quote") << QStringLiteral("end\\");
    QTest::newRow("a backslash before a quote") << QStringLiteral("a\\'b\\\"c");
    QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird");
    // The length is given because the bytes hold a NUL: 6 for "before", 1 for the NUL and 5 for
    // "after" make 12.
    QTest::newRow("a NUL") << QString::fromLatin1("before\0after", 12);
    QTest::newRow("characters beyond ASCII")
        << QString::fromUtf8("Vinho \xf0\x9f\x8d\xb7 \xe2\x80\x8d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 Z\xc3\xbcrich");
    QTest::newRow("PHP's own tags") << QStringLiteral("?><?php echo 1; ?>");
    // A null QString equals an empty one, so this row expects PHP to print nothing.
    QTest::newRow("empty") << QString();
}

QString tst_PhpStringLiteral::echoed(const QString &literal)
{
    // A file, not "-r": a NUL cannot stand in a command's argument.
    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("echo.php")));
    if (!script.open(QIODevice::WriteOnly))
        return QStringLiteral("(no script written)");
    // No closing tag follows, so the final newline is PHP source and is not printed after the
    // text.
    script.write(QByteArray("<?php echo ") + literal.toUtf8() + "; exit;\n");
    script.close();
    QProcess php;
    php.start(QStringLiteral("php"), {script.fileName()});
    // False also when php could not be started, not only after 30 seconds.
    if (!php.waitForFinished(30000))
        return QStringLiteral("(php did not end)");
    const QByteArray errors = php.readAllStandardError();
    if (!errors.isEmpty())
        return QStringLiteral("(php said: %1)").arg(QString::fromUtf8(errors));
    // Its whole length: QString::fromUtf8(QByteArray) ends at a NUL.
    const QByteArray output = php.readAllStandardOutput();
    return QString::fromUtf8(output.constData(), output.size());
}

void tst_PhpStringLiteral::readBackByPhp()
{
    QFETCH(QString, text);
    const QString doubleQuoted = PhpStringLiteral::quoted(text);
    QCOMPARE(doubleQuoted, QLatin1Char('"') + PhpStringLiteral::content(text) + QLatin1Char('"'));
    QCOMPARE(echoed(doubleQuoted), text);
    const QString singleQuoted = PhpStringLiteral::singleQuoted(text);
    QCOMPARE(singleQuoted,
             QLatin1Char('\'') + PhpStringLiteral::singleQuotedContent(text) + QLatin1Char('\''));
    QCOMPARE(echoed(singleQuoted), text);
}

void tst_PhpStringLiteral::singleQuotedEscapesOnlyWhatPhpReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("content");
    // The published scripts' strings as they always were: a string without
    // a quote or a backslash stands as it is.
    QTest::newRow("plain") << QStringLiteral("o@example.com") << QStringLiteral("o@example.com");
    QTest::newRow("dollar and double quote")
        << QStringLiteral("$x \"y\"") << QStringLiteral("$x \"y\"");
    QTest::newRow("quote") << QStringLiteral("l'atelier") << QStringLiteral("l\\'atelier");
    QTest::newRow("backslash") << QStringLiteral("C:\\www\\") << QStringLiteral("C:\\\\www\\\\");
    QTest::newRow("NUL") << QString::fromLatin1("a\0b", 3) << QString::fromLatin1("a\0b", 3);
    QTest::newRow("closing tag") << QStringLiteral("?>") << QStringLiteral("?>");
    QTest::newRow("beyond ASCII") << QString::fromUtf8("\xc3\xa9t\xc3\xa9")
                                  << QString::fromUtf8("\xc3\xa9t\xc3\xa9");
}

void tst_PhpStringLiteral::singleQuotedEscapesOnlyWhatPhpReads()
{
    QFETCH(QString, text);
    QTEST(PhpStringLiteral::singleQuotedContent(text), "content");
}

QUILLORA_TEST_GUILESS_MAIN(tst_PhpStringLiteral)
#include "tst_phpstringliteral.moc"
