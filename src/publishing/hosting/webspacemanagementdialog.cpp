/*
 * Drives a folder browser as a chain of worker commands, where the end notice of one starts the
 * next. A finished connect asks for the account information, and the end of that lists
 * mCurrentFolder. Each listing is rebuilt into mEntries, classified by postAnalyze() and drawn by
 * analyze(). Opening a folder row starts again at the listing step; a removal queues one command
 * per entry, and a short timer then lists the folder anew. mCurrentFolder has to be set before a
 * listing arrives, because the ".." row is derived from it.
 */
#include "publishing/hosting/webspacemanagementdialog.h"

#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "core/foundation/filesystemutil.h"
#include "model/resources/webspacedescriptor.h"
#include "model/site/webpagedata.h"
#include "publishing/hosting/asyncvfs.h"
#include "publishing/hosting/webspacemanagementtreeitem.h"
#include "publishing/hosting/webspacemanagementtreeview.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegExp>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QVector>

namespace {

// The parent of a folder path: "/www/a/" and "/www/a" give "/www/", "/a/"
// gives "/". A path without a folder above it gives the root.
QString parentFolder(QString folder)
{
    // Without this, the last slash of "/www/a/" would be its closing one, and the cut below would
    // give "/www/a", the same folder again.
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral("/");
    folder.truncate(slash);
    // For "/a/" the cut leaves an empty text, and the slash added here turns it into the root.
    // Just a path like "//a" is already "/" at this point.
    if (folder != QLatin1String("/"))
        folder += QLatin1Char('/');
    return folder;
}

// The names generation writes, less the bare picture endings: a user's own
// photo.jpg would otherwise join the generated group and go in one click.
QRegExp generatedFileNames()
{
    // The alternatives are compared as plain text, not as patterns: one spelled exactly ".*\.jpg"
    // is dropped, while a longer one that merely ends in "\.jpg" stays.
    QStringList alternatives =
        ApplicationSettings::generatedFilesPattern().split(QLatin1Char('|'));
    for (const char *bare : {".*\\.gif", ".*\\.jpg", ".*\\.png"})
        alternatives.removeAll(QLatin1String(bare));
    return QRegExp(alternatives.join(QLatin1Char('|')), Qt::CaseSensitive);
}

} // namespace

