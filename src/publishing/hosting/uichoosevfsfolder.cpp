#include "publishing/hosting/uichoosevfsfolder.h"

#include "core/language/languagesupport.h"
#include "publishing/hosting/asyncvfs.h"
#include "publishing/publisher/servertrustquestion.h"
#include "publishing/vfs/untrustedserver.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace {

QIcon smallStandardIcon(QStyle::StandardPixmap which)
{
    return QIcon(QApplication::style()->standardPixmap(which).scaled(
        16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The folder holding a path: "/www/" gives "/", "/a/b/" gives "/a/".
QString parentOf(QString path)
{
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    path.truncate(qMax(slash, 0));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The label of a listed folder: the last component of the text before the
// path's last "/", so "/www/" gives "www"; a path without "/" gives ".".
QString labelOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QString();
    const QString parentPart = path.left(slash);
    return parentPart.mid(parentPart.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

UIChooseVFSFolder::UIChooseVFSFolder(QWidget *parent, TransportKind kind,
                                     const VFSConnectionInfo &connection)
    : QDialog(parent)
{
    qRegisterMetaType<VirtualFile>("VirtualFile");
    buildForm();
    twFolders->headerItem()->setText(0, QString());
    twFolders->setColumnWidth(0, 30);
    pbOpen->setText(LanguageSupport::translate("QDialogButtonBox", "Open"));
    pbAbort->setText(LanguageSupport::translate("QDialogButtonBox", "Abort"));
    mParentIcon = smallStandardIcon(QStyle::SP_FileDialogToParent);
    mFolderIcon = smallStandardIcon(QStyle::SP_DirClosedIcon);
    mCurrentFolder = QStringLiteral("/");

    // The browsing always starts at the root, whatever folder the record
    // names; its failures say to try again, not to publish.
    mKind = kind;
    mConnection = connection;
    mConnection.setPath(QStringLiteral("/"));
    mConnection.setUse(VFSConnectionInfo::Use::FolderChoice);
    connect(pbOpen, &QPushButton::clicked, this, &UIChooseVFSFolder::onOpenCurrentItem);
    connect(twFolders, &QTreeWidget::itemActivated, this, &UIChooseVFSFolder::onOpenCurrentItem);
    connect(pbAbort, &QPushButton::clicked, this, &UIChooseVFSFolder::onAbort);
    mBusy = false;
    leCurrentFolder->setText(mCurrentFolder);
    startBrowsing();
}

void UIChooseVFSFolder::startBrowsing()
{
    // The worker reads what is trusted of the server as it connects.
    delete mAsyncVFS;
    mAsyncVFS = new AsyncVFS(mConnection, mKind, this);
    connect(mAsyncVFS, &AsyncVFS::commandBegin, this, &UIChooseVFSFolder::asyncVFS_commandBegin);
    connect(mAsyncVFS, &AsyncVFS::commandFinished, this,
            &UIChooseVFSFolder::asyncVFS_commandFinished);
    connect(mAsyncVFS, &AsyncVFS::infosReceived, this,
            &UIChooseVFSFolder::asyncVFS_infosReceived);
    connect(mAsyncVFS, &AsyncVFS::listReceived, this, &UIChooseVFSFolder::asyncVFS_listReceived);
    mAsyncVFS->start();
}

bool UIChooseVFSFolder::acceptedUntrustedServer()
{
    const UntrustedServer server = mAsyncVFS->untrustedServer();
    if (!server.isValid() || mWebSpaceName.isEmpty() || mAsyncVFS->isAborted())
        return false;
    QString error;
    if (ServerTrustQuestion::ask(this, mWebSpaceName, server, &error))
        return true;
    if (!error.isEmpty())
        StylizedMessageBox::warning(this, QString(), error, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return false;
}

UIChooseVFSFolder::~UIChooseVFSFolder() = default;

void UIChooseVFSFolder::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UIChooseVFSFolder"));
    resize(590, 480);
    setWindowTitle(tr("title Web Space Management"));

    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setPixmap(
        QPixmap(QStringLiteral(":/mod_users_management//mod_users_management/remote_folder.png")));
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto *lInformations = new QLabel(tr("Remote folder selection."), this);
    lInformations->setObjectName(QStringLiteral("lInformations"));
    lInformations->setStyleSheet(QStringLiteral("*{font-size:13px;font-weight:bold}"));
    lInformations->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lInformations->setWordWrap(true);
    auto *label_2 = new QLabel(
        tr("Select a remote folder in witch your site will be published. The special folder "
           "items are those we recommands you to use for the publication ( if available )."),
        this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    label_2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label_2->setWordWrap(true);
    gridLayout->addWidget(label, 0, 0, 2, 1);
    gridLayout->addWidget(lInformations, 0, 1);
    gridLayout->addWidget(label_2, 1, 1);
    vboxLayout->addLayout(gridLayout);

    auto *hboxLayout = new QHBoxLayout;
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    pbOpen = new QPushButton(this);
    pbOpen->setObjectName(QStringLiteral("pbOpen"));
    pbAbort = new QPushButton(this);
    pbAbort->setObjectName(QStringLiteral("pbAbort"));
    pbAbort->setEnabled(false);
    hboxLayout->addWidget(pbOpen);
    hboxLayout->addWidget(pbAbort);
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vboxLayout->addLayout(hboxLayout);

    auto *hboxLayout1 = new QHBoxLayout;
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    auto *lCurrentFolder = new QLabel(tr("Current Folder :"), this);
    lCurrentFolder->setObjectName(QStringLiteral("lCurrentFolder"));
    lCurrentFolder->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    leCurrentFolder = new QLineEdit(this);
    leCurrentFolder->setObjectName(QStringLiteral("leCurrentFolder"));
    leCurrentFolder->setReadOnly(true);
    leCurrentFolder->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    hboxLayout1->addWidget(lCurrentFolder);
    hboxLayout1->addWidget(leCurrentFolder);
    vboxLayout->addLayout(hboxLayout1);

    twFolders = new QTreeWidget(this);
    twFolders->setObjectName(QStringLiteral("twFolders"));
    twFolders->setIndentation(0);
    twFolders->setSortingEnabled(true);
    twFolders->setColumnCount(2);
    twFolders->headerItem()->setText(1, tr("Folders"));
    vboxLayout->addWidget(twFolders);

    auto *dbbButtons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    connect(dbbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    vboxLayout->addWidget(dbbButtons);
}

void UIChooseVFSFolder::setSpecialFolders(const QStringList &names)
{
    mSpecialFolders = names;
}

QString UIChooseVFSFolder::selectedFolder() const
{
    const QList<QTreeWidgetItem *> selected = twFolders->selectedItems();
    QString folder = mCurrentFolder;
    if (!selected.isEmpty())
        folder = selected.first()->data(0, Qt::UserRole).value<VirtualFile>().name();
    return folder == QLatin1String("/") ? QString() : folder;
}

void UIChooseVFSFolder::setBusy(bool busy)
{
    mBusy = busy;
    pbOpen->setEnabled(!busy);
    twFolders->setEnabled(!busy);
    pbAbort->setEnabled(busy);
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void UIChooseVFSFolder::asyncVFS_commandBegin(const QString &)
{
    if (!mBusy)
        setBusy(true);
}

void UIChooseVFSFolder::asyncVFS_commandFinished(const QString &name, bool ok)
{
    setBusy(false);
    if (ok) {
        if (name == QLatin1String("connect"))
            mAsyncVFS->getInformations();
        else if (name == QLatin1String("getInformations"))
            mAsyncVFS->listRemote(mCurrentFolder);
        return;
    }
    // A server the user now trusts is browsed anew, from the folder shown.
    if (acceptedUntrustedServer()) {
        mAsyncVFS->stop();
        mAsyncVFS->wait();
        startBrowsing();
        return;
    }
    // What a stopped request came to is no failure of the server's.
    const QString title = mAsyncVFS->isAborted() ? tr("Abort by user.")
                                                 : mAsyncVFS->errorString();
    // The fingerprint of a server not trusted stands whole on a line of its
    // own, to be read and copied.
    const UntrustedServer server = mAsyncVFS->untrustedServer();
    const QString fingerprints =
        mAsyncVFS->isAborted() || !server.isValid() ? QString()
        : server.hasChanged() ? server.acceptedFingerprint + QLatin1Char('\n') + server.fingerprint
                              : server.fingerprint;
    StylizedMessageBox::warningWithFixedWidthLine(this, QString(), title, QString(), fingerprints,
                                                  QString(), QDialogButtonBox::Ok,
                                                  QDialogButtonBox::NoButton);
}

void UIChooseVFSFolder::asyncVFS_infosReceived(const VFSInformations &info)
{
    if (!info.Valid || (info.HaveDisk && info.HaveWebHosting))
        return;
    StylizedMessageBox::warning(this, QString(),
                                tr("Your account seem to not have web hosting capability"),
                                QString(), QString(), QDialogButtonBox::Ok,
                                QDialogButtonBox::NoButton);
}

QTreeWidgetItem *UIChooseVFSFolder::addEntry(const QIcon &icon, const QString &label,
                                             const VirtualFile &entry)
{
    auto *item = new QTreeWidgetItem;
    item->setData(0, Qt::DecorationRole, icon);
    item->setData(0, Qt::UserRole, QVariant::fromValue(entry));
    item->setData(1, Qt::DisplayRole, label);
    return item;
}

void UIChooseVFSFolder::asyncVFS_listReceived(const VirtualFileList &list)
{
    twFolders->clear();
    QString folder = mCurrentFolder;
    for (const VirtualFile &entry : list) {
        if (!entry.isDir())
            continue;
        const QString path = entry.name();
        const QString label = labelOf(path);
        if (label == QLatin1String("."))
            continue;
        folder = parentOf(path);
        QTreeWidgetItem *item = addEntry(mFolderIcon, label, entry);
        if (mSpecialFolders.contains(label, Qt::CaseSensitive)) {
            const QBrush recommended(Qt::red, Qt::SolidPattern);
            item->setBackground(0, recommended);
            item->setBackground(1, recommended);
        }
        twFolders->addTopLevelItem(item);
    }
    // The transport may answer with another folder (a login's home).
    if (folder != mCurrentFolder) {
        mCurrentFolder = folder;
        leCurrentFolder->setText(mCurrentFolder);
    }
    twFolders->sortItems(1, Qt::AscendingOrder);
    const QString root = mAsyncVFS->connectionInfo().path;
    if (mCurrentFolder != root && mCurrentFolder.startsWith(root, Qt::CaseSensitive)) {
        QString parent = mCurrentFolder;
        if (parent.endsWith(QLatin1Char('/')))
            parent.chop(1);
        parent.truncate(qMax(parent.lastIndexOf(QLatin1Char('/')), 0));
        if (parent != QLatin1String("/"))
            parent += QLatin1Char('/');
        const VirtualFile up(parent, 0, QString(), QString(), 0, QDateTime(), QDateTime(), true,
                             false, false, false, true, false);
        // Sorting would move the parent entry: insert it after the sort,
        // with sorting paused.
        twFolders->setSortingEnabled(false);
        twFolders->insertTopLevelItem(0, addEntry(mParentIcon, QStringLiteral(".."), up));
        twFolders->setSortingEnabled(true);
    }
}

void UIChooseVFSFolder::onOpenCurrentItem()
{
    if (mBusy)
        return;
    const QList<QTreeWidgetItem *> selected = twFolders->selectedItems();
    if (selected.isEmpty())
        return;
    openFolder(selected.first()->data(0, Qt::UserRole).value<VirtualFile>().name());
}

void UIChooseVFSFolder::openFolder(const QString &path)
{
    if (mBusy)
        return;
    mCurrentFolder = path;
    leCurrentFolder->setText(mCurrentFolder);
    mAsyncVFS->listRemote(path);
}

void UIChooseVFSFolder::onAbort()
{
    if (!mAsyncVFS->isCancelled())
        mAsyncVFS->abort();
}

void UIChooseVFSFolder::done(int result)
{
    if (mBusy || mAsyncVFS->isCancelled())
        return;
    QDialog::done(result);
}
