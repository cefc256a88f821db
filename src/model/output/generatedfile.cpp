#include "model/output/generatedfile.h"

#include "core/foundation/filesystemutil.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

GeneratedFile::GeneratedFile(const QString &path)
    : m_path(path)
{
}

GeneratedFile::~GeneratedFile()
{
    cancel();
}

bool GeneratedFile::open()
{
    cancel();
    m_failed = false;
    if (m_path.isEmpty() || QFileInfo(m_path).isDir())
        return false;
    const QFileInfo target(m_path);
    // A hidden name beside the target, unique in its folder: the rename
    // then stays on one file system.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = target.path() + QStringLiteral("/.") + target.fileName()
            + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36)
            + QStringLiteral(".part");
        m_temporary.setFileName(name);
        if (m_temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (m_temporary.error() != QFileDevice::OpenError || !target.dir().exists())
            break;
    }
    m_temporary.setFileName(QString());
    return false;
}

bool GeneratedFile::write(const QByteArray &bytes)
{
    if (!m_temporary.isOpen() || m_failed)
        return false;
    if (m_temporary.write(bytes) != bytes.size())
        m_failed = true;
    return !m_failed;
}

bool GeneratedFile::commit()
{
    if (!m_temporary.isOpen())
        return false;
    if (!m_temporary.flush())
        m_failed = true;
    m_temporary.close();
    if (m_failed || m_temporary.error() != QFileDevice::NoError) {
        cancel();
        return false;
    }
    if (!replaceTarget()) {
        cancel();
        return false;
    }
    m_temporary.setFileName(QString());
    return true;
}

bool GeneratedFile::replaceTarget() const
{
    const QByteArray temporary = QFile::encodeName(m_temporary.fileName());
    const QByteArray target = QFile::encodeName(m_path);
#ifdef RENAME_EXCHANGE
    // Swapping the two names and then removing the old file under the
    // temporary one replaces the target in one step, as rename() does. On
    // ext4, rename() over an existing file also starts writing the new one
    // out at once (its guard for programs that replace files without
    // syncing them); over a whole site that makes a regeneration several
    // times slower, and the output needs no such guard.
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                    RENAME_EXCHANGE)
        == 0) {
        if (::unlink(temporary.constData()) == 0)
            return true;
        // The target was a folder (or became one since open()): as with
        // rename(), it stays and the new file is dropped.
        ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                    RENAME_EXCHANGE);
        return false;
    }
    // No target yet, or a file system that cannot swap names: rename()
    // does the same then.
#endif
    return std::rename(temporary.constData(), target.constData()) == 0;
}

void GeneratedFile::cancel()
{
    if (m_temporary.fileName().isEmpty())
        return;
    m_temporary.close();
    m_temporary.remove();
    m_temporary.setFileName(QString());
}

bool GeneratedFile::writeAll(const QString &path, const QByteArray &bytes)
{
    if (!FileSystemUtil::createPathForFile(path))
        return false;
    GeneratedFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}