// Builds the widgets first, since the rest fills and connects them, then picks the transport, and
// starts the worker once all is connected.
WebSpaceManagementDialog::WebSpaceManagementDialog(QWidget *parent,
                                                   const WebSpaceDescriptor &publication)
    : QDialog(parent)
{
    buildForm();
    mBusy = false;
    mRefreshTimer = new QTimer(this);
    // Single shot and restarted by each successful removal, so that removals ending within 125 ms
    // of one another share one new listing instead of asking for one each.
    mRefreshTimer->setInterval(125);
    mRefreshTimer->setSingleShot(true);

    // A web space published into a local folder is managed in that folder.
    VFSConnectionInfo connection = WebSpaceConnection::connectionInfoFromSite(publication);
    TransportKind kind = publication.connectionKind();
    // The closing slash matches the form parentFolder() returns. Going up from "/home/site/img/"
    // gives "/home/site/", which asyncVFS_listReceived() compares with the start path to decide
    // whether a ".." row is due. The path has to be set before the worker is built from the
    // connection.
    if (publication.isLocalPublication()) {
        kind = TransportKind::LocalFolder;
        QString folder = publication.localPath();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        connection.setPath(folder);
    }
    mAsyncVFS = new AsyncVFS(connection, kind, this);

    but_open_dir->setText(LanguageSupport::translate("QDialogButtonBox", "Open"));
    pbAbort->setText(LanguageSupport::translate("QDialogButtonBox", "Abort"));
    but_remove->setText(LanguageSupport::translate("QFileDialog", "Remove"));

    list_widget_box->setHeaderLabels({QString(), tr("col:name"), tr("col:size")});
    list_widget_box->setColumnWidth(0, 30);
    list_widget_box->setColumnWidth(1, 300);
    // Lets the user sort by a click on a header; the comparison of the rows keeps ".." on top in
    // either direction.
    list_widget_box->setSortingEnabled(true);

    // Buttons, double click and keys end in the same two slots, onOpenCurrentItem() and
    // onRemoveItem(), so the busy checks there cover every way in.
    connect(but_open_dir, &QPushButton::clicked, this,
            &WebSpaceManagementDialog::onOpenCurrentItem);
    connect(but_remove, &QPushButton::clicked, this, &WebSpaceManagementDialog::onRemoveItem);
    connect(pbAbort, &QPushButton::clicked, this, &WebSpaceManagementDialog::onAbort);
    connect(but_clear_log, &QPushButton::clicked, this, &WebSpaceManagementDialog::onClearLog);
    connect(list_widget_box, &QTreeWidget::itemDoubleClicked, this,
            &WebSpaceManagementDialog::itemDoubleClicked);
    connect(list_widget_box, &WebSpaceManagementTreeView::sig_keyDelete, this,
            &WebSpaceManagementDialog::onRemoveItem);
    connect(list_widget_box, &WebSpaceManagementTreeView::sig_keyReturn, this,
            &WebSpaceManagementDialog::onOpenCurrentItem);
    connect(mAsyncVFS, &AsyncVFS::infosReceived, this,
            &WebSpaceManagementDialog::asyncVFS_infosReceived);
    connect(mAsyncVFS, &AsyncVFS::listReceived, this,
            &WebSpaceManagementDialog::asyncVFS_listReceived);
    connect(mAsyncVFS, &AsyncVFS::resourceRemoved, this,
            &WebSpaceManagementDialog::asyncVFS_resourceRemoved);
    connect(mAsyncVFS, &AsyncVFS::commandFinished, this,
            &WebSpaceManagementDialog::asyncVFS_commandFinished);
    connect(mAsyncVFS, &AsyncVFS::commandBegin, this,
            &WebSpaceManagementDialog::asyncVFS_commandBegin);
    connect(mRefreshTimer, &QTimer::timeout, this,
            &WebSpaceManagementDialog::refreshCurrentFolder_timeout);

    // The first listing, requested when getInformations ends, reads this value, so it is set
    // before the worker starts.
    mCurrentFolder = mAsyncVFS->initialConnectionInfo().path;
    // Last, so that every notice of the worker finds its receiver.
    mAsyncVFS->start();
}

WebSpaceManagementDialog::~WebSpaceManagementDialog() = default;

