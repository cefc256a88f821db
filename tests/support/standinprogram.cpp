/*
 * Wraps the body between a `#!/bin/sh` line and a final newline, then gives the file mode 0755 so
 * that it can be started by its path.
 */
#include "standinprogram.h"

#include <QFile>

bool writeStandInProgram(const QString &path, const QByteArray &shellBody)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write("#!/bin/sh\n" + shellBody + '\n') < 0)
        return false;
    // Closing first flushes the buffered text.
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                               | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                               | QFileDevice::ExeOther);
}
