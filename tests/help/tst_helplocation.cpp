#include "help/helplocation.h"
#include "core/language/languagesupport.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char UpdatingMessage[] = "Updating documentation in data application...";

int &updatingMessages()
{
    static int count = 0;
    return count;
}

QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String(UpdatingMessage)) {
        ++updatingMessages();
        return;
    }
    previousHandler(type, context, message);
}

bool writeHelpFile(const QString &path, const QByteArray &content,
               const QDateTime &modified = QDateTime())
{
    if (!QDir().mkpath(QFileInfo(path).path()) || !TestFiles::writeText(path, content))
        return false;
    if (!modified.isValid())
        return true;
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

const QDateTime Reference(QDate(2020, 3, 1), QTime(12, 0), Qt::UTC);

} // namespace

class TestHelpLocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layouts_data();
    void layouts();
    void installedHelpIsCopiedOnce();
    void copyIsRefreshedOnlyWhenOutdated_data();
    void copyIsRefreshedOnlyWhenOutdated();
    void updateBuiltBeforeTheCopyIsTaken();

private:
    // A fresh folder for one test.
    QString caseFolder(const QString &name) const { return m_dir.filePath(QStringLiteral("cases/") + name); }
    // An installation: the program and its "datas" folder side by side, the
    // program started from its own folder.
    QString installation(const QString &name) const
    {
        const QString folder = caseFolder(name) + QStringLiteral("/app/program");
        QDir().mkpath(folder + QStringLiteral("/datas/products"));
        QDir::setCurrent(folder);
        return folder;
    }
    QString copyFolder() const { return m_dataLocation + QStringLiteral("/doc"); }

    QTemporaryDir m_dir;
    QString m_dataLocation;
};

void TestHelpLocation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    LanguageSupport::setCurrentLanguage(QStringLiteral("fr"));

    m_dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(m_dataLocation.startsWith(m_dir.path()));
    QVERIFY(m_dataLocation.endsWith(QLatin1String("/Brennmark/Quillora4")));
}

void TestHelpLocation::init()
{
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("home"))).removeRecursively());
    updatingMessages() = 0;
    previousHandler = qInstallMessageHandler(countingHandler);
}

void TestHelpLocation::cleanup()
{
    qInstallMessageHandler(previousHandler);
}

void TestHelpLocation::layouts_data()
{
    QTest::addColumn<QString>("programFolder"); // relative to the case folder
    QTest::addColumn<QStringList>("folders");    // made in the case folder
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("generated");      // relative: to the case folder
    QTest::addColumn<QString>("sources");        // "~": the data location

    QTest::newRow("working tree")
        << "tree/build/bin" << QStringList{"tree/datas/doc", "tree/manuals"} << false
        << "tree/datas/doc/" << "tree/manuals/";
    QTest::newRow("working tree without sources")
        << "tree/build/bin" << QStringList{"tree/datas/doc"} << false
        << "tree/datas/doc/" << "tree/build/bin/dochelpx_quillora4/";
    QTest::newRow("working tree, program folder written with a slash")
        << "tree/build/bin/" << QStringList{"tree/datas/doc", "tree/manuals"} << false
        << "tree/datas/doc/" << "tree/manuals/";
    QTest::newRow("installed") << "app/program" << QStringList{"app/program/datas/doc"} << true
                               << "~/doc/" << "app/program/dochelpx_quillora4/";
    QTest::newRow("installed beside a source tree")
        << "app/program" << QStringList{"app/program/datas/doc", "manuals"} << true << "~/doc/"
        << "manuals/";
}

void TestHelpLocation::layouts()
{
    QFETCH(QString, programFolder);
    QFETCH(QStringList, folders);
    QFETCH(bool, installed);
    QFETCH(QString, generated);
    QFETCH(QString, sources);

    const QString root = caseFolder(QString::fromLatin1(QTest::currentDataTag()));
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(root + QLatin1Char('/') + folder));
    QVERIFY(writeHelpFile(root + QLatin1Char('/') + folders.first() + QStringLiteral("/manual.qhc"),
                      "collection"));
    QVERIFY(QDir().mkpath(root + QLatin1Char('/') + programFolder));
    if (installed)
        installation(QString::fromLatin1(QTest::currentDataTag()));

    const auto resolve = [&](const QString &relative) {
        return relative.startsWith(QLatin1Char('~')) ? m_dataLocation + relative.mid(1)
                                                     : root + QLatin1Char('/') + relative;
    };

    const HelpLocation location(root + QLatin1Char('/') + programFolder);
    QCOMPARE(location.generatedHelpFolder, resolve(generated));
    QCOMPARE(location.helpSourcesFolder, resolve(sources));
    QCOMPARE(location.collectionFile, resolve(generated) + QStringLiteral("manual.qhc"));
    QCOMPARE(location.language, QStringLiteral("fr"));
    for (const QString &path : {location.generatedHelpFolder, location.helpSourcesFolder}) {
        QVERIFY(path.endsWith(QLatin1Char('/')));
        QVERIFY2(!path.contains(QLatin1String("//")), qPrintable(path));
    }
    QVERIFY(!location.collectionFile.contains(QLatin1String("//")));

    // Only an installed copy of the program keeps a copy of its help.
    QCOMPARE(QFileInfo::exists(copyFolder() + QStringLiteral("/manual.qhc")), installed);
    QCOMPARE(updatingMessages(), installed ? 1 : 0);
}