// Creates the widgets as children of the dialog, which deletes them with itself. Open, Remove and
// Abort get no text here; the constructor sets it afterwards.
void WebSpaceManagementDialog::buildForm()
{
    setObjectName(QStringLiteral("WebSpaceManagementDialog"));
    resize(569, 573);
    setSizeGripEnabled(false);
    setWindowTitle(tr("title Web Space Management"));

    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));

    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lLogo = new QLabel(this);
    lLogo->setObjectName(QStringLiteral("lLogo"));
    lLogo->setPixmap(QPixmap(QStringLiteral(":/site_management//site_management/files.png")));
    lLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lLogo->setWordWrap(true);
    lLogo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto *lInformations = new QLabel(tr("Management of your site files and folders."), this);
    lInformations->setObjectName(QStringLiteral("lInformations"));
    lInformations->setStyleSheet(QStringLiteral("*{font-size:13px;font-weight:bold}"));
    lInformations->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lInformations->setWordWrap(true);
    lInformations->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *lSmallInformations = new QLabel(
        tr("Navigate throught your Web space to visualize your sites places and clean "
           "eventually not usefull files.<b> Attention :</b> only delete the files you know "
           "the origin, else retain yourself!"),
        this);
    lSmallInformations->setObjectName(QStringLiteral("lSmallInformations"));
    lSmallInformations->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    lSmallInformations->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lSmallInformations->setWordWrap(true);
    gridLayout->addWidget(lLogo, 0, 0, 2, 1);
    gridLayout->addWidget(lInformations, 0, 1);
    gridLayout->addWidget(lSmallInformations, 1, 1);
    vboxLayout->addLayout(gridLayout);

    auto *hboxLayout = new QHBoxLayout;
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    but_open_dir = new QPushButton(this);
    but_open_dir->setObjectName(QStringLiteral("but_open_dir"));
    but_remove = new QPushButton(this);
    but_remove->setObjectName(QStringLiteral("but_remove"));
    pbAbort = new QPushButton(this);
    pbAbort->setObjectName(QStringLiteral("pbAbort"));
    // Nothing runs yet; setBusy() enables the button with the first command.
    pbAbort->setEnabled(false);
    hboxLayout->addWidget(but_open_dir);
    hboxLayout->addWidget(but_remove);
    hboxLayout->addWidget(pbAbort);
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vboxLayout->addLayout(hboxLayout);

    list_widget_box = new WebSpaceManagementTreeView(this);
    list_widget_box->setObjectName(QStringLiteral("list_widget_box"));
    vboxLayout->addWidget(list_widget_box);

    edit_log = new QTextBrowser(this);
    edit_log->setObjectName(QStringLiteral("edit_log"));
    edit_log->setReadOnly(true);
    edit_log->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    edit_log->setMaximumHeight(150);
    QPalette console = edit_log->palette();
    console.setColor(QPalette::Base, Qt::black);
    console.setColor(QPalette::Text, Qt::white);
    console.setColor(QPalette::Window, QColor(233, 236, 216));
    console.setColor(QPalette::Button, QColor(233, 236, 216));
    console.setColor(QPalette::Highlight, QColor(106, 49, 197));
    edit_log->setPalette(console);
    vboxLayout->addWidget(edit_log);

    auto *hboxLayout1 = new QHBoxLayout;
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    but_clear_log = new QPushButton(tr("Clear log"), this);
    but_clear_log->setObjectName(QStringLiteral("but_clear_log"));
    hboxLayout1->addWidget(but_clear_log);
    hboxLayout1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vboxLayout->addLayout(hboxLayout1);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setCenterButtons(false);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Close has the reject role, so it arrives here and goes on to done(), which can still refuse.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    vboxLayout->addWidget(buttonBox);
}

