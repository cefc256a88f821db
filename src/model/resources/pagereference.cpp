/*
 * Holds a page name on top of the base reference; setName() and clear() both go through
 * setPageName(), so a different name marks the reference as modified.
 */
#include "model/resources/pagereference.h"

#include "core/serialization/xmlmappingcontext.h"

PageReference::PageReference()
{
    setKind(PageKind);
}

PageReference::PageReference(const QString &pageName)
    : m_pageName(pageName)
{
    setKind(PageKind);
}

void PageReference::setPageName(const QString &pageName)
{
    if (pageName != m_pageName)
        setModified(true);
    m_pageName = pageName;
    if (pageName.isEmpty())
        setPublishedId(QString());
}

void PageReference::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    // An empty name is not written, but reading maps the member regardless.
    if (ctx->isReading() || !m_pageName.isEmpty())
        mapString(ctx, QStringLiteral("ref"), &m_pageName);
}
