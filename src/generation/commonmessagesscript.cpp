#include "generation/commonmessagesscript.h"

CommonMessagesScript::CommonMessagesScript()
{
    setFileName(QStringLiteral("zu_common_messages.js"));
}

bool CommonMessagesScript::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
