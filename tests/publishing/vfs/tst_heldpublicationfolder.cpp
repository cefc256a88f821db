#include "publishing/vfs/heldpublicationfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "support/testprogram.h"

class TestHeldPublicationFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void failureTextNamesWhatWasAsked_data();
    void failureTextNamesWhatWasAsked();
    void withoutProcReachedByTheFolderFollowed();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHeldPublicationFolder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestHeldPublicationFolder::failureTextNamesWhatWasAsked_data()
{
    // In every column, "%N" stands for the number of the descriptor held;
    // in the texts, "%R" for the path asked as it was reached, "%A" for the
    // path asked and "%F" for the folder. A relative folder or path lies in
    // the test's folder.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString open = QStringLiteral("Cannot open %R for output: No space left on device");
    const QString opened = QStringLiteral("Cannot open %A for output: No space left on device");
    QTest::newRow("a file") << "site" << "site/page.html.quillora-part" << open << opened;
    QTest::newRow("the folder itself") << "site" << "site" << open << opened;
    QTest::newRow("a back-slash and a digit in the folder's name")
        << "site\\1" << "site\\1/page.html" << open << opened;
    QTest::newRow("the held path's text in a file's name")
        << "site" << "site/proc/self/fd/%N/page.html" << open << opened;
    QTest::newRow("a descriptor that the held one's number begins")
        << "site" << "site/page.html" << "%R, not /proc/self/fd/%N5/page.html"
        << "%A, not /proc/self/fd/%N5/page.html";
    QTest::newRow("the held path's text in the folder's name, named by it")
        << "proc/self/fd/%N" << "proc/self/fd/%N/page.html"
        << "The folder %F takes no writes: %A could not be written, %R was not opened"
        << "The folder %F takes no writes: %A could not be written, %A was not opened";
    QTest::newRow("the root, itself") << "/" << "/" << open << opened;
    QTest::newRow("the root, a file") << "/" << "/page.html" << open << opened;
}

// What the system says of a path reached through the folder held names
// the path as it was asked, and leaves alone any text that only looks
// like such a path: a part of a name, another descriptor, the owner's own
// paths.
void TestHeldPublicationFolder::failureTextNamesWhatWasAsked()
{
    QFETCH(QString, folder);
    QFETCH(QString, asked);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("The system shows no descriptors of the process");
    // The folder is held at the lowest descriptor free, which a first
    // folder held and let go shows.
    QVERIFY(QDir().mkpath(path("probe")));
    HeldPublicationFolder held;
    held.reset(path("probe"));
    const QString prefix = QStringLiteral("/proc/self/fd/");
    const QString probe = held.reach(path("probe"));
    QVERIFY2(probe.startsWith(prefix), qPrintable(probe));
    const QString number = probe.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
    const auto inTest = [&](const QString &name) {
        const QString filled = QString(name).replace(QLatin1String("%N"), number);
        return filled.startsWith(QLatin1Char('/')) ? filled : path(filled);
    };
    const QString folderPath = inTest(folder);
    const QString askedPath = inTest(asked);
    QVERIFY(QDir().mkpath(folderPath));
    held.reset(folderPath);
    const QString reached = held.reach(askedPath);
    QVERIFY2(reached.startsWith(prefix + number + QLatin1Char('/')), qPrintable(reached));

    const auto filled = [&](const QString &line) {
        return QString(line)
            .replace(QLatin1String("%N"), number)
            .replace(QLatin1String("%R"), reached)
            .replace(QLatin1String("%A"), askedPath)
            .replace(QLatin1String("%F"), folderPath);
    };
    QCOMPARE(held.named(filled(text)), filled(expected));
}

// Where the system has no /proc, a folder named across a link with ".."
// ("sites/../www") is reached by the path the system followed to it: the
// files' writers, which clean a path by its letters, take it where the
// name leads. What the system says of such a path names it as it was
// asked.
void TestHeldPublicationFolder::withoutProcReachedByTheFolderFollowed()
{
    if (QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("The system shows the descriptors of the process: they are reached through it");
    QVERIFY(QDir().mkpath(path("srv/sites/sites")));
    QVERIFY(QDir().mkpath(path("srv/sites/www")));
    QVERIFY(QFile::link(path("srv/sites/sites"), path("sites")));
    const QString real = QFileInfo(path("srv/sites/www")).canonicalFilePath();
    HeldPublicationFolder held;
    held.reset(path("sites/../www"));
    const QString asked = path("sites/../www/media/page.html");
    const QString reached = held.reach(asked);
    QCOMPARE(reached, real + "/media/page.html");
    QCOMPARE(held.reach(path("sites/../www/media/")), real + "/media/");
    QCOMPARE(held.named("Cannot open " + reached + ".part for output"),
             "Cannot open " + asked + ".part for output");
    // The link led elsewhere meanwhile: the folder held is lost.
    QVERIFY(QFile::remove(path("sites")));
    QVERIFY(QFile::link(path("srv"), path("sites")));
    QCOMPARE(held.reach(asked), QString());
    QVERIFY(held.isLost());
}

QUILLORA_TEST_MAIN(TestHeldPublicationFolder)
#include "tst_heldpublicationfolder.moc"
