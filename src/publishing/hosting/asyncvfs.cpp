/*
 * Runs file operations of a transport one after another on its own thread. The public operations
 * only append a command to a queue; the thread connects first, then takes commands in order and
 * answers with signals. One mutex guards the queue and the stop flag, and a wait condition wakes
 * the thread when either changes. Stopping drops the commands still waiting, aborts the transport
 * and disconnects it.
 */
#include "publishing/hosting/asyncvfs.h"

#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QMutexLocker>
#include <QtDebug>

namespace {

// How long the idle thread waits for a command before it looks again.
constexpr unsigned long IdlePollMilliseconds = 250;

} // namespace

AsyncVFS::AsyncVFS(const VFSConnectionInfo &info, TransportKind kind, QObject *parent)
    : QThread(parent)
    , connection(info)
{
    // The signals carry these types from the worker to other threads, and queued delivery needs
    // them registered.
    qRegisterMetaType<VFSInformations>("VFSInformations");
    qRegisterMetaType<VirtualFileList>("VirtualFileList");
    // May be null; the queries below then return defaults, and run() reports the command "invalid"
    // and ends.
    transport = VirtualFileSystem::create(kind, this);
    if (!transport) {
        qWarning("Warning: using null wrapper in AsyncVFS (%i - %i).", int(kind),
                 int(info.protocol));
        return;
    }
    connect(transport, &VirtualFileSystem::progressUpload, this, &AsyncVFS::progressUpload);
}

AsyncVFS::~AsyncVFS()
{
    stop();
    wait();
}

void AsyncVFS::enqueue(const Command &command)
{
    QMutexLocker locker(&guard);
    queue.append(command);
    queueChanged.wakeAll();
}

void AsyncVFS::getInformations()
{
    enqueue({QStringLiteral("getInformations"), QString(), QString(), false, QByteArray()});
}

void AsyncVFS::list(const QString &folder)
{
    enqueue({QStringLiteral("list"), folder, QString(), false, QByteArray()});
}

void AsyncVFS::listRemote(const QString &folder)
{
    enqueue({QStringLiteral("listRemote"), folder, QString(), false, QByteArray()});
}

void AsyncVFS::resourceExists(const QString &path)
{
    enqueue({QStringLiteral("resourceExists"), path, QString(), false, QByteArray()});
}

void AsyncVFS::getData(const QString &remoteFile)
{
    enqueue({QStringLiteral("getData"), remoteFile, QString(), false, QByteArray()});
}

// Here the command's path is the local file and remotePath the target, while the other commands
// put the remote path in path.
void AsyncVFS::putFile(const QString &localPath, const QString &remotePath, bool overwrite)
{
    enqueue({QStringLiteral("putFile"), localPath, remotePath, overwrite, QByteArray()});
}

void AsyncVFS::putData(const QByteArray &data, const QString &remotePath, bool overwrite)
{
    enqueue({QStringLiteral("putData"), remotePath, QString(), overwrite, data});
}

void AsyncVFS::removeResource(const QString &path)
{
    enqueue({QStringLiteral("removeResource"), path, QString(), false, QByteArray()});
}

// The command being run has already left the queue, so clearing it is not enough: the transport
// must be told to abort as well. The wake-up ends an idle wait without its timeout.
void AsyncVFS::abort()
{
    QMutexLocker locker(&guard);
    queue.clear();
    stopped = true;
    if (transport)
        transport->abort();
    queueChanged.wakeAll();
}

void AsyncVFS::stop()
{
    // Called before the lock is taken, because abort() locks the same mutex and would otherwise
    // block on itself.
    abort();
    QMutexLocker locker(&guard);
    if (transport)
        transport->disconnect();
}

// The transport's current view of the connection; initialConnectionInfo() returns what the
// constructor was given.
VFSConnectionInfo AsyncVFS::connectionInfo() const
{
    QMutexLocker locker(&guard);
    return transport ? transport->connectionInfo() : connection;
}

VFSConnectionInfo AsyncVFS::initialConnectionInfo() const
{
    QMutexLocker locker(&guard);
    return connection;
}

bool AsyncVFS::isCancelled() const
{
    QMutexLocker locker(&guard);
    return transport && transport->isCancelled();
}

bool AsyncVFS::isConnected() const
{
    QMutexLocker locker(&guard);
    return transport && transport->isConnected();
}

bool AsyncVFS::isAborted() const
{
    QMutexLocker locker(&guard);
    return transport && transport->isAborted();
}

QString AsyncVFS::errorString() const
{
    QMutexLocker locker(&guard);
    return transport ? transport->errorString() : QString();
}