// Keeps mBusy and the widgets in step; change the flag through here once the dialog is built.
// Abort is the counterpart of the others: it can be clicked just while a command runs. Disabling
// the list also stops its Delete and Return keys.
void WebSpaceManagementDialog::setBusy(bool busy)
{
    mBusy = busy;
    but_open_dir->setEnabled(!busy);
    but_remove->setEnabled(!busy);
    list_widget_box->setEnabled(!busy);
    pbAbort->setEnabled(busy);
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void WebSpaceManagementDialog::asyncVFS_commandBegin(const QString &)
{
    if (mBusy)
        return;
    setBusy(true);
}

// Moves the command chain on. A failed command starts no successor: if connect fails, neither the
// information nor the listing is requested, and the log gets the error.
void WebSpaceManagementDialog::asyncVFS_commandFinished(const QString &cmd, bool b_success)
{
    setBusy(false);
    if (b_success) {
        // A finished listing needs no branch, since its entries come through
        // asyncVFS_listReceived(). A removal starts the timer rather than a listing, as more
        // removals may be waiting in the queue.
        if (cmd == QLatin1String("connect"))
            mAsyncVFS->getInformations();
        else if (cmd == QLatin1String("getInformations"))
            mAsyncVFS->list(mCurrentFolder);
        else if (cmd == QLatin1String("removeResource"))
            mRefreshTimer->start();
        return;
    }
    const QString prefix = tr("ERROR") + QStringLiteral(" :");
    onInfoConsole(prefix + mAsyncVFS->errorString());
    // An abort also ends as a failed command, so it adds this second line after the worker's own
    // error text.
    if (mAsyncVFS->isAborted())
        onInfoConsole(prefix + tr("Abort by user"));
}

void WebSpaceManagementDialog::asyncVFS_infosReceived(const VFSInformations &informations)
{
    if (!informations.Valid)
        return;
    // Both are needed: an account lacking either one gets this single line, and its user and disk
    // details are left out.
    if (!informations.HaveDisk || !informations.HaveWebHosting) {
        onInfoConsole(tr("Your account seem to not have web hosting capability"));
        return;
    }
    QString text;
    if (!informations.UserName.isEmpty())
        text += tr("Using account '%1' (%2 days left)\n")
                    .arg(informations.UserName)
                    .arg(informations.DaysLeft);
    // -1 stands for an unknown disk size; the disk line is then omitted, and with no user name
    // either nothing is logged.
    if (informations.DiskSpace != -1)
        text += tr("Disk informations: %1 (used) / %2 (total)")
                    .arg(FileSystemUtil::sizeToText(informations.UsedDiskSpace),
                         FileSystemUtil::sizeToText(informations.DiskSpace));
    if (!text.isEmpty())
        onInfoConsole(text);
}

// Turns the full paths of the listing into entries with a short name to show and the full path
// kept in the group, which opening and removing use later.
void WebSpaceManagementDialog::asyncVFS_listReceived(const VirtualFileList &list)
{
    mEntries.clear();
    for (const VirtualFile &file : list) {
        const QString path = file.name();
        UrlInfo entry = file;
        // A folder may end in a slash, which has to go before the last segment is taken:
        // "/www/img/" becomes "/www/img" and then "img", where the uncut path would give an empty
        // name. A path without a slash is kept whole, as lastIndexOf() gives -1 and mid() starts
        // at 0.
        if (entry.isDir()) {
            QString folder = path;
            if (folder.endsWith(QLatin1Char('/')))
                folder.chop(1);
            entry.setName(folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1));
        } else {
            entry.setName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        }
        entry.setGroup(path);
        mEntries.append(entry);
    }
    const QString root = mAsyncVFS->initialConnectionInfo().path;
    // With "/www/" as start folder, "/www/a/" gets a ".." row leading to "/www/", while "/www/"
    // itself gets none. The row holds its target like other folders, so opening it needs no
    // special case.
    if (mCurrentFolder != root && mCurrentFolder.startsWith(root, Qt::CaseSensitive)) {
        UrlInfo parent(QStringLiteral(".."), 0, QString(), parentFolder(mCurrentFolder), 0,
                       QDateTime(), QDateTime(), true, false, false, false, true, false);
        mEntries.prepend(parent);
    }
    // postAnalyze() refills mEntries: it works on a copy of the raw entries.
    const QList<UrlInfo> raw = mEntries;
    postAnalyze(raw);
    analyze(mEntries);
}

void WebSpaceManagementDialog::asyncVFS_resourceRemoved(const QString &resource)
{
    // The closing slash is cut first so that a removed folder "/www/old/" is logged as "old" and
    // not as an empty name.
    QString name = resource;
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    onInfoConsole(tr("Resource '%1' Removed !").arg(name));
}

void WebSpaceManagementDialog::refreshCurrentFolder_timeout()
{
    // If the next removal is already running, openFolder() returns at once; that removal restarts
    // the timer when it succeeds.
    openFolder(mCurrentFolder);
}

void WebSpaceManagementDialog::openFolder(const QString &path)
{
    if (mBusy)
        return;
    // Set before the reply is there, because asyncVFS_listReceived() does not get the folder's
    // path and reads it from here.
    mCurrentFolder = path;
    mAsyncVFS->list(path);
}

