/*
 * Builds the transport for a given kind and supplies what transports share: connection state, the
 * last error, and a wait that an abort can cut short. Connection record, informations and error
 * texts are read and written under m_mutex and handed out as copies. Aborting has its own mutex
 * and wait condition, so a waiting operation does not hold up those readers. The virtual queries
 * answer with neutral defaults, which a transport such as VFSLocal overrides where it knows
 * better.
 */
#include "publishing/vfs/virtualfilesystem.h"

#include "core/language/languagesupport.h"
#include "publishing/vfs/partfilenames.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"
#include "publishing/vfs/vfslocal.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

VirtualFileSystem::VirtualFileSystem(QObject *parent)
    : QObject(parent)
    , m_connectionInfo(QString(), QString())
{
    // Virtual calls made during construction stay in this class, so the setError() reached from
    // here is the one below, not a transport's override.
    VirtualFileSystem::reset();
}

VirtualFileSystem::~VirtualFileSystem() = default;

VirtualFileSystem *VirtualFileSystem::create(TransportKind kind, QObject *parent)
{
    switch (kind) {
    case TransportKind::LocalFolder:
        return new VFSLocal(parent);
    case TransportKind::FtpClient:
        return new VFSFTP(parent);
    case TransportKind::Curl:
        return new VFSCurl(parent);
    // These kinds have no transport and yield nullptr, which the caller must expect.
    case TransportKind::None:
    case TransportKind::Withdrawn:
        break;
    }
    return nullptr;
}

bool VirtualFileSystem::hasConnectionError() const
{
    return false;
}

bool VirtualFileSystem::lostConnection() const
{
    return false;
}

bool VirtualFileSystem::lostToUnansweringServer() const
{
    return false;
}

bool VirtualFileSystem::lostToSilence() const
{
    return false;
}

bool VirtualFileSystem::lostAtPassword() const
{
    return false;
}

TransportKind VirtualFileSystem::kind() const
{
    return m_kind;
}

VFSConnectionInfo VirtualFileSystem::connectionInfo() const
{
    QMutexLocker locker(&m_mutex);
    return m_connectionInfo;
}

bool VirtualFileSystem::isCancelled() const
{
    return m_cancelled;
}

bool VirtualFileSystem::isConnected() const
{
    // An abort makes this false at once, although m_connected itself stays set.
    return m_connected && !m_aborted;
}

bool VirtualFileSystem::isAborted() const
{
    return m_aborted;
}

bool VirtualFileSystem::serverGivesPublishedModes() const
{
    return false;
}

int VirtualFileSystem::followedMode(const QString &)
{
    return -1;
}

void VirtualFileSystem::putBackLeftAside()
{
}

bool VirtualFileSystem::sendsName(const QString &path) const
{
    // A QString may hold a NUL, but a C string ends there: "a", NUL, "b" would be taken for "a".
    return !path.contains(QChar(0));
}

QString VirtualFileSystem::errorString() const
{
    QMutexLocker locker(&m_mutex);
    return m_errorMessage;
}

QString VirtualFileSystem::errorDetails() const
{
    QMutexLocker locker(&m_mutex);
    return m_errorDetails;
}

int VirtualFileSystem::errorCode() const
{
    QMutexLocker locker(&m_mutex);
    return m_errorCode;
}

VFSInformations VirtualFileSystem::getInformations()
{
    QMutexLocker locker(&m_mutex);
    return m_informations;
}

void VirtualFileSystem::abort()
{
    {
        // Setting the flag under the mutex keeps the wake-up from falling between a waiter's check
        // of m_aborted and its sleep.
        QMutexLocker locker(&m_abortMutex);
        m_aborted = true;
    }
    m_abortWoken.wakeAll();
}

bool VirtualFileSystem::waitUnlessAborted(int milliseconds)
{
    QMutexLocker locker(&m_abortMutex);
    // Fixed once before the loop, so a spurious wake-up does not lengthen the wait. With 0 it has
    // already expired and the call merely reports whether an abort came.
    const QDeadlineTimer deadline(milliseconds);
    while (!m_aborted && !deadline.hasExpired())
        m_abortWoken.wait(&m_abortMutex, deadline);
    return !m_aborted;
}

void VirtualFileSystem::reset()
{
    m_kind = TransportKind::None;
    {
        QMutexLocker locker(&m_mutex);
        m_informations = VFSInformations();
        m_connectionInfo = VFSConnectionInfo(QString(), QString());
    }
    m_connected = false;
    m_cancelled = false;
    m_aborted = false;
    // Called after the block above has released m_mutex, because setError() locks it too.
    clearError();
}

void VirtualFileSystem::setError(int code, const QString &message, const QString &details)
{
    QString text = message;
    // Only an empty message is replaced by the code's standard text: code 2 without a message
    // gives "Invalid Account", while the -1 of clearError() reaches the default and stays empty.
    if (text.isEmpty()) {
        switch (code) {
        case 0:
            text = LanguageSupport::translate("QDialogButtonBox", "Abort");
            break;
        case 1:
            text = LanguageSupport::translate("Q3FileDialog", "Error");
            break;
        case 2:
            text = tr("Invalid Account");
            break;
        case 3:
            text = tr("Bad Credentials");
            break;
        default:
            text = QString();
            break;
        }
    }
    QMutexLocker locker(&m_mutex);
    m_errorCode = code;
    m_errorMessage = text;
    m_errorDetails = details;
}

void VirtualFileSystem::clearError()
{
    setError(-1, QString(), QString());
}

void VirtualFileSystem::setConnectionInfo(const VFSConnectionInfo &info)
{
    QMutexLocker locker(&m_mutex);
    m_connectionInfo = info;
}

VFSInformations VirtualFileSystem::markInformationsValid()
{
    QMutexLocker locker(&m_mutex);
    m_informations.Valid = true;
    m_informations.HaveDisk = true;
    m_informations.HaveWebHosting = true;
    return m_informations;
}

QString VirtualFileSystem::partFilePath(const QString &target)
{
    return PartFileNames::part(target);
}

QString VirtualFileSystem::asideFilePath(const QString &target)
{
    return PartFileNames::aside(target);
}
