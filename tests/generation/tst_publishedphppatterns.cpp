#include "support/testprogram.h"
#include "testpaths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The PHP a published site runs works on the oldest PHP its hosts may run
// (7.3, whose PCRE2 is 10.32): a pattern naming a Unicode property that
// PCRE2 only knows from 10.40 on (the binary properties: Grapheme_Extend,
// Extended_Pictographic, Regional_Indicator...) does not compile there,
// preg_* answers false with a warning, and what it checks refuses every
// visitor. Such a pattern names the general categories and the code points
// it means instead.
class TestPublishedPhpPatterns : public QObject
{
    Q_OBJECT

private slots:
    void propertiesOfTheOldestPcre();
};

void TestPublishedPhpPatterns::propertiesOfTheOldestPcre()
{
    // General categories and PCRE's own, as every PCRE2 knows them. A
    // script's name is known too; none is used yet.
    static const QSet<QString> known{
        "C",  "Cc", "Cf", "Cn", "Co", "Cs", "L",  "L&", "Ll", "Lm", "Lo", "Lt", "Lu",
        "M",  "Mc", "Me", "Mn", "N",  "Nd", "Nl", "No", "P",  "Pc", "Pd", "Pe", "Pf",
        "Pi", "Po", "Ps", "S",  "Sc", "Sk", "Sm", "So", "Z",  "Zl", "Zp", "Zs", "Any",
        "Xan", "Xps", "Xsp", "Xwd", "Xuc"};
    static const QRegularExpression property(QStringLiteral("\\\\[pP]\\{\\^?([^}]*)\\}"));
    int files = 0;
    for (const char *folder : {"/resources", "/src"}) {
        QDirIterator it(QLatin1String(TestPaths::SourceDir) + QLatin1String(folder),
                        {QStringLiteral("*.php")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            auto match = property.globalMatch(text);
            while (match.hasNext()) {
                const QRegularExpressionMatch found = match.next();
                const int line = text.leftRef(found.capturedStart()).count(QLatin1Char('\n')) + 1;
                QVERIFY2(known.contains(found.captured(1)),
                         qPrintable(QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(line)
                                        .arg(found.captured(0))));
            }
        }
    }
    // The scripts were found.
    QVERIFY(files > 10);
}

QUILLORA_TEST_MAIN(TestPublishedPhpPatterns)
#include "tst_publishedphppatterns.moc"
