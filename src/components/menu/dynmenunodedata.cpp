/*
 * Maps the entry's link to XML and hands it to a visiting operation under that operation's owner
 * name; without an operation nothing happens.
 */
#include "components/menu/dynmenunodedata.h"

#include "model/site/resourcereferenceoperation.h"

DynMenuNodeData::DynMenuNodeData() = default;

DynMenuNodeData::~DynMenuNodeData() = default;

void DynMenuNodeData::applyOperation(ResourceReferenceOperation *operation)
{
    if (operation)
        operation->visitHyperLink(m_link, operation->ownerName());
}

void DynMenuNodeData::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("link"), &m_link);
}
