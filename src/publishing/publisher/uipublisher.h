#pragma once

#include "publishing/publisher/publisherthread.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QAbstractButton;
class QCloseEvent;
class QMovie;
class Ui_UIPublisher;
struct PublisherInformations;

// The modal dialog of one preview or publication: starts the run at once,
// shows its phases, the file being sent or the step on the server, the
// bytes sent and a log, lets the user abort, and at the end tells the
// outcome. While the server answers nothing, it says within a second that
// the run waits for the server, at which step, and for how long. It cannot
// be closed while the run goes on: asking to close asks the run to stop.
// Asked to close once the run ends, it closes then, unless the run failed
// or ended with a notice: the owner reads it first, and closes again.
class UIPublisher : public QDialog
{
    Q_OBJECT

public:
    // informations is not owned and must outlive the dialog.
    UIPublisher(QWidget *parent, PublisherInformations *informations);
    ~UIPublisher() override;

    PublisherThread *publisherThread() const { return mThread; }
    // The run's record, as the dialog was given it.
    const PublisherInformations *informations() const { return mInformations; }

signals:
    // The user asked to see the site, or a preview ended well.
    void openWebSite();

public slots:
    void appendLog(const QString &text, bool newParagraph = true);
    void reject() override;
    // Closes the dialog once the run has ended, as the window behind it
    // closes then; unless the run failed or ended with a notice the owner
    // must read: the dialog stays then, and the close is dropped (see
    // closesWithTheRun()). Asked once the run has ended, the dialog closes
    // at once, and the close stands.
    void closeWhenTheRunEnds();

public:
    // Whether the close asked during the run stands at its end.
    bool closesWithTheRun() const { return mCloseWhenFinished; }

private slots:
    void lInformations_linkActivated(const QString &link);
    void internal_publisherStarted();
    void internal_publisherFinished(bool result);
    void internal_busyChanged(bool busy);
    void internal_stateChanged(int state);
    void internal_transfertStarted(const QString &path);
    void internal_stepStarted(int step, const QString &subject);
    void internal_bytesUploaded(const QString &name, qint64 sent, qint64 size);
    void internal_transfertFinished(const QString &path, bool succeeded);
    void internal_resourceRemoved(const QString &path, bool succeeded);
    void internal_message(const QString &text);
    void internal_generalInformations(const QString &text);
    void internal_informations(const QString &text);
    void internal_consoleInformations(const QString &text);
    void internal_generationProgress(const QString &text, int value, int maximum);
    void internal_ThreadTimer();
    void on_dbbButtons_clicked(QAbstractButton *button);
    void updateGeometryRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Upload
    {
        QString name;
        qint64 sent = 0;
        qint64 size = 0;
    };

    // Makes the run's thread, follows it and starts it.
    void startRun();
    // After a run that stopped on a server certificate or SSH host key not
    // trusted (met for the first time, or changed): asks whether to trust it
    // for the web space; yes records it and publishes again.
    void offerServerTrust();
    void restartRun();
    // The end's lines of the pages that take no part in the site's
    // languages, with the link that lets them take part.
    QString languagesNoticeText() const;
    // Lets those pages take part, and says so in place of the lines.
    void letPagesTakePart();
    // Writes the folder line when path lies in another folder than the
    // last one logged; returns the file name of path.
    QString logFolderOf(const QString &path);
    void setUploadedBytes(qint64 bytes);
    // The server answered, or the run went on to another step.
    void noteProgress();
    // Past a second without progress while the run transfers: that it
    // waits for the server, and since when.
    void showWaiting();

    std::unique_ptr<Ui_UIPublisher> ui;
    PublisherInformations *mInformations = nullptr;
    QPointer<PublisherThread> mThread;
    Upload mLastUpload;
    QMovie *mLoadingMovie = nullptr;
    bool mFinished = false;
    bool mCloseWhenFinished = false;
    QString mCurrentFolder;
    // What the dialog says while a run goes on.
    QString mWaitingText;
    QTimer mThreadTimer;
    // Bytes counted by the bar during the transfers, and how many of them
    // one step of the bar stands for, so that totals past the bar's int
    // range still fit.
    qint64 mUploadedBytes = 0;
    qint64 mBytesPerStep = 1;
    // Since the run's last progress on the server, while it transfers.
    QElapsedTimer mSinceProgress;
    bool mTransferring = false;
    // The seconds of waiting the file's line shows; 0 while none.
    qint64 mWaitShown = 0;
};
