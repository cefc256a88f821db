#pragma once

#include "core/wysiwygdatageneric.h"

#include <QString>
#include <QStringList>

class ResourceReferenceOperation;

// Base of the data classes of the site's page components: an identity that
// survives saving, per-language masking, and the adaptation of pasted copies.
//
// So far only what the stored form and the clipboard rely on is here: the
// box style, the walk over resource references and the generation hooks
// come with the rest of the component framework.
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

    QStringList hidden_langs;
    QString unid;
    bool text_vector = false;
    // Set while a page is generated: the component comes from the template.
    bool fromTemplate = false;

private:
    QString m_pageFileName;
};
