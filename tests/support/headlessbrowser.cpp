#include "headlessbrowser.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {
const QString FirstFrameHost = QStringLiteral("first-frame.invalid");
}

QString HeadlessBrowser::firstFrameHold()
{
    return QStringLiteral("<script>(function () {"
                          "var hold = new XMLHttpRequest();"
                          "hold.open('GET', 'http://%1/');"
                          "hold.send();"
                          "addEventListener('load', function () {"
                          " requestAnimationFrame(function () { hold.abort(); }); });"
                          "})();</script>")
        .arg(FirstFrameHost);
}

HeadlessBrowser::Result HeadlessBrowser::dumpDom(const QString &url,
                                                 const QStringList &extraArguments)
{
    Result result;
    QTemporaryDir profile;
    // Connections wait in its queue, never taken: a request held there is
    // never answered (see firstFrameHold).
    QTcpServer silent;
    if (!silent.listen(QHostAddress::LocalHost))
        return result;
    QString hostRules =
        QStringLiteral("MAP %1 127.0.0.1:%2").arg(FirstFrameHost).arg(silent.serverPort());
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--no-sandbox"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-quic"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--user-data-dir=") + profile.path()};
    const QString rulesOption = QStringLiteral("--host-resolver-rules=");
    for (const QString &argument : extraArguments) {
        if (argument.startsWith(rulesOption))
            hostRules += QStringLiteral(", ") + argument.mid(rulesOption.size());
        else
            arguments << argument;
    }
    arguments << rulesOption + hostRules << QStringLiteral("--dump-dom") << url;

    QProcess browser;
    browser.start(QStringLiteral("chromium"), arguments);
    result.started = browser.waitForStarted();
    if (!result.started)
        return result;
    // A busy machine can take long to start the browser. A page that is
    // never loaded and drawn would keep the first-frame hold, and with it
    // the browser's virtual time, for ever: past HoldBound the hold is let
    // go (closing the listener refuses what waits in its queue), so that the
    // budget runs out and the document shows where the page stood.
    constexpr qint64 HoldBound = 60000;
    constexpr qint64 BrowserBound = 120000;
    QElapsedTimer waited;
    waited.start();
    while (browser.state() != QProcess::NotRunning && waited.elapsed() < BrowserBound) {
        browser.waitForFinished(1000);
        if (silent.isListening() && waited.elapsed() > HoldBound) {
            silent.close();
            qWarning("The page was not drawn within %lld s: its first-frame hold is let go.",
                     HoldBound / 1000);
        }
    }
    result.finished = browser.state() == QProcess::NotRunning;
    if (!result.finished) {
        browser.kill();
        browser.waitForFinished();
    }
    result.dom = QString::fromUtf8(browser.readAllStandardOutput());
    result.log = QString::fromUtf8(browser.readAllStandardError());
    if (!result.finished)
        qWarning("The browser did not end within %lld s; what it wrote last:\n%s",
                 BrowserBound / 1000, qPrintable(result.log.right(3000)));
    return result;
}
