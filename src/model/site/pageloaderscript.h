#pragma once

#include <QString>
#include <QStringList>

// The inline script that loads the scripts of a page whose scripts wait
// until it has shown (the program's resource ":/model_site/pageloader.js").
class PageLoaderScript
{
public:
    // The script element that loads files, in their order.
    static QString element(const QStringList &files);

    // The loader's code as the page holds it: its lines without their
    // indentation, whole lines of comments left out.
    static const QString &code();
};
