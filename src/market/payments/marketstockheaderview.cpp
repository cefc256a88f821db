/*
 * Shows a check box inside the first section of a horizontal header. A change to the sections'
 * number, order, size or visibility runs _q_changed(), which places the box again or hides it with
 * its section.
 */
#include "market/payments/marketstockheaderview.h"

#include <QCheckBox>
#include <QStyle>

MarketStockHeaderView::MarketStockHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , mCheckBox(new QCheckBox(this))
{
    mCheckBox->setObjectName(QStringLiteral("headerCheckBox"));
    mCheckBox->setToolTip(tr("Check/Uncheck products"));
    setSectionsMovable(true);
    setStretchLastSection(true);
    connect(mCheckBox, &QCheckBox::clicked, this, &MarketStockHeaderView::checkBoxClicked);
    connect(this, &QHeaderView::geometriesChanged, this, &MarketStockHeaderView::_q_changed);
    connect(this, &QHeaderView::sectionCountChanged, this, &MarketStockHeaderView::_q_changed);
    connect(this, &QHeaderView::sectionMoved, this, &MarketStockHeaderView::_q_changed);
    // A section being hidden is resized before it counts as hidden.
    connect(this, &QHeaderView::sectionResized, this, &MarketStockHeaderView::_q_changed,
            Qt::QueuedConnection);
}

void MarketStockHeaderView::_q_changed()
{
    const int side = height() - 4;
    mCheckBox->resize(side, side);
    // 0 is the logical index, so the box stays with its section wherever that is dragged.
    const bool shown = !isSectionHidden(0);
    mCheckBox->setVisible(shown);
    if (!shown)
        return;
    const int x = sectionViewportPosition(0);
    const int w = sectionSize(0);
    QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side),
                                    QRect(x, 0, w, height()));
    // Keeps the centred height but replaces the horizontal place: in a header 24 high the box is
    // 20 high, 2 from the top and 5 from the section's left.
    box.moveLeft(x + 5);
    mCheckBox->move(box.topLeft());
}
