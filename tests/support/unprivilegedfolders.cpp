/*
 * Makes the folders in a chain that stops at the first failure.
 */
#include "unprivilegedfolders.h"

#include "unprivilegedprocess.h"

#include <QDir>
#include <QFile>

bool UnprivilegedFolders::prepare()
{
    // QTemporaryDir gives access to its owner alone, so others need read and execute rights to
    // enter.
    return m_root.isValid()
           && QFile::setPermissions(m_root.path(),
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                        | QFileDevice::ExeOther)
           && QDir().mkpath(readOnly()) && QDir().mkpath(writable())
           && UnprivilegedProcess::handOver(writable());
}
