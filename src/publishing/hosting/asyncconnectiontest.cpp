#include "publishing/hosting/asyncconnectiontest.h"

#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QMetaType>
#include <QMovie>
#include <QMutexLocker>
#include <QtDebug>

#include <memory>

namespace {

const char TestFileName[] = "trelmatic.connect.test";

} // namespace

AsyncConnectionTest::AsyncConnectionTest(QObject *parent)
    : QThread(parent)
{
    qRegisterMetaType<QMovie *>("QMovie*");
    qRegisterMetaType<UntrustedServer>();
    animation = new QMovie(this);
    animation->setFileName(QStringLiteral(":/images/actions/loading.gif"));
    animation->start();
    connect(this, &QThread::finished, this, &AsyncConnectionTest::internal_finished);
}

AsyncConnectionTest::~AsyncConnectionTest()
{
    wait();
}

QString AsyncConnectionTest::testFilePath(const QString &folder)
{
    // The root is the empty folder; any other folder gets its separator, so
    // that the file lands in the folder and not beside it.
    if (folder.isEmpty() || folder == QLatin1String("/"))
        return QLatin1String(TestFileName);
    if (folder.endsWith(QLatin1Char('/')))
        return folder + QLatin1String(TestFileName);
    return folder + QLatin1Char('/') + QLatin1String(TestFileName);
}

void AsyncConnectionTest::start(const QString &name, const CustomConnexionSettings &newSettings)
{
    connexionSuccess = false;
    publicationSuccess = false;
    QMutexLocker locker(&mutex);
    if (isRunning())
        return;
    webSpaceName = name;
    settings = newSettings;
    abortRequested = false;
    const TransportKind code = settings.vfsProtocol();
    if (code == TransportKind::FtpClient || code == TransportKind::Curl) {
        emit setTextButton(tr("Stop Test"));
        emit clearLabel();
        emit setMovieLabel(animation);
    }
    startTestPublication();
}

void AsyncConnectionTest::startTestPublication()
{
    if (!isRunning())
        QThread::start(QThread::InheritPriority);
}

void AsyncConnectionTest::internal_finished()
{
    emit setCheckedButton(false);
    emit setTextButton(tr("Test Connection"));
}

void AsyncConnectionTest::abort()
{
    QMutexLocker locker(&mutex);
    abortRequested = true;
    if (transport)
        transport->abort();
    emit clearLabel();
    emit error(tr("Abort by user"));
}

bool AsyncConnectionTest::isAborted()
{
    QMutexLocker locker(&mutex);
    return abortRequested;
}

QString AsyncConnectionTest::connectionFailure(const VirtualFileSystem &vfs)
{
    // The transport's own text tells a refused password from an untrusted
    // certificate (with its fingerprint) or an unknown host.
    const QString text = vfs.errorString();
    return text.isEmpty() ? tr("Can't connect to host.") : text;
}

void AsyncConnectionTest::run()
{
    emit setTextButton(tr("Stop Test"));
    const TransportKind code = settings.vfsProtocol();
    std::unique_ptr<VirtualFileSystem> vfs;
    if (code != TransportKind::None)
        vfs.reset(VirtualFileSystem::create(code));
    if (!vfs) {
        emit error(tr("There is no possible VFS for your configuration, cancelled."));
        return;
    }
    emit clearLabel();
    emit setMovieLabel(animation);
    {
        QMutexLocker locker(&mutex);
        transport = vfs.get();
        // An abort that came before the transport existed still stops it.
        if (abortRequested)
            transport->abort();
    }
    // Whatever way run() ends, abort() must no longer reach the transport.
    const auto forget = [this, &vfs] {
        {
            QMutexLocker locker(&mutex);
            transport = nullptr;
        }
        vfs->disconnect();
        vfs.reset();
    };

    // The failures speak of the test, and never name its file.
    VFSConnectionInfo connection =
        WebSpaceConnection::connectionInfoFromSettings(settings, webSpaceName);
    connection.setUse(VFSConnectionInfo::Use::ConnectionTest);
    if (!vfs->connectTo(connection)) {
        emit error(connectionFailure(*vfs));
        forget();
        return;
    }
    qDebug() << "virtual void AsyncConnectionTest::run()" << vfs->metaObject()->className();
    const QString remoteName = testFilePath(vfs->connectionInfo().path);
    if (isAborted()) {
        forget();
        return;
    }
    bool ok = vfs->putData(remoteName.toUtf8(), remoteName, true);
    if (isAborted()) {
        forget();
        return;
    }
    // Transports reach the server with their first operation: a refused
    // login or an unreachable host shows here.
    if (!ok && vfs->hasConnectionError()) {
        emit error(connectionFailure(*vfs));
        if (const auto *curl = qobject_cast<const VFSCurl *>(vfs.get())) {
            const UntrustedServer server = curl->untrustedServer();
            if (server.isValid())
                emit untrustedServer(server);
        }
        forget();
        return;
    }
    if (ok)
        ok = vfs->removeResource(remoteName);
    if (isAborted()) {
        forget();
        return;
    }
    emit clearLabel();
    // What the server answered, in the transport's words; the library's own
    // account goes to the log only.
    QString details;
    if (!ok) {
        details = vfs->errorString();
        const QString technical = vfs->errorDetails();
        if (!technical.isEmpty() && technical != details)
            qInfo().noquote() << "Connection test:" << technical;
    }
    connexionSuccess = !vfs->hasConnectionError();
    publicationSuccess = ok;
    emit connexionTestFinished(connexionSuccess, publicationSuccess, details);
    forget();
}
