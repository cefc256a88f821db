#pragma once

#include "core/serialization/xmlmapping.h"

#include <QSize>

// A page's working area: the size in which components are laid out, and
// whether the published page is centred in the browser window.
class ProjectPageSize : public XmlMapping
{
public:
    ProjectPageSize();
    ~ProjectPageSize() override;

    bool isCentered() const { return m_centered; }
    void setCentered(bool centered) { m_centered = centered; }
    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_centered = true;
    QSize m_size = QSize(800, 1300);
};
