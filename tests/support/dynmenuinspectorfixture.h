#pragma once

#include "support/editorsite.h"
#include "support/pageeditorwindow.h"

#include "components/menu/dynmenutreeview.h"
#include "components/menu/inspectordynmenu_design.h"
#include "components/menu/inspectordynmenu_general.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"

#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <memory>

class DynMenuTreeItem;
class QComboBox;
class QMimeData;
class QTreeWidgetItem;
class StylizedButton;

// A menu placed in the page editor over a real site, edited through its two
// inspector pages: the entry tree, the entry fields and buttons, the
// orientation and the design. Each edit is one undo step. A test class
// derives from it and calls its steps from its own initTestCase(), init(),
// cleanup() and cleanupTestCase().
class DynMenuInspectorFixture
{
protected:
    // The site models are read from the build folder, as installed.
    void enterBuildFolder();
    void leaveBuildFolder();
    // Opens the site's home page and places the sample menu, its entries
    // named "Home", "Chairs", "Tables", "Desks", "Products", "Contact us".
    void placeSampleMenu();
    void closeSite();

    // The paths whose text differs between two XML texts.
    static QStringList changedPaths(const QString &before, const QString &after);
    static void choose(QComboBox *combo, int value);
    static QStringList labelTexts(const TrelmLanguageDataDynMenu *record);

    WysiwygComponent *placeMenu();
    // The menu's data becomes its reference data too, and the pages are
    // bound again.
    void rebind();
    WysiwygInspector *inspector() const { return view->inspector(); }
    InspectorDynMenu_general *generalPage() const
    {
        return qobject_cast<InspectorDynMenu_general *>(
            inspector()->sheetByClassName(QStringLiteral("InspectorDynMenu_general")));
    }
    InspectorDynMenu_design *designPage() const
    {
        return qobject_cast<InspectorDynMenu_design *>(
            inspector()->sheetByClassName(QStringLiteral("InspectorDynMenu_design")));
    }
    template<class T>
    T *general(const char *name) const
    {
        return generalPage()->findChild<T *>(QLatin1String(name));
    }
    template<class T>
    T *design(const char *name) const
    {
        return designPage()->findChild<T *>(QLatin1String(name));
    }
    DynMenuTreeView *tree() const { return general<DynMenuTreeView>("treeWidget_menu"); }
    StylizedButton *barButton(int index) const;
    DynMenuTreeItem *entry(const QString &label) const;
    TrelmDataDynMenu *menu() const
    {
        return m_item ? dynamic_cast<TrelmDataDynMenu *>(m_item->componentData()) : nullptr;
    }
    QString dump() const { return menu() ? menu()->toXmlString(QStringLiteral("dump"), false) : QString(); }
    QStringList englishLabels() const
    {
        return labelTexts(menu()->languageData(QStringLiteral("en"), false));
    }
    QUndoStack &undoStack() const { return *view->scene()->undoStack(); }
    // The edit since mark was one undo step, and undoing it brings the dump
    // back.
    void verifyOneUndoStep(int mark, const QString &before);
    // Sends a drag of dragged with data over target and drops it; returns
    // whether the move over target was accepted.
    bool dragAndDrop(QMimeData *data, QTreeWidgetItem *target);

    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    WysiwygTrelmaticView *view = nullptr;
    WysiwygComponent *m_item = nullptr;
    QString m_workingFolder;
};
