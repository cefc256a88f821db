/*
 * Gives a test a Secret Service of its own: a private D-Bus daemon and, for Kind::Keyring, a
 * gnome-keyring-daemon, both working in the folder m_root. start() brings up the bus, reads its
 * address, unlocks the keyring, waits until it is on the bus, then points this process's
 * environment there. environment() hands the same address to the keyring and to the command-line
 * tools with which lookup(), listing() and lock() reach the store. stop() ends the keyring, then
 * the bus it is connected to, and clears the address.
 */
#include "privatesecretservice.h"

#include "core/foundation/secretstore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>

namespace {

// The same at every start: the files in m_root outlive stop(), so a later start has to unlock the
// keyring an earlier one made.
const QByteArray KeyringPassword = "keyring of the test";

// Variables by which a client would choose a desktop's own store (KDE's
// wallet) instead of the Secret Service.
const char *const DesktopVariables[] = {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                        "KDE_FULL_SESSION", "KDE_SESSION_VERSION"};

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Asks with SIGTERM first and kills after 5 seconds. The wait after either lets QProcess see the
// end, so that it can be started again.
void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

PrivateSecretService::~PrivateSecretService()
{
    stop();
}

QString PrivateSecretService::keyringFolder() const
{
    // Has to agree with XDG_DATA_HOME in environment(): the keyring daemon keeps its files in
    // "keyrings" below it.
    return m_root.path() + QStringLiteral("/data/keyrings");
}

QProcessEnvironment PrivateSecretService::environment() const
{
    // A copy, so this process's own variables stay as they are. The folders lead into m_root,
    // which keeps the tools and the daemon off the user's own keyrings. start() calls this only
    // once m_address is read, since the copy carries it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : DesktopVariables)
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("HOME"), m_root.path() + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.path() + QStringLiteral("/run"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.path() + QStringLiteral("/cache"));
    return environment;
}

bool PrivateSecretService::start(Kind kind)
{
    stop();
    if (!m_root.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString root = m_root.path();
    for (const char *folder : {"home", "data", "run", "cache"}) {
        if (!QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder))) {
            m_error = QStringLiteral("could not make %1").arg(QLatin1String(folder));
            return false;
        }
    }
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(root + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A session bus that starts no service by itself: only the keyring this
    // fixture starts answers, and no prompt window can be started.
    const QString config = root + QStringLiteral("/bus.conf");
    const QByteArray configText =
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n"
        "  <type>session</type>\n"
        "  <listen>unix:path=" + QFile::encodeName(root) + "/bus</listen>\n"
        "  <auth>EXTERNAL</auth>\n"
        "  <policy context=\"default\">\n"
        "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
        "    <allow eavesdrop=\"true\"/>\n"
        "    <allow own=\"*\"/>\n"
        "  </policy>\n"
        "</busconfig>\n";
    if (!writeFile(config, configText)) {
        m_error = QStringLiteral("could not write the bus configuration");
        return false;
    }
    // Standard output then holds just the address, asked for on descriptor 1, and errors stay
    // apart for the message below. --nofork keeps the daemon the very process QProcess started, so
    // that stop() reaches it.
    m_bus.setProcessChannelMode(QProcess::SeparateChannels);
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_bus.errorString();
        return false;
    }
    // The address may come in pieces: the loop waits for a whole line, but no longer than 10
    // seconds, nor once the daemon is seen to have ended.
    const QDeadlineTimer busDeadline(10000);
    while (!m_bus.canReadLine() && !busDeadline.hasExpired() && m_bus.state() == QProcess::Running)
        m_bus.waitForReadyRead(200);
    m_address = QString::fromLocal8Bit(m_bus.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gave no address: ")
                  + QString::fromLocal8Bit(m_bus.readAllStandardError());
        stop();
        return false;
    }

