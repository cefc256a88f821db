#pragma once

#include "core/serialization/xmlmapping.h"

#include <QColor>
#include <QPalette>
#include <QString>

// A colour the user picked: either a fixed colour or a reference to one
// colour of the theme palette (index, shade role, opacity in percent). A
// reference is resolved at each use, so theme changes reach every colour
// that refers to the theme.
//
// Stored as a child "col" holding the short text form; the plain colour
// form of older files ("val" and "alpha" on the colour's own element) is
// still read.
class TrelmColor : public XmlMapping
{
public:
    TrelmColor() = default;
    // A fixed colour; the opacity percent follows the colour's alpha.
    TrelmColor(const QColor &colour);
    // A theme reference.
    TrelmColor(int themeIndex, int paletteRole, int alphaPercent);
    TrelmColor(const TrelmColor &) = default;
    TrelmColor &operator=(const TrelmColor &) = default;
    ~TrelmColor() override;

    // Makes the value a fixed colour. An invalid colour also resets the
    // opacity percent to 0.
    TrelmColor &setColor(const QColor &colour);
    void setThemeColor(int themeIndex, int paletteRole, int alphaPercent);
    void setAlphaF(double alpha);

    // The opacity percent, also for fixed colours.
    double alphaF() const;
    int alphaPercent() const { return m_alphaPercent; }
    int alpha() const;

    bool isThemeColor() const { return m_themeIndex >= 0; }
    int themeIndex() const { return m_themeIndex; }
    int paletteRole() const { return m_paletteRole; }

    // The colour to use now: the fixed colour, or the theme colour with the
    // reference's opacity.
    QColor color() const;
    bool isValid() const;

    // Compares the resolved colours. The XmlMapping comparison (the stored
    // forms) stays reachable through a base reference.
    using XmlMapping::operator==;
    using XmlMapping::operator!=;
    bool operator==(const TrelmColor &other) const;
    bool operator!=(const TrelmColor &other) const;

    // "@index[-role][:percent]" for a theme reference, "rrggbb[aa]" for a
    // fixed colour, empty for an invalid one.
    QString toString() const;
    // False, and nothing changed, for an empty text. Never fails otherwise:
    // numbers that do not parse count as 0.
    bool fromString(const QString &text);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QColor m_color;
    int m_themeIndex = -1;
    int m_paletteRole = QPalette::NoRole;
    int m_alphaPercent = 100;
};
