#pragma once

#include <QStyledItemDelegate>

// Draws the rows of the web-space list: the folder picture labelled with the
// web space's size, then its name above its creation and modification
// dates, with a separator line under each row.
class ProjectsModelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // view becomes the parent; its palette gives the separator colour.
    explicit ProjectsModelDelegate(QWidget *view);
    ~ProjectsModelDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The folder picture with sizeText written on it, cached per text.
    static QPixmap labelledPixmap(const QPixmap &folder, const QString &sizeText);

protected:
    // The selection fill; nothing for a row that is not selected.
    void drawBackground(QPainter *painter, const QStyleOptionViewItem &option) const;

private:
    QWidget *m_view = nullptr;
};