void WebSpaceManagementDialog::onOpenCurrentItem()
{
    if (mBusy)
        return;
    // The cast relies on analyze() filling the list with rows of this one type. Keep to that when
    // adding rows elsewhere.
    const auto *item = static_cast<WebSpaceManagementTreeItem *>(list_widget_box->currentItem());
    if (!item)
        return;
    const UrlInfo entry = item->urlInfo();
    // Files stop here, and so does the row of grouped files, whose entry is neither folder nor
    // file.
    if (!entry.isDir())
        return;
    // The slash gives mCurrentFolder one form, "/www/a/", for the comparison with the start
    // folder. An empty path stays empty, since a slash would turn it into the root.
    QString path = entry.group();
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    openFolder(path);
}

void WebSpaceManagementDialog::itemDoubleClicked(QTreeWidgetItem *, int)
{
    onOpenCurrentItem();
}

void WebSpaceManagementDialog::onAbort()
{
    // A second click while the first abort is still being carried out has no effect.
    if (!mAsyncVFS->isCancelled())
        mAsyncVFS->abort();
}

void WebSpaceManagementDialog::onInfoConsole(const QString &msg)
{
    // Moving the cursor scrolls to the end, so that the new message is in view even if the user
    // had scrolled up to older ones.
    edit_log->moveCursor(QTextCursor::End);
    edit_log->append(msg);
}

void WebSpaceManagementDialog::onClearLog()
{
    edit_log->clear();
}

void WebSpaceManagementDialog::done(int r)
{
    // accept() and reject() both end in done(), so Close, Escape and the window's own button are
    // all held back here. The worker object is a child of the dialog, and staying open keeps it in
    // place until its command has ended, also after an abort was requested.
    if (mBusy || mAsyncVFS->isCancelled())
        return;
    QDialog::done(r);
}

// Refills mEntries from the given entries, marking what generation wrote. Since mEntries is
// cleared first, the argument must not be mEntries itself.
void WebSpaceManagementDialog::postAnalyze(const QList<UrlInfo> &infos)
{
    mEntries.clear();
    const QString generatedFolder = ApplicationSettings::generatedFilesFolderName();
    QRegExp generatedFile = generatedFileNames();
    for (UrlInfo entry : infos) {
        bool generated = false;
        // A folder counts by its exact name or by its prefix, so "trelm_x" is marked and
        // "my_trelm_x" is not. For a file the whole name has to match the pattern, not just a part
        // of it.
        if (entry.isDir())
            generated = entry.name() == generatedFolder
                        || entry.name().startsWith(QLatin1String("trelm_"));
        else if (entry.isFile())
            generated = generatedFile.exactMatch(entry.name());
        // The owner field is reused as the classification, and what the server sent in it is
        // overwritten in both cases. Otherwise an account whose name contains the tag would make
        // each of its files look generated.
        entry.setOwner(generated ? WebSpaceManagementTreeItem::generatedOwnerTag : QString());
        mEntries.append(entry);
    }
}

bool WebSpaceManagementDialog::postAnalyzeIndexFile(const UrlInfo &indexInfo,
                                                    const QByteArray &datas)
{
    UrlInfo entry = indexInfo;
    const QString text = QString::fromUtf8(datas.constData(), qstrlen(datas.constData()));
    const bool generated =
        text.toLower().contains(QLatin1String("generated by trelmatic"))
        || text.contains(WebPageData::generatedMarker());
    if (generated) {
        QString owner = WebSpaceManagementTreeItem::generatedOwnerTag;
        QRegExp redirect(QStringLiteral("CONTENT=\"0;URL=([^\"]+)\""), Qt::CaseSensitive);
        if (redirect.indexIn(text) >= 0)
            owner += QLatin1Char('@') + redirect.cap(1);
        entry.setOwner(owner);
    }
    mEntries.append(entry);
    return generated;
}

