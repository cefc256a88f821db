/*
 * Runs one dialog with an images tab and a files tab, used to manage resources or to choose images
 * or a file. showManager() and the choose functions each create a dialog, set it up and run it.
 * setMode() removes the tab that is not wanted and must come before setCurrentPath(), which acts
 * by mode. doAccept() copies the selection of the visible tab's tree, and the choose functions
 * return from that copy once the dialog is closed. The preview grid is a second view of the images
 * tree: choices are read from the tree, not from the grid.
 */
#include "editor/resources/resourcesmanagerdialog.h"

#include "core/language/languagesupport.h"
#include "editor/framework/applicationwindow.h"
#include "editor/resources/previewimageswidget.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcesimagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_resourcesmanagerdialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

StylizedButton *addBarButton(StylizedGroupButton *bar, const QString &icon,
                             const QString &toolTip)
{
    auto *button = new StylizedButton(bar);
    setEmbossedButtonIcon(button, QPixmap(icon));
    button->setToolTip(toolTip);
    bar->addButton(button);
    return button;
}

} // namespace

ResourcesManagerDialog::ResourcesManagerDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_ResourcesManagerDialogClass>())
{
    ui->setupUi(this);
    ui->treeWidget_images->headerItem()->setText(
        0, QCoreApplication::translate("ResourcesManagerDialogClass", "Images"));

    // The pairing is set on both sides: the grid listens to the tree's selection, and the tree is
    // told which grid belongs to it.
    ui->preview_images->setSynchronizedTreeView(ui->treeWidget_images);
    ui->treeWidget_images->setSynchronizedPreviewImages(ui->preview_images);
    ui->treeWidget_files->setReadOnly(false);
    ui->treeWidget_images->setColumnWidth(0, 180);
    ui->treeWidget_files->setColumnWidth(0, 400);

    const QString deleteText = LanguageSupport::translate("QShortcut", "Delete");
    const QString newFolderText = LanguageSupport::translate("QFileDialog", "Create New Folder");
    StylizedButton *removeImages =
        addBarButton(ui->sgbPictures, QStringLiteral(":/normal_mac_icones/minus.png"), deleteText);
    StylizedButton *newImagesFolder =
        addBarButton(ui->sgbPictures, QStringLiteral(":/mod_resources/add.png"), newFolderText);
    ui->sgbPictures->setOrientation(Qt::Horizontal);
    StylizedButton *removeFiles =
        addBarButton(ui->sgbFiles, QStringLiteral(":/normal_mac_icones/minus.png"), deleteText);
    StylizedButton *newFilesFolder =
        addBarButton(ui->sgbFiles, QStringLiteral(":/mod_resources/add.png"), newFolderText);
    StylizedButton *refreshFile =
        addBarButton(ui->sgbFiles, QStringLiteral(":/mod_resources/reload.png"),
                     ResourcesFilesTreeView::refreshFileText());
    ui->sgbFiles->setOrientation(Qt::Horizontal);

    ResourcesImagesTreeView *images = ui->treeWidget_images;
    ResourcesFilesTreeView *files = ui->treeWidget_files;
    connect(ui->bt_add_images, &QAbstractButton::clicked, images,
            &VirtualTreeView::addNewResources);
    connect(ui->bt_clean_images, &QAbstractButton::clicked, images,
            &VirtualTreeView::cleanObsoleteElements);
    connect(removeImages, &QAbstractButton::clicked, images, &VirtualTreeView::removeElements);
    connect(newImagesFolder, &QAbstractButton::clicked, images, &VirtualTreeView::createNewFolder);
    connect(ui->bt_add_files, &QAbstractButton::clicked, files, &VirtualTreeView::addNewResources);
    connect(ui->bt_clean_files, &QAbstractButton::clicked, files,
            &VirtualTreeView::cleanObsoleteElements);
    connect(removeFiles, &QAbstractButton::clicked, files, &VirtualTreeView::removeElements);
    connect(newFilesFolder, &QAbstractButton::clicked, files, &VirtualTreeView::createNewFolder);
    connect(refreshFile, &QAbstractButton::clicked, files, &ResourcesFilesTreeView::refreshFile);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ResourcesManagerDialog::doAccept);
    connect(files, &VirtualTreeView::sig_keyDoubleClic, this,
            &ResourcesManagerDialog::acceptDoubleClic);
    connect(images, &VirtualTreeView::sig_keyDoubleClic, this,
            &ResourcesManagerDialog::acceptDoubleClic);
    connect(ui->preview_images, &PreviewImagesWidget::sig_keyDoubleClic, this,
            &ResourcesManagerDialog::acceptDoubleClic);
    // Delete pressed in the grid removes elements through the tree, whose selection follows the
    // grid's.
    connect(ui->preview_images, &PreviewImagesWidget::sig_keyDelete, images,
            &VirtualTreeView::removeElements);

    // The files tree does not fill itself; the images tree was filled by its own constructor
    // inside setupUi().
    files->reloadFromProject();
}

