/*
 * Shows the site's resource files as a tree and can replace one file's content by a file chosen on
 * disk. reloadFromProject() sets the folder path and builds the items from the site's root virtual
 * folder; the constructor does not. refreshFile() checks the selection, asks for a source file,
 * copies it over the stored file, then updates the record and rebuilds the tree, stopping if a
 * check or the copy fails. The stored name stays, only the content and the recorded source change.
 */
#include "editor/resources/resourcesfilestreeview.h"

#include "model/resources/resourcefileinfo.h"
#include "model/resources/resourcefileinfolist.h"
#include "editor/resources/resourcesfilestreeviewitem.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/storedfilewriter.h"
#include "core/foundation/systemutil.h"
#include "model/resources/virtualfolder.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

// Writes the content of source over target through a temporary file of
// target's folder, only inside the site's folder: target changes only once
// the whole content is written. False, with why in error, otherwise.
bool replaceFileContent(const QString &source, const QString &target,
                        const ContainedFile::Folder &siteFolder, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    StoredFileWriter out(target, siteFolder);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    QByteArray buffer;
    // Copies in pieces of at most 1 MiB (1 << 20 bytes): a 2.5 MiB file takes three reads, and a
    // fourth, empty one ends the loop.
    while (!(buffer = in.read(1 << 20)).isEmpty()) {
        if (out.write(buffer) != buffer.size()) {
            out.cancelWriting();
            *error = out.errorString();
            return false;
        }
    }
    // read() returns an empty array at the end and on an error alike. Without this test a source
    // that fails halfway would be committed as a shortened file.
    if (in.error() != QFileDevice::NoError || !in.atEnd()) {
        out.cancelWriting();
        *error = in.errorString();
        return false;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

ResourcesFilesTreeView::ResourcesFilesTreeView(QWidget *parent)
    : VirtualTreeView(parent)
{
    setResourceHeaderLabels();
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
}

ResourcesFilesTreeView::~ResourcesFilesTreeView() = default;

void ResourcesFilesTreeView::reloadFromProject()
{
    WebProject *site = project();
    if (!site) {
        rebuildTree(nullptr);
        return;
    }
    // refreshFile() later puts this path in front of the stored name to get the target of its
    // copy.
    setFolderPath(site->projectContext().trelmaticFilesFolder());
    rebuildTree(site->filesVirtualFolder());
    for (int column : {3, 2, 1})
        resizeColumnToContents(column);
}

QString ResourcesFilesTreeView::refreshFileText()
{
    return tr("Refresh current file");
}

VirtualTreeViewItem *ResourcesFilesTreeView::createItem(VirtualFolder *node)
{
    return new ResourcesFilesTreeViewItem(this, node);
}

void ResourcesFilesTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event)
    QMenu menu(this);
    fillContextMenu(&menu);
    QAction *refresh = menu.addAction(GraphicsUtils::standardIcon(2), refreshFileText());
    connect(refresh, &QAction::triggered, this, &ResourcesFilesTreeView::refreshFile);
    menu.exec(QCursor::pos());
}

void ResourcesFilesTreeView::refreshFile()
{
    if (!checkProjectSaved())
        return;
    const VirtualTreeViewItem *current = currentItem();
    const auto warn = [this](const QString &title) {
        StylizedMessageBox::warning(this, windowTitle(), title, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    };
    // The current item is what gets refreshed, whether or not it is selected; the selection only
    // serves to refuse two or more items.
    if (!current || current->isFolder()) {
        warn(tr("you have to select 1 file to refresh!"));
        return;
    }
    if (selectedItems().size() >= 2) {
        warn(tr("can't refresh more than 1 file!"));
        return;
    }

    const QString name = current->virtualPath();
    // The name is appended to the folder path below; one that is not a plain file name ends the
    // action without a message.
    if (!VirtualFolder::isPlainFileName(name))
        return;
    WebProject *site = project();
    ResourceFileInfoList *records = site ? site->resourceFilesList() : nullptr;
    QString start;
    ResourceFileInfo record;
    // A recorded source that still exists opens the dialog at that file; otherwise the last used
    // folder is offered further down.
    if (records && records->fileInfo(name, record) && !record.fileSource().isEmpty()
        && QFileInfo::exists(record.fileSource()))
        start = record.fileSource();

    QStringList filters;
    // For report.v2.pdf the last dot gives pdf and the filter Files (*.pdf). A name without a dot,
    // or ending in one, leaves only the filter for any files.
    const QString fileName = QFileInfo(start.isEmpty() ? name : start).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot >= 0 ? fileName.mid(dot + 1) : QString();
    if (!suffix.isEmpty())
        filters.append(tr("Files") + QStringLiteral(" (*.") + suffix + QLatin1Char(')'));
    filters.append(anyFilesFilter());

    QString location = start;
    if (location.isEmpty()) {
        UserSettings *settings = ApplicationSettings::instance().currentUserSettings();
        location = SystemUtil::dialogStartFolder(settings ? settings->lastFileFolder() : QString(),
                                                 SystemUtil::DocumentsFolder);
    }
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Choose file to refresh"), location,
                                     filters.join(QLatin1Char('\n')), nullptr,
                                     QFileDialog::Options());
    if (chosen.isEmpty())
        return;

    QString error;
    if (!site || !replaceFileContent(chosen, folderPath() + name,
                                     site->projectContext().siteFolder(), &error)) {
        StylizedMessageBox::warning(this, windowTitle(), tr("The file cannot be refreshed."), error,
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    // Recorded only after the copy is in place, so a failed one keeps the old source. The rebuild
    // then shows the file's new size and date.
    if (records) {
        records->setFileInfo(ResourceFileInfo(name, QString(), chosen));
        records->save();
    }
    reloadFromProject();
}
