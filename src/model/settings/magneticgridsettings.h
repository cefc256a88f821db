#pragma once

#include "core/serialization/xmlmapping.h"

// The page editor's magnetic grid and the attraction between components.
// The attraction switch is kept in memory only: every run starts with it on.
class MagneticGridSettings : public XmlMapping
{
public:
    MagneticGridSettings();

    // Sets the enabled flag always, the step and the sensibility unless -1.
    void setMagneticGrid(bool enabled, int step, int sensibility);
    bool isMagneticGridEnabled() const { return m_magneticGridEnabled; }
    // The stored value, or -1 while the grid is disabled.
    int magneticGridStep() const;
    int magneticGridSensibility() const;

    bool interComponentAttraction() const { return m_interComponentAttraction; }
    void setInterComponentAttraction(bool enabled) { m_interComponentAttraction = enabled; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_interComponentAttraction = true;
    bool m_magneticGridEnabled = true;
    int m_magneticGridStep = 20;
    int m_magneticGridSensibility = 5;
};
