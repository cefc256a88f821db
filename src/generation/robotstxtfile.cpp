#include "generation/robotstxtfile.h"

RobotsTxtFile::RobotsTxtFile()
{
    setFileName(QStringLiteral("robots.txt"));
    // Valid only once the settings it is made from ask for the file.
    setContentValid(false);
}

bool RobotsTxtFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
