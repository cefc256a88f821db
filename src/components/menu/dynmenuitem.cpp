/*
 * Walks the entry tree from its root to carry labels between the tree and the language records, to
 * fit the top level into a box, and to find, drop or redirect entries by their links. Tree and
 * records are tied only by pre-order position, so a change to the tree's shape has to be made in
 * the records too. Labels are measured as the entries hold them at that moment, so a language is
 * loaded first, then laid out, then stored.
 */
#include "components/menu/dynmenuitem.h"

#include "components/menu/dynmenudesign.h"
#include "components/menu/trelmlanguagedatadynmenu.h"

#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include <QSize>

#include <algorithm>

namespace {

// Whether entries hold a language entry (found set) and whether one of them
// leads away from copyLanguage.
bool leadsAway(const QVector<DynMenuNode> &entries, const WebProject *site,
               const QString &copyLanguage, bool *found)
{
    // The walk sets found but never clears it, so the caller starts it at false. It stops at the
    // first entry that leads away, and found is already true by then.
    for (const DynMenuNode &entry : entries) {
        const HyperLink &link = entry.nodeData().link();
        if (link.isLanguageLink()) {
            *found = true;
            if (!link.leadsBackFrom(site, copyLanguage))
                return true;
        }
        if (leadsAway(entry.children(), site, copyLanguage, found))
            return true;
    }
    return false;
}

// Whether entry leads nowhere without pageName (see deadEndsWithout()).
bool isDeadEnd(const DynMenuNode &entry, const QString &pageName)
{
    const HyperLink &link = entry.nodeData().link();
    if (!entry.hasChildren())
        return link.leadsOnlyToPage(pageName);
    // A defined link to somewhere else keeps the entry whatever its sub-entries do. With a link to
    // the page, or none, the sub-entries decide.
    if (!link.leadsOnlyToPage(pageName) && link.isDefined())
        return false;
    const QVector<DynMenuNode> &children = entry.children();
    return std::all_of(children.cbegin(), children.cend(), [&pageName](const DynMenuNode &child) {
        return isDeadEnd(child, pageName);
    });
}

// The entries with all their sub-entries.
int entryCount(const QVector<DynMenuNode> &entries)
{
    int count = 0;
    for (const DynMenuNode &entry : entries)
        count += 1 + entryCount(entry.children());
    return count;
}

// On entry cursor is the pre-order place of the first of these entries; on return it is one past
// their last descendant. Both branches have to advance it by as many places as they cover, or
// later places would name the wrong labels.
void collectDeadEnds(const QVector<DynMenuNode> &entries, const QString &pageName, int &cursor,
                     QList<int> &found)
{
    for (const DynMenuNode &entry : entries) {
        if (isDeadEnd(entry, pageName)) {
            // The entry goes with every sub-entry.
            const int count = 1 + entryCount(entry.children());
            // A dead entry at place 2 with three descendants yields 2, 3, 4 and 5, and the cursor
            // moves on to 6.
            for (int i = 0; i < count; ++i)
                found << cursor + i;
            cursor += count;
            continue;
        }
        ++cursor;
        collectDeadEnds(entry.children(), pageName, cursor, found);
    }
}

void removeDeadEnds(QVector<DynMenuNode> &entries, const QString &pageName)
{
    // Backwards, so that a removal does not shift the indexes still to be visited. Only entries
    // that stay are searched further; a removed one takes its sub-entries along.
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (isDeadEnd(entries.at(i), pageName))
            entries.removeAt(i);
        else
            removeDeadEnds(entries[i].children(), pageName);
    }
}

void leadAway(QVector<DynMenuNode> &entries, const WebProject *site, const QString &copyLanguage)
{
    for (DynMenuNode &entry : entries) {
        HyperLink &link = entry.nodeData().link();
        if (link.isLanguageLink())
            link.leadAwayFrom(site, copyLanguage);
        leadAway(entry.children(), site, copyLanguage);
    }
}

} // namespace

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
    // The nodes only append, so labels left here would push the new ones out of step with the
    // tree.
    record->clearLabels();
    for (const DynMenuNode &node : childs)
        node.storeLabels(record);
}

void DynMenuItem::loadLabels(const TrelmLanguageDataDynMenu *record)
{
    if (!record)
        return;
    // One cursor, passed by reference, runs through the whole tree, so each top-level entry starts
    // where the previous one's descendants ended.
    int cursor = 0;
    for (DynMenuNode &node : childs)
        node.loadLabels(record->labels(), cursor);
}

