#include "components/menu/dynmenuitem.h"

#include "components/menu/dynmenudesign.h"
#include "components/menu/trelmlanguagedatadynmenu.h"

#include <QSize>

#include <algorithm>

DynMenuItem::DynMenuItem() = default;

DynMenuItem::~DynMenuItem() = default;

DynMenuNode &DynMenuItem::appendChild(const DynMenuNode &node)
{
    childs.append(node);
    return childs.last();
}

void DynMenuItem::storeLabels(TrelmLanguageDataDynMenu *record) const
{
    if (!record)
        return;
    record->clearLabels();
    for (const DynMenuNode &node : childs)
        node.storeLabels(record);
}

void DynMenuItem::loadLabels(const TrelmLanguageDataDynMenu *record)
{
    if (!record)
        return;
    int cursor = 0;
    for (DynMenuNode &node : childs)
        node.loadLabels(record->labels(), cursor);
}

void DynMenuItem::fitTopMenu(const DynMenuDesign &design, const QSize &size,
                             TrelmLanguageDataDynMenu *record)
{
    if (!record)
        return;
    record->setIndexVisibleTopmenu(-1);
    const int n = childs.size();
    int used = 0;
    int count = 0;
    if (design.isHorizontal()) {
        for (int i = 0; i < n; ++i) {
            int available = size.width() - used - EntryPadding;
            if (i < n - 1)
                available -= ArrowRoom;
            if (available < MinimumEntryWidth)
                break;
            DynMenuNode &node = childs[i];
            node.layoutLabel(design, true, QSize(available, size.height()));
            if (node.labelData().maxVisible() != -1)
                break;
            record->setIndexVisibleTopmenu(count);
            used += node.labelData().rootWidth() + EntryPadding + SeparatorWidth;
            ++count;
        }
        return;
    }

    // A cut label does not end a vertical menu: it is shown cut. Every row
    // but the last leaves room for the overflow entry below it.
    const int overflowRoom = 20;
    const int rowHeight = design.height_rootmenu + 5 + 1;
    for (int i = 0; i < n; ++i) {
        DynMenuNode &node = childs[i];
        const int width = size.width() - 4 - (node.hasChildren() ? ArrowRoom : 0);
        node.layoutLabel(design, true, QSize(width, rowHeight));
        const int bottom = used + rowHeight;
        if (i < n - 1 ? bottom + overflowRoom > size.height() : bottom > size.height())
            break;
        record->setIndexVisibleTopmenu(count);
        ++count;
        used = bottom;
    }
}

QSize DynMenuItem::sizeShowingAll(const DynMenuDesign &design, const QSize &size)
{
    const int n = childs.size();
    QSize result = size;
    if (design.isHorizontal()) {
        // As fitTopMenu() measures: each entry needs its label, its padding
        // and, but for the last, the arrow's room after those before it.
        int used = 0;
        for (int i = 0; i < n; ++i) {
            DynMenuNode &node = childs[i];
            node.layoutLabel(design, true, QSize(1 << 20, size.height()));
            const int arrow = i < n - 1 ? ArrowRoom : 0;
            const int needed = used + EntryPadding + arrow
                               + std::max(node.labelData().rootWidth(), MinimumEntryWidth) + 1;
            result.setWidth(std::max(result.width(), needed));
            used += node.labelData().rootWidth() + EntryPadding + SeparatorWidth;
        }
        return result;
    }
    const int overflowRoom = 20;
    const int rowHeight = design.height_rootmenu + 5 + 1;
    if (n > 0)
        result.setHeight(std::max({result.height(), n * rowHeight, (n - 1) * rowHeight + overflowRoom}));
    return result;
}

void DynMenuItem::applyOperation(ResourceReferenceOperation *operation)
{
    for (DynMenuNode &node : childs)
        node.applyOperation(operation);
}

void DynMenuItem::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("childs"), &childs);
}
