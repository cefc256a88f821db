#include "model/resources/typedpropertylist.h"

TypedPropertyList::~TypedPropertyList() = default;

void TypedPropertyList::xmlSerialize(XmlMappingContext *ctx)
{
    // The list has no element of its own: mapped under an empty name it
    // would write "<>". Reading takes the items from the current element,
    // which is what mapping under an empty name reads too.
    properties.xmlSerialize(ctx);
}
