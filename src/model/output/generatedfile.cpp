#include "model/output/generatedfile.h"

#include "core/foundation/filesystemutil.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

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
    // rename() replaces an existing target in one step.
    if (std::rename(QFile::encodeName(m_temporary.fileName()).constData(),
                    QFile::encodeName(m_path).constData())
        != 0) {
        cancel();
        return false;
    }
    m_temporary.setFileName(QString());
    return true;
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
