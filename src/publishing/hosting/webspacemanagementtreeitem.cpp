/*
 * Turns one entry into a row of three columns: icon, name and size. The constructor stores the
 * entry, makes sure that the shared icons exist, and lets fill() choose the look by the kind of
 * entry. fill() also leaves a hidden sort key in column 0, which operator<() reads later, so the
 * key prefixes and the comparison have to be changed together.
 */
#include "publishing/hosting/webspacemanagementtreeitem.h"

#include "core/foundation/filesystemutil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

const QString WebSpaceManagementTreeItem::generatedOwnerTag = QStringLiteral("trelmatic");

namespace {

// Built once, by the first row, and shared by every row afterwards.
struct SharedIcons
{
    bool built = false;
    QIcon folderIcon;
    QIcon fileIcon;
    QIcon parentIcon;
    QIcon logoIcon;
    QIcon generatedFolderIcon;
    QIcon generatedFileIcon;
};

SharedIcons &icons()
{
    // Created on the first call and not at program start, because pixmaps need a running
    // application object.
    static SharedIcons shared;
    return shared;
}

// Serves both as the name that marks the way up and as that row's sort key, which has no number
// prefix like the others.
const QString ParentKey = QStringLiteral("..");

} // namespace

WebSpaceManagementTreeItem::WebSpaceManagementTreeItem(QTreeWidget *parent, const UrlInfo &info,
                                                       const QVector<UrlInfo> *groupMembers)
    : QTreeWidgetItem(parent)
    , mUrlInfo(info)
{
    // Copied, so the caller's vector may go away afterwards, and done before fill(), which knows a
    // group by its members.
    if (groupMembers)
        mGroupMembers = *groupMembers;
    initIcons();
    fill();
}

WebSpaceManagementTreeItem::~WebSpaceManagementTreeItem() = default;

bool WebSpaceManagementTreeItem::isGenerated() const
{
    // A search and not a comparison, so that an owner with a redirect address after the tag counts
    // as well.
    return mUrlInfo.owner().contains(generatedOwnerTag);
}

QString WebSpaceManagementTreeItem::redirectTarget() const
{
    const QString owner = mUrlInfo.owner();
    const int at = owner.indexOf(QLatin1Char('@'));
    if (at < 1)
        return QString();
    return owner.mid(at + 1);
}

bool WebSpaceManagementTreeItem::isParentEntry() const
{
    return mUrlInfo.name() == ParentKey;
}

// The prefixes "10_", "15_" and "20_" order folders, group and files by plain text comparison. An
// entry that is neither folder nor file and has no members gets no key, icon or text.
void WebSpaceManagementTreeItem::fill()
{
    for (int column = 0; column < 3; ++column)
        setData(column, Qt::ToolTipRole, QString());
    const SharedIcons &shared = icons();
    if (mUrlInfo.isDir() && isParentEntry()) {
        setData(0, Qt::UserRole, ParentKey);
        setData(0, Qt::DecorationRole, shared.parentIcon);
        setData(1, Qt::DisplayRole, ParentKey);
        setData(2, Qt::DisplayRole, QString());
    } else if (mUrlInfo.isDir()) {
        setData(0, Qt::UserRole, QStringLiteral("10_") + mUrlInfo.name());
        setData(0, Qt::DecorationRole,
                isGenerated() ? shared.generatedFolderIcon : shared.folderIcon);
        setData(1, Qt::DisplayRole, mUrlInfo.name());
        setData(2, Qt::DisplayRole, QString());
    } else if (mUrlInfo.isFile()) {
        const QString target = redirectTarget();
        // A generated file without a redirect gets an empty text here, which shows no tooltip.
        if (isGenerated()) {
            for (int column = 0; column < 3; ++column)
                setData(column, Qt::ToolTipRole, target);
        }
        setData(0, Qt::UserRole, QStringLiteral("20_") + mUrlInfo.name());
        setData(0, Qt::DecorationRole,
                isGenerated() ? shared.generatedFileIcon : shared.fileIcon);
        const QString label = target.isEmpty()
                                  ? mUrlInfo.name()
                                  : QStringLiteral("%1 (%2)").arg(mUrlInfo.name(), target);
        setData(1, Qt::DisplayRole, label);
        setData(2, Qt::DisplayRole, FileSystemUtil::sizeToText(mUrlInfo.size()));
    } else if (!mGroupMembers.isEmpty()) {
        qint64 total = 0;
        for (const UrlInfo &member : qAsConst(mGroupMembers))
            total += member.size();
        setData(0, Qt::UserRole, QStringLiteral("15_"));
        setData(0, Qt::DecorationRole, shared.logoIcon);
        // Uses the dialog's translation context, since QTreeWidgetItem is no QObject and brings no
        // tr() of its own.
        setData(1, Qt::DisplayRole,
                QCoreApplication::translate("WebSpaceManagementDialog",
                                            "group of %1 trelmatic files")
                    .arg(mGroupMembers.size()));
        setData(2, Qt::DisplayRole, FileSystemUtil::sizeToText(total));
    }
}

