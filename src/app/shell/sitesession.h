#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class ApplicationWindow;
class MenuGroups;
class QString;
class QStringList;
class Ui_MainWindowClass;

// The main window's open site through its life: opening a site folder (a
// folder without pages is filled from a site model first), replacing the
// open site with a new one made from a model, saving the page and the site,
// regenerating the whole site, closing it.
class SiteSession : public QObject
{
    Q_OBJECT

public:
    // Adds the form's New site and Refresh commands to their groups; the
    // form's Save page command saves through the session. Dialogs open over
    // window, whose view is the page saved.
    SiteSession(ApplicationWindow &window, Ui_MainWindowClass &form, MenuGroups &groups);

    // Opens the site whose folder or project file is path, and its home
    // page; true when a site is open afterwards.
    bool open(const QString &path, bool refreshProject, bool useInterfaceLanguage);
    // Closes the open site; false when the user kept the page open.
    bool close();
    // Replaces the open site with a new one made from the model the user
    // chooses, once confirmed, and opens it.
    void createSite();
    // Saves the page being edited, when it is modified, with the site.
    void save();
    // Has the whole site generated again at its next publication; asks
    // first with askConfirmation.
    void refresh(bool askConfirmation);

    // The question before the open site's content is deleted; true only
    // for Yes.
    // Tells the owner of the site's pages that could not be read.
    void tellUnreadablePages(const QMap<QString, QString> &pages);
    bool confirmReplacement(const QString &title);
    // The warning about the site's web fonts missing on this computer: one
    // font per line after a blank line.
    static QString missingWebFontsText(const QStringList &fonts);
    // What the owner is told of the site's pages that could not be read:
    // each with why, after a blank line.
    static QString unreadablePagesText(const QMap<QString, QString> &pages);

signals:
    // The open site's languages were read: the edited language and what
    // shows it follow them. Comes before the site's first page opens.
    void languagesRead();
    // A site was opened: the window may be edited again and names it.
    void opened();
    // The whole site is to be generated again: the page shown is read anew.
    void refreshed();

private:
    // Asks before the open site is replaced with the site model chosen.
    bool confirmModelReplacement();
    // Copies a site model into the open site's folder; with fillEmptySite,
    // the empty model when the user chose none. The model's folder goes to
    // modelPath.
    bool createNewSite(bool fillEmptySite, QString *modelPath);
    // Runs the site model chooser; true, with the chosen model's folder,
    // when the user accepted it.
    bool chooseSiteModel(QString *modelPath);

    ApplicationWindow &mWindow;
    Ui_MainWindowClass &mForm;
};
