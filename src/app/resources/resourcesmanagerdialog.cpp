/*
 * Lists the names held in a virtual folder, either to pick from or to browse. The static functions
 * are the way in: each builds a dialog on the stack, fills it through setResources(), runs it
 * modally and reads the selection back as plain names. Choosers return an empty result when
 * cancelled or when there is no folder, while showManager() opens regardless and returns nothing.
 * Rows must be filled before anything is preselected, because preselection looks names up among
 * the rows.
 */
#include "app/resources/resourcesmanagerdialog.h"

#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QVBoxLayout>

ResourcesManagerDialog::ResourcesManagerDialog(QWidget *parent)
    : QDialog(parent)
    , mList(new QListWidget(this))
    , mButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("ResourcesManagerDialogClass"));
    resize(790, 695);
    mList->setObjectName(QStringLiteral("listResources"));
    mList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(mButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click counts as OK on the row it selected; setManagementMode() takes this
    // connection away again.
    connect(mList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mList);
    layout->addWidget(mButtons);
}

ResourcesManagerDialog::~ResourcesManagerDialog() = default;

void ResourcesManagerDialog::setResources(const VirtualFolder *folder, const QStringList &filters)
{
    mList->clear();
    if (!folder)
        return;
    QList<QRegularExpression> patterns;
    for (const QString &filter : filters) {
        // These filters restrict nothing, so no pattern is made for them; a list holding just "*"
        // leaves patterns empty and lets every name through.
        if (filter.isEmpty() || filter == QLatin1String("*"))
            continue;
        // The converted expression is anchored at both ends: "*.pdf" accepts "Plan.PDF" but not
        // "plan.pdf.bak".
        patterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                                           QRegularExpression::CaseInsensitiveOption));
    }
    QStringList names = folder->fileNames();
    names.sort(Qt::CaseInsensitive);
    for (const QString &name : qAsConst(names)) {
        // One matching pattern is enough; with no patterns the name is accepted from the start.
        bool matches = patterns.isEmpty();
        for (const QRegularExpression &pattern : qAsConst(patterns))
            matches = matches || pattern.match(name).hasMatch();
        if (matches)
            mList->addItem(name);
    }
}

void ResourcesManagerDialog::setCurrentPath(const QString &path)
{
    const QList<QListWidgetItem *> found = mList->findItems(path, Qt::MatchExactly);
    // Making the row current also selects it, so pressing OK straight away returns the same name.
    // A name that is not listed, for instance one filtered out, leaves no current row.
    mList->setCurrentItem(found.isEmpty() ? nullptr : found.first());
}

void ResourcesManagerDialog::ensureWindowTitle()
{
    // Has an effect only after the caller's title was set, as it fills in the translated default
    // for an empty one.
    if (windowTitle().isEmpty())
        setWindowTitle(tr("title"));
}

QStringList ResourcesManagerDialog::selectedPaths() const
{
    QStringList paths;
    for (const QListWidgetItem *item : mList->selectedItems())
        paths.append(item->text());
    return paths;
}

void ResourcesManagerDialog::setManagementMode()
{
    mList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Replaces OK and Cancel. Close has the reject role, so it ends the dialog through the
    // rejected connection made in the constructor.
    mButtons->setStandardButtons(QDialogButtonBox::Close);
    disconnect(mList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void ResourcesManagerDialog::showManager(QWidget *parent, const QString &tab)
{
    WebProject *project = WebProject::current();
    const VirtualFolder *folder = nullptr;
    if (project) {
        // Any tab other than "files" shows the images.
        folder = tab == QLatin1String("files") ? project->filesVirtualFolder()
                                                : project->imagesVirtualFolder();
    }
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(QString());
    dialog.setManagementMode();
    // A null folder, as when no project is open, gives an empty list.
    dialog.setResources(folder, QStringList());
    dialog.exec();
}

QString ResourcesManagerDialog::runChooser(QWidget *parent, const QString &title,
                                           const QString &currentPath,
                                           const VirtualFolder *folder, const QStringList &filters)
{
    // Returns before a dialog is built, so the user sees nothing when there is no folder.
    if (!folder)
        return QString();
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.ensureWindowTitle();
    dialog.setResources(folder, filters);
    dialog.setCurrentPath(currentPath);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList paths = dialog.selectedPaths();
    // Single selection allows one name at most; OK with nothing selected gives the same empty
    // result as Cancel.
    return paths.isEmpty() ? QString() : paths.first();
}

QString ResourcesManagerDialog::chooseImage(QWidget *parent, const QString &title,
                                            const QString &currentPath, const QString &importFolder)
{
    Q_UNUSED(importFolder)
    WebProject *project = WebProject::current();
    return runChooser(parent, title, currentPath,
                      project ? project->imagesVirtualFolder() : nullptr, QStringList());
}

QStringList ResourcesManagerDialog::chooseImages(QWidget *parent, const QString &title,
                                                const QStringList &preselect)
{
    WebProject *project = WebProject::current();
    const VirtualFolder *folder = project ? project->imagesVirtualFolder() : nullptr;
    if (!folder)
        return QStringList();
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.ensureWindowTitle();
    dialog.setResources(folder, QStringList());
    // Must come before the loop below: under single selection, each row selected there would
    // replace the one before it.
    dialog.mList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int row = 0; row < dialog.mList->count(); ++row) {
        QListWidgetItem *item = dialog.mList->item(row);
        // Names in preselect without a row are silently dropped, so they are absent from the
        // result too.
        item->setSelected(preselect.contains(item->text()));
    }
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    // In the list's order, whatever order the rows were clicked in.
    QStringList names;
    // Walking the rows gives the sorted order: preselecting "b.png" and "a.png" and pressing OK
    // returns "a.png", "b.png".
    for (int row = 0; row < dialog.mList->count(); ++row) {
        if (dialog.mList->item(row)->isSelected())
            names.append(dialog.mList->item(row)->text());
    }
    return names;
}

QString ResourcesManagerDialog::chooseFile(QWidget *parent, const QString &title,
                                           const QString &currentPath, const QStringList &filters)
{
    WebProject *project = WebProject::current();
    // A missing project becomes a null folder, which runChooser() answers with an empty name.
    return runChooser(parent, title, currentPath,
                      project ? project->filesVirtualFolder() : nullptr, filters);
}
