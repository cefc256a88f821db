#pragma once

#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "core/serialization/wysiwyglanguagedatalist.h"
#include "core/serialization/xmlmapping.h"

#include <QSize>
#include <QString>
#include <QStringList>

class ComponentClipboardContext;
class WysiwygLanguageData;
class WysiwygModuleGeneric;

// The stored data of a page component: its geometry, its per-language
// records and whatever a subclass maps in mapData(). Only subclasses are
// created by class name.
class WysiwygDataGeneric : public XmlMapping
{
public:
    WysiwygDataGeneric();
    ~WysiwygDataGeneric() override;

    // "geometry", then "lang_datas", then mapData(). A subclass that
    // overrides it calls this one first.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Makes this object a copy of other, as copyFrom() does: member by
    // member where the class copies so, else through other's stored form.
    // Either way the copy writes the stored form other writes.
    virtual void assignData(const WysiwygDataGeneric *other);
    // A new editor object for this data, owned by the caller; null in the base.
    virtual WysiwygModuleGeneric *createModule();
    // Gives a pasted copy a new identity; nothing in the base.
    virtual void renewIdentity();
    // Adapts a pasted copy to the site and page it goes into; nothing in the
    // base, which returns true.
    virtual bool pasteInto(const ComponentClipboardContext &source,
                           const ComponentClipboardContext &target);
    // Where a subclass maps its own fields.
    virtual void mapData(XmlMappingContext *ctx);

    // The record of a language (owned by the list), converted to or created
    // as className when asked; null when there is none.
    WysiwygLanguageData *languageData(const QString &lang, bool create, const QString &className);
    QStringList languages() const;

    void setSize(const QSize &size);

    WysiwygLanguageDataList lang_datas;
    WysiwygComponentGeometricData geometry;
};
