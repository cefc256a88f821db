#pragma once

#include "shop/installer/remotefileentry.h"

#include <QList>
#include <QString>

#include <memory>

class QTemporaryDir;

// The secret of one run of the installer scripts on the web space. The run's
// upload leaves "zu-secret.php", holding only the secret's SHA-256 hash,
// beside the scripts; every request then carries the secret, and without
// it the scripts answer nothing.
class InstallerRunSecret
{
public:
    InstallerRunSecret();
    ~InstallerRunSecret();
    InstallerRunSecret(const InstallerRunSecret &) = delete;
    InstallerRunSecret &operator=(const InstallerRunSecret &) = delete;

    // Draws a new secret and writes its file; false, with an empty secret,
    // when the file can't be written.
    bool renew();
    // Empty before the first renewal.
    QString value() const { return m_value; }
    // The upload of the secret's file, beside the scripts; nothing before
    // the first renewal.
    void appendUploadEntry(QList<RemoteFileEntry> &entries) const;

    static QString fileName();

private:
    QString m_value;
    // Holds the file until the next renewal or the end of the run's owner.
    std::unique_ptr<QTemporaryDir> m_folder;
};
