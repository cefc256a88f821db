#pragma once

#include <QString>
#include <QStringList>

// The loader of a page whose scripts wait until its markup is read, and
// keeps what a visitor does meanwhile. Its two parts are the program's
// resources ":/model_site/pageloader.js", which every such page holds
// inline (the capture of what a visitor does and the stand-in of the
// runtime's link call), and ":/model_site/pageloadershared.js", which the
// site publishes once as a file that the pages share and the browser
// keeps (what keeps a link or a form to another page behind what was
// kept), its name carrying its checksum. The runtime gives back what was
// kept.
class PageLoaderScript
{
public:
    // The script element that fetches the shared part, then files in their
    // order, for a page whose site files carry fileLanguage ("" for the
    // site's main language). It names the files as one text, each without
    // the start it shares with the one before (see pageloader.js). Its
    // text holds neither '<' nor '&', so that the page stays well-formed
    // XML.
    static QString element(const QStringList &files, const QString &fileLanguage);

    // The inline part as the page holds it: on one line, without its
    // comments and its lines' indentation.
    static const QString &code();

    // The shared part as the site publishes it: without its whole lines
    // of comments and its lines' indentation.
    static const QString &sharedCode();
    // Its checksum, the first hexadecimal digits of the MD5 of its text.
    static const QString &sharedChecksum();
    // The name it is published under, "zu_page_loader_<checksum>.js".
    static const QString &sharedFileName();
};
