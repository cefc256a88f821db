/*
 * Keeps a list of favourite colour harmonies without duplicates and maps it to and from XML as one
 * list object.
 */
#include "app/themes/harmonybundle.h"

HarmonyBundle::HarmonyBundle() = default;

HarmonyBundle::~HarmonyBundle() = default;

QString HarmonyBundle::fileName()
{
    return QStringLiteral("trelm_harmony.xml");
}

QString HarmonyBundle::elementName() const
{
    return QStringLiteral("harmony_bundle");
}

void HarmonyBundle::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("list"), &m_list);
}

QList<ColorHarmony> HarmonyBundle::harmonies() const
{
    return m_list.toList();
}

void HarmonyBundle::addHarmony(const ColorHarmony &harmony)
{
    for (const ColorHarmony &stored : qAsConst(m_list)) {
        if (stored.mRule == harmony.mRule && stored.mMainColor == harmony.mMainColor
            && stored.mPalette == harmony.mPalette) {
            return;
        }
    }
    // Reached only when no stored harmony matched; a harmony without colours is dropped with no
    // message to the caller.
    if (harmony.mPalette.count() > 0)
        m_list.append(harmony);
}

void HarmonyBundle::removeAt(int index)
{
    if (index >= 0 && index < m_list.size())
        m_list.removeAt(index);
}
