/*
 * Keeps one program-wide list of attachment kinds and turns it into objects for each site.
 * registerKind() checks a name and factory and appends them; createRegisteredKinds() later calls
 * the factories in that order. The virtual hooks do nothing here, so a kind overrides what it
 * needs.
 */
#include "model/site/siteattachment.h"

#include "model/site/webproject.h"

QList<SiteAttachment::Kind> &SiteAttachment::registeredKinds()
{
    // Built on the first call, so a kind can register even while other files' statics are still
    // being set up.
    static QList<Kind> kinds;
    return kinds;
}

bool SiteAttachment::registerKind(const QString &name, Factory create, QString *error)
{
    QString refusal;
    if (name.isEmpty() || !create)
        refusal = QStringLiteral("A kind of site attachment needs a name and a factory (\"%1\").")
                      .arg(name);
    else if (registeredKindNames().contains(name))
        refusal = QStringLiteral("The site attachment \"%1\" is registered twice.").arg(name);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    registeredKinds().append({name, create});
    return true;
}

QStringList SiteAttachment::registeredKindNames()
{
    QStringList names;
    for (const Kind &kind : qAsConst(registeredKinds()))
        names.append(kind.name);
    return names;
}

QList<SiteAttachment *> SiteAttachment::createRegisteredKinds(WebProject *site)
{
    QList<SiteAttachment *> attachments;
    // A copy, so that a factory which registers a further kind does not disturb the loop.
    const QList<Kind> kinds = registeredKinds();
    for (const Kind &kind : kinds)
        attachments.append(kind.create(site));
    return attachments;
}

SiteAttachment::SiteAttachment(WebProject *site)
    : QObject(site)
{
}

SiteAttachment::~SiteAttachment() = default;

WebProject *SiteAttachment::site() const
{
    // Null when the parent is no WebProject, also once the site's destruction has reached its
    // QObject base.
    return qobject_cast<WebProject *>(parent());
}

void SiteAttachment::siteOpened()
{
}

void SiteAttachment::siteClosing()
{
}

void SiteAttachment::mapStoredRecords(XmlMappingContext *ctx)
{
    Q_UNUSED(ctx)
}

void SiteAttachment::resetStoredRecords()
{
}
