#include "model/resources/modificationstamp.h"

#include "core/serialization/xmlmappingcontext.h"
#include "model/resources/resourcereference.h"

void ModificationStamp::commit()
{
    if (!m_pending)
        return;
    m_modificationId = ResourceReference::newModificationId(this);
    m_pending = false;
}

void ModificationStamp::touch()
{
    m_pending = true;
    commit();
}

void ModificationStamp::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("synchro_modification"), &m_modificationId);
    if (ctx->isReading() && m_modificationId.isEmpty())
        touch();
}
