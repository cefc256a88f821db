#include "app/settings/projectsmodeldelegate.h"

#include "app/settings/projectsmodel.h"
#include "core/foundation/filesystemutil.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>

namespace {
constexpr int RowHeight = 57;
constexpr int LeftTopWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont arialFont(int pixelSize, int weight)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}
} // namespace

ProjectsModelDelegate::ProjectsModelDelegate(QWidget *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

ProjectsModelDelegate::~ProjectsModelDelegate() = default;

QSize ProjectsModelDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), RowHeight);
}

void ProjectsModelDelegate::drawBackground(QPainter *painter,
                                           const QStyleOptionViewItem &option) const
{
    if (!(option.state & QStyle::State_Selected))
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(option.palette.brush(QPalette::Current, QPalette::Highlight).color());
    painter->drawRect(option.rect);
    painter->restore();
}

QPixmap ProjectsModelDelegate::labelledPixmap(const QPixmap &folder, const QString &sizeText)
{
    const QString key = QStringLiteral("%1-ProjectsModelDelegatePixmap").arg(sizeText);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = folder.copy();
    if (!pixmap.isNull() && !sizeText.isEmpty()) {
        QPainter painter(&pixmap);
        painter.setFont(arialFont(9, QFont::Bold));
        painter.setPen(Qt::black);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const QRect area = pixmap.rect().adjusted(2, 3, -2, 0);
        const QRect bounds = painter.boundingRect(area, flags, sizeText);
        painter.drawText(bounds, flags, sizeText);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void ProjectsModelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    plain.icon = QIcon();
    plain.text.clear();
    const QRect cell = option.rect;

    painter->save();
    if (index.column() == 0) {
        drawBackground(painter, plain);
        const qint64 size = index.data(Qt::DisplayRole).toLongLong();
        const QString sizeText = size == -1 ? QString() : FileSystemUtil::sizeToText(size);
        const QPixmap pixmap =
            labelledPixmap(index.data(Qt::DecorationRole).value<QPixmap>(), sizeText);
        painter->drawPixmap(cell.topLeft() + QPoint(14, 11), pixmap);
    } else if (index.column() == 1) {
        drawBackground(painter, plain);
        const auto *model = qobject_cast<const ProjectsModel *>(index.model());
        const ProjectsModelEntry entry = model ? model->entry(index) : ProjectsModelEntry();

        QFont font = arialFont(14, QFont::Bold);
        painter->setFont(font);
        const QRect nameBounds =
            painter->boundingRect(cell.adjusted(0, 12, 0, -12), LeftTopWrap, entry.name);
        painter->setPen(QColor(255, 255, 255, 255));
        painter->drawText(nameBounds, LeftTopWrap, entry.name);

        font.setPixelSize(11);
        font.setWeight(QFont::Normal);
        painter->setFont(font);
        const QDateTime created = QFileInfo(entry.fileInfo.absolutePath()).birthTime();
        const QString createdText =
            created.isValid() ? created.toString(QStringLiteral("yyyy/MM/dd")) : QString();
        const QDateTime modified = entry.infos.lastModified();
        const QString modifiedText = modified.isNull()
                                         ? QStringLiteral("-")
                                         : modified.toString(QStringLiteral("yyyy/MM/dd"));
        const QString dates = tr("Created: %1%2Modified: %3")
                                  .arg(createdText, QString(6, QLatin1Char(' ')), modifiedText);
        QRect area = cell;
        area.setTop(cell.top() + nameBounds.height() + 14);
        area.setBottom(cell.bottom() - 12);
        const QRect dateBounds = painter->boundingRect(area, LeftTopWrap, dates);
        painter->setPen(QColor(255, 255, 255, 204));
        painter->drawText(dateBounds, LeftTopWrap, dates);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }

    const QColor line = m_view->palette().color(QPalette::Current, QPalette::Highlight);
    painter->setPen(QPen(line, 0));
    painter->setBrush(Qt::NoBrush);
    const int left = index.column() == 0 ? cell.left() + 7 : cell.left();
    const int right = index.column() == 1 ? cell.right() - 7 : cell.right();
    painter->drawLine(left, cell.bottom(), right, cell.bottom());
    painter->restore();
}
