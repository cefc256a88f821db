#pragma once

#include "editor/resources/virtualtreeviewitem.h"

#include <QColor>

class ResourcesPagesTreeView;

// An item of the pages or templates tree: a folder of pages, or one page
// (one template). A page shows its kind and languages by its icon, the
// template it is built on by a colour, and a light red background while it
// is under construction; the home page sorts first, pages under
// construction last. Renaming changes the page's display name, never its
// file. The page is read through the site's page cache on each request;
// only the template colour is kept.
class ResourcesPagesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesPagesTreeViewItem(ResourcesPagesTreeView *tree, VirtualFolder *node);
    ~ResourcesPagesTreeViewItem() override;

    ResourcesPagesTreeView *pagesTreeView() const;
    bool isTemplateMode() const;
    bool isHomePage() const;
    bool isUnderConstruction() const;
    bool isMultilanguagePage() const;
    // The palette colour of a template file name: the number before its
    // first "." modulo 15; invalid without such a number.
    static QColor colorForName(const QString &name);
    // A template's own colour, or that of the template a page is built on.
    QColor templateColor() const;

    void refresh() override;
    void refreshColumn(int column) override;
    void changeVirtualName(const QString &name) override;
    QVariant data(int column, int role) const override;
    bool operator<(const QTreeWidgetItem &other) const override;

private:
    QColor mTemplateColor;
};
