#pragma once

#include <QStringView>

// Code in a page's content that may run while the page is read, and call
// jQuery or the runtime there: a script, an event handler attribute or a
// "javascript:" address, other than what the program writes itself (its
// links' handlers, which act only once clicked). Only the attributes of
// the markup's tags count: text, comments and what attribute values hold
// run nothing.
class PageContentCode
{
public:
    // Whether content, the markup of a page's body, holds any. What a copy
    // of code for browsers that run no script holds (copyStart() up to the
    // next "</noscript>", which the code it copies does not hold) runs
    // nothing where scripts run.
    static bool runsWhileRead(QStringView content);
    // How such a copy starts.
    static const QString &copyStart();
};
