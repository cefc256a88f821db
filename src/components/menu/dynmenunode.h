#pragma once

#include "components/menu/dynmenulabel.h"
#include "components/menu/dynmenunodedata.h"
#include "core/serialization/xmlmappingvector.h"

#include <QVector>

class DynMenuDesign;
class HTMLElementTemplateContext;
class QSize;
class ResourceReferenceOperation;
class TrelmLanguageDataDynMenu;

// One entry of a menu: its link, its sub-entries and, while a language is
// loaded into the tree, its label in that language. The sub-entries are
// shared between copies of the entry until one of them changes.
class DynMenuNode : public XmlMapping
{
public:
    DynMenuNode();
    DynMenuNode(const DynMenuNode &) = default;
    DynMenuNode &operator=(const DynMenuNode &) = default;
    ~DynMenuNode() override;

    DynMenuNodeData &nodeData() { return data; }
    const DynMenuNodeData &nodeData() const { return data; }
    void setNodeData(const DynMenuNodeData &nodeData) { data = nodeData; }
    XmlMappingVector<DynMenuNode> &children() { return childs; }
    const XmlMappingVector<DynMenuNode> &children() const { return childs; }
    bool hasChildren() const { return !childs.isEmpty(); }
    // Appends a copy; returns the stored copy, valid until the list changes.
    DynMenuNode &appendChild(const DynMenuNode &node);

    // The label of the language last loaded.
    DynMenuLabel &labelData() { return label; }
    const DynMenuLabel &labelData() const { return label; }
    void setLabelData(const DynMenuLabel &labelData) { label = labelData; }
    // Laid-out width in pixels; 0 unless the entry is at the top level and
    // was laid out.
    int width() const { return m_width; }

    // Appends this entry's label, then its sub-entries', depth first.
    void storeLabels(TrelmLanguageDataDynMenu *record) const;
    // Takes the label at cursor (a default label past the end), then the
    // sub-entries take the following ones.
    void loadLabels(const QVector<DynMenuLabel> &labels, int &cursor);
    // Lays the label out on one line in a box of that size, with the text
    // style of its level, and records where it is cut and how wide it is.
    void layoutLabel(const DynMenuDesign &design, bool topLevel, const QSize &box);

    // The link, then the sub-entries' links.
    void applyOperation(ResourceReferenceOperation *operation);

    // The entry as the menu script reads it:
    // [['label','url','target',width(,'function(){script}')](,[sub-entries])]
    // with every text a JavaScript string that also stands unchanged inside
    // a double-quoted HTML attribute.
    QString scriptArray(const HTMLElementTemplateContext *context) const;

    // "childs", then "data".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    int m_width = 0;
    DynMenuNodeData data;
    DynMenuLabel label;
    XmlMappingVector<DynMenuNode> childs;
};
