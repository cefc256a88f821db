#include "core/foundation/partfilemarks.h"
#include "core/foundation/texttemplate.h"
#include "publishing/vfs/partfilenames.h"

#include "support/hostingnotes.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// What the published site says of the names a publication leaves beside a
// file while it replaces it: every script's head refuses to run under one,
// and every rule the hosting notes give for a server finds them by the
// same pattern.
class TestPartFileMarks : public QObject
{
    Q_OBJECT

private slots:
    void guardRunsOnlyUnderTheTarget_data();
    void guardRunsOnlyUnderTheTarget();
    void hostingNotesRulesUseThePattern_data();
    void hostingNotesRulesUseThePattern();
    void everyShippedScriptHasTheGuardsPlace();
};

void TestPartFileMarks::guardRunsOnlyUnderTheTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the gate") << "zu_protected.php";
    QTest::newRow("in a folder, upper-case suffix") << "zu_blog/Zu_Blog.PHP";
    QTest::newRow("a name needing encoding") << "mon club/l'\u00e9t\u00e9 (2).php";
}

// Each name a publication gives the script beside it, today's and those
// of earlier versions: PHP runs the guard and stops; under the target's
// own name the script runs on.
void TestPartFileMarks::guardRunsOnlyUnderTheTarget()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QByteArray script =
        TextTemplate::ofText(QStringLiteral("<?php\n// @PART_GUARD@ (the program's)\necho 'ran';\n"))
            .filled({})
            .toUtf8();
    QVERIFY(script.startsWith("<?php\n" + PartFileMarks::phpGuard().toUtf8() + "echo"));
    const QStringList leftovers = QStringList{PartFileNames::part(target),
                                              PartFileNames::aside(target)}
                                  + PartFileNames::formerNames(target);
    QCOMPARE(leftovers.size(), 4);
    const QRegularExpression pattern(PartFileMarks::namePattern() + QLatin1Char('$'),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : QStringList{target} + leftovers) {
        const QString path = folder.filePath(name);
        QVERIFY(TestFiles::writeText(path, script));
        QProcess php;
        php.start(QStringLiteral("php"), {QStringLiteral("-f"), path});
        QVERIFY(php.waitForFinished(30000));
        const QByteArray output = php.readAllStandardOutput() + php.readAllStandardError();
        const bool leftover = name != target;
        QCOMPARE(pattern.match(name).hasMatch(), leftover);
        QVERIFY2(output == (leftover ? QByteArray() : QByteArray("ran")),
                 qPrintable(name + QStringLiteral(": ") + QString::fromUtf8(output)));
    }
}

void TestPartFileMarks::hostingNotesRulesUseThePattern_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("anchored");
    QTest::newRow("Apache, FilesMatch")
        << HostingNotes::block(QStringLiteral("<FilesMatch"), QString()) << true;
    QTest::newRow("Apache, mod_rewrite")
        << HostingNotes::block(QStringLiteral("RewriteRule"), QString()) << true;
    QTest::newRow("nginx") << HostingNotes::block(QStringLiteral("location ~"), QString()) << true;
    // Both serve "name/anything" as "name" (or run it as the script).
    QTest::newRow("lighttpd") << HostingNotes::block(QStringLiteral("$HTTP[\"url\"]"), QString())
                              << false;
    QTest::newRow("Caddy") << HostingNotes::block(QStringLiteral("@zu path_regexp"), QString())
                           << false;
}

// The notes cannot be written by the program: they are held to its
// pattern here.
void TestPartFileMarks::hostingNotesRulesUseThePattern()
{
    QFETCH(QString, rule);
    QFETCH(bool, anchored);
    QVERIFY2(!rule.isEmpty(), "the README gives no such rule");
    const QString pattern = PartFileMarks::namePattern();
    QVERIFY2(rule.count(pattern) == 1, qPrintable(rule));
    const int end = rule.indexOf(pattern) + pattern.size();
    const QChar after = end < rule.size() ? rule.at(end) : QChar();
    QVERIFY2((after == QLatin1Char('$')) == anchored, qPrintable(rule));
}

// Every PHP script the program publishes, as it stands in resources/,
// holds the place of the guard as its second line, which TextTemplate
// fills; none spells the marks itself.
void TestPartFileMarks::everyShippedScriptHasTheGuardsPlace()
{
    const QString resources = QLatin1String(TestPaths::SourceDir) + QStringLiteral("/resources/");
    QDirIterator scripts(resources, {QStringLiteral("*.php")}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    int count = 0;
    while (scripts.hasNext()) {
        const QString path = scripts.next();
        const QString text = QString::fromUtf8(TestFiles::readText(path));
        const QString name = path.mid(resources.size());
        QVERIFY2(text.startsWith(QStringLiteral("<?php\n// @PART_GUARD@ ")), qPrintable(name));
        QVERIFY2(!text.contains(PartFileMarks::part()) && !text.contains(PartFileMarks::aside())
                     && !text.contains(QStringLiteral("quillora-(")),
                 qPrintable(name));
        ++count;
    }
    QVERIFY(count >= 28);
}

QUILLORA_TEST_MAIN(TestPartFileMarks)
#include "tst_partfilemarks.moc"
