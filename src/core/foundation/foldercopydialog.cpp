/*
 * Shows one run of the copier from its start, made when the dialog is first shown, to its end. The
 * copier's signals drive the label and the bar, and done() decides whether the dialog closes or
 * stays open with its message. Cancelling during a run only asks the copier to stop; the closing
 * itself then happens in onDone().
 */
#include "core/foundation/foldercopydialog.h"

#include "core/foundation/foldercopier.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {
// The bar counts in kibibytes so that large trees stay within its int range.
int barValue(qint64 bytes)
{
    return int(qMin<qint64>(bytes / 1024, std::numeric_limits<int>::max()));
}
} // namespace

FolderCopyDialog::FolderCopyDialog(FolderCopier *copier, QWidget *parent)
    : QDialog(parent)
    , m_copier(copier)
{
    setWindowTitle(tr("Copy"));
    setModal(true);

    m_fileLabel = new QLabel(this);
    m_fileLabel->setTextFormat(Qt::PlainText);
    m_fileLabel->setWordWrap(true);
    m_fileLabel->setMinimumWidth(360);
    m_progressBar = new QProgressBar(this);
    // A range of 0 to 0 shows a busy indicator until the size of the run is known.
    m_progressBar->setRange(0, 0);
    m_button = new QPushButton(tr("Cancel"), this);
    m_button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fileLabel);
    layout->addWidget(m_progressBar);
    layout->addLayout(buttons);

    connect(m_button, &QPushButton::clicked, this, &FolderCopyDialog::onButtonClicked);
    connect(m_copier, &FolderCopier::started, this, &FolderCopyDialog::onStarted);
    connect(m_copier, &FolderCopier::dataTransferProgress, this, &FolderCopyDialog::onProgress);
    // onProgress() takes no arguments and reads the count from the copier, so it serves this
    // signal too.
    connect(m_copier, &FolderCopier::finished, this, &FolderCopyDialog::onProgress);
    connect(m_copier, &FolderCopier::done, this, &FolderCopyDialog::onDone);
}

FolderCopyDialog::~FolderCopyDialog() = default;

void FolderCopyDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once; only the first showing may start the copies.
    if (m_running || m_finished)
        return;
    m_fileLabel->setText(tr("Preparing the copy..."));
    if (!m_copier->start()) {
        // Another run of the copier is busy; this dialog follows it to its end.
        m_running = m_copier->state() == FolderCopier::Busy;
        return;
    }
    m_running = true;
    // At least 1, since a total below 1024 bytes gives 0, which would bring the busy indicator
    // back.
    m_progressBar->setRange(0, qMax(1, barValue(m_copier->totalSize())));
    m_progressBar->setValue(0);
}

void FolderCopyDialog::onStarted(int id)
{
    const QString source = QDir::toNativeSeparators(m_copier->sourceFilePath(id));
    m_fileLabel->setText(tr("Copying %1").arg(source));
}

void FolderCopyDialog::onProgress()
{
    // A maximum of 0 means the dialog follows a run it did not start. The value is capped because
    // QProgressBar ignores one beyond its range.
    if (m_progressBar->maximum() > 0)
        m_progressBar->setValue(qMin(m_progressBar->maximum(), barValue(m_copier->copiedSize())));
}

void FolderCopyDialog::onDone(bool error)
{
    m_running = false;
    m_finished = true;
    m_succeeded = !error;
    if (m_succeeded) {
        m_progressBar->setRange(0, 1);
        m_progressBar->setValue(1);
        m_fileLabel->setText(tr("Copy finished."));
        if (m_autoClose || m_rejectWhenDone) {
            // A cancel that came too late to stop the last copy still rejects, even with autoClose
            // set.
            if (m_rejectWhenDone)
                QDialog::reject();
            else
                accept();
            return;
        }
    } else if (m_rejectWhenDone || m_copier->wasCancelled()) {
        // The base class is called directly, as the override would ask the copier to cancel again.
        QDialog::reject();
        return;
    } else {
        m_fileLabel->setText(tr("The copy failed: %1").arg(m_copier->errorString()));
    }
    m_button->setText(tr("Close"));
}

void FolderCopyDialog::onButtonClicked()
{
    if (m_finished) {
        if (m_succeeded)
            accept();
        else
            QDialog::reject();
        return;
    }
    reject();
}

void FolderCopyDialog::reject()
{
    if (!m_running) {
        // Drops copies still queued, so that a later start() does not run them.
        m_copier->cancelAll();
        QDialog::reject();
        return;
    }
    // The dialog closes once the copier has stopped, so that nothing writes
    // on after the caller has moved on.
    m_rejectWhenDone = true;
    m_button->setEnabled(false);
    m_fileLabel->setText(tr("Cancelling..."));
    m_copier->cancelAll();
}
