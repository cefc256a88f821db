/*
 * Brings files from outside into the site, chosen in a dialog or dropped on the tree. The kind of
 * tree decides the route: images go as one batch to an AsyncImageInsertion, other files are copied
 * one by one with a FolderCopier. The file route enters each file in the virtual folder before its
 * bytes are copied and takes the entry out again if the copy fails. Its loop keeps processing
 * events, through which the progress and Close handlers set m_copiedBytes and m_copyStopped for
 * the loop to read.
 */
#include "editor/resources/virtualtreeimport.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/foldercopier.h"
#include "core/foundation/systemutil.h"
#include "core/foundation/waithelpers.h"
#include "editor/resources/virtualtreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/resources/asyncimageinsertion.h"
#include "model/resources/infoinsertion.h"
#include "model/resources/resourcefileinfo.h"
#include "model/resources/resourcefileinfolist.h"
#include "model/resources/virtualfolder.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QtDebug>

namespace {

QString copyProgressText(int number, int total, const QString &name, double percent)
{
    // File 2 of 5, "a.pdf", at 40 gives "Load file (2/5) (40%)" with the quoted name on the next
    // line. The arg() calls must stay in marker order.
    return VirtualTreeView::tr("Load file (%1/%2) (%4%)<br>'%3'")
        .arg(number)
        .arg(total)
        .arg(name)
        .arg(percent);
}

// A name for a new file of folder, free there and among taken (compared
// without regard to case): name itself, else its base followed by 0, 1, ...
QString freeFileName(const QString &folder, const QString &name, const QStringList &taken)
{
    // "report.pdf" is split so that the number goes before the suffix. A name without a suffix
    // takes the loop below: if "README" is taken it tries "README0", then "README1".
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    if (!suffix.isEmpty())
        return FileSystemUtil::uniqueFileName(folder, info.completeBaseName(), suffix, taken);
    const QDir dir(folder);
    const auto isTaken = [&](const QString &candidate) {
        return QFileInfo(dir.filePath(candidate)).exists()
               || taken.contains(candidate, Qt::CaseInsensitive);
    };
    QString candidate = name;
    for (int n = 0; isTaken(candidate); ++n)
        candidate = name + QString::number(n);
    return candidate;
}

} // namespace

// Only a reference is kept, so the tree must outlive this object.
VirtualTreeImport::VirtualTreeImport(VirtualTreeView &tree)
    : m_tree(tree)
{
}

void VirtualTreeImport::chooseAndAdd()
{
    UserSettings *settings = ApplicationSettings::instance().currentUserSettings();
    QString caption;
    QString startFolder;
    QStringList filters;
    if (m_tree.isImagesTree()) {
        QString filter = QStringLiteral("Images (");
        for (const QString &format : ApplicationSettings::supportedImageFormats())
            filter += QStringLiteral("*.") + format + QLatin1Char(' ');
        filters.append(filter + QLatin1Char(')'));
        caption = VirtualTreeView::tr("Choose images to open");
        startFolder = SystemUtil::dialogStartFolder(settings ? settings->lastImageFolder() : QString(),
                                                    SystemUtil::PicturesFolder);
    } else if (m_tree.isFilesTree()) {
        filters = m_tree.fileFilters().isEmpty() ? QStringList{VirtualTreeView::anyFilesFilter()}
                                                 : m_tree.fileFilters();
        caption = VirtualTreeView::tr("Choose files to open");
        startFolder = SystemUtil::dialogStartFolder(settings ? settings->lastFileFolder() : QString(),
                                                    SystemUtil::DocumentsFolder);
    }
    // A folder set on the tree overrides the user's last one. In that case the last folder is not
    // updated further down either, so such an import leaves the user's own setting alone.
    if (!m_tree.importFolder().isEmpty())
        startFolder = m_tree.importFolder();

    const QStringList chosen =
        QFileDialog::getOpenFileNames(&m_tree, caption, startFolder, filters.join(QLatin1Char('\n')),
                                      nullptr, QFileDialog::Options());
    QStringList paths;
    for (const QString &path : chosen) {
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    // Cancelling the dialog ends here, before any setting is changed.
    if (paths.isEmpty())
        return;
    const QString lastFolder = QFileInfo(paths.last()).absolutePath();
    if (m_tree.isImagesTree()) {
        if (m_tree.importFolder().isEmpty() && settings)
            settings->setLastImageFolder(lastFolder);
        insertImages(paths);
    } else if (m_tree.isFilesTree()) {
        if (m_tree.importFolder().isEmpty() && settings)
            settings->setLastFileFolder(lastFolder);
        copyFiles(paths);
    }
}

void VirtualTreeImport::addDropped(QDropEvent *event)
{
    QStringList paths;
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    for (const QUrl &url : urls) {
        // A URL that is not a local file gives an empty path, which is passed on as well. Such
        // paths and subfolders drop out at the check of each file: imageFormat() for images,
        // isFile() for other files.
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isDir()) {
            // Only the folder's own entries; "." and ".." drop out later.
            const QFileInfoList entries = QDir(path).entryInfoList();
            for (const QFileInfo &entry : entries)
                paths.append(entry.absoluteFilePath());
        } else {
            paths.append(path);
        }
    }
    addFiles(paths);
}

