#pragma once

#include <QString>
#include <QStringList>

// Debian's Chromium run headless over one address with a private profile,
// reporting the document as its scripts left it.
class HeadlessBrowser
{
public:
    struct Result
    {
        bool started = false;
        bool finished = false;
        QString dom;
        // What the browser wrote on its error output (its console log when
        // "--enable-logging=stderr" is among the arguments).
        QString log;
    };

    // extraArguments go before "--dump-dom" and the address.
    static Result dumpDom(const QString &url, const QStringList &extraArguments = {});

    // A script for the start of a page's head that keeps the browser's
    // virtual time still until the first frame drawn once the page and its
    // frames are loaded. Virtual time runs on whenever nothing is fetched,
    // and a busy machine can draw that frame only after the whole budget
    // has passed: a page whose scripts wait to be drawn first (the site's
    // loader) would then be read without them. It holds a request to a
    // listener that never answers, which dumpDom keeps (for a minute at
    // most, should the page never be drawn), and lets it go at that frame. Plain ES5 without '<' or '&', so that an XHTML page stays
    // well-formed.
    static QString firstFrameHold();
};
