/*
 * Follows one preview or publication and turns its signals into a log, a progress bar and status
 * labels. startRun() creates a PublisherThread, connects to it and its publisher, then starts it;
 * a timer polls for the end and hands over to internal_publisherFinished(), which writes the
 * outcome and swaps the Abort button for Close. Whether Close is enabled is also what closeEvent()
 * reads to let the window go or to stop the run instead. A failed run that met an untrusted server
 * may be followed by a second one in the same dialog: restartRun() clears the counters and goes
 * through startRun() again.
 */
#include "publishing/publisher/uipublisher.h"

#include "ui_uipublisher.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/ovbrowserlauncher.h"
#include "core/language/languagesupport.h"
#include "model/site/pagelanguageswitch.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "publishing/publisher/servertrustquestion.h"
#include "publishing/publisher/publisher.h"
#include "model/publication/publisherinformations.h"
#include "publishing/publisher/publisherthread.h"
#include "core/foundation/applicationlinks.h"

#include <QCloseEvent>
#include <QMovie>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>

UIPublisher::UIPublisher(QWidget *parent, PublisherInformations *informations)
    : QDialog(parent)
    , ui(std::make_unique<Ui_UIPublisher>())
    , mInformations(informations)
{
    mLoadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    mLoadingMovie->start();

    // No connect() for dbbButtons appears here: setupUi() wires on_dbbButtons_clicked() by its
    // name, so renaming the slot or the widget breaks the buttons without a compile error.
    ui->setupUi(this);
    if (mInformations && mInformations->Preview)
        ui->lInformations->setText(QStringLiteral("<b>%1</b>").arg(tr("Your Website is being prepared, please wait...")));
    // Taken after the preview's text is in place, so that restartRun() puts back the words that
    // suit this kind of run.
    mWaitingText = ui->lInformations->text();
    ui->dvDetails->setDetailWidget(ui->teConsole);
    ui->dvDetails->setAutoResizeWindow(false);

    // Close stays disabled until the outcome is shown. closeEvent() relies on this state, so
    // enabling the button earlier would let the dialog go during a run.
    ui->dbbButtons->button(QDialogButtonBox::Close)->setEnabled(false);
    ui->lLoading->clear();
    ui->lLoading->setMovie(mLoadingMovie);
    ui->lCurrentFile->clear();
    ui->lCurrentFileState->clear();

    connect(ui->lInformations, &QLabel::linkActivated, this,
            &UIPublisher::lInformations_linkActivated);
    connect(ui->dvDetails, &DetailledView::updateGeometryRequested, this,
            &UIPublisher::updateGeometryRequested);

    // The end of the run is looked for ten times a second, and the same tick keeps the line about
    // waiting for the server up to date.
    connect(&mThreadTimer, &QTimer::timeout, this, &UIPublisher::internal_ThreadTimer);
    mThreadTimer.setInterval(100);
    startRun();
    updateGeometryRequested();
}

void UIPublisher::startRun()
{
    // The publisher is reachable as soon as the thread object exists. Every connection is made
    // before the run starts, so that its first signals are not missed.
    mThread = new PublisherThread(this, mInformations);
    connect(mThread, &PublisherThread::publisherStarted, this,
            &UIPublisher::internal_publisherStarted);
    connect(mThread, &PublisherThread::publisherFinished, this,
            &UIPublisher::internal_publisherFinished);
    const Publisher *publisher = mThread->publisher();
    connect(publisher, &Publisher::busyChanged, this, &UIPublisher::internal_busyChanged);
    connect(publisher, &Publisher::stateChanged, this, &UIPublisher::internal_stateChanged);
    connect(publisher, &Publisher::transfertStarted, this,
            &UIPublisher::internal_transfertStarted);
    connect(publisher, &Publisher::stepStarted, this, &UIPublisher::internal_stepStarted);
    connect(publisher, &Publisher::bytesUploaded, this, &UIPublisher::internal_bytesUploaded);
    connect(publisher, &Publisher::transfertFinished, this,
            &UIPublisher::internal_transfertFinished);
    connect(publisher, &Publisher::resourceRemoved, this, &UIPublisher::internal_resourceRemoved);
    connect(publisher, &Publisher::message, this, &UIPublisher::internal_message);
    connect(publisher, &Publisher::generalInformations, this,
            &UIPublisher::internal_generalInformations);
    connect(publisher, &Publisher::informations, this, &UIPublisher::internal_informations);
    connect(publisher, &Publisher::consoleInformations, this,
            &UIPublisher::internal_consoleInformations);
    connect(publisher, &Publisher::generationProgress, this,
            &UIPublisher::internal_generationProgress);

    mThread->startRun();
    mThreadTimer.start();
}