// True says that the import was run, not that every file arrived; copyFiles() returns it even when
// each copy failed. False means a tree of another kind, nothing usable in the list or, for images,
// a resize that was not confirmed.
bool VirtualTreeImport::addFiles(const QStringList &paths)
{
    if (m_tree.isImagesTree())
        return insertImages(paths);
    if (m_tree.isFilesTree())
        return copyFiles(paths);
    return false;
}

bool VirtualTreeImport::insertImages(const QStringList &paths)
{
    QString target;
    const VirtualTreeViewItem *current = m_tree.currentItem();
    // One path goes into the selected folder, or to an empty target without one; several always go
    // to a common import folder. The paths are counted before filtering, so one image dropped
    // together with a text file still goes to the import folder.
    if (current && current->isFolder() && paths.size() == 1)
        target = current->folderPath();
    if (paths.size() > 1)
        target = QCoreApplication::translate("AsyncImageInsertion", "Image import (%1)");

    if (!AsyncImageInsertion::confirmFilesResize(&m_tree, paths))
        return false;
    QStringList images;
    for (const QString &path : paths) {
        if (!QImageReader::imageFormat(path).isEmpty())
            images.append(path);
    }
    if (images.isEmpty())
        return false;

    // The checksum of the first image's source folder names the import folder, so later batches
    // from the same place get the same target. A checksum of 0x1a2b gives "Image import (1a2b)" in
    // the untranslated text.
    const QByteArray folder = QFileInfo(images.first()).absolutePath().toUtf8();
    const quint16 crc = qChecksum(folder.constData(), uint(folder.size()));
    if (target.contains(QLatin1String("%1")))
        target = target.arg(QString::number(crc, 16));

    QVector<InfoInsertion> items;
    for (const QString &path : qAsConst(images)) {
        InfoInsertion info;
        info.sourcePath = path;
        info.virtualPath = target;
        info.targetFolder = m_tree.folderPath();
        items.append(info);
    }
    // Held to the site's folder: nothing is written outside it.
    const WebProject *site = m_tree.project();
    const ContainedFile::Folder siteFolder =
        site ? site->projectContext().siteFolder() : ContainedFile::Folder();
    // The task gets the address of siteFolder, a local that lives until the function returns,
    // after the run has ended.
    AsyncImageInsertion task(&m_tree, items, m_tree.virtualFolder(), &siteFolder);
    const bool ok = task.execWithProgress(&m_tree);
    QVector<InfoInsertion> inserted = task.insertedFiles();
    // Called after an unsuccessful run too, with whatever was inserted, so the tree has to look at
    // ok.
    m_tree.loadingImagesFinished(ok, inserted);
    return true;
}

