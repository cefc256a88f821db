#include "model/output/outputfoldercleanup.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What the clean-up at a run's end removes from a site's output folder and
// what it leaves there.
class TestOutputFolderCleanup : public QObject
{
    Q_OBJECT

private slots:
    void strayFilesGoInNameOrder();
    void emptiedOutputFolderStays();
    void linksAndPipesAreNotFollowed();
    void treeDeeperThanTheBoundIsLeftBelowIt();

private:
    // A site folder with its output folder "$preview/".
    struct Site
    {
        Site()
        {
            QFile marker(dir.filePath(QStringLiteral("web_project.xml")));
            if (marker.open(QIODevice::WriteOnly))
                marker.write("<web_project/>");
            QDir().mkpath(output());
        }
        QString output() const { return dir.filePath(QStringLiteral("$preview")) + QLatin1Char('/'); }
        bool write(const QString &name) const { return TestFiles::writeText(output() + name, "x"); }
        bool exists(const QString &name) const { return QFileInfo::exists(output() + name); }

        QTemporaryDir dir;
    };
};

void TestOutputFolderCleanup::strayFilesGoInNameOrder()
{
    Site site;
    const QStringList kept{"index.html", "sub/page.html", "caf\u00e9 kept.html", ".htaccess"};
    const QStringList records{"brennmark_synchronization.xml", "_.config.php"};
    const QStringList stray{"old.html",
                            "B.html",
                            "a/x.html",
                            "a.html",
                            "deep/er/stray.html",
                            ".htold",
                            ".hidden/stray.txt",
                            ".hidden/inner/x",
                            "caf\u00e9.html",
                            "sub/brennmark_synchronization.xml"};
    for (const QString &name : kept + records + stray)
        QVERIFY2(site.write(name), qPrintable(name));
    // A name that no text encoding reads back is removed all the same.
    const QByteArray undecodable = QFile::encodeName(site.output()) + "\xff.html";
    const int descriptor = ::open(undecodable.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(descriptor >= 0);
    ::close(descriptor);

    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    QStringList removed;
    QStringList tooDeep;
    QVERIFY(cleanup.removeStrayFiles(kept, &removed, &tooDeep));

    // Folder by folder in name order, whatever the case, as a listing of
    // the folder shows them.
    const QStringList expected{".hidden/inner/x",
                               ".hidden/stray.txt",
                               ".htold",
                               "a/x.html",
                               "a.html",
                               "B.html",
                               "caf\u00e9.html",
                               "deep/er/stray.html",
                               "old.html",
                               "sub/brennmark_synchronization.xml",
                               QFile::decodeName("\xff.html")};
    QCOMPARE(removed, expected);
    QCOMPARE(tooDeep, QStringList());
    for (const QString &name : stray)
        QVERIFY2(!site.exists(name), qPrintable(name));
    QVERIFY(::access(undecodable.constData(), F_OK) != 0);
    for (const QString &name : kept + records)
        QVERIFY2(site.exists(name), qPrintable(name));
    // Folders left empty go; one whose name starts with a dot stays, with
    // the folders in it.
    for (const char *name : {"a", "deep/er", "deep"})
        QVERIFY2(!site.exists(QLatin1String(name)), name);
    QVERIFY(QFileInfo(site.output() + ".hidden/inner").isDir());
    QVERIFY(QFileInfo(site.output() + "sub").isDir());
}

void TestOutputFolderCleanup::emptiedOutputFolderStays()
{
    Site site;
    QVERIFY(site.write(QStringLiteral("old/page.html")));
    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    QStringList removed;
    QVERIFY(cleanup.removeStrayFiles({}, &removed));
    QCOMPARE(removed, QStringList{"old/page.html"});
    QVERIFY(QFileInfo(site.output()).isDir());
    QCOMPARE(QDir(site.output()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                           | QDir::NoDotAndDotDot),
             QStringList());
}

void TestOutputFolderCleanup::linksAndPipesAreNotFollowed()
{
    Site site;
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath(QStringLiteral("mine.html"));
    QVERIFY(TestFiles::writeText(outsideFile, "mine"));
    QVERIFY(TestFiles::writeText(outside.filePath(QStringLiteral("folder/inside.html")), "mine"));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("folder")), site.output() + "linked"));
    QVERIFY(QFile::link(outsideFile, site.output() + "to-file.html"));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("none")), site.output() + "dangling"));
    QVERIFY(QDir().mkpath(site.output() + "only-link"));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("folder")),
                        site.output() + "only-link/linked"));
    QCOMPARE(::mkfifo(QFile::encodeName(site.output() + "pipe").constData(), 0644), 0);

    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    QStringList removed;
    QVERIFY(cleanup.removeStrayFiles({}, &removed));

    QCOMPARE(removed, QStringList{"to-file.html"});
    QVERIFY(!QFileInfo(site.output() + "to-file.html").isSymLink());
    QCOMPARE(TestFiles::readText(outsideFile), QByteArray("mine"));
    QCOMPARE(TestFiles::readText(outside.filePath(QStringLiteral("folder/inside.html"))),
             QByteArray("mine"));
    for (const char *name : {"linked", "dangling", "only-link/linked"})
        QVERIFY2(QFileInfo(site.output() + QLatin1String(name)).isSymLink(), name);
    struct stat pipe;
    QCOMPARE(::lstat(QFile::encodeName(site.output() + "pipe").constData(), &pipe), 0);
    QVERIFY(S_ISFIFO(pipe.st_mode));
}

void TestOutputFolderCleanup::treeDeeperThanTheBoundIsLeftBelowIt()
{
    Site site;
    constexpr int Depth = 80;
    QString folder;
    QStringList folders;
    for (int level = 1; level <= Depth; ++level) {
        folder += QStringLiteral("d/");
        folders.append(folder.chopped(1));
    }
    const int bound = OutputFolderCleanup::MaxFolderDepth;
    const QString withinBound = folders.at(bound - 1) + QStringLiteral("/stray.html");
    const QString belowBound = folders.at(bound) + QStringLiteral("/stray.html");
    QVERIFY(site.write(folder + QStringLiteral("stray.html")));
    QVERIFY(site.write(withinBound));
    QVERIFY(site.write(belowBound));

    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    QStringList removed;
    QStringList tooDeep;
    QVERIFY(cleanup.removeStrayFiles({}, &removed, &tooDeep));

    QCOMPARE(removed, QStringList{withinBound});
    QCOMPARE(tooDeep, QStringList{folders.at(bound)});
    QVERIFY(site.exists(belowBound));
    QVERIFY(site.exists(folder + QStringLiteral("stray.html")));
}

QUILLORA_TEST_GUILESS_MAIN(TestOutputFolderCleanup)
#include "tst_outputfoldercleanup.moc"
