#pragma once

#include <QString>
#include <QStringList>

// The inline script that loads the scripts of a page whose scripts wait
// until its markup is read, and keeps what a visitor does meanwhile (the
// program's resource ":/model_site/pageloader.js").
class PageLoaderScript
{
public:
    // The script element that fetches files, in their order, for a page
    // whose site files carry fileLanguage ("" for the site's main
    // language). Its text holds neither '<' nor '&', so that the page stays
    // well-formed XML.
    static QString element(const QStringList &files, const QString &fileLanguage);

    // The loader's code as the page holds it: its lines without their
    // indentation, whole lines of comments left out.
    static const QString &code();
};
