#include "generation/globalfunctionfile.h"

GlobalFunctionFile::GlobalFunctionFile()
{
    setFileName(QStringLiteral("_.htZuGlobalFunction.php"));
}

bool GlobalFunctionFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
