#include "headlessbrowser.h"

#include <QProcess>
#include <QTemporaryDir>

HeadlessBrowser::Result HeadlessBrowser::dumpDom(const QString &url,
                                                 const QStringList &extraArguments)
{
    Result result;
    QTemporaryDir profile;
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--no-sandbox"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-quic"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--user-data-dir=") + profile.path()};
    arguments << extraArguments << QStringLiteral("--dump-dom") << url;

    QProcess browser;
    browser.start(QStringLiteral("chromium"), arguments);
    result.started = browser.waitForStarted();
    if (!result.started)
        return result;
    // A busy machine can take long to start the browser.
    result.finished = browser.waitForFinished(120000);
    if (!result.finished) {
        browser.kill();
        browser.waitForFinished();
    }
    result.dom = QString::fromUtf8(browser.readAllStandardOutput());
    result.log = QString::fromUtf8(browser.readAllStandardError());
    return result;
}
