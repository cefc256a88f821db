#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QDialogButtonBox;
class QListWidget;
class VirtualFolder;

// The resource manager of the open site as a chooser: lists the site's
// images or resource files by their names in the site and hands back the
// one the user picked.
class ResourcesManagerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ResourcesManagerDialog(QWidget *parent = nullptr);
    ~ResourcesManagerDialog() override;

    // Runs the manager of the open site's resources modally on the tab of
    // files for "files", of images for any other text.
    static void showManager(QWidget *parent, const QString &tab);

    // The name of one image of the site's images folder; null when the user
    // cancelled, chose nothing or no site is open. importFolder is where
    // images added from disk are looked for first.
    static QString chooseImage(QWidget *parent, const QString &title, const QString &currentPath,
                               const QString &importFolder);
    // The names of the site images the user picked, several at once, in the
    // list's order; the names in preselect start selected. Empty when the
    // user cancelled or no site is open. An empty title keeps the dialog's.
    static QStringList chooseImages(QWidget *parent, const QString &title,
                                    const QStringList &preselect);
    // The name of one of the site's resource files matching one of filters
    // (wildcards; empty or "*" for any file); null as for chooseImage.
    static QString chooseFile(QWidget *parent, const QString &title, const QString &currentPath,
                              const QStringList &filters);

    // Fills the list with the file names of folder matching filters.
    void setResources(const VirtualFolder *folder, const QStringList &filters);
    void setCurrentPath(const QString &path);
    // Sets the default title when the caller gave none.
    void ensureWindowTitle();
    QStringList selectedPaths() const;
    // Manages instead of choosing: many rows may be selected and the dialog
    // only closes.
    void setManagementMode();

private:
    static QString runChooser(QWidget *parent, const QString &title, const QString &currentPath,
                              const VirtualFolder *folder, const QStringList &filters);

    QListWidget *mList;
    QDialogButtonBox *mButtons;
};
