#include "core/foundation/phpstringliteral.h"

#include "support/testprogram.h"

#include <QProcess>
#include <QtTest>

// Texts written into generated PHP as double-quoted strings: PHP reads
// each back as it was, whatever it holds of PHP's own syntax.
class tst_PhpStringLiteral : public QObject
{
    Q_OBJECT

private slots:
    void readBackByPhp_data();
    void readBackByPhp();
};

void tst_PhpStringLiteral::readBackByPhp_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << QStringLiteral("Livre d'or \"x\" '\"'");
    QTest::newRow("variables") << QStringLiteral("$title {$x} ${y} $a[0] $b->c");
    QTest::newRow("escapes") << QStringLiteral("\\x41 \\u{1F377} \\n \\t \\\\ \\$ \\\" \\");
    QTest::newRow("a backslash before the closing quote") << QStringLiteral("end\\");
    QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird");
    QTest::newRow("characters beyond ASCII")
        << QString::fromUtf8("Vinho \xf0\x9f\x8d\xb7 \xe2\x80\x8d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85");
    QTest::newRow("PHP's own tags") << QStringLiteral("?><?php echo 1; ?>");
    QTest::newRow("empty") << QString();
}

void tst_PhpStringLiteral::readBackByPhp()
{
    QFETCH(QString, text);
    const QString literal = PhpStringLiteral::quoted(text);
    QCOMPARE(literal, QLatin1Char('"') + PhpStringLiteral::content(text) + QLatin1Char('"'));
    QProcess php;
    php.start(QStringLiteral("php"),
              {QStringLiteral("-r"), QStringLiteral("echo %1;").arg(literal)});
    QVERIFY(php.waitForFinished(30000));
    QCOMPARE(php.readAllStandardError(), QByteArray());
    QCOMPARE(QString::fromUtf8(php.readAllStandardOutput()), text);
}

QUILLORA_TEST_GUILESS_MAIN(tst_PhpStringLiteral)
#include "tst_phpstringliteral.moc"
