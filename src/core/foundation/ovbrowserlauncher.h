#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QProcess;

// Opens a web address or a local file in a browser: the program the user
// chose, else the desktop's default browser, else the system URL handler.
// Each launch through a program replaces the browser process started before.
// A browser program that cannot start, or ends in failure (Chromium refuses
// to run for the root user), is reported through launchFailed() with what
// it said.
class OvBrowserLauncher : public QObject
{
    Q_OBJECT

public:
    explicit OvBrowserLauncher(QObject *parent = nullptr);
    ~OvBrowserLauncher() override;

    bool open(const QString &target, const QString &browserProgram);
    bool openWithDefaultBrowser(const QString &target);

    // Opens the target in the default browser; the second argument has no
    // effect.
    static void openUrl(const QString &target, bool unused = false);

    // Ends the browser process started last, if any.
    void closeProcess();
    void setTerminatePrevious(bool terminate);

    // Why a browser refuses to start for the user running this program, or
    // empty: Chromium-based browsers do not run for root.
    static QString userRefusal();

signals:
    // target was not opened; reason is the browser's own last words, or
    // why it could not be started.
    void launchFailed(const QString &target, const QString &reason);

private:
    void processEnded(QProcess *process, const QString &target);
    static bool isWebAddress(const QString &target);
    static bool isUsableProgram(const QString &program);
    bool startBrowser(const QString &target, const QString &program);

    QPointer<QProcess> m_process;
    QString m_program;
    bool m_terminatePrevious = true;
};
