#pragma once

#include "daemonprocess.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

// A throw-away MariaDB server on 127.0.0.1 for tests: its own data folder,
// no grant checks (any login is accepted). Stopped with the object.
class MariaDbServer
{
public:
    bool start();
    void stop() { m_daemon.stop(); }
    // Runs SQL statements with the command-line client; false, with the
    // client's output in errorString(), when they fail.
    bool execute(const QString &sql);
    // The client's plain output of a query (tab-separated, no column
    // names); empty, with the output in errorString(), on failure.
    QString query(const QString &sql);
    // A client session that stays open: the statements written to it run
    // in turn, each line of their output flushed as it comes, so that a
    // transaction it begins holds its locks until it ends. Null, with why
    // in errorString(), where the client does not start.
    std::unique_ptr<QProcess> session();

    quint16 port() const { return m_port; }
    QString errorString() const { return m_error; }

private:
    bool runClient(const QStringList &arguments, QString *output);

    QTemporaryDir m_dir;
    DaemonProcess m_daemon;
    quint16 m_port = 0;
    QString m_error;
};
