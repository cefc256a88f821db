#include "generation/commonphplibrary.h"

CommonPhpLibrary::CommonPhpLibrary()
{
    setFileName(QStringLiteral("zuCommonFunction.php"));
}

bool CommonPhpLibrary::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