// Rebuilds the rows from classified entries. Each new row adds itself to the list given as its
// parent, and the list owns it, so clear() deletes the earlier ones; no pointer to a row may be
// kept across a listing.
void WebSpaceManagementDialog::analyze(const QList<UrlInfo> &infos)
{
    list_widget_box->clear();
    UrlInfo groupEntry;
    // Neither folder nor file: this is what leads the row to its group branch and keeps it from
    // being opened.
    groupEntry.setDir(false);
    groupEntry.setFile(false);
    groupEntry.setOwner(WebSpaceManagementTreeItem::generatedOwnerTag);
    QVector<UrlInfo> grouped;
    for (const UrlInfo &entry : infos) {
        // Folders are tested first, so a generated folder keeps its own row and just files are
        // collected.
        if (entry.isDir()) {
            if (entry.name() != QLatin1String("."))
                new WebSpaceManagementTreeItem(list_widget_box, entry);
        } else if (entry.owner().contains(WebSpaceManagementTreeItem::generatedOwnerTag)) {
            grouped.append(entry);
        } else {
            new WebSpaceManagementTreeItem(list_widget_box, entry);
        }
    }
    // A single generated file is shown under its own name; from two on, they share one row. With 5
    // generated files and 2 others, the list gets 3 rows for files.
    if (grouped.size() == 1)
        new WebSpaceManagementTreeItem(list_widget_box, grouped.first());
    else if (grouped.size() > 1)
        new WebSpaceManagementTreeItem(list_widget_box, groupEntry, &grouped);
    // Descending here reads as ascending, because the rows compare their keys in reverse: "..",
    // then folders from a to z, then the group, then files. The top row becomes current so that
    // Open and Return have a target at once.
    list_widget_box->sortItems(0, Qt::DescendingOrder);
    if (list_widget_box->topLevelItemCount() > 0)
        list_widget_box->setCurrentItem(list_widget_box->topLevelItem(0));
}

void WebSpaceManagementDialog::onRemoveItem()
{
    if (mBusy)
        return;
    QList<UrlInfo> chosen;
    const QList<QTreeWidgetItem *> selected = list_widget_box->selectedItems();
    for (QTreeWidgetItem *selectedItem : selected) {
        const auto *item = static_cast<WebSpaceManagementTreeItem *>(selectedItem);
        // The group row has no path of its own, so its members are taken in its place. The entries
        // are copied, which keeps them valid when a new listing deletes the rows.
        if (item->isGroup()) {
            for (const UrlInfo &member : item->groupMembers())
                chosen.append(member);
        } else {
            chosen.append(item->urlInfo());
        }
    }
    removeEntries(chosen);
}

void WebSpaceManagementDialog::removeEntries(const QList<UrlInfo> &entries)
{
    QList<UrlInfo> files;
    QList<UrlInfo> folders;
    // The ".." row can be selected like others but must not be removed, as its path is the folder
    // above. Entries that are neither file nor folder are dropped too, and if nothing is left, no
    // question is asked.
    for (const UrlInfo &entry : entries) {
        if (entry.isFile())
            files.append(entry);
        else if (entry.isDir() && entry.name() != QLatin1String(".")
                 && entry.name() != QLatin1String(".."))
            folders.append(entry);
    }
    if (files.isEmpty() && folders.isEmpty())
        return;
    QString summary;
    if (!folders.isEmpty())
        summary += tr("%1 folders").arg(folders.size()) + QLatin1Char('\n');
    if (!files.isEmpty())
        summary += tr("%1 files").arg(files.size());
    const int answer = StylizedMessageBox::information(
        this, tr("Need confirmation..."), tr("Are you sure you want to remove these elements ?"),
        tr("Attention: all the elements contains in the selected folders will be deleted."),
        summary, QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::NoButton);
    // Comparing with Yes makes any other outcome count as a refusal.
    if (answer != QDialogButtonBox::Yes)
        return;
    // Each entry is one queued command holding its path as it is, so that
    // no character of a name can turn into another command or path. A
    // link is removed as itself; the transports never enter it.
    for (const UrlInfo &file : qAsConst(files))
        mAsyncVFS->removeResource(file.group());
    // Queued after the single files. The list is not changed here: the rows vanish with the
    // listing that follows the removals.
    for (const UrlInfo &folder : qAsConst(folders))
        mAsyncVFS->removeResource(folder.group());
}
