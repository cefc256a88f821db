/*
 * Points an upload entry at a local file or, for a PHP script, at a filled copy in a temporary
 * folder made on first need. The copies go with this object, so it has to outlive the upload.
 */
#include "shop/installer/installerscriptcopies.h"

#include "core/foundation/storedfilewriter.h"
#include "core/foundation/texttemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

InstallerScriptCopies::InstallerScriptCopies() = default;
InstallerScriptCopies::~InstallerScriptCopies() = default;

void InstallerScriptCopies::place(RemoteFileEntry &entry, const QString &root,
                                  const QFileInfo &file)
{
    // Set first, so that a failure further down still leaves the entry with a file to send.
    entry.setLocalPath(file.absoluteFilePath());
    if (file.suffix().compare(QLatin1String("php"), Qt::CaseInsensitive) != 0)
        return;
    if (!m_folder)
        m_folder = std::make_unique<QTemporaryDir>();
    const QString name = QDir(root).relativeFilePath(file.absoluteFilePath());
    const QString copy = m_folder->filePath(name);
    QFile source(file.absoluteFilePath());
    StoredFileWriter target(copy);
    if (m_folder->isValid() && source.open(QIODevice::ReadOnly)
        && QDir().mkpath(QFileInfo(copy).path()) && target.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = source.readAll();
        target.write(TextTemplate::ofText(QString::fromUtf8(bytes)).filled({}).toUtf8());
        // readAll() reports no failure itself, so the source's error state is checked before the
        // copy is committed.
        if (source.error() == QFileDevice::NoError && target.commit()) {
            entry.setLocalPath(copy);
            entry.setRemoteName(name);
            return;
        }
    }
    qWarning("%s: the installer's script %s goes without its head.", Q_FUNC_INFO,
             qPrintable(name));
}