void DynMenuItem::fitTopMenu(const DynMenuDesign &design, const QSize &size,
                             TrelmLanguageDataDynMenu *record)
{
    if (!record)
        return;
    // This stands when not even the first entry fits.
    record->setIndexVisibleTopmenu(-1);
    const int n = childs.size();
    int used = 0;
    int count = 0;
    if (design.isHorizontal()) {
        for (int i = 0; i < n; ++i) {
            // In a bar 200 wide with two entries, the first gets 200 - 0 - 6 - 20 = 174. If its
            // width comes to 60, used becomes 60 + 6 + 1 = 67 and the last entry, which needs no
            // arrow room, gets 200 - 67 - 6 = 127.
            int available = size.width() - used - EntryPadding;
            if (i < n - 1)
                available -= ArrowRoom;
            // An entry takes at least this width however short its label, so less room ends the
            // bar without a layout.
            if (available < MinimumEntryWidth)
                break;
            DynMenuNode &node = childs[i];
            node.layoutLabel(design, true, QSize(available, size.height()));
            // Anything but -1 means the label was cut; a horizontal bar ends before such an entry.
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
    // With a line height of 14 a row is 20 high. Three entries in a height of 60 all show, the
    // second just fitting with 40 + 20. At 59 the second fails that test and the index stays 0.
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

// For a horizontal bar this lays the labels out again in a practically unlimited width, replacing
// the cuts and widths the entries held, so fitTopMenu() has to follow for the real box. A vertical
// menu's labels are left alone, as its height depends only on the number of entries and the line
// height.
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
            // Two entries of width 60 need 0 + 6 + 20 + 60 + 1 = 87 and then 67 + 6 + 0 + 60 + 1 =
            // 134, so the bar becomes at least 134 wide.
            const int needed = used + EntryPadding + arrow
                               + std::max(node.labelData().rootWidth(), MinimumEntryWidth) + 1;
            result.setWidth(std::max(result.width(), needed));
            used += node.labelData().rootWidth() + EntryPadding + SeparatorWidth;
        }
        return result;
    }
    const int overflowRoom = 20;
    const int rowHeight = design.height_rootmenu + 5 + 1;
    // The third value is what the last row but one needs with the overflow room below it, and it
    // decides when rows are lower than that room: three rows of 16 take 48, but 2 * 16 + 20 = 52.
    if (n > 0)
        result.setHeight(std::max({result.height(), n * rowHeight, (n - 1) * rowHeight + overflowRoom}));
    return result;
}

void DynMenuItem::applyOperation(ResourceReferenceOperation *operation)
{
    for (DynMenuNode &node : childs)
        node.applyOperation(operation);
}

QList<int> DynMenuItem::deadEndsWithout(const QString &pageName) const
{
    QList<int> found;
    int cursor = 0;
    collectDeadEnds(childs, pageName, cursor, found);
    return found;
}

void DynMenuItem::removeDeadEndsWithout(const QString &pageName,
                                        const QList<TrelmLanguageDataDynMenu *> &records)
{
    // With nothing to remove, the records are not rewritten.
    if (deadEndsWithout(pageName).isEmpty())
        return;
    // The records come before the tree's own removal, because their labels only line up with the
    // tree while it still has its full shape.
    for (TrelmLanguageDataDynMenu *record : records) {
        if (!record)
            continue;
        // The labels ride with their entries.
        DynMenuItem labelled = *this;
        labelled.loadLabels(record);
        int lost = 0;
        // Dead entries are counted up to the last one shown, before the removal moves the indexes.
        // With index 3 and dead entries at 1 and 5, one is lost and the index becomes 2. An index
        // of -1 counts nothing and stays.
        for (int i = 0; i < labelled.childs.size() && i <= record->indexVisibleTopmenu(); ++i)
            lost += isDeadEnd(labelled.childs.at(i), pageName) ? 1 : 0;
        const int shown = record->indexVisibleTopmenu();
        removeDeadEnds(labelled.childs, pageName);
        labelled.storeLabels(record);
        record->setIndexVisibleTopmenu(shown < 0 ? shown : std::max(-1, shown - lost));
    }
    removeDeadEnds(childs, pageName);
}

QStringList DynMenuItem::copiesLeadingBack(const WebProject *site) const
{
    QStringList copies;
    if (!site || !site->languageSettings().isMultilanguage())
        return copies;
    const QStringList codes = site->languageSettings().languageCodes();
    for (const QString &code : codes) {
        bool found = false;
        // Both tests are needed: a menu without language entries does not lead away either, but
        // has nothing to redirect.
        if (!leadsAway(childs, site, code, &found) && found)
            copies << code;
    }
    return copies;
}

void DynMenuItem::leadLanguageEntriesAway(const WebProject *site, const QString &copyLanguage)
{
    // The list is empty without a site or on a site with one language, so the tree then stays as
    // it is.
    if (copiesLeadingBack(site).contains(copyLanguage))
        leadAway(childs, site, copyLanguage);
}

void DynMenuItem::xmlSerialize(XmlMappingContext *ctx)
{
    // The nodes map their links and sub-entries but not their labels, which are stored through the
    // language records.
    mapObject(ctx, QStringLiteral("childs"), &childs);
}
