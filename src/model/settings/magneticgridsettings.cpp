#include "model/settings/magneticgridsettings.h"

MagneticGridSettings::MagneticGridSettings()
{
    setMagneticGrid(true, 20, 5);
}

void MagneticGridSettings::setMagneticGrid(bool enabled, int step, int sensibility)
{
    m_magneticGridEnabled = enabled;
    if (step != -1)
        m_magneticGridStep = step;
    if (sensibility != -1)
        m_magneticGridSensibility = sensibility;
}

int MagneticGridSettings::magneticGridStep() const
{
    return m_magneticGridEnabled ? m_magneticGridStep : -1;
}

int MagneticGridSettings::magneticGridSensibility() const
{
    return m_magneticGridEnabled ? m_magneticGridSensibility : -1;
}

void MagneticGridSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("enabled_magnetic_grid"), &m_magneticGridEnabled);
    mapInt(ctx, QStringLiteral("magnetic_grid_step"), &m_magneticGridStep);
    mapInt(ctx, QStringLiteral("magnetic_grid_sensibility"), &m_magneticGridSensibility);
}
