/*
 * Gathers two facts when constructed, whether the blogs send mail and to which address, and weighs
 * them against the generated files once notice() is called. Later changes to the settings don't
 * reach an existing object.
 */
#include "publishing/publisher/commentmailnotice.h"

#include "model/output/publishedbloglist.h"
#include "model/publication/customconnexionsettings.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/webproject.h"

CommentMailNotice::CommentMailNotice(const WebProject *project)
{
    // A missing project or a container of another type gives null, which counts as blogs without
    // mail, so notice() stays empty.
    const auto *settings = project ? dynamic_cast<const SiteGlobalSettingsResource *>(
                                         project->globalSettingsContainer())
                                   : nullptr;
    // Without user settings the address stays empty, just like one of blanks only, which trimmed()
    // reduces to nothing.
    m_mailsOwner = settings && settings->blogSettings().hasMail;
    // The mail function's address of a mail without one, as the
    // generation writes it.
    if (const UserSettings *user = ApplicationSettings::instance().currentUserSettings())
        m_address = user->publicationSettings().defaultEmail().trimmed();
}

QString CommentMailNotice::notice(const QStringList &generatedFiles) const
{
    // The list of blogs is written only where a page links to one.
    if (!m_mailsOwner || !m_address.isEmpty()
        || !generatedFiles.contains(PublishedBlogList::fileName()))
        return QString();
    return tr("The site's blogs mail you each new comment, but the publication settings give no "
              "address to mail them to: the comments are kept, and their mails go nowhere. Type "
              "your address as the default e-mail address on the Mail page of the publication "
              "settings, then publish again.");
}
