#include "shop/components/pszuconfigsynchronizedcontainer.h"

PSZUConfigSynchronizedContainer::PSZUConfigSynchronizedContainer()
{
    setFileName(QStringLiteral("_.config.php"));
}

bool PSZUConfigSynchronizedContainer::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
