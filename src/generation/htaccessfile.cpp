#include "generation/htaccessfile.h"

HTAccessFile::HTAccessFile()
{
    setFileName(QStringLiteral("_.htaccess"));
    // Valid only once the settings it is made from ask for the file.
    setContentValid(false);
}

bool HTAccessFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
