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
};
