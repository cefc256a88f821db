#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QProcess;

// Opens a web address or a local file in a browser: the program the user
// chose, else the desktop's default browser, else the system URL handler.
// Each launch through a program replaces the browser process started before.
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

private:
    static bool isWebAddress(const QString &target);
    static bool isUsableProgram(const QString &program);
    bool startBrowser(const QString &target, const QString &program);

    QPointer<QProcess> m_process;
    QString m_program;
    bool m_terminatePrevious = true;
};
