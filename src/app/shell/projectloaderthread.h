#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

class WebProject;

// Reads every page and template of the open site into the project's page
// cache and rebuilds what the project derives from its files, reporting its
// progress. In refresh mode (a site just filled from a model, imported or
// restored) it also renews the site's modification id, sets the language
// of the generated messages and resets the publication state.
//
// run() touches no pixmap, web page or widget and creates no QObject, so
// that the loaded data needs nothing of the thread once it ends. Saving the
// project is left to the GUI thread (saveRequested()).
class ProjectLoaderThread : public QThread
{
    Q_OBJECT

public:
    ProjectLoaderThread(WebProject *project, bool refreshProject, const QString &messageLanguage);
    ~ProjectLoaderThread() override;

    // The whole work in the calling thread; run() calls it in the thread.
    void load();

    // Web fonts that the site uses and the computer lacks; filled at the end
    // of the run.
    QStringList &missingWebFonts() { return mMissingWebFonts; }
    // Whether the version update changed the project, which then needs
    // saving; read once the run ended.
    bool saveRequested() const { return mSaveRequested; }

signals:
    void loadingProgress(int value, int total);
    void messageProgress(const QString &message);

protected:
    void run() override { load(); }

private:
    QStringList mMissingWebFonts;
    WebProject *mProject;
    QString mMessageLanguage;
    bool mRefreshProject;
    bool mSaveRequested = false;
};