bool WebSpaceManagementTreeItem::operator<(const QTreeWidgetItem &other) const
{
    // The view swaps the operands for a descending sort, so the answer for ".." has to depend on
    // the direction: smallest when ascending, largest when descending, and thus first in both.
    const QTreeWidget *view = treeWidget();
    const Qt::SortOrder order =
        view ? view->header()->sortIndicatorOrder() : Qt::AscendingOrder;
    const QString key = data(0, Qt::UserRole).toString();
    const QString otherKey = other.data(0, Qt::UserRole).toString();
    if (key == ParentKey)
        return order == Qt::AscendingOrder;
    if (otherKey == ParentKey)
        return order == Qt::DescendingOrder;
    // Other columns use Qt's comparison of the shown values; the hidden key counts for column 0
    // alone.
    if (view && view->sortColumn() != 0)
        return QTreeWidgetItem::operator<(other);
    // Reversed, so that the descending sort after a listing reads ascending.
    return otherKey < key;
}

QIcon WebSpaceManagementTreeItem::standardIcon(QStyle::StandardPixmap which)
{
    const QPixmap pixmap = QApplication::style()->standardPixmap(which);
    return QIcon(pixmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPixmap WebSpaceManagementTreeItem::composeIcon(const QPixmap &base, const QPixmap &overlay)
{
    // A new pixmap has undefined content, hence the fill. The overlay is scaled into an 8 by 8
    // square covering x 7 to 14 and y 8 to 15, the lower right of the icon.
    QPixmap composed(16, 16);
    composed.fill(Qt::white);
    QPainter painter(&composed);
    painter.drawPixmap(QRect(QPoint(0, 0), base.size()), base);
    painter.drawPixmap(QRect(7, 8, 8, 8), overlay);
    painter.end();
    return composed;
}

// Does its work once; later rows return at the flag. The plain folder and file icons have to come
// first, because the generated ones are composed from them.
void WebSpaceManagementTreeItem::initIcons()
{
    SharedIcons &shared = icons();
    if (shared.built)
        return;
    shared.built = true;
    shared.folderIcon = standardIcon(QStyle::SP_DirClosedIcon);
    shared.fileIcon = standardIcon(QStyle::SP_FileIcon);
    shared.parentIcon = standardIcon(QStyle::SP_FileDialogToParent);
    const QPixmap logo = QPixmap(QStringLiteral(":/images/quilor_app.png"))
                             .scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The 12 pixel logo plus 4 gives 16, the size of the other icons, with a white border of 2
    // pixels on each side.
    QPixmap framed(logo.size() + QSize(4, 4));
    framed.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is copied into an icon below.
        QPainter painter(&framed);
        painter.drawPixmap(QRect(QPoint(2, 2), logo.size()), logo);
    }
    shared.generatedFolderIcon = QIcon(
        composeIcon(shared.folderIcon.pixmap(16, 16, QIcon::Normal, QIcon::Off), logo));
    shared.generatedFileIcon = QIcon(
        composeIcon(shared.fileIcon.pixmap(16, 16, QIcon::Normal, QIcon::Off), logo));
    shared.logoIcon = QIcon(framed);
}
