#include "publishing/vfs/filecopier.h"

#include <QFileInfo>
#include <QMutexLocker>

FileCopier::FileCopier(QObject *parent)
    : QObject(parent)
{
    connect(&m_thread, &FileCopyThread::dataTransferProgress, this,
            &FileCopier::dataTransferProgress);
    connect(&m_thread, &FileCopyThread::finished, this, [this](bool ok) { emit done(!ok); });
}

FileCopier::~FileCopier() = default;

int FileCopier::copy(const QString &source, const QString &destination, CopyFlags flags,
                     int mode)
{
    QMutexLocker locker(&m_mutex);
    if (m_thread.isBusy() || QFileInfo(source).isDir())
        return -1;

    FileCopyRequest request;
    request.id = ++m_lastId;
    request.kind = FileCopyRequest::File;
    request.source = source;
    request.destination = destination;
    request.overwrite = flags.testFlag(Force);
    request.madeAnew = flags.testFlag(MadeAnew);
    request.mode = mode;
    if (!m_thread.start({request}))
        return -1;
    m_destinations.insert(request.id, QFileInfo(destination).absoluteFilePath());
    return request.id;
}

FileCopier::State FileCopier::state() const
{
    return m_thread.isBusy() ? Busy : Idle;
}

QString FileCopier::destinationFilePath(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_destinations.value(id);
}

void FileCopier::cancelAll()
{
    m_thread.cancel();
}