ResourcesManagerDialog::~ResourcesManagerDialog() = default;

// removeTab() takes the page out but does not delete it, so doAccept() can still compare against
// both pages. A removed tab is not put back by a later call; repeating the same mode finds index
// -1 and removes nothing.
void ResourcesManagerDialog::setMode(int mode)
{
    mMode = mode;
    QWidget *removed = mode == ChooseImagesMode  ? ui->tab_files
                       : mode == ChooseFilesMode ? ui->tab_images
                                                 : nullptr;
    const int index = removed ? ui->tabWidget->indexOf(removed) : -1;
    if (index >= 0)
        ui->tabWidget->removeTab(index);
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setVisible(mode != ManageMode);
}

void ResourcesManagerDialog::setSelectionMode(QAbstractItemView::SelectionMode selectionMode)
{
    ui->treeWidget_images->setSelectionMode(selectionMode);
    ui->treeWidget_files->setSelectionMode(selectionMode);
    ui->preview_images->setSelectionMode(selectionMode);
}

void ResourcesManagerDialog::setProjectSaved(bool saved)
{
    mProjectSaved = saved;
    ui->treeWidget_images->setProjectSaved(saved);
    ui->treeWidget_files->setProjectSaved(saved);
}

// In image mode an empty or unknown path first brings up the first folder with pictures. An empty
// path ends there; an unknown one goes on and is tried as a selection like any other. In manage
// mode nothing is selected.
void ResourcesManagerDialog::setCurrentPath(const QString &path)
{
    if (path.isEmpty() || (mMode == ChooseImagesMode
                           && !ui->treeWidget_images->findFileItem(path))) {
        if (mMode == ChooseImagesMode)
            showFirstPictures();
        if (path.isEmpty())
            return;
    }
    const QStringList paths{path};
    if (mMode == ChooseImagesMode) {
        ui->treeWidget_images->selectPaths(paths);
        ui->treeWidget_images->onItemSelectionChanged(true);
    } else if (mMode == ChooseFilesMode) {
        ui->treeWidget_files->selectPaths(paths);
    }
    // Runs when the event loop next turns, normally once exec() has started, and repeats the
    // update of the images tree in a dialog that is already being shown.
    QTimer::singleShot(0, this, &ResourcesManagerDialog::onCurrentSeletedKey);
}

// Opens the tree at the first folder that itself holds a picture. When the pictures lie in the
// root, or there are none, no folder is expanded or made current; the update at the end runs in
// all cases.
void ResourcesManagerDialog::showFirstPictures()
{
    ResourcesImagesTreeView *tree = ui->treeWidget_images;
    // Depth first, the first level holding a picture.
    const std::function<QTreeWidgetItem *(QTreeWidgetItem *)> holder =
        [&holder](QTreeWidgetItem *parent) -> QTreeWidgetItem * {
        // The level's own children are tested before going deeper. With folders a (holding only
        // a/b, which holds x.png) and c (holding y.png), a has no picture of its own, so the
        // search goes down and returns a/b; c is not looked at.
        for (int i = 0; i < parent->childCount(); ++i) {
            if (!static_cast<VirtualTreeViewItem *>(parent->child(i))->isFolder())
                return parent;
        }
        for (int i = 0; i < parent->childCount(); ++i) {
            if (QTreeWidgetItem *found = holder(parent->child(i)))
                return found;
        }
        return nullptr;
    };
    QTreeWidgetItem *folder = holder(tree->invisibleRootItem());
    if (folder && folder != tree->invisibleRootItem()) {
        for (QTreeWidgetItem *open = folder; open; open = open->parent())
            open->setExpanded(true);
        // Current, not selected: OK chooses nothing the user did not pick.
        tree->setCurrentItem(folder, 0, QItemSelectionModel::NoUpdate);
    }
    tree->onItemSelectionChanged(true);
}

void ResourcesManagerDialog::setImportFolder(const QString &folder)
{
    ui->treeWidget_images->setImportFolder(folder);
    ui->treeWidget_files->setImportFolder(folder);
}

