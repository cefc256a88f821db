#pragma once

#include "core/wysiwygdatageneric.h"

#include <QRect>
#include <QString>
#include <QStringList>

class HTMLGenerationContext;
class ResourceReferenceOperation;
class WebPageData;

// Base of the data classes of the site's page components: an identity that
// survives saving, per-language masking, and the adaptation of pasted copies.
//
// So far only what the stored form, the clipboard and the page writer rely
// on is here: the box style and the component writers come with the rest of
// the component framework.
class TrelmDataGeneric : public WysiwygDataGeneric
{
public:
    TrelmDataGeneric();
    ~TrelmDataGeneric() override;

    // The base's elements, then "unid" (a new one when a read leaves it
    // empty), "hidden_langs" and "text_vector".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Also copies the file name of the page that holds the component.
    void assignData(const WysiwygDataGeneric *other) override;
    // A new unid; the copy belongs to no layer.
    void renewIdentity() override;
    // A new unid; false when no site is open.
    bool pasteInto(const ComponentClipboardContext &source,
                   const ComponentClipboardContext &target) override;

    // A fresh identifier: the object's address and the current time, both in
    // base 36.
    void generateUnid();
    // The HTML id of the component's element.
    QString elementId() const;

    QString pageFileName() const;
    // Records the file name of the page that holds the component.
    void setPageFileName(const QString &fileName) { m_pageFileName = fileName; }

    // Makes the component the operation's current element and hands the
    // operation to what the component refers to. Subclasses add their own
    // references after calling it.
    virtual void applyOperation(ResourceReferenceOperation *operation);

    // Marks the generated files that depend on the component as modified;
    // nothing in the base.
    virtual void touchGenerationResources();

    // Writes the component's element into the context's output at its
    // position plus the context's position offset, with zOrder. While the
    // context's output is off it only registers with the run what it needs
    // (zOrder is then -1). The base writes nothing.
    virtual void generateElement(HTMLGenerationContext *context, int zOrder);
    // The script-library groups the component's class needs in a page.
    virtual QStringList libraryGroups() const;

    // False when page is multilingual and language is among the hidden
    // languages.
    bool isShownInLanguage(const WebPageData *page, const QString &language) const;
    // The bounding rectangle of the geometry turned by its rotation; the
    // plain geometry rectangle without rotation.
    QRect rotatedBounds() const;

    QStringList hidden_langs;
    QString unid;
    bool text_vector = false;
    // Not stored; set by the page: the component belongs to the page's
    // template or footer page rather than to the page itself.
    bool fromTemplate = false;

private:
    QString m_pageFileName;
};
