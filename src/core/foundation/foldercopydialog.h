#pragma once

#include <QDialog>

class FolderCopier;
class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a FolderCopier's run, shown modally. Showing the dialog
// starts the copier's queued copies. The dialog is accepted only when every
// copy succeeded; cancelling, closing the window or Escape stop the copy and
// reject it. A failure stays on screen with its reason until the user closes
// the dialog.
class FolderCopyDialog : public QDialog
{
    Q_OBJECT
    // Close by itself, accepted, as soon as every copy succeeded.
    Q_PROPERTY(bool autoClose READ autoClose WRITE setAutoClose)

public:
    explicit FolderCopyDialog(FolderCopier *copier, QWidget *parent = nullptr);
    ~FolderCopyDialog() override;

    bool autoClose() const { return m_autoClose; }
    void setAutoClose(bool autoClose) { m_autoClose = autoClose; }

    FolderCopier *copier() const { return m_copier; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onStarted(int id);
    void onProgress();
    void onDone(bool error);
    void onButtonClicked();

    FolderCopier *m_copier = nullptr;
    QLabel *m_fileLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_button = nullptr;
    bool m_autoClose = false;
    bool m_running = false;
    bool m_finished = false;
    bool m_succeeded = false;
    bool m_rejectWhenDone = false;
};
