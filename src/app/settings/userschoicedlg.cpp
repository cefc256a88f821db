#include "app/settings/userschoicedlg.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/appversion.h"
#include "model/settings/installedversion.h"
#include "app/settings/newuserdlg.h"
#include "app/settings/projectsmodel.h"
#include "app/settings/projectsmodeldelegate.h"
#include "app/settings/uiremoveuserconfirmation.h"
#include "model/settings/usersettings.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/foldercopier.h"
#include "core/foundation/foldercopydialog.h"
#include "core/foundation/systemutil.h"
#include "core/foundation/textutils.h"
#include "model/resources/currentwebspace.h"
#include "model/site/webproject.h"
#include "model/resources/webspacesession.h"
#include "ui_userschoicedlg.h"
#include "core/foundation/applicationlinks.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "publishing/hosting/publicationsettingseditor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QUrl>

namespace {

const QString BackgroundPath = QStringLiteral(":/mod_welcome_dialog/background.jpg");
const QString EarlierVersionFolder = QStringLiteral("Quillora");
const QString MigrationFolder = QStringLiteral("$$_temp_import_Quillora_v3");

// An action of the application's main window, found by its object name;
// null while there is no main window.
QAction *mainWindowAction(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (auto *window = qobject_cast<QMainWindow *>(widget)) {
            if (auto *action = window->findChild<QAction *>(name))
                return action;
        }
    }
    return nullptr;
}

QString withoutTrailingSlash(const QString &folder)
{
    return QDir::cleanPath(folder);
}

} // namespace

void showInformation(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QString(), text, QMessageBox::Ok, QMessageBox::NoButton);
}

UsersChoiceDlg::UsersChoiceDlg(QWidget *parent, bool *keepRunning, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui_UsersChoiceDlgClass>())
    , m_keepRunning(keepRunning)
{
    AppVersion version;
    InstalledVersion::read(&version);
    ui->setupUi(this);

    m_model = new ProjectsModel(ui->tvProjects);
    m_delegate = new ProjectsModelDelegate(ui->tvProjects);
    ui->lProjectsFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->tvProjects->addAction(ui->aRenameSelectedProject);
    ui->tvProjects->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->tvProjects->setModel(m_model);
    ui->tvProjects->setItemDelegate(m_delegate);
    ui->tvProjects->setColumnWidth(0, ProjectsModel::folderPixmap().width() + 28);

    QPalette palette = ui->tvProjects->palette();
    palette.setBrush(QPalette::All, QPalette::Highlight, QColor(QStringLiteral("#625d5e")));
    palette.setBrush(QPalette::All, QPalette::HighlightedText, QColor(QStringLiteral("#ffffff")));
    palette.setBrush(QPalette::All, QPalette::Text, QColor(QStringLiteral("#ffffff")));
    ui->tvProjects->setPalette(palette);

    dressButtons();
    const QString versionText = version.toString();
    ui->lFirstTimeVersion->setText(versionText);
    ui->lFirstTimeV3Version->setText(versionText);
    ui->lProjectsVersion->setText(versionText);

    ui->cbShowAtStartup->setChecked(ApplicationSettings::instance().showWelcomeDialogAtStartup);

    auto *menu = new QMenu(ui->sbProjectsMenu);
    const QAction *editAction = mainWindowAction(QStringLiteral("actionEdit_current_user"));
    const QAction *preferencesAction = mainWindowAction(QStringLiteral("action_Preferences"));
    menu->addAction(editAction ? editAction->text() : tr("Edit publication settings"), this,
                    &UsersChoiceDlg::editCurrentUser);
    menu->addAction(ui->aRenameSelectedProject);
    menu->addAction(preferencesAction ? preferencesAction->text() : tr("Preferences"), this,
                    &UsersChoiceDlg::editApplicationPreferences);
    ui->sbProjectsMenu->setMenu(menu);
    ui->sbProjectsMenu->setPopupMode(QToolButton::InstantPopup);

    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(ui->sbFirstTimeProject),
          static_cast<QAbstractButton *>(ui->sbFirstTimeV3Project),
          static_cast<QAbstractButton *>(ui->sbProjectsProject)})
        connect(button, &QAbstractButton::clicked, this, &UsersChoiceDlg::createNewUser);
    connect(ui->sbProjectsOpen, &QAbstractButton::clicked, this, &UsersChoiceDlg::openCurrentUser);
    connect(ui->tvProjects->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &UsersChoiceDlg::tvProjects_selectionChanged);
    connect(ui->sbProjectsDelete, &QAbstractButton::clicked, this,
            &UsersChoiceDlg::removeCurrentUser);
    connect(ui->sbFirstTimeV3Migrate, &QAbstractButton::clicked, this,
            &UsersChoiceDlg::migrateV3WebSites);
    connect(ui->sbFirstTimeHelp, &QAbstractButton::clicked, this, &UsersChoiceDlg::openHelp);

    setFixedSize(size());
    if (QPushButton *close = ui->buttonBox->button(QDialogButtonBox::Close)) {
        close->setAutoDefault(false);
        close->setDefault(false);
    }

    ui->aRenameSelectedProject->setEnabled(false);
    setDisplayMode(detectMode());
    selectUser(ApplicationSettings::instance().recentUser());
}

