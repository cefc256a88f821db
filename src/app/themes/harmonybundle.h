#pragma once

#include "core/theme/colorharmony.h"
#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"

#include <QList>
#include <QString>

// The user's favourite colour harmonies, kept in one file of the
// application's data folder and shared by every site. Stored as
// "harmony_bundle" holding the harmonies under "list".
class HarmonyBundle : public XmlMapping
{
public:
    HarmonyBundle();
    ~HarmonyBundle() override;

    // The bundle file's name in the data folder.
    static QString fileName();

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The favourites in the order they were added.
    QList<ColorHarmony> harmonies() const;
    // Appends harmony unless a stored one has the same rule, main colour
    // and colours (names aside), or its palette holds no colour.
    void addHarmony(const ColorHarmony &harmony);
    // Removes the favourite at index; any other index changes nothing.
    void removeAt(int index);

private:
    XmlMappingVector<ColorHarmony> m_list;
};
