#pragma once

#include "model/publication/customconnexionsettings.h"
#include "publishing/vfs/untrustedserver.h"

#include <QMovie>
#include <QMutex>
#include <QString>
#include <QThread>

class VirtualFileSystem;

// Checks, away from the GUI thread, that publication settings reach their
// web space: connects with them, writes a small test file into the remote
// folder and removes it again. What it has to show goes out as signals, for
// the label and the checkable button of the page that runs it.
//
// The transport of a test lives in the worker thread only: it is created,
// used, disconnected and deleted by run(). abort() merely calls the
// transport's thread-safe abort.
class AsyncConnectionTest : public QThread
{
    Q_OBJECT

public:
    explicit AsyncConnectionTest(QObject *parent = nullptr);
    // Waits for a running test to end.
    ~AsyncConnectionTest() override;

    // Asks a running test to stop; the button comes back when the thread ends.
    void abort();

    // The remote name of the test file in a remote folder.
    static QString testFilePath(const QString &folder);

signals:
    void error(const QString &error);
    void clearLabel();
    void setMovieLabel(QMovie *movie);
    void connexionTestFinished(bool b_connexion_success, bool b_publication_success,
                               const QString &s_error);
    void setCheckedButton(bool checked);
    void setTextButton(const QString &text);
    // The server's certificate or SSH host key is not trusted (met for the
    // first time, or changed since another was accepted): the user may
    // accept it for the web space.
    void untrustedServer(const UntrustedServer &server);

public slots:
    // Tests the settings of the web space called name, unless a test runs.
    void start(const QString &name, const CustomConnexionSettings &settings);
    void startTestPublication();
    void internal_finished();

protected:
    void run() override;

private:
    bool isAborted();
    // What a test that could not reach the server shows.
    static QString connectionFailure(const VirtualFileSystem &vfs);

    QMutex mutex;
    QMovie *animation = nullptr;
    QString webSpaceName;
    CustomConnexionSettings settings;
    // The transport of the running test, for abort(); owned by run().
    VirtualFileSystem *transport = nullptr;
    bool abortRequested = false;
    bool connexionSuccess = false;
    bool publicationSuccess = false;
};
