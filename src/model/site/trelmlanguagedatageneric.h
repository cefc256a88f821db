#pragma once

#include "core/serialization/wysiwyglanguagedata.h"

#include <QString>
#include <QStringList>

class ResourceReferenceOperation;

// Base of the per-language records of the site's page components, one per
// site language in a component's "lang_datas".
class TrelmLanguageDataGeneric : public WysiwygLanguageData
{
public:
    TrelmLanguageDataGeneric();
    ~TrelmLanguageDataGeneric() override;

    // Hands the operation to the references of the record's language
    // (links, images); nothing here.
    virtual void applyOperation(ResourceReferenceOperation *operation);

    // The record's language; for a record without one, the message language
    // of the current site, or nothing without a site.
    QString effectiveLanguage() const;

    // Fills the texts a visitor reads that this record leaves empty with
    // those of source, a record of the same class in another language:
    // what a page in this record's language publishes where nothing was
    // typed for it (see PublishedTexts). True when it took any. The base
    // holds no text and takes none.
    virtual bool takeMissingTexts(const TrelmLanguageDataGeneric &source);

protected:
    // A blank text takes source when that is not blank; true when it did.
    static bool fillBlank(QString &text, const QString &source);
    // Each blank entry of texts takes the entry of source at its place, and
    // texts grows to the length of source; true when an entry was taken.
    static bool fillBlanks(QStringList &texts, const QStringList &source);
};
