/*
 * Creates a temporary system account for the running test process, with a random password and a
 * folder under /run, and deletes it again. The process id ties everything together: it names the
 * account and the folder, and lets a later run recognise accounts whose process is gone. create()
 * and remove() both change the system's account files under one lock shared by all test processes.
 * Running useradd, chpasswd and userdel needs root rights.
 */
#include "testaccount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>

namespace {

// An account is named prefix plus process id, such as qltest1234, and removeStaleAccounts reads
// the id back from that name. The comment is a second mark, so an account that merely has a
// similar name is left alone.
const char AccountPrefix[] = "qltest";
const char AccountComment[] = "Quillora test account";

QString rootFor(qint64 pid)
{
    return QStringLiteral("/run/quillora-test-%1").arg(pid);
}

// Held while the accounts change: useradd, chpasswd and userdel each wait
// for the system's lock on the account files a while, then fail ("cannot
// lock /etc/passwd; try again later"), and the tests that run at once on a
// busy machine kept it from one another longer than that. Here each waits
// until the one before is done; the lock goes with the process that held
// it, however it ended.
class AccountChangesLock
{
public:
    // flock belongs to the open file, so a second lock object in the same process would wait for
    // the first forever. O_CLOEXEC keeps started programs from inheriting the descriptor and
    // holding the lock on.
    AccountChangesLock()
        : m_file(::open("/run/quillora-test-accounts.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_file >= 0)
            ::flock(m_file, LOCK_EX);
    }
    ~AccountChangesLock()
    {
        if (m_file >= 0)
            ::close(m_file);
    }
    AccountChangesLock(const AccountChangesLock &) = delete;
    AccountChangesLock &operator=(const AccountChangesLock &) = delete;

private:
    const int m_file;
};

// Returns true only for a program that started, ended by itself within 30 seconds and exited with
// 0. output receives standard output and error together, but stays untouched if the program does
// not start.
bool run(const QString &program, const QStringList &arguments, QString *output,
         const QByteArray &input = QByteArray())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return false;
    if (!input.isEmpty())
        process.write(input);
    // chpasswd reads its input up to the end, so the channel must be closed before waiting.
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(30000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Accounts whose test process is gone, from a run that crashed.
void removeStaleAccounts()
{
    QFile passwd(QStringLiteral("/etc/passwd"));
    if (!passwd.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = passwd.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(':');
        // The fields are name, password, uid, gid and comment, so the comment is at index 4.
        if (fields.size() < 5 || !fields.at(0).startsWith(AccountPrefix)
            || fields.at(4) != AccountComment)
            continue;
        bool ok = false;
        const qint64 pid = fields.at(0).mid(int(qstrlen(AccountPrefix))).toLongLong(&ok);
        // A process that still runs keeps its account; a name without a plain number after the
        // prefix is skipped.
        if (!ok || QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
            continue;
        run(QStringLiteral("userdel"), {QStringLiteral("-f"), QString::fromLatin1(fields.at(0))},
            nullptr);
        QDir(rootFor(pid)).removeRecursively();
    }
}

} // namespace

TestAccount::~TestAccount()
{
    remove();
}

bool TestAccount::create()
{
    // Must come before the lock is taken, because remove() takes the same lock itself.
    remove();
    std::optional<AccountChangesLock> lock(std::in_place);
    removeStaleAccounts();

    const qint64 pid = QCoreApplication::applicationPid();
    const QString name = QString::fromLatin1(AccountPrefix) + QString::number(pid);
    const QString root = rootFor(pid);
    // Process ids are reused, so a crashed run may have left a folder of the same name.
    QDir(root).removeRecursively();
    if (!QDir().mkpath(root)
        || !QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::ExeOther)) {
        m_error = QStringLiteral("Cannot make the folder %1").arg(root);
        return false;
    }

    QString output;
    if (!run(QStringLiteral("useradd"),
             {QStringLiteral("--no-create-home"), QStringLiteral("--no-user-group"),
              QStringLiteral("--home-dir"), root, QStringLiteral("--shell"),
              QStringLiteral("/bin/sh"), QStringLiteral("--comment"),
              QString::fromLatin1(AccountComment), name},
             &output)) {
        m_error = QStringLiteral("useradd failed: %1").arg(output);
        // m_name is not set yet, so remove() would do nothing and the folder has to be deleted
        // here.
        QDir(root).removeRecursively();
        return false;
    }
    // From here on remove() can undo the account.
    m_name = name;
    m_root = root;

    QByteArray password;
    // Each number has at most 13 digits in base 36, so the password has up to 39 characters. They
    // are digits and lower-case letters, with no colon or line break to upset the "name:password"
    // line for chpasswd.
    for (int i = 0; i < 3; ++i)
        password += QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    m_password = QString::fromLatin1(password);
    // A cheap hash: the servers check it at every login of the tests.
    if (!run(QStringLiteral("chpasswd"),
             {QStringLiteral("--crypt-method"), QStringLiteral("SHA512"),
              QStringLiteral("--sha-rounds"), QStringLiteral("1000")},
             &output, name.toLatin1() + ':' + password + '\n')) {
        m_error = QStringLiteral("chpasswd failed: %1").arg(output);
        // remove() opens the lock file anew and would wait forever for the lock still held here.
        lock.reset();
        remove();
        return false;
    }
    return true;
}

void TestAccount::remove()
{
    // The name is cleared at the end, so a second call, such as the destructor's, does nothing.
    if (m_name.isEmpty())
        return;
    const AccountChangesLock lock;
    run(QStringLiteral("userdel"), {QStringLiteral("-f"), m_name}, nullptr);
    QDir(m_root).removeRecursively();
    m_name.clear();
    m_password.clear();
    m_root.clear();
}

uint TestAccount::uid() const
{
    // The result is 0 without an account, which is also root's number, so a caller must not take 0
    // for the test account.
    const passwd *entry = m_name.isEmpty() ? nullptr : ::getpwnam(QFile::encodeName(m_name).constData());
    return entry ? uint(entry->pw_uid) : 0;
}

uint TestAccount::gid() const
{
    const passwd *entry = m_name.isEmpty() ? nullptr : ::getpwnam(QFile::encodeName(m_name).constData());
    return entry ? uint(entry->pw_gid) : 0;
}

QString TestAccount::makeFolder(const QString &relativePath) const
{
    const QString path = QDir(m_root).absoluteFilePath(relativePath);
    if (!QDir().mkpath(path))
        return QString();
    // mkpath makes the folders as the running user. For "a/b/c" the top is "a", and the recursive
    // chown from there hands over the whole chain, not just the last folder.
    QString top = relativePath.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
    if (!run(QStringLiteral("chown"),
             {QStringLiteral("-R"), m_name, QDir(m_root).absoluteFilePath(top)}, nullptr))
        return QString();
    return path;
}

// Kills every process running under the account's uid, found by walking /proc. remove() does not
// call this.
void TestAccount::endSessions() const
{
    const passwd *entry = ::getpwnam(QFile::encodeName(m_name).constData());
    if (m_name.isEmpty() || !entry)
        return;
    const uid_t uid = entry->pw_uid;
    const QStringList processes = QDir(QStringLiteral("/proc"))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        bool isNumber = false;
        const pid_t pid = process.toInt(&isNumber);
        if (!isNumber)
            continue;
        QFile status(QStringLiteral("/proc/") + process + QStringLiteral("/status"));
        // A process may end between the listing and this open, so a missing file is passed over.
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Uid:")) {
                // The line holds the real, effective, saved and file system uid, and value(1) is
                // the real one.
                if (line.simplified().split(' ').value(1).toUInt() == uid)
                    ::kill(pid, SIGKILL);
                break;
            }
        }
    }
}
