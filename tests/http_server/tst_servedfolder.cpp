#include "http_server/servedfolder.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The preview folder of a site, and the site's files folder beside it, are
// delivered only where they lie inside the site's folder: a site folder
// unpacked or copied with its links may have either lead elsewhere.
class TestServedFolder : public QObject
{
    Q_OBJECT

private slots:
    void linkedFolders_data();
    void linkedFolders();
};

void TestServedFolder::linkedFolders_data()
{
    // Which folder becomes a link, and whether it leads inside the site.
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("inside");
    QTest::newRow("preview folder, linked out") << "$preview" << false;
    QTest::newRow("preview folder, linked inside") << "$preview" << true;
    QTest::newRow("files folder, linked out") << "resources/trelmatic_files" << false;
    QTest::newRow("files folder, linked inside") << "resources/trelmatic_files" << true;
}

void TestServedFolder::linkedFolders()
{
    QFETCH(QString, place);
    QFETCH(bool, inside);
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site/"));
    const QString outside = dir.filePath(QStringLiteral("outside/"));
    QVERIFY(TestFiles::writeText(site + "web_project.xml", "<web_project/>"));
    QVERIFY(TestFiles::writeText(site + "$preview/index.html", "home page"));
    QVERIFY(TestFiles::writeText(site + "resources/trelmatic_files/plan.pdf", "site plan"));
    QVERIFY(TestFiles::writeText(outside + "index.html", "secret outside"));
    QVERIFY(TestFiles::writeText(outside + "plan.pdf", "secret outside"));
    const QString target = inside ? site + "moved/" + place : outside;
    if (inside) {
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QVERIFY(QDir().rename(site + place, target));
    } else {
        QVERIFY(QDir(site + place).removeRecursively());
    }
    QVERIFY(QFile::link(target, site + place));

    const ServedFolder served(site + "$preview/");
    const ServedFolder::Answer page = served.resolve("/index.html");
    const ServedFolder::Answer file = served.resolve("/resources/trelmatic_files/plan.pdf");
    const bool preview = place == QLatin1String("$preview");
    QCOMPARE(served.isValid(), inside || !preview);
    QCOMPARE(page.outcome == ServedFolder::Outcome::File, inside || !preview);
    QCOMPARE(file.outcome == ServedFolder::Outcome::File, inside);
    for (const ServedFolder::Answer &answer : {page, file}) {
        if (answer.outcome == ServedFolder::Outcome::File)
            QVERIFY(!TestFiles::readText(answer.filePath).contains("secret"));
    }
}

QUILLORA_TEST_MAIN(TestServedFolder)
#include "tst_servedfolder.moc"
