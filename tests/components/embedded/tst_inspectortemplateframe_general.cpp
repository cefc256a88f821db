/*
 * Checks the template frame's inspector page in a real page editor, once for a site without a
 * template and once after a template page has been made. Each test gets a new site and window,
 * places a frame and looks at which panel of the page's stack is on top. The second test also
 * picks an entry in the page's tree and follows the choice into the frame's link and the undo
 * stack.
 */
#include "support/editorsite.h"

#include "editor/resources/resourcespagestreeview.h"
#include "components/embedded/inspectortemplateframe_general.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "testpaths.h"

#include "support/pageeditorwindow.h"
#include "support/testprogram.h"

#include <QStackedWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The template frame's page over a real page editor: the notice of a site
// without templates, and the choice of one.
class tst_InspectorTemplateFrame_general : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void noTemplateNotice();
    void choosingATemplate();

private:
    WysiwygComponent *place();
    InspectorTemplateFrame_general *page() const
    {
        return qobject_cast<InspectorTemplateFrame_general *>(
            view->inspector()->sheetByClassName(QStringLiteral("InspectorTemplateFrame_general")));
    }
    // A null item gives null, so a failed placement is caught by the caller's check.
    static TrelmDataTemplateFrame *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataTemplateFrame *>(item->componentData()) : nullptr;
    }

    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    WysiwygTrelmaticView *view = nullptr;
    QString m_workingFolder;
};

void tst_InspectorTemplateFrame_general::initTestCase()
{
    // The current folder is shared by the whole process, so it is kept here and put back after the
    // last test.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_InspectorTemplateFrame_general::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_InspectorTemplateFrame_general::init()
{
    site = std::make_unique<EditorSite>();
    QVERIFY(site->opened);
    site->project.staticFiles()->rebuild();
    window = std::make_unique<PageEditorWindow>(site->project);
    view = window->view();
    QVERIFY(window->show());
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
}

void tst_InspectorTemplateFrame_general::cleanup()
{
    // The window uses the site's project and has to be destroyed first.
    window.reset();
    site.reset();
}

WysiwygComponent *tst_InspectorTemplateFrame_general::place()
{
    return window->place(QStringLiteral("TrelmDataTemplateFrame"));
}

void tst_InspectorTemplateFrame_general::noTemplateNotice()
{
    WysiwygComponent *item = place();
    QVERIFY(stored(item));
    QCOMPARE(stored(item)->geometry.size, QSize(100, 100));
    QStringList offered;
    for (QWidget *sheet : view->inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(sheet->metaObject()->className());
    QCOMPARE(offered, QStringList({"InspectorTemplateFrame_general", "InspectorGeometry"}));
    // The panel is recognised by its object name, so renaming it in the page breaks this check.
    auto *pages = page()->findChild<QStackedWidget *>(QStringLiteral("swPages"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wInformations"));
}

void tst_InspectorTemplateFrame_general::choosingATemplate()
{
    const QString name = site->project.createPage(true, false);
    QVERIFY(!name.isEmpty());
    // Done after the page is created and before the frame is placed, so the inspector's tree is
    // filled with the new template already in the project.
    site->project.buildVirtualFolders(false);
    WysiwygComponent *item = place();
    QVERIFY(item);
    auto *pages = page()->findChild<QStackedWidget *>(QStringLiteral("swPages"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wTemplates"));
    auto *tree = page()->findChild<ResourcesPagesTreeView *>(QStringLiteral("page_view"));
    // An empty tree would give a null first item, and no template would be chosen below.
    QVERIFY(tree && tree->topLevelItemCount() > 0);
    // Counted after the placement, so the one step more at the end is the choice alone.
    const int commands = view->scene()->undoStack()->count();
    // Making the entry current is enough to choose it; no button has to be pressed.
    tree->setCurrentItem(tree->topLevelItem(0));
    TrelmDataTemplateFrame *frame = stored(item);
    // QCOMPARE wants both sides of one type, hence the cast of the enum value.
    QCOMPARE(frame->link.linkType(), int(HyperLink::PageLink));
    QVERIFY(!frame->link.trimmedUrl().isEmpty());
    // A link with some text is not enough: it has to lead to a page of this project.
    QVERIFY(frame->linkedPage(&site->project));
    QCOMPARE(view->scene()->undoStack()->count(), commands + 1);
}

QUILLORA_TEST_MAIN(tst_InspectorTemplateFrame_general)
#include "tst_inspectortemplateframe_general.moc"