    const QProcessEnvironment env = environment();
    // Another kind leaves the bus without a keyring, so a client finds no Secret Service on it.
    if (kind == Kind::Keyring) {
        m_keyring.setProcessEnvironment(env);
        m_keyring.setProcessChannelMode(QProcess::MergedChannels);
        // --unlock reads the password of the keyring "login" on standard
        // input, making the keyring when there is none.
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                         QStringLiteral("--components=secrets")});
        if (!m_keyring.waitForStarted(5000)) {
            m_error = QStringLiteral("gnome-keyring-daemon did not start: ") + m_keyring.errorString();
            stop();
            return false;
        }
        // Without an event loop here, the password reaches the daemon only
        // while this waits for it to.
        m_keyring.write(KeyringPassword);
        m_keyring.waitForBytesWritten(5000);
        // The end of input ends the password, which is sent without a line break, since one would
        // count as part of it.
        m_keyring.closeWriteChannel();
        // A started process is not yet a service: a client that asked before the name is taken
        // would find none.
        if (!waitForName(QStringLiteral("org.freedesktop.secrets"))) {
            m_error = QStringLiteral("the keyring did not come on the bus (%1, exit %2): ")
                          .arg(m_keyring.state() == QProcess::Running ? QStringLiteral("running")
                                                                      : QStringLiteral("ended"))
                          .arg(m_keyring.exitCode())
                      + QString::fromLocal8Bit(m_keyring.readAll());
            stop();
            return false;
        }
    }

    // This process now speaks to that bus only.
    for (const char *name : DesktopVariables)
        qunsetenv(name);
    // The variables change last, so a start that failed leaves them alone. GLib reads the address
    // as it connects, so start() has to come before this process first uses the secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLocal8Bit());
    m_pointedHere = true;
    return true;
}

bool PrivateSecretService::waitForName(const QString &name)
{
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_keyring.state() != QProcess::Running)
            return false;
        QByteArray output;
        // The tool succeeds for a name nobody owns as well, answering "boolean false", so the
        // reply's text decides. It is asked again after a pause of 50 ms, for about 20 seconds in
        // all.
        if (runTool(QStringLiteral("dbus-send"),
                    {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                     QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                     QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                     QStringLiteral("string:") + name},
                    &output)
            && output.contains("boolean true"))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void PrivateSecretService::stop()
{
    // Set only by a start that got to its end: a failed one never pointed this process at its bus.
    // The signal has to be ignored before endProcess() takes the bus away.
    if (m_pointedHere) {
        // The process's own connection to the bus (GLib's, of the secret
        // store) ends the process with SIGTERM once the bus is gone; the
        // process is done with it.
        std::signal(SIGTERM, SIG_IGN);
        m_pointedHere = false;
    }
    endProcess(m_keyring);
    endProcess(m_bus);
    m_address.clear();
}

bool PrivateSecretService::runTool(const QString &program, const QStringList &arguments,
                                   QByteArray *output, const QByteArray &input) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    if (!tool.waitForStarted(5000))
        return false;
    // With null input nothing is written; closing the channel then gives a tool that reads an end
    // at once, where it would otherwise wait until the timeout.
    if (!input.isNull())
        tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(20000)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    // Filled before the exit code is judged, so a caller also gets the output of a tool that
    // failed; after a timeout it is left as it was.
    if (output)
        *output = tool.readAllStandardOutput();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QString PrivateSecretService::lookup(const QString &key) const
{
    // QtKeychain keeps an entry under the attributes "server" (the service)
    // and "user" (the key).
    QByteArray output;
    // secret-tool fails when there is no such entry, so that gives a null string, as does a bus
    // that is gone.
    if (!runTool(QStringLiteral("secret-tool"),
                 {QStringLiteral("lookup"), QStringLiteral("server"), SecretStore::serviceName(),
                  QStringLiteral("user"), key},
                 &output))
        return QString();
    return QString::fromUtf8(output);
}

QString PrivateSecretService::listing() const
{
    QByteArray output;
    // The result is not looked at: when nothing is found, the text is simply empty.
    runTool(QStringLiteral("secret-tool"),
            {QStringLiteral("search"), QStringLiteral("--all"),
             QStringLiteral("server"), SecretStore::serviceName()},
            &output);
    return QString::fromUtf8(output);
}

bool PrivateSecretService::lock()
{
    QByteArray output;
    // "login" is the collection that --unlock opened. True means that the call was answered
    // without an error; the reply, which lists what was locked, is not read. The next start() with
    // a keyring unlocks it again.
    return runTool(QStringLiteral("dbus-send"),
                   {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                    QStringLiteral("--dest=org.freedesktop.secrets"),
                    QStringLiteral("/org/freedesktop/secrets"),
                    QStringLiteral("org.freedesktop.Secret.Service.Lock"),
                    QStringLiteral("array:objpath:/org/freedesktop/secrets/collection/login")},
                   &output);
}
