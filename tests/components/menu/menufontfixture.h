#pragma once

#include "testpaths.h"

#include <QByteArray>
#include <QFont>
#include <QFontInfo>
#include <QString>

// Menu fitting measures labels with font metrics. The tests pin fontconfig
// to a configuration of their own, set before the application starts, so
// that "Arial" and "Times New Roman" are Debian's metric-compatible
// Liberation faces whatever else is installed.
namespace MenuFontFixture {

inline bool pinFonts()
{
    const QByteArray path =
        QByteArray(TestPaths::SourceDir) + "/tests/components/menu/menufonts.conf";
    return qputenv("FONTCONFIG_FILE", path);
}

// Include this header in one source file per test program.
static const bool pinned = pinFonts();

// The face fontconfig gives for family (call with an application).
inline QString resolvedFamily(const QString &family)
{
    QFont font(family);
    font.setPixelSize(12);
    return QFontInfo(font).family();
}

} // namespace MenuFontFixture
