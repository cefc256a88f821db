#include "shop/look/psstylesynchronizedcontainer.h"

PSStyleSynchronizedContainer::PSStyleSynchronizedContainer()
{
    setFileName(QStringLiteral("zu-ps-style-customization.js"));
}

bool PSStyleSynchronizedContainer::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
