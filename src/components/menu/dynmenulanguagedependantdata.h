#pragma once

#include "components/menu/dynmenulabel.h"
#include "core/serialization/xmlmappingvector.h"
#include "core/values/languagedependantdata.h"

// The per-language record of a whole menu in pages of earlier versions:
// the same labels and index as TrelmLanguageDataDynMenu under the same
// keys, so that converting a page moves it over through its stored form.
class DynMenuLanguageDependantData : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    DynMenuLanguageDependantData();
    ~DynMenuLanguageDependantData() override;

    // Language, labels and index; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", "data", "index_visible_topmenu".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Never empty; never equal to another; refers to nothing.
    bool isEmpty() const override;
    int compare(const LanguageDependantData *other) const override;
    void applyOperation(ResourceReferenceOperation *operation) override;

    XmlMappingVector<DynMenuLabel> &labels() { return data; }
    const XmlMappingVector<DynMenuLabel> &labels() const { return data; }
    void appendLabel(const DynMenuLabel &label) { data.append(label); }
    void clearLabels() { data.clear(); }
    int indexVisibleTopmenu() const { return index_visible_topmenu; }
    void setIndexVisibleTopmenu(int index) { index_visible_topmenu = index; }

private:
    XmlMappingVector<DynMenuLabel> data;
    int index_visible_topmenu = 0;
};
