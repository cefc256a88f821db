/*
 * Builds the translated notice that names files a server accepted but does not list.
 */
#include "publishing/publisher/unlistedfilesnotice.h"

QString UnlistedFilesNotice::notice(const QStringList &shown)
{
    // The list is not shortened, and an empty one would still give a notice.
    return tr("The server accepted %n file(s) this run sent, but its listings do not show them: "
              "%1. A server that hides files from its listings, or that put them elsewhere, "
              "cannot be checked: the publication cannot tell whether the site is whole there. "
              "Ask your host why its listings leave them out, then publish again.",
              "", shown.size())
        .arg(shown.join(QStringLiteral(", ")));
}
