#include "app/mainwindow.h"

#include "editor/wysiwygview.h"
#include "model/webproject.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
}

MainWindow::~MainWindow() = default;

WysiwygView *MainWindow::view() const
{
    return mView;
}

void MainWindow::setView(WysiwygView *view)
{
    mView = view;
}

bool MainWindow::isProjectSaved() const
{
    return !mView || !mView->isModified();
}

bool MainWindow::loadProject(const QString &path, bool refreshProject, bool useInterfaceLanguage)
{
    // Least form until the site loader joins the window: the project is
    // read, without the loader's refresh.
    Q_UNUSED(refreshProject)
    Q_UNUSED(useInterfaceLanguage)
    WebProject *project = WebProject::current();
    return project && project->load(path, false);
}