bool VirtualTreeImport::copyFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return false;
    const QString folderPath = m_tree.folderPath();
    VirtualFolder *folder = m_tree.virtualFolder();
    WebProject *site = m_tree.project();
    // Copied only inside the site: nothing is written through a link.
    const ContainedFile::Folder siteFolder =
        site ? site->projectContext().siteFolder() : ContainedFile::Folder();

    FolderCopier copier;
    copier.holdToSite(siteFolder);
    QObject::connect(&copier, &FolderCopier::dataTransferProgress, &copier,
                     [this](int, qint64 progress) { m_copiedBytes = progress; });
    bool copyFailed = false;
    // Errors accumulate until copyFailed is reset, so a later success cannot hide an earlier
    // failure of the same copy.
    QObject::connect(&copier, &FolderCopier::finished, &copier,
                     [&copyFailed](int, bool error) { copyFailed = copyFailed || error; });

    ResourceFileInfoList *records = site ? site->resourceFilesList() : nullptr;
    QString lastStoredName;

    // Shown with show() and not exec(), so the copy loop goes on while the box is open; a click on
    // Close only sets the flag.
    QMessageBox box(&m_tree);
    box.setStandardButtons(QMessageBox::Close);
    QObject::connect(box.button(QMessageBox::Close), &QAbstractButton::clicked, &box,
                     [this] { m_copyStopped = true; });
    box.setWindowTitle(VirtualTreeView::tr("File copy"));

    int done = 0;
    const int total = paths.size();
    // The flag is a member and would otherwise still hold the stop of an earlier import.
    m_copyStopped = false;
    QStringList notCopied;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        // done counts completed copies, so a skipped file does not advance the number: if the
        // first of 5 is skipped, the second is shown as 1/5.
        box.setText(copyProgressText(done + 1, total, name, 0));
        box.show();

        quint16 checksum = 0;
        // Folders and unreadable files are only logged; they do not appear in the closing warning.
        if (!QFileInfo(path).isFile() || !FileSystemUtil::fileChecksum(path, checksum)) {
            qDebug() << "computeCRC error" << path;
            continue;
        }
        InfoInsertion info;
        info.sourcePath = path;
        info.sourceName = name;
        info.targetFolder = folderPath;
        info.checksumPath = path;
        // A file identical to a listed one is that one.
        InfoInsertion probe = info;
        // The probe points at the source file itself, since no copy exists yet to compare with the
        // listed entries.
        probe.destinationPath = path;
        if (!AsyncImageInsertion::findIdenticalEntry(folder, probe, checksum, false)
                 .isEmpty())
            continue;
        // Never over a file of the folder, listed or not.
        const QStringList listed = folder ? folder->fileNames() : QStringList();
        info.destinationPath =
            folderPath
            + freeFileName(folderPath, AsyncImageInsertion::sanitizeFileName(name), listed);
        // From here on the folder has an entry without a file behind it, so every later way out of
        // this round must either complete the copy or remove the entry.
        if (!AsyncImageInsertion::addToFolderWithCrc(folder, info, name, false))
            continue;

        // Without this reset one failed file would make all the following ones count as failed.
        copyFailed = false;
        m_copiedBytes = 0;
        const qint64 size = QFileInfo(path).size();
        bool started = copier.copy(path, info.destinationPath) >= 0 && copier.start();
        while (started) {
            // 500 of 2000 bytes give 25. An empty file shows 100 and avoids a division by zero.
            const double percent = size > 0 ? qRound(double(m_copiedBytes) / size * 100.0) : 100;
            box.setText(copyProgressText(done + 1, total, name, percent));
            waitProcessingEvents(150);
            // A finished copy leaves the loop before the stop flag is looked at, but the flag
            // still counts below: a file that completes just as Close is clicked is removed again.
            if (copier.state() != FolderCopier::Busy)
                break;
            if (m_copyStopped) {
                copier.cancelAll();
                // The copier must have let go of the file before the partial copy is removed
                // below.
                while (copier.state() == FolderCopier::Busy)
                    waitProcessingEvents(10);
                break;
            }
        }
        // The size on disk is compared as well, so a short file counts as failed even when no
        // error was reported.
        const bool copied = started && !m_copyStopped && !copyFailed
                            && QFileInfo(info.destinationPath).size() == size;
        if (copied) {
            ++done;
            lastStoredName = info.storedName;
            if (records)
                records->setFileInfo(ResourceFileInfo(info.storedName, QString(), path));
        } else {
            // Neither an entry nor a file for a copy that did not complete.
            m_tree.removeVirtualEntry(info.storedName);
            ContainedFile(siteFolder, info.destinationPath).remove();
            const QString why = copier.errorString();
            notCopied.append(why.isEmpty() ? name : name + QStringLiteral(": ") + why);
        }
        // The interrupted file is already in notCopied; the files after it are not tried and not
        // listed.
        if (m_copyStopped)
            break;
    }
    box.hide();

    // Written once for the whole batch, after a stop as well, so the files completed before it
    // keep their records.
    if (records)
        records->save();
    m_tree.rebuildTree(folder);
    // Selects the last file copied in this run; if none was, the selection is left to
    // rebuildTree().
    if (!lastStoredName.isEmpty()) {
        if (VirtualTreeViewItem *item = m_tree.findFileItem(lastStoredName))
            m_tree.setCurrentItem(item);
    }
    if (!notCopied.isEmpty()) {
        StylizedMessageBox::warning(&m_tree, m_tree.windowTitle(),
                                    VirtualTreeView::tr("These files could not be copied:"),
                                    notCopied.join(QLatin1Char('\n')), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
    return true;
}
