#pragma once

#include <QFontDatabase>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The one font the text tests rely on: DejaVu Sans from Debian's
// fonts-dejavu-core, loaded as an application font.
namespace TextFontFixture {

inline QString dejaVuSansPath()
{
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

// The loaded family name, empty when the font could not be loaded.
inline QString loadDejaVuSans()
{
    const int id = QFontDatabase::addApplicationFont(dejaVuSansPath());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

// fontconfig names a family found in several foundries "Family [Foundry]".
inline bool isFamily(const QString &family, const QString &base)
{
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    return QString(family).remove(foundry) == base;
}

} // namespace TextFontFixture
