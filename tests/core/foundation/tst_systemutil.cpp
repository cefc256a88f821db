#include "core/foundation/systemutil.h"

#include "support/standinprogram.h"
#include "support/testprogram.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    // The initialisers read the old state before the body overwrites it. The name is kept as a
    // bare pointer, so it must outlive the object; the string literals passed here do.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    // A variable that was unset is removed again instead of being left empty, since programs may
    // treat the two differently. The destructor also runs when a failing QCOMPARE returns early
    // from the test.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    // Needed besides the old value, because qgetenv gives an empty array both for an unset
    // variable and for an empty one.
    bool m_had;
    QByteArray m_old;
};

} // namespace

// Qt Test calls the private slots as tests and feeds a slot from the one with the same name plus
// _data. Helpers such as path() stay outside that section so that they are not run as tests.
class tst_SystemUtil : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Only joins names: the result is absolute, but nothing says that the file or folder exists.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private slots:
    // Qt Test runs this once before the other tests, and a failure here keeps them from running.
    // The folders come first because the programs are written into them.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(path(QStringLiteral("bin"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("my programs"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("share/applications"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("nodata"))));
        QVERIFY(writeStandInProgram(path(QStringLiteral("my programs/web browser")), "exit 0"));
        QVERIFY(writeStandInProgram(path(QStringLiteral("bin/plainbrowser")), "exit 0"));
        // Created by a plain open, so it exists but has no execute permission. The rows that
        // expect a file to be refused as a program rely on this.
        QFile notExecutable(path(QStringLiteral("bin/notexecutable")));
        QVERIFY(notExecutable.open(QIODevice::WriteOnly));
    }

    void platformAnswers()
    {
        QVERIFY(!SystemUtil::isClassicStyle());
        QVERIFY(!SystemUtil::isCocoa());
        QCOMPARE(SystemUtil::osVersionName(), QStringLiteral("linux"));
    }

    void standardFolder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");

        const QString home = path(QStringLiteral("home"));
        // The config file written by the test holds "$HOME/./My Docs//"; the expected path has
        // lost the "./" and the doubled slash but ends in exactly one slash.
        QTest::newRow("documents, cleaned") << 0 << home + QStringLiteral("/My Docs/");
        QTest::newRow("pictures") << 1 << home + QStringLiteral("/Pics/");
        QTest::newRow("applications")
            << 2 << path(QStringLiteral("share")) + QStringLiteral("/applications/");
        // 3 and -1 lie just outside the kinds 0 to 2 on either side, and both must give an empty
        // string.
        QTest::newRow("unknown kind") << 3 << QString();
        QTest::newRow("negative kind") << -1 << QString();
    }

    void standardFolder()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);

        const QString home = path(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
        QFile dirs(home + QStringLiteral("/.config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/./My Docs//\"\n"
                   "XDG_PICTURES_DIR=\"$HOME/Pics\"\n");
        // Closing flushes the buffered text. The object lives until the end of the function, so
        // without this the lookup could read an empty file.
        dirs.close();

        ScopedEnv homeEnv("HOME", home.toLocal8Bit());
        ScopedEnv configEnv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
        ScopedEnv dataEnv("XDG_DATA_HOME", path(QStringLiteral("share")).toLocal8Bit());
        QCOMPARE(SystemUtil::standardFolder(kind), expected);
    }

    void dialogStartFolder_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("picturesExist");
        QTest::addColumn<QString>("expected");

        const QString home = path(QStringLiteral("dialogs"));
        const QString kept = path(QStringLiteral("my programs"));
        QTest::newRow("remembered folder") << kept << true << kept + QStringLiteral("/");
        // "gone" is never created in the tree, so the remembered path is passed over in favour of
        // the pictures folder.
        QTest::newRow("remembered folder gone") << path(QStringLiteral("gone")) << true
                                                << home + QStringLiteral("/Pics/");
        QTest::newRow("nothing remembered") << QString() << true << home + QStringLiteral("/Pics/");
        // Never the program's working folder.
        QTest::newRow("no pictures folder") << QString() << false << home + QStringLiteral("/");
    }

    void dialogStartFolder()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, picturesExist);
        QFETCH(QString, expected);

        const QString home = path(QStringLiteral("dialogs"));
        // An earlier row may have left Pics behind, and the row without a pictures folder would
        // then find it. The config file names Pics in all rows; only the folder itself comes and
        // goes.
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
        if (picturesExist)
            QVERIFY(QDir().mkpath(home + QStringLiteral("/Pics")));
        QFile dirs(home + QStringLiteral("/.config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write("XDG_PICTURES_DIR=\"$HOME/Pics\"\n");
        dirs.close();

        ScopedEnv homeEnv("HOME", home.toLocal8Bit());
        ScopedEnv configEnv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
        QCOMPARE(SystemUtil::dialogStartFolder(remembered, SystemUtil::PicturesFolder), expected);
    }

    void executablePath_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("expected");

        const QString spaced = path(QStringLiteral("my programs/web browser"));
        const QString plain = path(QStringLiteral("bin/plainbrowser"));
        QTest::newRow("absolute with field code") << plain + QStringLiteral(" %u") << plain;
        // Cutting at the first blank would end inside "my programs", so the quotes have to be
        // honoured. arg() replaces only %1 here; %U is no numbered marker and stays in the command
        // line.
        QTest::newRow("quoted path with blanks")
            << QStringLiteral("\"%1\" --new-window %U").arg(spaced) << spaced;
        // After C++ unescaping the second argument reads "--title=\"x\"", with backslashes before
        // the inner quotes. It must not disturb the program path taken from the first argument.
        QTest::newRow("escaped quote inside quotes")
            << QStringLiteral("\"%1\" \"--title=\\\"x\\\"\"").arg(spaced) << spaced;
        QTest::newRow("found through PATH") << QStringLiteral("plainbrowser --private %u") << plain;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks only") << QStringLiteral("   ") << QString();
        QTest::newRow("missing program") << path(QStringLiteral("bin/nothing %u")) << QString();
        QTest::newRow("not executable") << path(QStringLiteral("bin/notexecutable")) << QString();
        QTest::newRow("folder") << path(QStringLiteral("bin")) << QString();
        QTest::newRow("unknown bare name") << QStringLiteral("no-such-program-here") << QString();
        // The name contains a slash, so it is no bare name to look up in PATH, and a path that is
        // not absolute is expected to give nothing.
        QTest::newRow("relative path") << QStringLiteral("bin/plainbrowser") << QString();
    }

    void executablePath()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, expected);
        // PATH holds nothing but the test's bin folder, so a bare name can match only plainbrowser
        // there and no installed program.
        ScopedEnv pathEnv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
        QCOMPARE(SystemUtil::executablePath(commandLine), expected);
    }

    void defaultBrowser_data()
    {
        QTest::addColumn<QByteArray>("settingsAnswer"); // empty: no xdg-settings at all
        QTest::addColumn<QByteArray>("desktopExec");    // empty: no desktop file
        QTest::addColumn<bool>("haveXdgOpen");
        QTest::addColumn<QString>("expected");

        const QString spaced = path(QStringLiteral("my programs/web browser"));
        const QString xdgOpen = path(QStringLiteral("tools/xdg-open"));
        const QByteArray spacedExec = "\"" + spaced.toUtf8() + "\" --new-window %u";

        QTest::newRow("desktop's browser") << QByteArray("test-browser.desktop") << spacedExec
                                           << true << spaced;
        // The file receives a backslash and an s, the desktop entry escape for a blank. Decoded,
        // the value is the plainbrowser path, a blank and %u; undecoded, the path would run on
        // into "\s%u" and match no program.
        QTest::newRow("escaped blank in the value")
            << QByteArray("test-browser.desktop")
            << QByteArray(path(QStringLiteral("bin/plainbrowser")).toUtf8() + "\\s%u") << false
            << path(QStringLiteral("bin/plainbrowser"));
        // The test writes its desktop file as test-browser.desktop in all rows, so this id leads
        // nowhere and xdg-open is the expected fallback.
        QTest::newRow("desktop file missing")
            << QByteArray("other.desktop") << spacedExec << true << xdgOpen;
        QTest::newRow("program not executable")
            << QByteArray("test-browser.desktop")
            << QByteArray(path(QStringLiteral("bin/notexecutable")).toUtf8()) << true << xdgOpen;
        // A usable test-browser.desktop does exist in this row, yet an answer containing folders
        // must not lead to it.
        QTest::newRow("answer is not a desktop id")
            << QByteArray("../../etc/test-browser.desktop") << spacedExec << true << xdgOpen;
        QTest::newRow("no xdg-settings") << QByteArray() << spacedExec << true << xdgOpen;
        QTest::newRow("nothing at all") << QByteArray() << QByteArray() << false << QString();
    }

    void defaultBrowser()
    {
        QFETCH(QByteArray, settingsAnswer);
        QFETCH(QByteArray, desktopExec);
        QFETCH(bool, haveXdgOpen);
        QFETCH(QString, expected);

        const QString tools = path(QStringLiteral("tools"));
        // Rows differ in which tools exist, so leftovers such as an xdg-open from the row before
        // would change the result.
        QDir(tools).removeRecursively();
        QVERIFY(QDir().mkpath(tools));
        if (!settingsAnswer.isEmpty()) {
            QVERIFY(writeStandInProgram(
                tools + QStringLiteral("/xdg-settings"),
                "[ \"$1 $2\" = \"get default-web-browser\" ] || exit 1\necho '" + settingsAnswer + "'"));
        }
        if (haveXdgOpen)
            QVERIFY(writeStandInProgram(tools + QStringLiteral("/xdg-open"), "exit 0"));

        const QString desktopFile = path(QStringLiteral("share/applications/test-browser.desktop"));
        QFile::remove(desktopFile);
        if (!desktopExec.isEmpty()) {
            // Declared inside the block so that the file is closed, and its text flushed, before
            // defaultBrowser() looks for it.
            QFile file(desktopFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The second group has an Exec of its own: a reader that ignores group headers and
            // keeps the last key would end up with /bin/false.
            file.write("[Desktop Entry]\nName=Test\nType=Application\nExec=" + desktopExec
                       + "\n\n[Desktop Action new]\nExec=/bin/false\n");
        }

        ScopedEnv pathEnv("PATH", tools.toLocal8Bit());
        ScopedEnv dataHome("XDG_DATA_HOME", path(QStringLiteral("share")).toLocal8Bit());
        // Points at an empty folder, which keeps the desktop files installed on the machine out of
        // the search.
        ScopedEnv dataDirs("XDG_DATA_DIRS", path(QStringLiteral("nodata")).toLocal8Bit());
        QCOMPARE(SystemUtil::defaultBrowser(), expected);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_SystemUtil)
#include "tst_systemutil.moc"
