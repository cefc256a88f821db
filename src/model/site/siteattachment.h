#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class WebProject;
class XmlMappingContext;

// What a floor above the site model attaches to every site: an object that
// opens and closes with the site and may keep records in its file (the
// shop's connection and its look, for example), so that the site needs to
// know none of them. The program's list of kinds (ApplicationKinds)
// registers each kind once; every site object made afterwards makes one of
// each registered kind, as a child of itself, in the order they registered.
class SiteAttachment : public QObject
{
    Q_OBJECT

public:
    using Factory = SiteAttachment *(*)(WebProject *site);

    // Registers a kind under name, which the refusals give. Refuses (false,
    // error set) a kind without a name or a factory and a name registered
    // before. A kind registered later reaches only the sites made after it.
    static bool registerKind(const QString &name, Factory create, QString *error = nullptr);
    static QStringList registeredKindNames();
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
    struct Kind
    {
        QString name;
        Factory create = nullptr;
    };
    static QList<Kind> &registeredKinds();
};
