#pragma once

#include "core/serialization/wysiwyglanguagedata.h"

#include <QString>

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
};
