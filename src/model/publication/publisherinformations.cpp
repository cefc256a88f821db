/*
 * Turns the record of one run into text, one "name:value" per line; each value fills its own
 * pattern, so a "%1" inside an address stays as typed.
 */
#include "model/publication/publisherinformations.h"

QString PublisherInformations::toString() const
{
    return QStringLiteral("Preview:%1\n").arg(Preview ? 1 : 0)
        + QStringLiteral("WebSiteUrl:%1\n").arg(WebSiteUrl)
        + QStringLiteral("mUrlWebSpaceRoot:%1\n").arg(mUrlWebSpaceRoot)
        + QStringLiteral("mCompleteUrlWebSpace:%1\n").arg(mCompleteUrlWebSpace)
        + QStringLiteral("mDestinationCompletePath:%1\n").arg(mDestinationCompletePath)
        + QStringLiteral("WorkPath:%1\n").arg(WorkPath) + QStringLiteral("User:%1").arg(User);
}
