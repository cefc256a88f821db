/*
 * Builds one paragraph for the site's owner from three lists of paths. Each list that is not empty
 * adds its own sentence with its count and names, then a general explanation follows, then the
 * advice that suits the lists concerned. With all three empty the result is an empty string.
 */
#include "publishing/publisher/unreadablesitenotice.h"

namespace {

// A long list is cut: the log holds it whole.
constexpr int ShownNames = 10;

} // namespace

QString UnreadableSiteNotice::notice(const QString &root, const QStringList &ownerOnly,
                                     const QString &refusal, const QStringList &closedLinks,
                                     const QStringList &groupLinks)
{
    const auto shown = [&root](const QStringList &paths) {
        QStringList names;
        for (const QString &path : paths) {
            if (names.size() == ShownNames)
                break;
            // root is cut off as a plain prefix: with "/www/", "/www/img" is shown as "img". A
            // path elsewhere is shown whole.
            names.append(!root.isEmpty() && path.startsWith(root) ? path.mid(root.size()) : path);
        }
        QString list = names.join(QStringLiteral(", "));
        // Twelve paths give ten names and "and 2 more".
        if (paths.size() > ShownNames)
            list += QLatin1Char(' ') + tr("and %n more", "", int(paths.size()) - ShownNames);
        return list;
    };
    QStringList parts;
    // refusal is quoted only here; the links' sentences do not use it.
    if (!ownerOnly.isEmpty())
        parts.append(
            tr("The server keeps %n file(s) or folder(s) of the site to your account alone and "
               "refuses to change their modes: %1. The server answered: %2",
               "", int(ownerOnly.size()))
                .arg(shown(ownerOnly), refusal));
    if (!closedLinks.isEmpty())
        parts.append(
            tr("On the server, %n folder(s) of the site are links to folders that only your "
               "account may open: %1.",
               "", int(closedLinks.size()))
                .arg(shown(closedLinks)));
    if (!groupLinks.isEmpty())
        parts.append(
            tr("On the server, %n folder(s) of the site are links to folders that only your "
               "account and the folders' group may open: %1. A web server in that group reads "
               "them.",
               "", int(groupLinks.size()))
                .arg(shown(groupLinks)));
    // Must stay before the general explanation is added, or the notice would never be empty.
    if (parts.isEmpty())
        return QString();
    parts.append(tr("A web server that runs as your account (a PHP-FPM pool of your user, suexec, "
                    "mpm-itk) reads them; one that runs as another user may not, and then "
                    "refuses those pages. Quillora cannot know how your host runs its web server: open "
                    "the site in a browser."));
    if (!ownerOnly.isEmpty())
        parts.append(tr("If its pages are refused, ask your host to let your account change the "
                        "modes of its files, or to give your new files and folders modes that "
                        "everyone can read (a umask of 022), then publish again."));
    // One piece of advice serves both kinds of links, so it appears once even when both lists are
    // filled.
    if (!closedLinks.isEmpty() || !groupLinks.isEmpty())
        parts.append(tr("If the pages in the linked folders are refused, give the folders they "
                        "lead to modes that everyone can read (755), or replace the links by "
                        "folders, then publish again."));
    return parts.join(QLatin1Char(' '));
}
