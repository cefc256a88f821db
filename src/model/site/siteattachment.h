#pragma once

#include <QList>
#include <QObject>

class WebProject;
class XmlMappingContext;

// What a floor above the site model attaches to every site: an object that
// opens and closes with the site and may keep records in its file (the
// shop's connection and its look, for example), so that the site needs to
// know none of them. Each kind registers from its own source while the
// program starts (QUILLORA_REGISTER_SITE_ATTACHMENT); every site object
// makes one of each registered kind, as a child of itself, in the order
// they registered.
class SiteAttachment : public QObject
{
    Q_OBJECT

public:
    using Factory = SiteAttachment *(*)(WebProject *site);

    // Returns true, for a static of the registering source to hold. A kind
    // registered later reaches only the sites made after it.
    static bool registerKind(Factory create);
    // One attachment of every registered kind, each a child of site.
    static QList<SiteAttachment *> createRegisteredKinds(WebProject *site);

    template <class Attachment>
    static SiteAttachment *create(WebProject *site)
    {
        return new Attachment(site);
    }

    explicit SiteAttachment(WebProject *site);
    ~SiteAttachment() override;

    WebProject *site() const;

    // The site was read from its folder (or opened with default settings
    // when its file was unreadable).
    virtual void siteOpened();
    // The site is closing: its page was left, it has not been saved yet.
    virtual void siteClosing();
    // Reads or writes the attachment's records in the site file, after the
    // site's own, within its element.
    virtual void mapStoredRecords(XmlMappingContext *ctx);
    // The stored records take the values of a new site.
    virtual void resetStoredRecords();

private:
    static QList<Factory> &registeredKinds();
};

// Put in the source of a kind every site carries: registers Class, made
// with its constructor from the site, at start-up.
#define QUILLORA_REGISTER_SITE_ATTACHMENT(Class)                               \
    namespace {                                                                \
    const bool Class##Attached =                                               \
        SiteAttachment::registerKind(&SiteAttachment::create<Class>);          \
    }
