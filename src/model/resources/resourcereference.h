#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

class HTMLElementTemplateContext;
class HTMLGenerationContext;
class WebProject;

// A reference from the site's data to something that gets published (an
// image, a page, a file). The modification id changes whenever what the
// reference stands for changes; the published id names what the publication
// side last sent and is emptied by every committed change, so publication
// only sends what differs.
class ResourceReference : public XmlMapping
{
public:
    enum Kind {
        NoKind = 0,
        ImageKind = 1,
        PageKind = 2,
        FileKind = 3,
        ImagePublicationKind = 4,
    };

    ResourceReference() = default;
    ~ResourceReference() override;

    virtual const QString &name() const = 0;
    virtual void clear() = 0;
    virtual void setName(const QString &name) = 0;
    // Published once per site language.
    virtual bool isLanguageDependent() const;
    virtual const QString &publishedId() const;
    // The published id escaped for generated text; empty without a name.
    virtual QString encodedPublishedId(const HTMLGenerationContext *context) const;
    // The address to write for the reference: the name without a context,
    // the local file in the editor, else the published id with a version.
    virtual QString publishedUrl(const HTMLElementTemplateContext *context) const;
    // Local path of the referenced file in project; empty in the base.
    virtual QString resourcePath(const WebProject *project) const;
    virtual QString resourcePathFor(const HTMLElementTemplateContext *context) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

    int kind() const { return m_kind; }
    bool isImageKind() const { return m_kind == ImageKind || m_kind == ImagePublicationKind; }
    bool isPageKind() const { return m_kind == PageKind; }

    QString modificationId() const { return m_modificationId; }
    void setModificationId(const QString &id) { m_modificationId = id; }
    void setPublishedId(const QString &id) { m_publishedId = id; }

    bool isModified() const { return m_pending; }
    void setModified(bool modified) { m_pending = modified; }
    // A pending change becomes a new modification id and an empty published id.
    void commitModification();

    // The address of object in base 36 followed by a fresh time stamp id
    // (TextUtils::timestampIdOf).
    static QString newModificationId(const void *object);
    // Keep letters, digits, "." and "_" (and in a path "/" and "-"); every
    // other character becomes "%xx" for each of its UTF-8 bytes.
    static QString encodeFileName(const QString &text);
    static QString encodeUrlPath(const QString &text);

protected:
    // The kind of the reference's class; constructors set it.
    void setKind(int kind)
    {
        m_kind = kind;
        m_classKind = kind;
    }

private:
    QString m_modificationId;
    QString m_publishedId;
    bool m_pending = false;
    int m_kind = NoKind;
    int m_classKind = NoKind;
};
