#include "core/foundation/ovbrowserlauncher.h"

#include "core/foundation/browserprogram.h"
#include "core/foundation/systemutil.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include <unistd.h>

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

    auto *process = new QProcess(QApplication::activeWindow());
    m_process = process;
    // A local file goes as a file URL, encoded so that blanks, "#" or "?" in
    // its name stay part of the path.
    const QString argument = isWebAddress(target)
        ? target
        : QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
    // Only what it says on failure is read; its ordinary output goes.
    process->setStandardOutputFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this,
            [this, process, target](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    processEnded(process, target);
            });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process, target] { processEnded(process, target); });
    // Started while no window was active, the process object has no parent:
    // it goes once the browser has ended, whether or not this launcher is
    // still there (openUrl's is not).
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
            &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start(m_program, {argument}, QIODevice::ReadWrite);
    return true;
}

void OvBrowserLauncher::processEnded(QProcess *process, const QString &target)
{
    // A browser handing the page to one already running ends at once, and
    // well.
    const bool failed = process->error() == QProcess::FailedToStart
                        || process->exitStatus() != QProcess::NormalExit
                        || process->exitCode() != 0;
    process->disconnect(this);
    if (!failed)
        return;
    QString reason;
    const QStringList lines = QString::fromLocal8Bit(process->readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend() && reason.isEmpty(); ++line)
        reason = line->trimmed();
    if (reason.isEmpty())
        reason = process->error() == QProcess::FailedToStart
                     ? process->errorString()
                     : tr("%1 ended with the code %2.")
                           .arg(QFileInfo(process->program()).fileName())
                           .arg(process->exitCode());
    emit launchFailed(target, reason);
}

QString OvBrowserLauncher::userRefusal()
{
    if (::geteuid() != 0)
        return QString();
    return tr("Browsers such as Chromium refuse to run for the administrator (root); start "
              "the program as an ordinary user.");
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
    // Ended on purpose: no failure to report.
    m_process->disconnect(this);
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
