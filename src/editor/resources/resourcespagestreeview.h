#pragma once

#include "editor/resources/virtualtreeview.h"

#include <QAction>
#include <QPointer>

// The tree of the open site's pages, or of its page templates, over the
// site's pages or templates root virtual folder. It offers the page actions
// of its owner (new page or template, duplicate, set as home page, page
// properties) in its context menu; the owner carries them out.
class ResourcesPagesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    // The icons shared by the items of every pages tree.
    enum PageIcon {
        PageDocument,
        TemplateDocument,
        HomePageDocument,
        MultilanguagePageDocument,
        MultilanguageTemplateDocument,
        MultilanguageHomePageDocument,
    };

    // Shows the pages, or the templates when templateMode is set.
    explicit ResourcesPagesTreeView(QWidget *parent = nullptr, bool templateMode = false);
    ~ResourcesPagesTreeView() override;

    bool templateMode() const { return mTemplateMode; }
    // Sets the header label; the items follow at the next refreshAllItems().
    void setTemplateMode(bool templateMode);

    // Creates the page actions, connected to owner's newPage() or
    // newTemplate(), setHomePage() and duplicatePage(); nothing without an
    // owner.
    template<typename Owner>
    void createPageActions(Owner *owner)
    {
        if (!owner)
            return;
        createPageActions();
        if (mTemplateMode) {
            connect(mNewAction, &QAction::triggered, owner, &Owner::newTemplate);
        } else {
            connect(mHomePageAction, &QAction::triggered, owner, &Owner::setHomePage);
            connect(mNewAction, &QAction::triggered, owner, &Owner::newPage);
        }
        connect(mDuplicateAction, &QAction::triggered, owner, &Owner::duplicatePage);
    }
    // The object that carries out the page actions; the page entries of the
    // context menu are offered only while it is set.
    void setPageController(QObject *controller);
    QObject *pageController() const;
    QAction *newAction() const;
    QAction *homePageAction() const;
    QAction *duplicateAction() const;
    // Gives the actions their translated texts.
    void retranslate() { retranslateActions(); }
    // Whether an item's name is being edited in place.
    bool isEditing() const;

    VirtualTreeViewItem *createItem(VirtualFolder *node) override;
    static QIcon pageIcon(PageIcon icon);

public slots:
    // Pops the tree's context menu up at the mouse cursor.
    void execContextMenu();
    // Rebuilds the tree from the site's pages or templates root folder.
    void refreshAllItems();
    // Removes the current page or template after the pages that use it
    // have let go of it; never the home page, only empty folders.
    void removeElements() override;
    void onItemChanged(VirtualTreeViewItem *item);
    // Tells the current page's file name and published file name.
    void showPageInformation();

protected:
    void retranslateActions() override;
    void updateActions() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Loads the shared page icons and this tree's folder icons.
    void loadPageIcons();

private:
    // The page actions of the tree's mode, not yet connected.
    void createPageActions();
    bool isHomePage(const VirtualTreeViewItem *item) const;

    bool mTemplateMode = false;
    QPointer<QObject> mPageController;
    QPointer<QAction> mDuplicateAction;
    QPointer<QAction> mHomePageAction;
    QPointer<QAction> mNewAction;
};
