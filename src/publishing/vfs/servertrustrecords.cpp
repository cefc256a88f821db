/*
 * Counts and removes the certificate and host key records of one web space. Reading and forgetting
 * both go through the two files even when the first fails, and report through one shared error
 * text.
 */
#include "publishing/vfs/servertrustrecords.h"

#include "publishing/vfs/trustrecordfile.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

ServerTrustRecords::ServerTrustRecords(const QString &certificatesFile,
                                       const QString &knownHostsFile)
    : m_certificatesFile(certificatesFile)
    , m_knownHostsFile(knownHostsFile)
{
}

// Counts the lines that are neither blank nor start with '#'. No file name means no records and is
// no failure; a file that cannot be read leaves the count at 0.
bool ServerTrustRecords::count(const QString &file, int *records)
{
    *records = 0;
    QByteArray content;
    if (file.isEmpty())
        return true;
    if (!TrustRecordFile::read(file, &content, &m_error))
        return false;
    for (const QByteArray &line : content.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
            ++*records;
    }
    return true;
}

bool ServerTrustRecords::read()
{
    m_error.clear();
    const bool certificates = count(m_certificatesFile, &m_certificates);
    // Kept aside, as the second count may overwrite m_error; when both files fail, the
    // certificates' problem is told.
    const QString certificatesProblem = m_error;
    const bool hostKeys = count(m_knownHostsFile, &m_hostKeys);
    if (!certificatesProblem.isEmpty())
        m_error = certificatesProblem;
    return certificates && hostKeys;
}

bool ServerTrustRecords::remove(const QString &file)
{
    if (file.isEmpty())
        return true;
    const QByteArray name = QFile::encodeName(file);
    struct stat status {};
    // lstat() looks at a symbolic link itself, as unlink() below removes the link and not its
    // target. A file that does not exist counts as removed.
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT;
    // Whatever stands in the record's place goes, but a folder: it may
    // hold the user's files.
    if (S_ISDIR(status.st_mode)) {
        m_error = tr("%1 is a folder, not a record: remove it yourself.")
                      .arg(QDir::toNativeSeparators(file));
        return false;
    }
    if (::unlink(name.constData()) != 0) {
        m_error = tr("%1 could not be removed (%2).")
                      .arg(QDir::toNativeSeparators(file),
                           QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

bool ServerTrustRecords::forget()
{
    m_error.clear();
    const bool certificates = remove(m_certificatesFile);
    const bool hostKeys = remove(m_knownHostsFile);
    // Tested only after both removals ran, so that one record that stays does not keep the other.
    if (certificates && hostKeys) {
        m_certificates = 0;
        m_hostKeys = 0;
        return true;
    }
    return false;
}
