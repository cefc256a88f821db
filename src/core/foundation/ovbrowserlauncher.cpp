#include "core/foundation/ovbrowserlauncher.h"

#include "core/foundation/browserprogram.h"
#include "core/foundation/systemutil.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

OvBrowserLauncher::OvBrowserLauncher(QObject *parent)
    : QObject(parent)
{
}

// A browser started here outlives the launcher unless the owner closes it.
OvBrowserLauncher::~OvBrowserLauncher() = default;

bool OvBrowserLauncher::isWebAddress(const QString &target)
{
    return target.startsWith(QLatin1String("http"), Qt::CaseInsensitive);
}

bool OvBrowserLauncher::isUsableProgram(const QString &program)
{
    if (program.isEmpty())
        return false;
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable();
}

bool OvBrowserLauncher::open(const QString &target, const QString &browserProgram)
{
    if (!isUsableProgram(browserProgram))
        return openWithDefaultBrowser(target);
    return startBrowser(target, browserProgram);
}

bool OvBrowserLauncher::startBrowser(const QString &target, const QString &program)
{
    m_program = BrowserProgram(program).program();
    closeProcess();

    m_process = new QProcess(QApplication::activeWindow());
    // A local file goes as a file URL, encoded so that blanks, "#" or "?" in
    // its name stay part of the path.
    const QString argument = isWebAddress(target)
        ? target
        : QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
    m_process->start(m_program, {argument}, QIODevice::ReadWrite);
    return true;
}

bool OvBrowserLauncher::openWithDefaultBrowser(const QString &target)
{
    const QUrl url = isWebAddress(target) ? QUrl(target) : QUrl::fromLocalFile(target);
    const QString browser = SystemUtil::defaultBrowser();
    if (isUsableProgram(browser))
        return startBrowser(target, browser);
    return QDesktopServices::openUrl(url);
}

void OvBrowserLauncher::openUrl(const QString &target, bool)
{
    auto *launcher = new OvBrowserLauncher;
    launcher->open(target, QString());
    launcher->deleteLater();
}

void OvBrowserLauncher::closeProcess()
{
    if (!m_process)
        return;
    if (m_terminatePrevious)
        m_process->terminate();
    if (m_process) {
        m_process->close();
        m_process->deleteLater();
        m_process = nullptr;
    }
}

void OvBrowserLauncher::setTerminatePrevious(bool terminate)
{
    m_terminatePrevious = terminate;
}
