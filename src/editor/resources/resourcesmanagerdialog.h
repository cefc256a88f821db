#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class Ui_ResourcesManagerDialogClass;

// The modal window in which the user organises the images and the other
// files of the open site, a tab for each with its tree of virtual folders.
// It also serves the editors as the chooser of one image, several images or
// one file: the choosers hand back the stored file names of the chosen
// entries (their virtual paths), nothing when the user cancels.
class ResourcesManagerDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { ManageMode = 0, ChooseImagesMode = 1, ChooseFilesMode = 2 };

    explicit ResourcesManagerDialog(QWidget *parent = nullptr);
    ~ResourcesManagerDialog() override;

    // Runs the manager on the tab of files for "files", of images for any
    // other text.
    static void showManager(QWidget *parent, const QString &tab);
    // The images the user picked, entries below picked folders included;
    // empty when cancelled.
    static QStringList chooseImages(QWidget *parent, const QString &title,
                                    const QString &currentPath);
    // One image; null when cancelled or nothing was picked. Images added
    // from disk meanwhile are looked for in importFolder first.
    static QString chooseImage(QWidget *parent, const QString &title, const QString &currentPath,
                               const QString &importFolder);
    // One resource file; filters are the name filters offered when files
    // are added from disk ("*" for any file).
    static QString chooseFile(QWidget *parent, const QString &title, const QString &currentPath,
                              const QStringList &filters);
    // Whether the page being edited in the main window is saved; warns and
    // gives false without main window.
    static bool isProjectSaved();

    // Only the tab of the chooser's kind stays; OK is offered only while
    // choosing.
    void setMode(int mode);
    int mode() const { return mMode; }
    void setSelectionMode(QAbstractItemView::SelectionMode selectionMode);
    void setProjectSaved(bool saved);
    bool projectSaved() const { return mProjectSaved; }
    // Selects the entry of path in the tree of the mode. Choosing pictures
    // without one, the grid shows the first pictures of the site (those at
    // the top, else those of the first folder that holds some, opened),
    // none of them selected.
    void setCurrentPath(const QString &path);
    void setImportFolder(const QString &folder);
    void setFileFilters(const QStringList &filters);
    // Gives the default title when the caller gave none.
    void ensureWindowTitle();
    void setCurrentTab(const QString &tab);
    QStringList selectedPaths() const;

private slots:
    void onCurrentSeletedKey();
    void acceptDoubleClic();
    // Takes the selection of the tab shown, then accepts a little later.
    void doAccept();

private:
    void showFirstPictures();

    std::unique_ptr<Ui_ResourcesManagerDialogClass> ui;
    QStringList mSelectedPaths;
    int mMode = ManageMode;
    bool mProjectSaved = false;
};
