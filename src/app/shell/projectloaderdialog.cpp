/*
 * Shows the progress of a ProjectLoaderThread and owns that thread object until the dialog is
 * destroyed. Progress and messages arrive through signals, and the end comes either from the
 * thread's finished signal or from a timer when load() runs in the calling thread. Both ends meet
 * in onThreadFinished(), which lifts the guard in reject() and closes the dialog.
 */
#include "app/shell/projectloaderdialog.h"

#include "app/shell/projectloaderthread.h"
#include "widgets/styled/widgetlayouthelpers.h"

#include "ui_projectloaderdialog.h"

#include <QMovie>
#include <QTimer>

ProjectLoaderDialog::ProjectLoaderDialog(QWidget *parent, WebProject *project, bool refreshProject,
                                         const QString &messageLanguage, bool threaded)
    : QDialog(parent, Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui_ProjectLoaderDialog>())
{
    ui->setupUi(this);
    fixWidgetSize(this);
    ui->frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    // The thread object gets no parent, so the destructor has to delete it.
    mThread = new ProjectLoaderThread(project, refreshProject, messageLanguage);
    connect(mThread, &QThread::finished, this, &ProjectLoaderDialog::onThreadFinished);
    connect(mThread, &ProjectLoaderThread::loadingProgress, this,
            &ProjectLoaderDialog::onLoadingProgress);
    connect(mThread, &ProjectLoaderThread::messageProgress, this,
            &ProjectLoaderDialog::onMessageProgress);

    mMovie = new QMovie(this);
    mMovie->setFileName(QStringLiteral(":/images/loading.gif"));
    mMovie->start();
    ui->label_movie->clear();
    ui->label_movie->setMovie(mMovie);

    if (threaded) {
        mThread->start(QThread::InheritPriority);
    } else {
        // Every signal arrives now, before the dialog shows; the dialog
        // then shows the outcome for a moment.
        mThread->load();
        // load() called directly never starts the thread, so finished is not emitted and this
        // one-second timer takes its place.
        QTimer::singleShot(1000, this, &ProjectLoaderDialog::onThreadFinished);
    }
}

ProjectLoaderDialog::~ProjectLoaderDialog()
{
    if (mThread) {
        // A QThread must not be destroyed while it runs. For a thread that was never started,
        // wait() returns at once.
        mThread->wait();
        delete mThread.data();
    }
}

QStringList &ProjectLoaderDialog::missingWebFonts()
{
    return mThread ? mThread->missingWebFonts() : mNoFonts;
}

bool ProjectLoaderDialog::projectSaveRequested() const
{
    return mThread && mThread->saveRequested();
}

void ProjectLoaderDialog::reject()
{
    if (mThread && mThread->isRunning() && !mThreadFinished)
        return;
    QDialog::reject();
}

void ProjectLoaderDialog::onThreadFinished()
{
    // The flag is set first because closing a visible QDialog goes through reject(), which refuses
    // while the loader counts as running.
    mThreadFinished = true;
    close();
}

void ProjectLoaderDialog::onLoadingProgress(int value, int total)
{
    // Values count from 0, so the last one is total - 1: a total of 11 gives the range 0 to 10. A
    // total of 1 gives 0 to 0, which QProgressBar shows as a busy indicator.
    ui->progressBar->setRange(0, total - 1);
    ui->progressBar->setValue(value);
}

void ProjectLoaderDialog::onMessageProgress(const QString &text)
{
    ui->label->setText(text);
}
