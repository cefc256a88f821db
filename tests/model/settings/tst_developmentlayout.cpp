/*
 * Builds small source and build trees in temporary folders and checks when isDevelopmentLayout
 * accepts a program folder as part of a development tree. The rows of layout_data switch the CMake
 * cache and the source's data/all folder on or off, and layout creates what the row asks for
 * before it puts the question.
 */
#include "model/settings/applicationsettings.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

bool writeCache(const QString &folder, const QByteArray &text)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/CMakeCache.txt"));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The source folder's line stands between unrelated entries, so a reader has to find it by its
// key.
QByteArray cacheNaming(const QString &source)
{
    return "# This is the CMakeCache file.\nCMAKE_BUILD_TYPE:STRING=Release\n"
           "CMAKE_HOME_DIRECTORY:INTERNAL="
           + source.toUtf8() + "\nCMAKE_LINKER:FILEPATH=/usr/bin/ld\n";
}

} // namespace

class tst_DevelopmentLayout : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void testsRunOutsideIt();
};

void tst_DevelopmentLayout::layout_data()
{
    QTest::addColumn<bool>("withCache");
    QTest::addColumn<bool>("withData");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("development");
    QTest::newRow("build tree with data") << true << true << "build" << true;
    // The cache lies in build and the program in build/tests, so the cache has to be found from a
    // folder below it.
    QTest::newRow("program below the build tree") << true << true << "build/tests" << true;
    QTest::newRow("source without data") << true << false << "build" << false;
    // The data folder exists here, but no cache leads from the program to it.
    QTest::newRow("no build tree") << false << true << "build" << false;
}

void tst_DevelopmentLayout::layout()
{
    QFETCH(bool, withCache);
    QFETCH(bool, withData);
    QFETCH(QString, programFolder);
    QFETCH(bool, development);
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/source");
    QVERIFY(QDir().mkpath(source));
    QVERIFY(QDir().mkpath(dir.path() + QLatin1Char('/') + programFolder));
    if (withData)
        QVERIFY(QDir().mkpath(source + QStringLiteral("/data/all")));
    if (withCache)
        QVERIFY(writeCache(dir.path() + QStringLiteral("/build"), cacheNaming(source)));
    QCOMPARE(isDevelopmentLayout(dir.path() + QLatin1Char('/') + programFolder), development);
}

void tst_DevelopmentLayout::testsRunOutsideIt()
{
    // This project's source tree carries no "data/all": its tests see an
    // installed program's layout.
    QVERIFY(!developmentDataFolder());
}

QUILLORA_TEST_GUILESS_MAIN(tst_DevelopmentLayout)
#include "tst_developmentlayout.moc"
