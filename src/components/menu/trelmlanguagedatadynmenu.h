#pragma once

#include "components/menu/dynmenulabel.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/site/trelmlanguagedatageneric.h"

// One language's side of a menu: the label of every entry, in pre-order of
// the entry tree, and the index of the last top-level entry that fits into
// the menu bar in this language (-1 when none does).
class TrelmLanguageDataDynMenu : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataDynMenu();
    ~TrelmLanguageDataDynMenu() override;

    // Language, labels and index; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", "data", "index_visible_topmenu".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Every label takes the operation with this record's language.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // Each blank entry takes the source's entry at its place, with the
    // layout found for it; a record without any label of its own takes the
    // source's count of entries in the bar as well.
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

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
