/*
 * Joins a tree of site models to a grid of thumbnails and turns the model picked into a folder
 * path. The two views are tied to each other's selection. The tree keeps mSelectedPath up to date
 * through the pointer it is given, accept() and selectedSiteFolder() read that string, and the OK
 * button follows the grid.
 */
#include "app/settings/websitechooserdlg.h"

#include "model/settings/applicationsettings.h"
#include "app/settings/previewsiteswidget.h"
#include "editor/resources/resourcespagestreeview.h"
#include "ui_websitechooserdlg.h"

#include <QItemSelection>
#include <QPushButton>

namespace {

const QString EmptyModel = QStringLiteral("empty");

} // namespace

WebSiteChooserDlg::WebSiteChooserDlg(QWidget *parent, const QString &title)
    : QDialog(parent)
    , ui(std::make_unique<Ui_WebSiteChooserDlgClass>())
{
    ui->setupUi(this);
    setWindowTitle(title);

    ui->splitter->setStretchFactor(0, 25);
    ui->splitter->setStretchFactor(1, 75);
    ui->splitter->widget(0)->setMinimumWidth(200);

    ui->preview->setThumbnailSize(QSize(150, 150));

    connect(ui->treeView_project, &VirtualTreeView::sig_keyDoubleClic, this,
            &WebSiteChooserDlg::onProjectTreeViewDoubleClicked);
    connect(ui->preview->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WebSiteChooserDlg::onPreviewSelectionChanged);

    // selectedSiteFolder() appends the model's path without adding a separator, so this folder has
    // to end with one.
    mSiteModelsFolder = ApplicationSettings::siteModelsFolder();
    // A language other than French falls back to English: "de" opens "projects_en".
    const QString language =
        ApplicationSettings::instance().applicationLanguage() == QLatin1String("fr")
            ? QStringLiteral("fr")
            : QStringLiteral("en");

    ResourcesPagesTreeView *tree = ui->treeView_project;
    tree->setReferencePath(&mSelectedPath);
    tree->setReadOnly(true);
    tree->setFoldersFirst(true);
    tree->openVirtualDirectory(QStringLiteral("projects_") + language, mSiteModelsFolder);
    tree->selectPath(EmptyModel, true);

    tree->setSynchronizedPreviewImages(ui->preview);
    ui->preview->setSynchronizedTreeView(tree);
    tree->setHeaderLabels(QStringList{QString()});

    // The first model was selected before the two views were joined, so the grid has to be told of
    // it here.
    ui->preview->onSynchronizedTreeViewSelectionChanged(true);
    // The grid may select nothing at all (no model listed).
    onPreviewSelectionChanged(QItemSelection(), QItemSelection());
}

WebSiteChooserDlg::~WebSiteChooserDlg()
{
    // The tree outlives this dialog's members.
    ui->treeView_project->setReferencePath(nullptr);
}

QString WebSiteChooserDlg::selectedSiteFolder() const
{
    return mSiteModelsFolder + mSelectedPath;
}

void WebSiteChooserDlg::accept()
{
    // A category is no model: the dialog stays open.
    if (!mSelectedPath.isEmpty())
        QDialog::accept();
}

// Goes through accept(), so a double click on a category leaves the dialog open.
void WebSiteChooserDlg::onProjectTreeViewDoubleClicked()
{
    accept();
}

void WebSiteChooserDlg::onPreviewSelectionChanged(const QItemSelection &selected,
                                                  const QItemSelection &deselected)
{
    // The arguments hold only what changed; the selection model knows whether anything is still
    // selected.
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(ui->preview->selectionModel()->hasSelection());
}
