/*
 * Holds a folder through a path-only descriptor, retrying the open when a signal interrupts it,
 * and closes that descriptor on destruction.
 */
#include "core/foundation/openedfolder.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

OpenedFolder::OpenedFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    do
        m_descriptor = ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    while (m_descriptor < 0 && errno == EINTR);
    // errno is kept at once, before another call can overwrite it.
    if (m_descriptor < 0)
        m_error = errno;
}

OpenedFolder::~OpenedFolder()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}
