/*
 * Checks the settings singleton: that load() succeeds for various contents of custom_settings.xml
 * in the working folder, and that its default texts have the form of real addresses. A missing,
 * malformed or foreign file must not make load() fail. The rows share one instance and the
 * process's current folder, so the folder is set anew before load() runs.
 */
#include "editor/links/customsettings.h"

#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestCustomSettings : public QObject
{
    Q_OBJECT

private slots:
    void loadFromTheWorkingFolder_data();
    void loadFromTheWorkingFolder();
    void defaultTexts();
};

void TestCustomSettings::loadFromTheWorkingFolder_data()
{
    QTest::addColumn<QByteArray>("content"); // no file when null
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("not XML") << QByteArray("<custom_settings");
    QTest::newRow("other root") << QByteArray("<other/>");
    QTest::newRow("stored record") << QByteArray("<custom_settings/>");
}

void TestCustomSettings::loadFromTheWorkingFolder()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir::setCurrent(dir.path()));
    if (!content.isNull()) {
        // The file closes at the end of this block, so the content is flushed to disk before
        // load() is called.
        QFile file(dir.filePath("custom_settings.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    CustomSettings &settings = CustomSettings::instance();
    QCOMPARE(&CustomSettings::instance(), &settings);
    QCOMPARE(settings.elementName(), QStringLiteral("custom_settings"));
    QVERIFY(settings.load());
    // Leaves the temporary folder before QTemporaryDir deletes it; some platforms refuse to remove
    // a process's current folder.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestCustomSettings::defaultTexts()
{
    const CustomSettings &settings = CustomSettings::instance();
    const QUrl site(settings.defaultWebAddress());
    QVERIFY(site.isValid());
    QVERIFY(!site.host().isEmpty());
    QCOMPARE(site.scheme(), QStringLiteral("http"));

    const QUrl file(settings.sampleFileAddress());
    QVERIFY(!file.host().isEmpty());
    QCOMPARE(file.path(), QStringLiteral("/myfile"));

    const QStringList mail = settings.sampleEmailAddress().split('@');
    QCOMPARE(mail.count(), 2);
    QVERIFY(!mail.at(0).isEmpty() && mail.at(1).contains('.'));
}

QUILLORA_TEST_GUILESS_MAIN(TestCustomSettings)
#include "tst_customsettings.moc"
