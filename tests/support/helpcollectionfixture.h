#pragma once

#include <QString>
#include <QStringList>

// A tiny compiled help collection built by a test with the toolkit's help
// generator: one help file per language, each declaring the filter
// "<product> <language>" and holding the pages "index.html" (first entry of
// the contents) and "a.html" (with the anchor "b").
namespace HelpCollectionFixture {

// Writes folder + "/manual.qhc" and its help files; false when the
// generator is missing or fails.
bool build(const QString &folder, const QString &product, const QStringList &languages);

} // namespace HelpCollectionFixture