// Without a transport the code is 2, although errorString() is empty then.
int AsyncVFS::errorCode() const
{
    QMutexLocker locker(&guard);
    return transport ? transport->errorCode() : 2;
}

UntrustedServer AsyncVFS::untrustedServer() const
{
    QMutexLocker locker(&guard);
    // The cast gives null for a missing transport as well as for one of another kind, so both
    // return a default UntrustedServer.
    const auto *curl = qobject_cast<const VFSCurl *>(transport);
    return curl ? curl->untrustedServer() : UntrustedServer();
}

bool AsyncVFS::isStopped() const
{
    QMutexLocker locker(&guard);
    return stopped;
}

void AsyncVFS::run()
{
    if (!transport) {
        emit commandFinished(QStringLiteral("invalid"), false);
        return;
    }
    {
        QMutexLocker locker(&guard);
        // Lets a thread that was stopped take commands again when it is started anew.
        stopped = false;
    }
    emit commandBegin(QStringLiteral("connect"));
    bool connected = false;
    {
        QMutexLocker locker(&guard);
        connected = transport->connectTo(connection);
    }
    if (!connected) {
        emit commandFinished(QStringLiteral("connect"), false);
        QMutexLocker locker(&guard);
        stopped = true;
        return;
    }
    emit commandFinished(QStringLiteral("connect"), true);

    if (transport->isConnected()) {
        for (;;) {
            // An empty verb marks a pass that found no command.
            Command command;
            bool queueEmpty = true;
            {
                QMutexLocker locker(&guard);
                // Leaving the loop also releases this lock, so the one taken after the loop can't
                // block.
                if (stopped)
                    break;
                if (!queue.isEmpty())
                    command = queue.takeFirst();
                queueEmpty = queue.isEmpty();
            }
            // Run without the lock, so that callers can queue more commands or abort during a long
            // transfer.
            if (!command.verb.isEmpty())
                runCommand(command);
            // With two commands queued, the first pass skips this block and goes straight on to
            // the second; only after that one may the thread wait.
            if (command.verb.isEmpty() || queueEmpty) {
                QMutexLocker locker(&guard);
                // Checked again under the lock: a command queued while the last one ran has
                // already sent its wake-up, and waiting now would delay it by up to 250 ms. The
                // wait itself releases the lock.
                if (!stopped && queue.isEmpty())
                    queueChanged.wait(&guard, IdlePollMilliseconds);
            }
            // Also reached after an idle wait, so a lost connection ends the thread even when no
            // command arrives.
            if (!transport->isConnected())
                break;
        }
    }
    QMutexLocker locker(&guard);
    stopped = true;
}

// Sends commandBegin, then the result signal if the operation succeeded, then commandFinished. A
// listener therefore has the result before it learns that the command is over.
void AsyncVFS::runCommand(const Command &command)
{
    const QString &verb = command.verb;
    emit commandBegin(verb);
    if (verb == QLatin1String("getInformations")) {
        const VFSInformations informations = transport->getInformations();
        if (informations.isValid())
            emit infosReceived(informations);
    } else if (verb == QLatin1String("list") || verb == QLatin1String("listRemote")) {
        const VirtualFileList entries = verb == QLatin1String("list")
                                            ? transport->list(command.path)
                                            : transport->listRemote(command.path);
        // The error text decides, not the list: an empty folder is a valid answer and is still
        // sent.
        if (transport->errorString().isEmpty())
            emit listReceived(entries);
    } else if (verb == QLatin1String("resourceExists")) {
        const bool exists = transport->resourceExists(command.path);
        // A false answer is sent only without an error, so "not there" is never confused with
        // "could not ask".
        if (transport->errorString().isEmpty())
            emit resourceExists(command.path, exists);
    } else if (verb == QLatin1String("putData")) {
        // No local file exists for this upload, so a fixed text takes the place of its name in the
        // signal.
        if (transport->putData(command.data, command.path, command.overwrite))
            emit fileUploaded(QStringLiteral("Memory Data"), command.path);
    } else if (verb == QLatin1String("putFile")) {
        if (transport->putFile(command.path, command.remotePath, command.overwrite))
            emit fileUploaded(command.path, command.remotePath);
    } else if (verb == QLatin1String("getData")) {
        const QByteArray bytes = transport->getData(command.path);
        if (transport->errorString().isEmpty())
            emit dataReceived(command.path, bytes);
    } else if (verb == QLatin1String("removeResource")) {
        if (transport->removeResource(command.path))
            emit resourceRemoved(command.path);
    }
    emit commandFinished(verb, transport->errorString().isEmpty());
}
