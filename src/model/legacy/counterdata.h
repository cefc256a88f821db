#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The settings of an older visit counter, stored as "counter_data". Only
// read: counters are dropped when their page is opened.
class CounterData : public XmlMapping
{
public:
    CounterData();
    ~CounterData() override;

    // "aspect_code", "original_heigth".
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString aspectCode() const { return m_aspectCode; }
    void setAspectCode(const QString &code) { m_aspectCode = code; }
    int originalHeight() const { return m_originalHeight; }
    void setOriginalHeight(int height) { m_originalHeight = height; }

private:
    QString m_aspectCode;
    int m_originalHeight = 0;
};
