#pragma once

#include <QString>
#include <QStringList>

// The scripts the loader of a page whose scripts wait fetches, in their
// order, as its element names them (one text, each address without the
// start it shares with the one before, whose length its first letter
// gives, ".js?v=" written "*" and "quillora_" "!"): the addresses,
// queries included.
// None for a page without that loader.
class LoadedScripts
{
public:
    static QStringList of(const QString &page);
    // The same without their queries.
    static QStringList names(const QString &page);
    // The page with that list written out, each address quoted, as in
    // })(["jquery.min.js?v=1",...],"_en"): what a test looks for in the
    // page, the loader's files included.
    static QString spelledOut(const QString &page);
    // What the site's file names end with for that page ("_en"; "" for
    // the main language), as the element gives it; a null text without
    // the loader.
    static QString fileLanguage(const QString &page);
};
