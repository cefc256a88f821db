#include "generation/htpasswordfile.h"

HTPasswordFile::HTPasswordFile()
{
    setFileName(QStringLiteral("_.htpassword"));
    // Valid only once the settings it is made from ask for the file.
    setContentValid(false);
}

bool HTPasswordFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
