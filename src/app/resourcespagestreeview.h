#pragma once

#include <QTreeWidget>

// The tree of a site's pages, or of its page templates.
class ResourcesPagesTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    // Shows the pages, or the templates when templateMode is set.
    explicit ResourcesPagesTreeView(QWidget *parent = nullptr, bool templateMode = false);

    bool templateMode() const { return mTemplateMode; }

private:
    bool mTemplateMode;
};
