#pragma once

#include "support/headlessbrowser.h"

#include <QString>

// Shows a generated page in headless Chromium and reports what its scripts
// did. A copy of the page gets a hook that collects script errors before
// the page's own scripts run and, once the page has loaded, writes into an
// element "report" the text "errors <count> <messages>", a line feed and the
// value of reportExpression (a JavaScript expression). The copy is served
// from the page's folder over 127.0.0.1. The report is written once the
// page's scripts have run, which a page may put off until it has shown.
namespace PageScriptProbe {

// result.finished is false when the copy could not be written or served,
// or the browser did not finish. extraArguments go to the browser too.
// beforeScripts (JavaScript statements) runs once the page is read, before
// a page that fetches its scripts then has asked for them. The report
// waits until readyExpression, where given, is true (what the page's
// scripts fetch in turn has come), within the browser's time.
HeadlessBrowser::Result show(const QString &pagePath, const QString &reportExpression,
                             const QStringList &extraArguments = {},
                             const QString &beforeScripts = QString(),
                             const QString &readyExpression = QString());

// The report in the browser's document, for failure messages.
QString report(const HeadlessBrowser::Result &result);

} // namespace PageScriptProbe
