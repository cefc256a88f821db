#include "model/resources/modificationstamp.h"

#include "core/foundation/textutils.h"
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

QString ModificationStamp::versionMark() const
{
    // Each new id of the file is made later than the one it replaces: in
    // one run the moments handed out only grow, from run to run they grow
    // with the clock. The address the id begins with tells two files
    // apart, never two versions of one, and would take half of the mark.
    return TextUtils::timestampOfId(m_modificationId);
}

void ModificationStamp::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("synchro_modification"), &m_modificationId);
    if (ctx->isReading() && m_modificationId.isEmpty())
        touch();
}
