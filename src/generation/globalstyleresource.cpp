#include "generation/globalstyleresource.h"

GlobalStyleResource::GlobalStyleResource()
{
    setFileName(QStringLiteral("zu_global_style.css"));
}

bool GlobalStyleResource::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
