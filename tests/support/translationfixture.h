#pragma once

#include <QString>

// Compiled translations built by a test from its own small translation
// sources, with the toolkit's lrelease.
namespace TranslationFixture {

// Builds qmPath from the translation source tsPath, making qmPath's folder
// first; false when lrelease is missing or fails.
bool build(const QString &tsPath, const QString &qmPath);

} // namespace TranslationFixture
