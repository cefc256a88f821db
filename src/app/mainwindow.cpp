#include "app/mainwindow.h"

#include "editor/wysiwygview.h"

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
