#pragma once

#include "publishing/vfs/urlinfo.h"
#include "publishing/vfs/vfsinformations.h"
#include "publishing/vfs/virtualfile.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

class AsyncVFS;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;
class QTreeWidgetItem;
class WebSpaceDescriptor;
class WebSpaceManagementTreeView;

// Browses the remote storage of a web space folder by folder, shows the
// account and disk information of the transport, removes what the user
// selects, and logs what happened. Every remote operation runs on an
// AsyncVFS worker; the dialog is busy from the begin notice of a command to
// its end notice, and refuses to open, remove or close meanwhile.
class WebSpaceManagementDialog : public QDialog
{
    Q_OBJECT

public:
    WebSpaceManagementDialog(QWidget *parent, const WebSpaceDescriptor &publication);
    ~WebSpaceManagementDialog() override;

    // Entries of the listed folder as classified after the latest listing.
    const QList<UrlInfo> &entries() const { return mEntries; }
    QString currentFolder() const { return mCurrentFolder; }
    bool isBusy() const { return mBusy; }

protected slots:
    void asyncVFS_commandBegin(const QString &cmd);
    void asyncVFS_commandFinished(const QString &cmd, bool b_success);
    void asyncVFS_infosReceived(const VFSInformations &informations);
    void asyncVFS_listReceived(const VirtualFileList &list);
    void asyncVFS_resourceRemoved(const QString &resource);
    void refreshCurrentFolder_timeout();
    void onOpenCurrentItem();
    void onRemoveItem();
    void onAbort();
    void itemDoubleClicked(QTreeWidgetItem *item, int column);
    void onInfoConsole(const QString &msg);
    void onClearLog();
    void done(int r) override;
    void postAnalyze(const QList<UrlInfo> &infos);
    bool postAnalyzeIndexFile(const UrlInfo &indexInfo, const QByteArray &datas);
    void analyze(const QList<UrlInfo> &infos);

protected:
    void openFolder(const QString &path);
    void removeEntries(const QList<UrlInfo> &entries);

private:
    void buildForm();
    void setBusy(bool busy);

    QLabel *lLogo = nullptr;
    QPushButton *but_open_dir = nullptr;
    QPushButton *but_remove = nullptr;
    QPushButton *pbAbort = nullptr;
    WebSpaceManagementTreeView *list_widget_box = nullptr;
    QTextBrowser *edit_log = nullptr;
    QPushButton *but_clear_log = nullptr;

    AsyncVFS *mAsyncVFS = nullptr;
    bool mBusy = false;
    QString mCurrentFolder;
    QList<UrlInfo> mEntries;
    QTimer *mRefreshTimer = nullptr;
};
