#pragma once

#include "components/menu/dynmenunode.h"

class DynMenuDesign;
class QSize;
class ResourceReferenceOperation;
class TrelmLanguageDataDynMenu;
class WebProject;

// The root of a menu's entry tree: the top-level entries in display order.
// Copies share the entries until one of them changes, so copying a menu
// costs the same whatever its size. The labels live per language in the
// menu's language records, one per entry in pre-order; loading one
// language's labels puts them into the entries.
class DynMenuItem : public XmlMapping
{
public:
    // Room around a top-level entry (its two spacings together), the
    // separator, the narrowest top-level entry, and the room kept for a
    // sub-menu arrow, in pixels.
    static constexpr int EntryPadding = 3 + 3;
    static constexpr int SeparatorWidth = 1;
    static constexpr int MinimumEntryWidth = 50;
    static constexpr int ArrowRoom = 20;

    DynMenuItem();
    DynMenuItem(const DynMenuItem &) = default;
    DynMenuItem &operator=(const DynMenuItem &) = default;
    ~DynMenuItem() override;

    XmlMappingVector<DynMenuNode> &children() { return childs; }
    const XmlMappingVector<DynMenuNode> &children() const { return childs; }
    void clear() { childs.clear(); }
    // Appends a copy; returns the stored copy, valid until the list changes.
    DynMenuNode &appendChild(const DynMenuNode &node);

    // Replaces the record's labels by the entries' current ones, pre-order.
    // Nothing without a record.
    void storeLabels(TrelmLanguageDataDynMenu *record) const;
    // Gives the entries the record's labels, pre-order; entries past the
    // end of the list get empty labels, labels past the end of the tree are
    // ignored. Nothing without a record.
    void loadLabels(const TrelmLanguageDataDynMenu *record);
    // Lays the top-level labels out in a box of size under the design's
    // orientation and sets the record's index of the last top-level entry
    // shown (-1 when none fits). Nothing without a record.
    void fitTopMenu(const DynMenuDesign &design, const QSize &size,
                    TrelmLanguageDataDynMenu *record);
    // The least size, from size on, of a box that shows every top-level
    // label whole: wider for a horizontal bar, taller for a vertical one.
    QSize sizeShowingAll(const DynMenuDesign &design, const QSize &size);

    // Every entry's link, pre-order.
    void applyOperation(ResourceReferenceOperation *operation);

    // The entries that lead nowhere once the page pageName is gone, by
    // their place in pre-order: an entry whose only link leads there and
    // that has no sub-entries, or whose sub-entries are all such entries
    // while it leads there too or nowhere.
    QList<int> deadEndsWithout(const QString &pageName) const;
    // Takes those entries out of the tree, and their labels out of each
    // record; a record's bar shows as many fewer entries as it loses before
    // its last one shown.
    void removeDeadEndsWithout(const QString &pageName,
                               const QList<TrelmLanguageDataDynMenu *> &records);

    // The site's languages on whose copy of the page the menu has language
    // entries, none of which leads to another language: an entry reading
    // "Deutsch" on the English page and "English" on the German page,
    // stored with one language for both. On such a copy the entries lead to
    // the site's first other language instead (see
    // HyperLink::leadAwayFrom()); a menu with an entry that does lead away,
    // as a bar of one entry per language, keeps every entry as it is.
    QStringList copiesLeadingBack(const WebProject *site) const;
    // Gives the language entries, on the copy in copyLanguage when it is one
    // of copiesLeadingBack(), the site's first other language.
    void leadLanguageEntriesAway(const WebProject *site, const QString &copyLanguage);

    // "childs".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<DynMenuNode> childs;
};
