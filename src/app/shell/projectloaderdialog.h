#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <memory>

class ProjectLoaderThread;
class QMovie;
class Ui_ProjectLoaderDialog;
class WebProject;

// The small modal window shown while a site opens: it runs the loader (in a
// thread of its own, or at once in the calling thread) and shows its
// messages and progress. It cannot be closed while the loader runs, and
// closes itself when the loader has finished.
class ProjectLoaderDialog : public QDialog
{
    Q_OBJECT

public:
    ProjectLoaderDialog(QWidget *parent, WebProject *project, bool refreshProject,
                        const QString &messageLanguage, bool threaded);
    ~ProjectLoaderDialog() override;

    // The web fonts the site uses and the computer lacks; read after exec().
    QStringList &missingWebFonts();
    // Whether the loader changed the project so that it needs saving.
    bool projectSaveRequested() const;

public slots:
    void reject() override;

private slots:
    void onThreadFinished();
    void onLoadingProgress(int value, int total);
    void onMessageProgress(const QString &text);

private:
    const std::unique_ptr<Ui_ProjectLoaderDialog> ui;
    QPointer<ProjectLoaderThread> mThread;
    QPointer<QMovie> mMovie;
    // Set once the loader's end has reached the dialog.
    bool mThreadFinished = false;
    QStringList mNoFonts;
};
