#pragma once

#include "app/settings/projectsmodelentry.h"

#include <QDialog>

#include <memory>

class ProjectsModel;
class ProjectsModelDelegate;
class Ui_UsersChoiceDlgClass;

// The chooser of web spaces: the user creates, opens, removes or renames a
// web space, edits its publication settings, imports the sites of the
// earlier major version, or opens the preferences. It shows one of three
// pages: first start without web spaces (mode 0), first start with the
// earlier version's folder present (mode 1), and the list (mode 2).
class UsersChoiceDlg : public QDialog
{
    Q_OBJECT

public:
    // keepRunning, when given, is cleared by a cancel that leaves nothing to
    // continue with; the caller then ends the application.
    UsersChoiceDlg(QWidget *parent, bool *keepRunning, Qt::WindowFlags flags = {});
    ~UsersChoiceDlg() override;

    // The page for the present data folder.
    static int detectMode();
    // Asks for a name and makes the web space; its name, or empty when
    // nothing was made.
    static QString createUser(QWidget *parent);
    // Loads the web space's record for the caller to take it up. Failures are
    // shown over parent; none when it is null.
    static bool openUser(const QString &name, QWidget *parent);
    // Asks for a new name and moves the web space's folder; newName receives
    // the name. Closes the open site first (asking about its page); stops
    // when the user cancels that.
    static bool renameUser(const QString &name, QString &newName, QWidget *parent);
    // The name the folder of a removed web space gets: "~removed_", the name
    // and today's date, made unique among the data folder's folders.
    static QString removedFolderName(const QString &name, const QString &dataFolder);

    QString selectedUser() const;
    // Lists the web spaces again and selects name (else the first row).
    void selectUser(const QString &name);
    // The web space opened by the dialog; empty when it was not accepted.
    QString chosenUser() const { return m_chosenUser; }
    // The entry of name's "user.xml"; an entry that matches no row when the
    // file is missing.
    ProjectsModelEntry entryForUser(const QString &name) const;
    void setDisplayMode(int mode);

signals:
    // The publication information of the web space in use was edited and
    // taken up: whoever shows that web space takes it up again.
    void webSpaceInUseEdited();

public slots:
    void reject() override;
    void createNewUser();
    void openCurrentUser();
    void on_tvProjects_doubleClicked(const QModelIndex &index);
    void tvProjects_selectionChanged();
    void editCurrentUser();
    void on_aRenameSelectedProject_triggered();
    void editApplicationPreferences();
    void removeCurrentUser();
    void migrateV3WebSites();
    void openHelp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void dressButtons();
    void showCurrentMode();
    // Puts the complete copy in the place of the data folder, taking the
    // data folder's own entries along. False, with everything back where
    // it was, when a step fails.
    static bool swapInCopy(const QString &copy, const QString &dataFolder);

    std::unique_ptr<Ui_UsersChoiceDlgClass> ui;
    ProjectsModel *m_model = nullptr;
    ProjectsModelDelegate *m_delegate = nullptr;
    bool *m_keepRunning = nullptr;
    QString m_chosenUser;
};

// A plain information box with an OK button.
void showInformation(QWidget *parent, const QString &text);
