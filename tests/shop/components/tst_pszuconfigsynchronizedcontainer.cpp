#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/resources/currentwebspace.h"
#include "model/site/webproject.h"
#include "model/publication/customconnexionsettings.h"
#include "shop/components/pszuconfigsynchronizedcontainer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Container = PSZUConfigSynchronizedContainer;

// What PHP makes of the file: the lint verdict, then $project_uri.
QString phpReads(const QByteArray &content, QString *lintOutput)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(Container::fileName());
    if (!TestFiles::writeText(path, content))
        return QStringLiteral("<not written>");
    QProcess lint;
    lint.start(QStringLiteral("php"), {QStringLiteral("-l"), path});
    lint.waitForFinished(30000);
    *lintOutput = QString::fromUtf8(lint.readAllStandardOutput() + lint.readAllStandardError());
    if (lint.exitCode() != 0)
        return QStringLiteral("<lint failed>");
    QProcess php;
    php.setWorkingDirectory(dir.path());
    php.start(QStringLiteral("php"),
              {QStringLiteral("-r"),
               QStringLiteral("ob_start(); include '_.config.php'; $extra = ob_get_clean(); "
                              "echo $extra === '' ? $project_uri : '<output: ' . $extra . '>';")});
    php.waitForFinished(30000);
    return QString::fromUtf8(php.readAllStandardOutput());
}

} // namespace

class tst_PSZUConfigSynchronizedContainer : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void record();
    void exactBytes();
    void phpReadsThePathBack_data();
    void phpReadsThePathBack();
    void pathOfTheWebSpaceInUse();
    void withoutWebSpace();
    void buildFileReplacesTheOldFile();
};

void tst_PSZUConfigSynchronizedContainer::cleanup()
{
    CurrentWebSpace::instance().clear();
}

void tst_PSZUConfigSynchronizedContainer::record()
{
    Container container;
    QCOMPARE(Container::fileName(), QStringLiteral("_.config.php"));
    QCOMPARE(container.fileName(), Container::fileName());
    QVERIFY(container.toXmlString(QStringLiteral("c"), false).contains(QStringLiteral("<synchro>")));

    // Every site has one, shop or not.
    WebProject site;
    site.createGlobalResources();
    QVERIFY(dynamic_cast<Container *>(site.globalResource(Container::fileName())));
    QVERIFY(site.globalResource(QStringLiteral("zu-ps-style-customization.js")));
}

void tst_PSZUConfigSynchronizedContainer::exactBytes()
{
    QCOMPARE(Container::fileContent(QStringLiteral("/www/site/")),
             QByteArray("<?php\n$project_uri = '/www/site/';\n?>\n"));
    QCOMPARE(Container::fileContent(QStringLiteral("a'b\\c")),
             QByteArray("<?php\n$project_uri = 'a\\'b\\\\c';\n?>\n"));
    QCOMPARE(Container::fileContent(QString::fromUtf8("/été")),
             QByteArray("<?php\n$project_uri = '/\xc3\xa9t\xc3\xa9';\n?>\n"));
}

void tst_PSZUConfigSynchronizedContainer::phpReadsThePathBack_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << QStringLiteral("/www/shop/");
    QTest::newRow("empty") << QString();
    QTest::newRow("single quote") << QStringLiteral("/www/l'atelier/");
    QTest::newRow("backslash") << QStringLiteral("C:\\www\\site\\");
    QTest::newRow("backslash before a quote") << QStringLiteral("a\\'b");
    QTest::newRow("dollar") << QStringLiteral("/www/$site/${x}");
    QTest::newRow("closing tag") << QStringLiteral("/www/?>echo 1;<?php /");
    QTest::newRow("line break") << QStringLiteral("/a\nb/");
}

void tst_PSZUConfigSynchronizedContainer::phpReadsThePathBack()
{
    QFETCH(QString, path);
    QString lint;
    QCOMPARE(phpReads(Container::fileContent(path), &lint), path);
}

void tst_PSZUConfigSynchronizedContainer::pathOfTheWebSpaceInUse()
{
    const QString name = QStringLiteral("shop space");
    UserSettings *user = ApplicationSettings::instance().userSettings(name, true);
    QVERIFY(user);
    user->publicationSettings().ftpSettings.path = QStringLiteral("/web/l'$shop\\?>/");
    CurrentWebSpace::instance().assign(name, WebSpaceDescriptor());
    QCOMPARE(CurrentWebSpace::instance().name(), name);

    const QString resolved = user->publicationSettings().resolvePublicationPath(0, true);
    QCOMPARE(resolved, QStringLiteral("/web/l'$shop\\?>/"));
    Container container;
    QString lint;
    QCOMPARE(phpReads(container.fileContent(), &lint), resolved);

    // A name the settings do not know: default settings, and no record made.
    CurrentWebSpace::instance().assign(QStringLiteral("unknown space"), WebSpaceDescriptor());
    QCOMPARE(container.fileContent(),
             Container::fileContent(CustomConnexionSettings().resolvePublicationPath(0, true)));
    QVERIFY(!ApplicationSettings::instance().userSettings(QStringLiteral("unknown space"), false));
}

void tst_PSZUConfigSynchronizedContainer::withoutWebSpace()
{
    CurrentWebSpace::instance().clear();
    Container container;
    QCOMPARE(container.fileContent(),
             Container::fileContent(CustomConnexionSettings().resolvePublicationPath(-1, true)));
}

void tst_PSZUConfigSynchronizedContainer::buildFileReplacesTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(Container::fileName());
    QVERIFY(TestFiles::writeText(path, "<?php $project_uri = 'old'; // a longer old file ?>\n"));
    WebProject site;
    GenerationRun run(&site, dir.path() + QLatin1Char('/'));
    Container container;
    QVERIFY(container.buildFile(&run.global, path));
    QCOMPARE(TestFiles::readText(path), container.fileContent());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{Container::fileName()});

    // A folder that does not exist: false, with the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not open file .*/missing/"));
    QVERIFY(!container.buildFile(&run.global, dir.filePath(QStringLiteral("missing/_.config.php"))));
}

QUILLORA_TEST_GUILESS_MAIN(tst_PSZUConfigSynchronizedContainer)
#include "tst_pszuconfigsynchronizedcontainer.moc"