UIPublisher::~UIPublisher()
{
    // The members, ui among them, are destroyed only after this body, so deleting the thread here
    // keeps the widgets alive while the run winds down.
    mThreadTimer.stop();
    // The thread waits for its run before the form goes.
    delete mThread;
}

// With newParagraph false the text goes on the last line: "a.html..." followed by "OK" reads
// "a.html...OK".
void UIPublisher::appendLog(const QString &text, bool newParagraph)
{
    // The log quotes servers (their replies, their names) and names files
    // and pages as their owners typed them: plain text, never markup.
    QTextCursor cursor(ui->teConsole->document());
    // A cursor of its own writes at the end wherever the user clicked or selected in the log.
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block; inserting another would leave a blank first line.
    if (newParagraph && !ui->teConsole->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    ui->teConsole->setTextCursor(cursor);
    ui->teConsole->ensureCursorVisible();
}

// Escape and the Close button both arrive here. Going through close() makes them pass
// closeEvent(), which can refuse while a run goes on and calls QDialog::reject() itself.
void UIPublisher::reject()
{
    close();
}

void UIPublisher::closeWhenTheRunEnds()
{
    // Asked once the run has ended, by an owner who has its outcome before
    // him: the close stands, the window behind goes too.
    if (mFinished) {
        // Set before close(), because closeEvent() reads it to decide whether a preview still
        // opens the site.
        mCloseWhenFinished = true;
        close();
        return;
    }
    // The line is logged once, however often the close is asked during the run.
    if (!mCloseWhenFinished)
        appendLog(QStringLiteral("*** ") + tr("Quillora closes once this run has ended."));
    mCloseWhenFinished = true;
}

void UIPublisher::lInformations_linkActivated(const QString &link)
{
    // accept() hides the dialog without passing closeEvent(), so the signal is not emitted a
    // second time there.
    if (link == QLatin1String("web_site")) {
        emit openWebSite();
        accept();
        return;
    }
    if (link == QLatin1String("take_part")) {
        letPagesTakePart();
        return;
    }
    OvBrowserLauncher::openUrl(applicationLink(link));
}

void UIPublisher::internal_publisherStarted()
{
    appendLog(QStringLiteral("*** ") + tr("Synchronization started"));
}

void UIPublisher::internal_publisherFinished(bool)
{
    // Set first: from here on showWaiting() writes no more, and a late transfertFinished adds no
    // "OK" to the outcome lines.
    mFinished = true;
    mTransferring = false;
    if (mInformations)
        WebProject::setCurrent(mInformations->mProject);
    ui->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(false);

    const QString size = FileSystemUtil::sizeToText(mThread ? mThread->generatedSize() : 0);
    const int status = mThread ? mThread->publisherStatus() : 0;
    const QString address = mInformations ? mInformations->WebSiteUrl : QString();
    QString text;
    switch (status) {
    case Publisher::Undecided:
        text = QStringLiteral("NONE CASE");
        break;
    case Publisher::Aborted:
        text = tr("end_synchro_aborted_by_user");
        break;
    case Publisher::Published:
    // Both results share this text, and each notice below is put in front of what is already
    // there. The label therefore reads end notice, languages notice, address, while the log gets
    // the size, the languages notice and then the end notice.
    case Publisher::NothingToPublish:
        appendLog(QStringLiteral("*** ") + tr("synchro_finished size=%1").arg(size));
        text = (status == Publisher::Published
                    ? tr("you_can_view_your_site at adress %1")
                    : tr("your web site is already published and available at %1"))
                   .arg(address.toHtmlEscaped())
            + QStringLiteral("<br><br>")
            + tr("warning save your site, you can can't retrieve it from internet");
        // Pages that show the same language in every copy come first, with
        // the command that lets them take part in the site's languages.
        if (mThread && mThread->publisher()
            && !mThread->publisher()->languagesNotice().isEmpty()) {
            appendLog(mThread->publisher()->languagesNotice());
            text = languagesNoticeText() + QStringLiteral("<br><br>") + text;
        }
        // What a web server may not read comes first: the owner must look.
        if (mThread && mThread->publisher() && !mThread->publisher()->endNotice().isEmpty()) {
            appendLog(mThread->publisher()->endNotice());
            text = mThread->publisher()->endNotice().toHtmlEscaped() + QStringLiteral("<br><br>")
                   + text;
        }
        break;
    default:
        // The reason may name files: it is shown as it is.
        text = mThread ? mThread->lastError().toHtmlEscaped() : QString();
        break;
    }
    ui->lInformations->setText(QStringLiteral("<center>") + text + QStringLiteral("</center>"));

    // The dialog keeps the size it has: the outcome takes the room the
    // progress leaves.
    ui->pbProgress->hide();
    ui->lLoading->hide();
    ui->lCurrentFile->hide();
    ui->lCurrentFileState->hide();
    ui->teConsole->moveCursor(QTextCursor::End);
    // Must come before the close and reject() below: with the button still disabled, closeEvent()
    // would refuse them and ask the thread to stop.
    ui->dbbButtons->button(QDialogButtonBox::Close)->setEnabled(true);

    if (mCloseWhenFinished) {
        // A program that quits at once would leave the owner believing the
        // site published: what went wrong, or what he must look at, stays
        // before him, and he closes again once he has read it.
        const bool told = status == Publisher::Failed
                          || (mThread && mThread->publisher()
                              && !mThread->publisher()->endNotice().isEmpty());
        if (!told) {
            // Queued, so that this method returns before the dialog closes. The return after it
            // skips no trust question, since a failed run always counts as told.
            QMetaObject::invokeMethod(this, &UIPublisher::close, Qt::QueuedConnection);
            return;
        }
        // The request is dropped, so closesWithTheRun() answers false and the next close is the
        // owner's own.
        mCloseWhenFinished = false;
        appendLog(QStringLiteral("*** ")
                  + tr("Quillora stays open so that you can read how the run ended: close it "
                       "again to quit."));
    }
    // A preview that ends undecided closes by itself; closeEvent() then emits openWebSite().
    if (mInformations && mInformations->Preview && status == Publisher::Undecided)
        reject();
    // The failure is shown before the question, and stays when the answer
    // is no.
    if (status == Publisher::Failed)
        QMetaObject::invokeMethod(this, &UIPublisher::offerServerTrust, Qt::QueuedConnection);
}

// letPagesTakePart() looks for this exact text in the label, so it must come out the same on each
// call. Both callers check mThread and its publisher first.
QString UIPublisher::languagesNoticeText() const
{
    return mThread->publisher()->languagesNotice().toHtmlEscaped()
           + QStringLiteral("<br><a href=\"take_part\">")
           + tr("Let these pages take part in every language of the site").toHtmlEscaped()
           + QStringLiteral("</a>");
}

void UIPublisher::letPagesTakePart()
{
    WebProject *project = mInformations ? mInformations->mProject : nullptr;
    if (!project || !mThread || !mThread->publisher())
        return;
    // The pages are those the finished run found; the count is of what switchOn() returns, not of
    // the pages asked for.
    const int count =
        PageLanguageSwitch::switchOn(*project, mThread->publisher()->pagesOutsideTheLanguages())
            .size();
    const QString done =
        tr("%n page(s) take part in the site's languages now, their texts in %1 until they get "
           "their own: publish again to send their copies.",
           nullptr, count)
            .arg(LanguageSupport::languageName(project->languageSettings().mainLanguage()));
    // The log gets the plain text, the label the escaped one. Replacing the whole notice also
    // removes its link, so it cannot be clicked again; if the notice is not found, the label stays
    // as it was.
    appendLog(done);
    QString text = ui->lInformations->text();
    text.replace(languagesNoticeText(), done.toHtmlEscaped());
    ui->lInformations->setText(text);
}

// Runs from the event loop after the failure is shown, so the thread is checked again.
void UIPublisher::offerServerTrust()
{
    if (!mThread || !mInformations)
        return;
    const UntrustedServer server = mThread->publisher()->untrustedServer();
    // A failure that has nothing to do with the server's identity leaves no valid server, and no
    // question is asked.
    if (!server.isValid())
        return;
    QString error;
    // A plain no leaves error empty and the failure's text in place; only an error replaces it.
    if (!ServerTrustQuestion::ask(this, mInformations->User, server, &error)) {
        if (!error.isEmpty()) {
            appendLog(error);
            ui->lInformations->setText(QStringLiteral("<center>") + error.toHtmlEscaped()
                                       + QStringLiteral("</center>"));
        }
        return;
    }
    restartRun();
}

void UIPublisher::restartRun()
{
    // The run that met the certificate has ended: a new one builds and
    // compares again, and sends with the certificate now accepted.
    mThreadTimer.stop();
    // The old publisher goes with its thread, so anything needed from it must be read before this
    // call. startRun() then fills mThread again.
    delete mThread;
    mFinished = false;
    // Emptied so that the new run logs its first folder even when the last one ended there.
    mCurrentFolder.clear();
    // Without this, a new run starting with the file the old one stopped at would subtract the old
    // share: 500 bytes before and 100 now would give 0 - 500 + 100 = -400.
    mLastUpload = Upload();
    mUploadedBytes = 0;
    mBytesPerStep = 1;
    mTransferring = false;
    ui->lInformations->setText(mWaitingText);
    ui->pbProgress->reset();
    ui->pbProgress->show();
    ui->lLoading->show();
    ui->lCurrentFile->clear();
    ui->lCurrentFile->show();
    ui->lCurrentFileState->clear();
    ui->lCurrentFileState->show();
    ui->dbbButtons->button(QDialogButtonBox::Close)->setEnabled(false);
    ui->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(true);
    updateGeometryRequested();
    startRun();
}

void UIPublisher::internal_busyChanged(bool busy)
{
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void UIPublisher::internal_stateChanged(int state)
{
    switch (state) {
    case Publisher::Generating:
        appendLog(QStringLiteral("*** ") + tr("Generating website"));
        break;
    case Publisher::Preparing:
        appendLog(QStringLiteral("*** ") + tr("Initializing files for publication"));
        break;
    case Publisher::Transferring: {
        appendLog(QStringLiteral("*** ") + tr("Updating files"));
        // QProgressBar counts in int, up to 2147483647. A total of 3000000000 bytes gives
        // 3000000000 / 2147483647 + 1 = 2 bytes per step and a range of 1500000000; smaller totals
        // keep one byte per step. The + 1 makes up for the division rounding down.
        const qint64 total = mThread ? mThread->bytesToSend() : 0;
        const qint64 steps = std::numeric_limits<int>::max();
        mBytesPerStep = total > steps ? total / steps + 1 : 1;
        // The bar goes on from where it stands.
        mUploadedBytes = qint64(ui->pbProgress->value()) * mBytesPerStep;
        // With nothing to send the range is 0 to 0, which Qt shows as a busy bar.
        ui->pbProgress->setRange(0, int(total / mBytesPerStep));
        // From here showWaiting() may speak; noteProgress() starts its clock, so the wait is
        // counted from this moment.
        mTransferring = true;
        noteProgress();
        break;
    }
    default:
        break;
    }
}

QString UIPublisher::logFolderOf(const QString &path)
{
    // "img/a.png" logs folder "img" and returns "a.png"; "index.html" has no slash, so the folder
    // is "." and mid(0) returns the whole name. Transfers and removals share mCurrentFolder, so a
    // folder line appears only when it changes between them.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash);
    if (folder != mCurrentFolder) {
        mCurrentFolder = folder;
        appendLog(QStringLiteral("#current folder : ") + folder);
    }
    return path.mid(slash + 1);
}

void UIPublisher::internal_transfertStarted(const QString &path)
{
    // Comes first because it may log the folder line, which must stand above the file's own line.
    const QString name = logFolderOf(path);
    ui->lCurrentFile->setText(tr("Sending File '%1'...").arg(name));
    noteProgress();
    appendLog(name + QStringLiteral("..."));
}

void UIPublisher::internal_stepStarted(int step, const QString &subject)
{
    // Only a removal is shown by its file name; a connection shows the subject whole. Steps change
    // the label and are not logged.
    const QString name = subject.mid(subject.lastIndexOf(QLatin1Char('/')) + 1);
    switch (step) {
    case Publisher::Connecting:
        ui->lCurrentFile->setText(tr("Connecting to %1...").arg(subject));
        break;
    case Publisher::Removing:
        ui->lCurrentFile->setText(tr("Removing '%1'...").arg(name));
        break;
    case Publisher::ReadingBack:
        ui->lCurrentFile->setText(tr("Reading back what the server holds of the site..."));
        break;
    case Publisher::RemovingFolders:
        ui->lCurrentFile->setText(tr("Removing the folders the run emptied..."));
        break;
    case Publisher::LookingAtRecords:
        ui->lCurrentFile->setText(tr("Looking at the site's folder on the server..."));
        break;
    default:
        break;
    }
    noteProgress();
}

// The label is cleared only if it holds the waiting text, so a byte count already shown stays.
void UIPublisher::noteProgress()
{
    mSinceProgress.start();
    if (mWaitShown > 0)
        ui->lCurrentFileState->clear();
    mWaitShown = 0;
}

void UIPublisher::showWaiting()
{
    if (!mTransferring || mFinished || !mSinceProgress.isValid())
        return;
    // Whole seconds: at 2.3 s the value is 2, and the ticks that follow change nothing until it
    // becomes 3.
    const qint64 seconds = mSinceProgress.elapsed() / 1000;
    if (seconds < 1 || seconds == mWaitShown)
        return;
    // Also tells internal_bytesUploaded() that the label is taken by the waiting text.
    mWaitShown = seconds;
    ui->lCurrentFileState->setText(
        tr("Waiting for the server: no answer for %n second(s)", "", int(seconds)));
}

void UIPublisher::setUploadedBytes(qint64 bytes)
{
    // mBytesPerStep is never below 1, so the division holds, and the limit is applied in 64 bits
    // before the value is narrowed to int.
    mUploadedBytes = bytes;
    // A value past the bar's end would leave the bar where it stands.
    ui->pbProgress->setValue(int(qMin(bytes / mBytesPerStep, qint64(ui->pbProgress->maximum()))));
}

// sent is the running total of one file, not an increment. For a.html at 300 and then 800 the bar
// goes 300, then 300 - 300 + 800 = 800; b.html at 100 brings it to 900. A file that starts over
// gives its earlier share back.
void UIPublisher::internal_bytesUploaded(const QString &name, qint64 sent, qint64 size)
{
    qint64 value = mUploadedBytes;
    // The transport tells of its bytes also while none move.
    const bool moved = name != mLastUpload.name || sent != mLastUpload.sent;
    if (moved || size != mLastUpload.size) {
        // A later notification of the same file replaces its earlier share.
        if (name == mLastUpload.name)
            value -= mLastUpload.sent;
        value += sent;
        mLastUpload = {name, sent, size};
    }
    setUploadedBytes(value);
    // Real movement ends the waiting text before the count is written. A repeated notification
    // leaves that text alone, or it would flicker between the two.
    if (moved)
        noteProgress();
    else if (mWaitShown > 0)
        return;
    ui->lCurrentFileState->setText(QStringLiteral("%1 / %2").arg(FileSystemUtil::sizeToText(sent),
                                                                 FileSystemUtil::sizeToText(size)));
}

void UIPublisher::internal_transfertFinished(const QString &, bool succeeded)
{
    // Nothing is glued onto the outcome lines.
    if (mFinished)
        return;
    // A failed transfer gets no mark: its line stays at "name...".
    if (succeeded)
        appendLog(QStringLiteral("OK"), false);
}

void UIPublisher::internal_resourceRemoved(const QString &path, bool succeeded)
{
    const QString name = logFolderOf(path);
    // Both values go in one arg() call, so a "%2" inside a file name is not taken for a
    // placeholder.
    appendLog(tr("Deleting %1...%2").arg(name, succeeded ? QStringLiteral("OK") : QString()));
}

void UIPublisher::internal_message(const QString &text)
{
    appendLog(tr("Message: %1").arg(text));
}

void UIPublisher::internal_generalInformations(const QString &)
{
}

void UIPublisher::internal_informations(const QString &)
{
}

void UIPublisher::internal_consoleInformations(const QString &text)
{
    appendLog(text);
}

void UIPublisher::internal_generationProgress(const QString &text, int value, int maximum)
{
    ui->lCurrentFile->setText(text);
    // The maximum is set before the value, because QProgressBar ignores a value outside its range.
    ui->pbProgress->setMaximum(maximum);
    ui->pbProgress->setValue(value);
}

void UIPublisher::internal_ThreadTimer()
{
    showWaiting();
    if (mThread && mThread->isRunFinished()) {
        // Stopped first, so that no later tick handles the same end again; startRun() starts it
        // for a new run.
        mThreadTimer.stop();
        internal_publisherFinished(mThread->runResult());
    }
}

void UIPublisher::on_dbbButtons_clicked(QAbstractButton *button)
{
    switch (ui->dbbButtons->standardButton(button)) {
    case QDialogButtonBox::Abort:
        // Stop is asked once from here. The dialog stays open until the run has really ended and
        // its outcome is shown.
        button->setEnabled(false);
        if (mThread)
            mThread->stop();
        break;
    case QDialogButtonBox::Close:
        reject();
        break;
    default:
        break;
    }
}

void UIPublisher::updateGeometryRequested()
{
    // Sets the size outright, replacing the one the user gave the window.
    resize(minimumSizeHint() + QSize(50, 50));
}

// While a run goes on, closing only asks it to stop, and the user closes again after the outcome.
// Otherwise the base class's reject() is called by name to set the result and end a modal loop;
// the override would call close() again.
void UIPublisher::closeEvent(QCloseEvent *event)
{
    if (!ui->dbbButtons->button(QDialogButtonBox::Close)->isEnabled()) {
        if (mThread)
            mThread->stop();
        event->ignore();
        return;
    }
    // A preview closed as the program quits opens no browser.
    if (mInformations && mInformations->Preview && mThread && !mCloseWhenFinished
        && mThread->publisherStatus() == Publisher::Undecided)
        emit openWebSite();
    event->accept();
    QDialog::reject();
}