void TestHelpLocation::installedHelpIsCopiedOnce()
{
    const QString program = installation(QStringLiteral("copy"));
    const QString help = program + QStringLiteral("/datas/doc/");
    QVERIFY(writeHelpFile(help + QStringLiteral("manual.qhc"), "collection"));
    QVERIFY(writeHelpFile(help + QStringLiteral("manual.qch"), "pages"));
    QVERIFY(writeHelpFile(help + QStringLiteral("images/cover.png"), "picture"));
    QVERIFY(writeHelpFile(m_dataLocation + QStringLiteral("/settings.xml"), "kept"));

    const HelpLocation first(program);
    QCOMPARE(first.generatedHelpFolder, copyFolder() + QLatin1Char('/'));
    QCOMPARE(first.collectionFile, copyFolder() + QStringLiteral("/manual.qhc"));
    QCOMPARE(updatingMessages(), 1);
    // The top-level files only, unchanged.
    QCOMPARE(entries(copyFolder()), (QStringList{"manual.qch", "manual.qhc"}));
    QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qch")), QByteArray("pages"));
    QCOMPARE(TestFiles::readText(m_dataLocation + QStringLiteral("/settings.xml")), QByteArray("kept"));

    // The copy is up to date: a second look leaves it alone.
    QVERIFY(writeHelpFile(copyFolder() + QStringLiteral("/search.idx"), "index"));
    const HelpLocation second(program);
    QCOMPARE(second.generatedHelpFolder, first.generatedHelpFolder);
    QCOMPARE(updatingMessages(), 1);
    QVERIFY(QFileInfo::exists(copyFolder() + QStringLiteral("/search.idx")));
}

void TestHelpLocation::copyIsRefreshedOnlyWhenOutdated_data()
{
    QTest::addColumn<int>("installedAge"); // seconds after the copy; < -1000: no collection
    QTest::addColumn<bool>("copyExists");
    QTest::addColumn<bool>("refreshed");

    QTest::newRow("installation newer") << 3600 << true << true;
    QTest::newRow("installation one second newer") << 1 << true << true;
    QTest::newRow("same age") << 0 << true << false;
    QTest::newRow("installation older") << -3600 << true << false;
    QTest::newRow("installed collection missing") << -5000 << true << false;
    QTest::newRow("both collections missing") << -5000 << false << false;
    QTest::newRow("no copy yet") << 0 << false << true;
}

void TestHelpLocation::copyIsRefreshedOnlyWhenOutdated()
{
    QFETCH(int, installedAge);
    QFETCH(bool, copyExists);
    QFETCH(bool, refreshed);

    const QString program = installation(QString::fromLatin1(QTest::currentDataTag()));
    const QString help = program + QStringLiteral("/datas/doc/");
    QVERIFY(writeHelpFile(help + QStringLiteral("manual.qch"), "new pages"));
    if (installedAge > -1000)
        QVERIFY(writeHelpFile(help + QStringLiteral("manual.qhc"), "new collection",
                          Reference.addSecs(installedAge)));
    if (copyExists) {
        QVERIFY(writeHelpFile(copyFolder() + QStringLiteral("/manual.qhc"), "old collection", Reference));
        QVERIFY(writeHelpFile(copyFolder() + QStringLiteral("/stale.qch"), "old pages"));
    }

    const HelpLocation location(program);
    QCOMPARE(location.generatedHelpFolder, copyFolder() + QLatin1Char('/'));
    QCOMPARE(updatingMessages(), refreshed ? 1 : 0);
    if (refreshed) {
        QCOMPARE(entries(copyFolder()), (QStringList{"manual.qch", "manual.qhc"}));
        QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qhc")),
                 QByteArray("new collection"));
    } else if (copyExists) {
        QCOMPARE(entries(copyFolder()), (QStringList{"manual.qhc", "stale.qch"}));
    } else {
        QVERIFY(!QFileInfo::exists(copyFolder()));
    }
}

void TestHelpLocation::updateBuiltBeforeTheCopyIsTaken()
{
    // Packages keep the times their files were built at: an update may bring
    // a collection older than the day the copy was taken, yet newer than
    // the collection copied then.
    const QString program = installation(QStringLiteral("update"));
    const QString collection = program + QStringLiteral("/datas/doc/manual.qhc");
    QVERIFY(writeHelpFile(collection, "version 1", Reference));
    const HelpLocation first(program);
    QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qhc")), QByteArray("version 1"));

    QVERIFY(writeHelpFile(collection, "version 2", Reference.addDays(30)));
    const HelpLocation second(program);
    QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qhc")), QByteArray("version 2"));
    QCOMPARE(updatingMessages(), 2);
}

QUILLORA_TEST_MAIN(TestHelpLocation)
#include "tst_helplocation.moc"
