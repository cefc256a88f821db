#include "app/shell/singleinstancechannel.h"
#include "testpaths.h"
#include "support/testprogram.h"
#include "support/xvfbdisplay.h"

#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A channel listening in a thread of its own, as the running instance
// does in its event loop, so that a sender in the test's thread can wait
// for its answer.
class ListeningInstance
{
public:
    explicit ListeningInstance(const QString &id)
    {
        m_thread.start();
        channel = new SingleInstanceChannel(id);
        channel->moveToThread(&m_thread);
        // Queued to the test's thread, which reads the list.
        QObject::connect(channel, &SingleInstanceChannel::messageReceived, &m_receiver,
                         [this](const QString &message) { messages.append(message); });
        QObject::connect(&m_thread, &QThread::finished, channel, &QObject::deleteLater);
    }
    ~ListeningInstance()
    {
        m_thread.quit();
        m_thread.wait();
    }
    bool listen()
    {
        bool listening = false;
        QMetaObject::invokeMethod(channel, [this, &listening]() { listening = channel->listen(); },
                                  Qt::BlockingQueuedConnection);
        return listening;
    }

    SingleInstanceChannel *channel = nullptr;
    QStringList messages;

private:
    QObject m_receiver;
    QThread m_thread;
};

// Leaves a socket file at the channel's address on which nobody listens,
// as a run that crashed does.
bool makeStaleSocket(const QString &serverName)
{
    const QByteArray path = QDir::cleanPath(QDir::tempPath() + "/" + serverName).toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    ::unlink(path.constData());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(QString::fromLocal8Bit(path));
}

QString uniqueId(const char *name)
{
    return QStringLiteral("/application.test-%1-%2").arg(QCoreApplication::applicationPid()).arg(name);
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void nameIsPerUserWithoutSlash();
    void messageReachesTheRunningInstance();
    void noRunningInstance();
    void secondListenerIsRefused();
    void staleSocketOfACrashedRunIsReplaced();
    void socketIsPrivateToTheUser();
    void secondStartOfTheProgram();
};

void tst_SingleInstance::nameIsPerUserWithoutSlash()
{
    QCOMPARE(SingleInstanceChannel::serverName("/application.Quillora4v4"),
             QStringLiteral("application.Quillora4v4-%1").arg(::getuid()));
}

void tst_SingleInstance::messageReachesTheRunningInstance()
{
    const QString id = uniqueId("message");
    ListeningInstance first(id);
    QVERIFY(first.listen());

    SingleInstanceChannel second(id);
    QVERIFY(second.sendMessage("launch_web_editor", 5000));
    QTRY_COMPARE(first.messages, QStringList{"launch_web_editor"});

    // Every later start is heard, not only the first.
    QVERIFY(second.sendMessage(QString::fromUtf8("été"), 5000));
    QTRY_COMPARE(first.messages.size(), 2);
    QCOMPARE(first.messages.last(), QString::fromUtf8("été"));
}

void tst_SingleInstance::noRunningInstance()
{
    SingleInstanceChannel alone(uniqueId("alone"));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!alone.sendMessage("launch_web_editor", 5000));
    // Nobody to wait for: the answer comes at once.
    QVERIFY(timer.elapsed() < 2000);
}

void tst_SingleInstance::secondListenerIsRefused()
{
    const QString id = uniqueId("twice");
    ListeningInstance first(id);
    QVERIFY(first.listen());
    SingleInstanceChannel second(id);
    QVERIFY(!second.listen());
    QVERIFY(!second.isListening());
    // The first one still answers.
    QVERIFY(second.sendMessage("ping", 5000));
}

void tst_SingleInstance::staleSocketOfACrashedRunIsReplaced()
{
    const QString id = uniqueId("stale");
    QVERIFY(makeStaleSocket(SingleInstanceChannel::serverName(id)));
    SingleInstanceChannel sender(id);
    QVERIFY(!sender.sendMessage("launch_web_editor", 1000));

    ListeningInstance restarted(id);
    QVERIFY(restarted.listen());
    QVERIFY(sender.sendMessage("launch_web_editor", 5000));
    QTRY_COMPARE(restarted.messages.size(), 1);
}

void tst_SingleInstance::socketIsPrivateToTheUser()
{
    const QString id = uniqueId("private");
    ListeningInstance first(id);
    QVERIFY(first.listen());
    const QFileInfo socket(QDir::tempPath() + "/" + SingleInstanceChannel::serverName(id));
    QVERIFY(socket.exists());
    QCOMPARE(socket.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup
                                     | QFile::WriteGroup),
             QFile::Permissions());
}

void tst_SingleInstance::secondStartOfTheProgram()
{
    // This process plays the running instance; the program started now is
    // the second one. It shows its message box, opens no main window, and
    // ends with 0 once the box is closed.
    XvfbDisplay display;
    QVERIFY(display.start(1024, 768));
    QTemporaryDir home;
    QVERIFY(home.isValid());

    // The channel's socket lies in the temporary folder: a folder of the
    // test's own keeps a Quillora the user has open out of the way.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    const auto restoreTemporary = qScopeGuard([&previousTemporary] {
        if (previousTemporary.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previousTemporary);
    });
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));

    ListeningInstance first("/application.Quillora4v4");
    QVERIFY(first.listen());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("DISPLAY", QString::fromLatin1(display.display()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Without a runtime folder of its own, the toolkit has a warning to
    // give: it goes to the debug log, not to the console.
    environment.remove("XDG_RUNTIME_DIR");
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::SeparateChannels);
    second.start(QString::fromLatin1(TestPaths::BinaryDir) + "/quillora", QStringList());
    QVERIFY(second.waitForStarted());

    QTRY_COMPARE_WITH_TIMEOUT(first.messages, QStringList{"launch_web_editor"}, 20000);

    // One visible window only: the box.
    const auto visibleWindows = [&display]() {
        QProcess search;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(display.display()));
        search.setProcessEnvironment(env);
        search.start("xdotool", {"search", "--onlyvisible", "--class", "quillora"});
        search.waitForFinished(5000);
        return QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    };
    QStringList windows;
    QTRY_VERIFY_WITH_TIMEOUT(!(windows = visibleWindows()).isEmpty(), 20000);
    QTest::qWait(300);
    windows = visibleWindows();
    QCOMPARE(windows.size(), 1);

    QProcess key;
    QProcessEnvironment keyEnvironment = QProcessEnvironment::systemEnvironment();
    keyEnvironment.insert("DISPLAY", QString::fromLatin1(display.display()));
    key.setProcessEnvironment(keyEnvironment);
    key.start("xdotool", {"windowfocus", "--sync", windows.first(), "key", "Return"});
    QVERIFY(key.waitForFinished(10000));

    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardError(), QByteArray());
}

QUILLORA_TEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
