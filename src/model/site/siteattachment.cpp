#include "model/site/siteattachment.h"

#include "model/site/webproject.h"

QList<SiteAttachment::Factory> &SiteAttachment::registeredKinds()
{
    static QList<Factory> kinds;
    return kinds;
}

bool SiteAttachment::registerKind(Factory create)
{
    if (create)
        registeredKinds().append(create);
    return true;
}

QList<SiteAttachment *> SiteAttachment::createRegisteredKinds(WebProject *site)
{
    QList<SiteAttachment *> attachments;
    const QList<Factory> kinds = registeredKinds();
    for (const Factory create : kinds)
        attachments.append(create(site));
    return attachments;
}

SiteAttachment::SiteAttachment(WebProject *site)
    : QObject(site)
{
}

SiteAttachment::~SiteAttachment() = default;

WebProject *SiteAttachment::site() const
{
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
