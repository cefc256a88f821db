#pragma once

#include "model/publication/transportkind.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "publishing/vfs/vfsinformations.h"
#include "publishing/vfs/virtualfile.h"

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

class AsyncVFS;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Lets the user pick the folder of the web space into which the site is
// published, by browsing the remote folders one level at a time from the
// root. Folders named in the special list are highlighted as recommended.
// Every remote operation runs on an AsyncVFS worker; while one runs the
// dialog refuses to open a folder or to close. A server whose certificate
// or SSH host key is not trusted is offered to the user for the web space,
// as a publication offers it, and browsed anew once accepted.
class UIChooseVFSFolder : public QDialog
{
    Q_OBJECT

public:
    UIChooseVFSFolder(QWidget *parent, TransportKind kind, const VFSConnectionInfo &connection);
    ~UIChooseVFSFolder() override;

    // Names of folders to highlight in the listings shown afterwards.
    void setSpecialFolders(const QStringList &names);
    // The web space for which a server the user trusts is recorded; none:
    // an untrusted server is refused only.
    void setWebSpaceName(const QString &name) { mWebSpaceName = name; }
    // The chosen folder; the root is the empty folder.
    QString selectedFolder() const;
    QString currentFolder() const { return mCurrentFolder; }

public slots:
    void done(int result) override;

private slots:
    void asyncVFS_commandBegin(const QString &name);
    void asyncVFS_commandFinished(const QString &name, bool ok);
    void asyncVFS_infosReceived(const VFSInformations &info);
    void asyncVFS_listReceived(const VirtualFileList &list);
    void onOpenCurrentItem();
    void onAbort();

private:
    void buildForm();
    // Starts the worker that browses the web space, connecting first.
    void startBrowsing();
    // After a failed command: whether the user accepted, for the web space,
    // the server the transport did not trust.
    bool acceptedUntrustedServer();
    void openFolder(const QString &path);
    void setBusy(bool busy);
    QTreeWidgetItem *addEntry(const QIcon &icon, const QString &label, const VirtualFile &entry);

    QPushButton *pbOpen = nullptr;
    QPushButton *pbAbort = nullptr;
    QLineEdit *leCurrentFolder = nullptr;
    QTreeWidget *twFolders = nullptr;

    AsyncVFS *mAsyncVFS = nullptr;
    TransportKind mKind = TransportKind::None;
    // The record the browsing starts from, at the root.
    VFSConnectionInfo mConnection{QString(), QString()};
    QString mWebSpaceName;
    bool mBusy = false;
    QString mCurrentFolder;
    QStringList mSpecialFolders;
    QIcon mParentIcon;
    QIcon mFolderIcon;
};
