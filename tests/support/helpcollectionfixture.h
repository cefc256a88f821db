#pragma once

#include <QString>
#include <QStringList>

// A small compiled help collection built by a test with the toolkit's help
// generator: one help file per language, each declaring the filter
// "<product> <language>". Its contents: "Start" (index.html, the home page)
// holding "A" (a.html, with the anchor "b", a picture, links to the web, to a
// mail address, to "archive.zip" and "doc.pdf") which holds "Deep"
// (deep.html), and "B" (b.html); then "Second" (second.html). The keyword
// "alpha" leads to a.html, "shared" to a.html ("A page") and b.html
// ("B page"). Every page uses "style.css" and shows "up.png" (id
// "upButton") when the help window says its topic has a parent.
namespace HelpCollectionFixture {

// Writes folder + "/manual.qhc" and its help files; false when the
// generator is missing or fails.
bool build(const QString &folder, const QString &product, const QStringList &languages);

} // namespace HelpCollectionFixture
