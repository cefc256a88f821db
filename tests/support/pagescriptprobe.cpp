/*
 * Writes an instrumented copy of a page, serves it locally and returns the document headless
 * Chromium ends with. One script put in at the head collects errors; another at the end of the
 * body writes the report after the load event, once the ready expression holds. report() cuts that
 * part out of the result for messages.
 */
#include "support/pagescriptprobe.h"

#include "http_server/minihttpserver.h"
#include "support/testfiles.h"

#include <QFileInfo>

namespace PageScriptProbe {

HeadlessBrowser::Result show(const QString &pagePath, const QString &reportExpression,
                             const QStringList &extraArguments, const QString &beforeScripts,
                             const QString &readyExpression)
{
    // Without a condition the test "!(true)" fails at once, so the report is written on the first
    // try.
    const QString ready = readyExpression.isEmpty() ? QStringLiteral("true") : readyExpression;
    QString page = QString::fromUtf8(TestFiles::readText(pagePath));
    // Ahead of the page's own scripts, the loader of a waiting page among
    // them: what is done once the page is read comes before its scripts.
    page.replace(QLatin1String("<head>"),
                 QLatin1String("<head>") + HeadlessBrowser::firstFrameHold()
                     + QLatin1String("<script>window.zuErrors = [];"
                               "window.onerror = function (m) { window.zuErrors.push(m); };"
                               "document.addEventListener('DOMContentLoaded', function () {\n")
                     + beforeScripts + QLatin1String("\n});</script>"));
    // With two errors "a" and "b" and an expression worth 5, the element reads "errors 2 a|b",
    // then 5 on a line of its own. Until the ready expression holds, whenReady() calls itself
    // again every 50 ms.
    page.replace(QLatin1String("</body>"),
                 QLatin1String("<pre id=\"report\"></pre><script>\n"
                               "window.addEventListener('load', function () {\n"
                               "  var report = function () {\n"
                               "    document.getElementById('report').textContent = 'errors '\n"
                               "      + window.zuErrors.length + ' ' + window.zuErrors.join('|')\n"
                               "      + '\\n' + (")
                     + reportExpression
                     + QLatin1String(");\n  };\n  var whenReady = function () {\n    if (!(")
                     + ready
                     + QLatin1String("))\n      return setTimeout(whenReady, 50);\n    report();\n  };\n"
                                     // A page that loads its scripts once it is
                                     // read runs what it is handed once they are in.
                                     "  if (window.ZU_pageLater) ZU_pageLater.push(whenReady);\n"
                                     "  else whenReady();\n"
                                     "});\n</script></body>"));
    // The copy lies beside the original, so that its relative links still find their files:
    // "index.html" becomes "zz_index.html".
    const QFileInfo original(pagePath);
    const QString copyName = QStringLiteral("zz_") + original.fileName();
    const QString copyPath = original.absolutePath() + QLatin1Char('/') + copyName;
    if (!TestFiles::writeText(copyPath, page.toUtf8()))
        return {};

    // The server must live until dumpDom() returns, as the browser fetches the page from it
    // meanwhile.
    MiniHttpServer server;
    if (!server.serve(copyPath))
        return {};
    return HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/%2").arg(server.port()).arg(copyName),
        QStringList{QStringLiteral("--virtual-time-budget=10000")} + extraArguments);
}

QString report(const HeadlessBrowser::Result &result)
{
    // Without a report indexOf() gives -1, and the text is then taken from the document's start.
    return result.dom.mid(result.dom.indexOf(QLatin1String("id=\"report\"")), 400);
}

} // namespace PageScriptProbe