void ResourcesManagerDialog::setFileFilters(const QStringList &filters)
{
    ui->treeWidget_files->setFileFilters(filters);
}

void ResourcesManagerDialog::ensureWindowTitle()
{
    if (windowTitle().isEmpty())
        setWindowTitle(tr("title"));
}

// Counts on both tabs being present, as in manage mode: after setMode() has removed one, index 1
// does not exist. Text other than files gives tab 0.
void ResourcesManagerDialog::setCurrentTab(const QString &tab)
{
    ui->tabWidget->setCurrentIndex(tab == QLatin1String("files") ? 1 : 0);
}

QStringList ResourcesManagerDialog::selectedPaths() const
{
    return mSelectedPaths;
}

void ResourcesManagerDialog::onCurrentSeletedKey()
{
    if (mMode == ChooseImagesMode)
        ui->treeWidget_images->onItemSelectionChanged(true);
}

// Managing has nothing to choose, so a double click closes the dialog only in the choosing modes,
// the ones that show OK.
void ResourcesManagerDialog::acceptDoubleClic()
{
    if (mMode != ManageMode)
        doAccept();
}

// Takes the paths at once and closes 150 ms later, so a selection change in between does not alter
// the result. The timer is tied to the dialog and does not fire after its destruction.
void ResourcesManagerDialog::doAccept()
{
    mSelectedPaths.clear();
    QWidget *shown = ui->tabWidget->currentWidget();
    if (shown == ui->tab_images)
        mSelectedPaths = ui->treeWidget_images->selectedPaths();
    else if (shown == ui->tab_files)
        mSelectedPaths = ui->treeWidget_files->selectedPaths();
    QTimer::singleShot(150, this, &QDialog::accept);
}

// Asks the first top-level window that is an ApplicationWindow. If none exists, the user gets a
// warning and the project counts as not saved.
bool ResourcesManagerDialog::isProjectSaved()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (auto *window = dynamic_cast<ApplicationWindow *>(widget))
            return window->isProjectSaved();
    }
    StylizedMessageBox::warning(nullptr, QString(),
                                QStringLiteral("error can't retriece save page property!"),
                                QString(), QString(), QDialogButtonBox::Ok,
                                QDialogButtonBox::NoButton);
    return false;
}

void ResourcesManagerDialog::showManager(QWidget *parent, const QString &tab)
{
    auto *dialog = new ResourcesManagerDialog(parent);
    // Drops a title set by setupUi(), if there is one, so that ensureWindowTitle() puts in its
    // own.
    dialog->setWindowTitle(QString());
    dialog->setMode(ManageMode);
    dialog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dialog->setProjectSaved(isProjectSaved());
    dialog->ensureWindowTitle();
    dialog->setCurrentTab(tab);
    dialog->exec();
    delete dialog;
}

// An empty list means cancelled or accepted with nothing selected; the caller cannot tell them
// apart.
QStringList ResourcesManagerDialog::chooseImages(QWidget *parent, const QString &title,
                                                const QString &currentPath)
{
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMode(ChooseImagesMode);
    dialog.setSelectionMode(QAbstractItemView::ExtendedSelection);
    dialog.setCurrentPath(currentPath);
    dialog.setProjectSaved(isProjectSaved());
    dialog.ensureWindowTitle();
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedPaths();
}

QString ResourcesManagerDialog::chooseImage(QWidget *parent, const QString &title,
                                            const QString &currentPath, const QString &importFolder)
{
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMode(ChooseImagesMode);
    dialog.setSelectionMode(QAbstractItemView::SingleSelection);
    dialog.setProjectSaved(isProjectSaved());
    dialog.setCurrentPath(currentPath);
    dialog.setImportFolder(importFolder);
    dialog.ensureWindowTitle();
    // Acceptance alone is not enough: OK can be pressed with nothing selected, and first() needs a
    // list that is not empty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedPaths().isEmpty())
        return QString();
    return dialog.selectedPaths().first();
}

// Works like chooseImage(), but with the images tab removed and with filters, which go to the
// files tree only.
QString ResourcesManagerDialog::chooseFile(QWidget *parent, const QString &title,
                                           const QString &currentPath, const QStringList &filters)
{
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMode(ChooseFilesMode);
    dialog.setFileFilters(filters);
    dialog.setSelectionMode(QAbstractItemView::SingleSelection);
    dialog.setCurrentPath(currentPath);
    dialog.setProjectSaved(isProjectSaved());
    dialog.ensureWindowTitle();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedPaths().isEmpty())
        return QString();
    return dialog.selectedPaths().first();
}
