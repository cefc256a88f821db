#pragma once

#include <QMainWindow>
#include <QPointer>

class WysiwygView;

// The application's main window. For now it holds the page editor view whose
// modified flag tells whether the open site is saved; the menus, docks and
// site commands join it as they are built.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    WysiwygView *view() const;
    // The page editor view, not owned (it lives in the window's widget tree).
    void setView(WysiwygView *view);

    // True when the page editor view is not marked modified.
    bool isProjectSaved() const;

    // Opens the site whose folder (or project file) is path in the current
    // project; true when a site is open afterwards.
    bool loadProject(const QString &path, bool refreshProject, bool useInterfaceLanguage);

private:
    QPointer<WysiwygView> mView;
};