UsersChoiceDlg::~UsersChoiceDlg() = default;

void UsersChoiceDlg::dressButtons()
{
    struct Dress
    {
        UsersChoiceButton *button;
        const char *theme;
        int topMargin;
        const char *title;
        const char *description;
    };
    const Dress dresses[] = {
        {ui->sbFirstTimeProject, "button-project-short-theme", 22,
         QT_TR_NOOP("Create a web project"), QT_TR_NOOP("Start here the creation of a web site")},
        {ui->sbFirstTimeHelp, "button-help-theme", 10, QT_TR_NOOP("Quick startup guide"),
         QT_TR_NOOP("Access advice to start the creation")},
        {ui->sbFirstTimeV3Project, "button-project-short-theme", 22,
         QT_TR_NOOP("Create a web project"), QT_TR_NOOP("Start here the creation of a web site")},
        {ui->sbFirstTimeV3Migrate, "button-v3-theme", 22, QT_TR_NOOP("Import your ZU3 sites"),
         QT_TR_NOOP("Click here to import your sites created with ZU3")},
        {ui->sbProjectsProject, "button-project-long-theme", 22,
         QT_TR_NOOP("Create a web project"), QT_TR_NOOP("Start here the creation of a web site")},
    };
    for (const Dress &dress : dresses) {
        dress.button->setThemePath(QStringLiteral(":/mod_welcome_dialog/")
                                   + QLatin1String(dress.theme));
        dress.button->setTextMargins(105, dress.topMargin, 10, 10);
        dress.button->setTitle(tr(dress.title));
        dress.button->setDescription(tr(dress.description));
    }
    ui->sbProjectsDelete->setThemePath(QStringLiteral(":/mod_welcome_dialog/button-delete-theme"));
    ui->sbProjectsMenu->setThemePath(QStringLiteral(":/mod_welcome_dialog/button-misc-theme"));
    ui->sbProjectsOpen->setThemePath(QStringLiteral(":/mod_welcome_dialog/button-theme"));
    ui->sbProjectsOpen->setTextColor(StylizedButtonV2::Hovered, Qt::black);
    ui->sbProjectsOpen->setTextColor(StylizedButtonV2::Pressed, Qt::black);
    ui->sbProjectsOpen->setText(QCoreApplication::translate("QDialogButtonBox", "Open"));
    ui->sbProjectsOpen->setTextVisible(true);
}

int UsersChoiceDlg::detectMode()
{
    if (!ApplicationSettings::instance().webSpaceNames().isEmpty())
        return 2;
    const QString documents = SystemUtil::standardFolder(SystemUtil::DocumentsFolder);
    if (!documents.isEmpty() && QFileInfo(documents + EarlierVersionFolder).isDir())
        return 1;
    return 0;
}

