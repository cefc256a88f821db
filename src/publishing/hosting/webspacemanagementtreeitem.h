#pragma once

#include "publishing/vfs/urlinfo.h"

#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidgetItem>
#include <QVector>

// One row of the web-space manager's list: a folder, a file, the way up
// (".."), or the group of the generated files of the folder. The entry's
// name is what is shown, its group the full remote path, its owner the
// classification ("trelmatic" for a generated entry, followed by "@" and the
// address an index page redirects to).
class WebSpaceManagementTreeItem : public QTreeWidgetItem
{
public:
    static const QString generatedOwnerTag;

    WebSpaceManagementTreeItem(QTreeWidget *parent, const UrlInfo &info,
                               const QVector<UrlInfo> *groupMembers = nullptr);
    ~WebSpaceManagementTreeItem() override;

    UrlInfo &urlInfo() { return mUrlInfo; }
    const UrlInfo &urlInfo() const { return mUrlInfo; }
    QVector<UrlInfo> &groupMembers() { return mGroupMembers; }
    const QVector<UrlInfo> &groupMembers() const { return mGroupMembers; }
    bool isGroup() const { return !mGroupMembers.isEmpty(); }
    bool isGenerated() const;
    // The owner's text after its first "@"; null without "@" or when it leads.
    QString redirectTarget() const;
    bool isParentEntry() const;
    bool isDir() const { return mUrlInfo.isDir(); }
    bool isFile() const { return mUrlInfo.isFile(); }

    // The parent row on top in both orders; in the first column folders,
    // then the group, then files.
    bool operator<(const QTreeWidgetItem &other) const override;

    static void initIcons();
    static QPixmap composeIcon(const QPixmap &base, const QPixmap &overlay);
    static QIcon standardIcon(QStyle::StandardPixmap which);

private:
    void fill();

    UrlInfo mUrlInfo;
    QVector<UrlInfo> mGroupMembers;
};
