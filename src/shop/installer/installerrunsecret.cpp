/*
 * Draws 16 random bytes as 32 hex digits, keeps them in memory and writes their hash into a PHP
 * file in a temporary folder. The folder pointer doubles as the sign that such a file exists, so
 * appendUploadEntry() adds something only after a successful renew().
 */
#include "shop/installer/installerrunsecret.h"

#include "core/foundation/storedfilewriter.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

InstallerRunSecret::InstallerRunSecret() = default;
InstallerRunSecret::~InstallerRunSecret() = default;

QString InstallerRunSecret::fileName()
{
    return QStringLiteral("zu-secret.php");
}

bool InstallerRunSecret::renew()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    m_value = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
    // The scripts keep only the secret's hash, so a listing of the folder
    // gives no caller the secret itself.
    auto folder = std::make_unique<QTemporaryDir>();
    StoredFileWriter file(folder->filePath(fileName()));
    if (folder->isValid() && file.open(QIODevice::WriteOnly)) {
        const QByteArray hash =
            QCryptographicHash::hash(m_value.toLatin1(), QCryptographicHash::Sha256).toHex();
        file.write("<?php\nreturn '" + hash + "';\n");
        if (file.commit()) {
            m_folder = std::move(folder);
            return true;
        }
    }
    qWarning("%s: the run's secret could not be written.", Q_FUNC_INFO);
    // The value was already replaced above, so an earlier run's folder no longer matches it and
    // has to go as well.
    m_folder.reset();
    m_value.clear();
    return false;
}

void InstallerRunSecret::appendUploadEntry(QList<RemoteFileEntry> &entries) const
{
    if (!m_folder)
        return;
    // The name is the same for each run, hence the Overwrite flag for a file left by an earlier
    // one.
    RemoteFileEntry secret(RemoteFileEntry::Upload | RemoteFileEntry::Overwrite);
    secret.setLocalPath(m_folder->filePath(fileName()));
    secret.setRemoteName(fileName());
    entries << secret;
}
