#pragma once

#include <QTreeView>

// The tree of a site's pages, or of its page templates.
class ResourcesPagesTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit ResourcesPagesTreeView(QWidget *parent = nullptr);
};