void UsersChoiceDlg::setDisplayMode(int mode)
{
    switch (mode) {
    case 0:
    case 1:
        setWindowTitle(tr("Web project creation"));
        setFixedHeight(356);
        ui->swStates->setCurrentWidget(mode == 0 ? ui->wFirstTime : ui->wFirstTimeV3);
        break;
    case 2:
        setWindowTitle(tr("Web projects management"));
        setFixedHeight(539);
        ui->swStates->setCurrentWidget(ui->wProjects);
        ui->sbProjectsOpen->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void UsersChoiceDlg::showCurrentMode()
{
    m_model->update();
    ui->tvProjects->setCurrentIndex(m_model->index(0, 0));
    setDisplayMode(detectMode());
}

QString UsersChoiceDlg::selectedUser() const
{
    const QModelIndexList selected = ui->tvProjects->selectionModel()->selectedIndexes();
    return m_model->entry(selected.value(0)).name;
}

void UsersChoiceDlg::selectUser(const QString &name)
{
    m_model->update();
    QModelIndex index = m_model->indexOf(entryForUser(name), 0);
    if (!index.isValid())
        index = m_model->index(0, 0);
    ui->tvProjects->setCurrentIndex(index);
    ui->sbProjectsOpen->setFocus(Qt::OtherFocusReason);
}

ProjectsModelEntry UsersChoiceDlg::entryForUser(const QString &name) const
{
    const QString path = m_model->rootFolder() + QStringLiteral("/%1/user.xml").arg(name);
    if (!QFileInfo::exists(path))
        return ProjectsModelEntry(QFileInfo());
    return ProjectsModelEntry(QFileInfo(QDir::toNativeSeparators(QDir::cleanPath(path))));
}

void UsersChoiceDlg::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPixmap background;
    if (!QPixmapCache::find(BackgroundPath, &background)) {
        background.load(BackgroundPath);
        QPixmapCache::insert(BackgroundPath, background);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#7f7a7c")));
    painter.drawRect(0, background.height(), width(), height() - background.height());
    painter.setBrush(QColor(QStringLiteral("#ffffff")));
    const int separator = ui->lHorizontalSeparator->y();
    painter.drawRect(0, separator, width(), height() - separator);
}

void UsersChoiceDlg::closeEvent(QCloseEvent *event)
{
    reject();
    event->accept();
}

void UsersChoiceDlg::reject()
{
    if (m_keepRunning) {
        if (m_model->rowCount() == 0)
            *m_keepRunning = false;
        const WebProject *project = WebProject::current();
        if (project && !project->isOpen())
            *m_keepRunning = false;
    }
    QDialog::reject();
}

void UsersChoiceDlg::tvProjects_selectionChanged()
{
    ui->aRenameSelectedProject->setEnabled(
        !ui->tvProjects->selectionModel()->selectedIndexes().isEmpty());
    ui->sbProjectsOpen->setFocus(Qt::OtherFocusReason);
}

void UsersChoiceDlg::on_tvProjects_doubleClicked(const QModelIndex &)
{
    openCurrentUser();
}

void UsersChoiceDlg::openCurrentUser()
{
    const QString name = selectedUser();
    if (name.isEmpty() || !openUser(name, this))
        return;
    ApplicationSettings::instance().showWelcomeDialogAtStartup = ui->cbShowAtStartup->isChecked();
    m_chosenUser = name;
    QDialog::accept();
}

void UsersChoiceDlg::createNewUser()
{
    const QString name = createUser(this);
    if (name.isEmpty())
        return;
    selectUser(name);
    setDisplayMode(detectMode());
    openCurrentUser();
}

void UsersChoiceDlg::editCurrentUser()
{
    const QString name = selectedUser();
    if (name.isEmpty())
        return;
    ApplicationSettings &settings = ApplicationSettings::instance();
    UserSettings *user = settings.userSettings(name, false);
    if (!user)
        return;
    const QString inUse = CurrentWebSpace::instance().name();
    if (!PublicationSettingsEditor::edit(*user, parentWidget(), QString()))
        return;
    settings.save();
    if (name != inUse)
        return;
    WebSpaceSession &session = WebSpaceSession::instance();
    if (!session.loadWebSpaceIntoSession(name)
        || !CurrentWebSpace::instance().assign(name, session.descriptor()))
        return;
    settings.setRecentUser(name);
    emit webSpaceInUseEdited();
}

void UsersChoiceDlg::editApplicationPreferences()
{
    if (QAction *preferences = mainWindowAction(QStringLiteral("action_Preferences")))
        preferences->activate(QAction::Trigger);
    showCurrentMode();
}

void UsersChoiceDlg::openHelp()
{
    const QString address = applicationLink(QStringLiteral("startup_guide"));
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

QString UsersChoiceDlg::createUser(QWidget *parent)
{
    for (;;) {
        ApplicationSettings &settings = ApplicationSettings::instance();
        if (settings.ensureSettingsFile()) {
            NewUserDlg dialog(parent);
            if (dialog.exec() != QDialog::Accepted)
                return QString();
            const QString name = dialog.userName();
            UserSettings *user = settings.userSettings(name, true);
            user->setPublicationSettings(CustomConnexionSettings());
            user->save();
            settings.save();
            return name;
        }

        const int answer = StylizedMessageBox::information(
            parent, QCoreApplication::applicationName(),
            tr("no write access on user path %1").arg(QDir::toNativeSeparators(settings.dataFolder())),
            tr("Choose a new empty data folder"), QString(),
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
        if (answer != QDialogButtonBox::Ok)
            return QString();
        const QString folder = QFileDialog::getExistingDirectory(
            parent, QCoreApplication::translate("AppPreferencesDialog", "Choose a global data folder"),
            settings.dataFolder(), QFileDialog::ShowDirsOnly);
        if (!folder.isEmpty()
            && QDir(folder)
                   .entryList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot)
                   .isEmpty())
            settings.setCustomDataFolder(folder);
    }
}

bool UsersChoiceDlg::openUser(const QString &name, QWidget *parent)
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    if (!settings.userSettings(name, false)) {
        QMessageBox::information(nullptr, QString(),
                                 QStringLiteral("Can't found user webspace configuration"),
                                 QMessageBox::Ok);
        settings.userSettings(name, true);
    }
    const bool loaded = WebSpaceSession::instance().loadWebSpaceIntoSession(name);
    if (!loaded && parent)
        showInformation(parent, QStringLiteral("Configuration error !"));
    return loaded;
}

// Removal, renaming and import of the earlier version's data.

QString UsersChoiceDlg::removedFolderName(const QString &name, const QString &dataFolder)
{
    const QString base = QStringLiteral("~removed_") + name
                         + QDate::currentDate().toString(QStringLiteral("_yyyy-MM-dd"));
    const QStringList taken = QDir(dataFolder).entryList(QDir::AllDirs, QDir::NoSort);
    return TextUtils::uniqueName(taken, base, QString());
}

void UsersChoiceDlg::removeCurrentUser()
{
    const QString name = selectedUser();
    if (name.isEmpty())
        return;
    ApplicationSettings &settings = ApplicationSettings::instance();
    const QString dataFolder = settings.dataFolder();
    const bool inUse = name == CurrentWebSpace::instance().name();

    UIRemoveUserConfirmation confirmation(window());
    confirmation.setMessage(confirmation.message().arg(
        name.toHtmlEscaped(), removedFolderName(name, dataFolder).toHtmlEscaped(),
        QDir::toNativeSeparators(dataFolder).toHtmlEscaped()));
    if (confirmation.exec() != QDialog::Accepted)
        return;

    // The site is closed only when the folder can be moved aside: a refused
    // removal leaves the web space in use as it was.
    const QString newName = removedFolderName(name, dataFolder);
    const QFileInfo folder(dataFolder + name);
    const bool movable = folder.isDir() && !folder.isSymLink()
                         && !QFileInfo::exists(dataFolder + newName)
                         && QFileInfo(withoutTrailingSlash(dataFolder)).isWritable();
    WebProject *project = WebProject::currentIfOpen();
    if (movable && inUse && project)
        project->close(0);
    if (!movable || !QDir(dataFolder).rename(name, newName)) {
        StylizedMessageBox::warning(this, QString(), QStringLiteral("rename error"), QString(),
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    // A web space made later under this name starts afresh.
    settings.forgetUserSettings(name);
    if (inUse) {
        settings.setRecentUser(QString());
        settings.save();
    }
    showCurrentMode();
}

void UsersChoiceDlg::on_aRenameSelectedProject_triggered()
{
    QString newName;
    if (renameUser(selectedUser(), newName, window()))
        selectUser(newName);
}

bool UsersChoiceDlg::renameUser(const QString &name, QString &newName, QWidget *parent)
{
    if (name.isEmpty())
        return false;
    NewUserDlg dialog(parent);
    dialog.setWindowTitle(tr("Rename the project"));
    dialog.setUserName(name);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    newName = dialog.userName();
    if (newName == name)
        return false;

    const QString from = withoutTrailingSlash(UserSettings::folderPath(name));
    const QString to = withoutTrailingSlash(UserSettings::folderPath(newName));
    // Checked before the site closes: a missing folder leaves everything open.
    if (!QFileInfo(from).isDir())
        return false;
    if (WebProject *project = WebProject::current()) {
        bool proceed = true;
        project->close(2, &proceed);
        // The folder can't move from under a site that stays open.
        if (!proceed)
            return false;
    }
    if (!QDir().rename(from, to)) {
        StylizedMessageBox::warning(parent, QString(), QStringLiteral("rename error"), QString(),
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return false;
    }
    // The cached settings follow the folder: what they hold unsaved is
    // written under the new name, and a web space made later under the old
    // name starts afresh instead of inheriting them.
    UserSettings *cached = ApplicationSettings::instance().userSettings(name, false);
    if (cached && !cached->setName(newName)) {
        StylizedMessageBox::warning(
            parent, QString(),
            QCoreApplication::translate("ApplicationSettings",
                                        "error ApplicationSettings::changeNameInCache"),
            QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    }
    return true;
}

void UsersChoiceDlg::migrateV3WebSites()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    // The copy replaces the data folder in use, whichever kind it is.
    const QString dataFolder = settings.dataFolder();
    const QString message = tr("All Quillora v3 files will be copied to the v4 folder '%1'")
                                .arg(QDir::toNativeSeparators(dataFolder));
    const int answer = StylizedMessageBox::information(
        this, QStringLiteral("Migration"), QStringLiteral("Migration"), message, QString(),
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
    if (answer != QDialogButtonBox::Ok)
        return;

    const QString documents = SystemUtil::standardFolder(SystemUtil::DocumentsFolder);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()
        || !QFileInfo(documents + EarlierVersionFolder).isDir())
        return;

    // The copy is made beside the data folder, so that it moves into its
    // place by a rename.
    const QString copy =
        QFileInfo(withoutTrailingSlash(dataFolder)).absolutePath() + QLatin1Char('/') + MigrationFolder;
    if (QFileInfo::exists(copy))
        FileSystemUtil::removeDirectory(copy, true);

    FolderCopier copier(this);
    const bool queued = !copier.copyDirectory(documents + EarlierVersionFolder, copy).isEmpty();
    FolderCopyDialog progress(&copier, this);
    progress.setAutoClose(true);
    const bool copied = queued && progress.exec() == QDialog::Accepted;
    if (!copied || !swapInCopy(copy, dataFolder)) {
        // Only the temporary copy goes; the data folder stays as it was.
        FileSystemUtil::removeDirectory(copy, true);
        if (queued && copied)
            StylizedMessageBox::warning(this, QStringLiteral("Migration"),
                                        tr("The imported files could not replace the data folder"),
                                        QDir::toNativeSeparators(dataFolder), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        else if (!queued)
            StylizedMessageBox::warning(this, QStringLiteral("Migration"),
                                        tr("The earlier version's folder can't be copied there"),
                                        QDir::toNativeSeparators(copy), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    showCurrentMode();
}

bool UsersChoiceDlg::swapInCopy(const QString &copy, const QString &dataFolder)
{
    const QString data = withoutTrailingSlash(dataFolder);
    QDir dataDir(data);
    QStringList moved;
    auto moveBack = [&] {
        QDir().mkpath(data);
        for (const QString &entry : qAsConst(moved))
            QDir().rename(copy + QLatin1Char('/') + entry, data + QLatin1Char('/') + entry);
    };

    if (dataDir.exists()) {
        // No web space lives here (the import is offered only then); what
        // does, such as "settings.xml" and the removed web spaces, goes into
        // the copy and wins over the earlier version's entries of that name,
        // which remain in the earlier version's own folder.
        const QStringList entries =
            dataDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            const QString target = copy + QLatin1Char('/') + entry;
            const QFileInfo existing(target);
            if (existing.exists() || existing.isSymLink()) {
                const bool removed = existing.isDir() && !existing.isSymLink()
                                         ? QDir(target).removeRecursively()
                                         : QFile::remove(target);
                if (!removed) {
                    moveBack();
                    return false;
                }
            }
            if (!QDir().rename(data + QLatin1Char('/') + entry, target)) {
                moveBack();
                return false;
            }
            moved << entry;
        }
        if (!QDir().rmdir(data)) {
            moveBack();
            return false;
        }
    } else if (!QDir().mkpath(QFileInfo(data).absolutePath())) {
        return false;
    }
    if (!QDir().rename(copy, data)) {
        moveBack();
        return false;
    }
    return true;
}
