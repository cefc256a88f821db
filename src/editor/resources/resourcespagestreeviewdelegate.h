#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Paints the rows of the pages and templates trees: a selection band over
// the whole width of the view in the palette's highlight colour, no hover
// look, and a small colour swatch beside the icon and text of a row that
// carries a colour. Swatches come from the process-wide pixmap cache, one
// per colour and framing.
class ResourcesPagesTreeViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The item data roles the rows carry: the template colour, the size of
    // its marker, the template mode and the folder flag.
    enum Role {
        ColorRole = 1032,
        SwatchSizeRole = 1033,
        FramedRole = 1034,
        NoSwatchRole = 1035,
    };

    // parent is also the view whose viewport bounds the selection band.
    explicit ResourcesPagesTreeViewDelegate(QObject *parent = nullptr);
    ~ResourcesPagesTreeViewDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The standard editor in its style's standard palette, not the tree's.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

    // The cached swatch of colour, framed or not, made at size when it is
    // not cached yet.
    static QPixmap swatch(const QColor &colour, bool framed, const QSize &size);
    static QString swatchKey(const QColor &colour, bool framed);

private:
    void paintSwatch(QPainter *painter, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const;

    QObject *mView = nullptr;
};
