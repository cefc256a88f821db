#pragma once

// A page editor for the tests of component editor objects and inspector
// pages: a site on disk (its files folder holding the given files), the
// page view with its inspector and scene, and helpers that place and select
// components as the user does. Include in one source file of a test.

#include "editor/view/wysiwygview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "support/testfiles.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

// Registers the pages its factory makes, with the inspector as parent.
class FixturePageView : public WysiwygView
{
public:
    using SheetFactory = std::function<QList<WysiwygInspectorSheet *>(WysiwygInspector *)>;

    FixturePageView(QWidget *parent, SheetFactory factory)
        : WysiwygView(parent)
        , m_factory(std::move(factory))
    {
    }
    using WysiwygView::resetEditor;

    QList<WysiwygInspectorSheet *> sheets;

protected:
    void createInspectorSheets() override
    {
        WysiwygInspector *window = inspector();
        sheets = m_factory(window);
        for (WysiwygInspectorSheet *page : qAsConst(sheets))
            window->addSheet(page);
    }

private:
    SheetFactory m_factory;
};

struct PageEditorFixture
{
    PageEditorFixture(const FixturePageView::SheetFactory &factory, const QStringList &siteFiles)
    {
        const QString root = dir.path() + QStringLiteral("/site/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page/>\n");
        TestFiles::writeText(root + QStringLiteral("web_project.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                             "  <project_context><home_page><ref val=\"index.wpml\"/></home_page>"
                             "</project_context>\n</web_project>\n");
        for (const QString &name : siteFiles)
            TestFiles::writeText(root + QStringLiteral("resources/trelmatic_files/") + name, "file");
        project = std::make_unique<WebProject>();
        loaded = project->load(root, false);
        project->buildVirtualFolders(false);
        WebProject::setCurrent(project.get());

        window = std::make_unique<QWidget>();
        view = new FixturePageView(window.get(), factory);
        view->setInspectorParent(window.get());
        view->attachScene(new WysiwygScene(view));
        scene = view->scene();
        scene->setSceneRect(0, 0, 1000, 1000);
        view->resetEditor();
        window->show();
    }

    ~PageEditorFixture()
    {
        window.reset();
        WebProject::setCurrent(nullptr);
    }

    // Places a component of className from dump (the class's defaults when
    // empty); isNew as for a component the user inserts.
    WysiwygComponent *place(const QString &className, const QString &dump, bool isNew = false)
    {
        const QString id = scene->createComponent(className, dump, true, QString(), isNew);
        return scene->componentById(id);
    }

    // Selects items alone, which binds the inspector's pages to them.
    void select(const QList<WysiwygComponent *> &items)
    {
        scene->clearSelection();
        for (WysiwygComponent *item : items)
            item->setSelected(true);
    }

    // What the item's editor object paints.
    static QImage painted(WysiwygComponent *item)
    {
        QImage image(item->geometry().size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item->module()->paintComponent(&painter);
        return image;
    }

    QString siteFilesFolder() const { return project->projectContext().trelmaticFilesFolder(); }

    QTemporaryDir dir;
    std::unique_ptr<WebProject> project;
    bool loaded = false;
    std::unique_ptr<QWidget> window;
    FixturePageView *view = nullptr;
    WysiwygScene *scene = nullptr;
};
