/*
 * Lets the pair travel inside a QVariant, by registering it as a meta type and copying it out
 * again.
 */
#include "shop/components/componentlayoutpair.h"

ComponentLayoutPair::ComponentLayoutPair(const QVariant &value)
{
    if (value.isNull())
        return;
    const int id = metaTypeId();
    // The cast below reads raw storage, so only an exact type match may pass.
    if (value.userType() != id)
        return;
    const auto *held = static_cast<const ComponentLayoutPair *>(value.constData());
    componentType = held->componentType;
    layout = held->layout;
}

int ComponentLayoutPair::metaTypeId()
{
    static const int id = qRegisterMetaType<ComponentLayoutPair>("ComponentLayoutPair");
    return id;
}
