#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A server program that a test starts on 127.0.0.1 and stops again. It runs
// in a process group of its own, so that stopping it also ends the session
// processes it forked for its clients.
class DaemonProcess
{
public:
    DaemonProcess() = default;
    ~DaemonProcess();
    DaemonProcess(const DaemonProcess &) = delete;
    DaemonProcess &operator=(const DaemonProcess &) = delete;

    // Starts the program and waits until it accepts connections on the port,
    // or ends. False, with why in errorString() (the last lines of its
    // output and of its log file), when it did not; it is stopped then.
    bool start(const QString &program, const QStringList &arguments, quint16 port,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // The file the program writes its errors to, whose last lines tell why
    // it did not start.
    void setLogFile(const QString &path) { m_logFile = path; }
    // The last lines of text, at most count of them.
    static QString lastLines(const QByteArray &text, int count = 20);
    void stop();
    bool isRunning() const;
    // Stops (SIGSTOP) or resumes (SIGCONT) the program's whole process group
    // and every process it started, its open sessions among them, so that it
    // accepts connections but answers nothing.
    void setSuspended(bool suspended);
    QString errorString() const { return m_error; }
    // What the program wrote (its standard output and error) since the last
    // call.
    QByteArray takeOutput() { return m_process.readAll(); }

    // A port on 127.0.0.1 that nothing listens on at the moment of the call.
    static quint16 freePort();

private:
    QProcess m_process;
    QString m_logFile;
    QString m_error;
};
