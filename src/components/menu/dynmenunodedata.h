#pragma once

#include "model/values/hyperlink.h"

class ResourceReferenceOperation;

// The stored data of one menu entry: its link.
class DynMenuNodeData : public XmlMapping
{
public:
    DynMenuNodeData();
    DynMenuNodeData(const DynMenuNodeData &) = default;
    DynMenuNodeData &operator=(const DynMenuNodeData &) = default;
    ~DynMenuNodeData() override;

    HyperLink &link() { return m_link; }
    const HyperLink &link() const { return m_link; }
    void setLink(const HyperLink &link) { m_link = link; }

    // The link goes to the operation's link visit.
    void applyOperation(ResourceReferenceOperation *operation);

    // "link".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    HyperLink m_link;
};
