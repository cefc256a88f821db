#pragma once

// The page editor of the form tests: a site on disk in the given languages
// (see EditorSite) opened in the application's page view with its
// inspector, and helpers that place, select and edit components as the
// user does. Include in one source file of a test: it registers classes.

#include "support/editorsite.h"

#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "support/pageeditorwindow.h"

#include <QComboBox>
#include <QUndoStack>
#include <QtTest>

#include <memory>

class FormEditorFixture
{
public:
    // Opens page (written empty first when the site has no such page),
    // editing toolBarLanguage.
    void openEditor(const QStringList &languages,
                    const QString &page = QStringLiteral("index.wpml"))
    {
        window.reset();
        site = std::make_unique<EditorSite>(languages);
        QVERIFY(site->opened);
        site->project.staticFiles()->rebuild();
        if (!QFileInfo::exists(site->root + QStringLiteral("web_pages/") + page)) {
            WebPageData blank(&site->project, page);
            blank.backgroundProperties()->workspace().setSize(QSize(800, 600));
            blank.markModified();
            QVERIFY(blank.save());
        }
        window = std::make_unique<PageEditorWindow>(site->project);
        window->setLanguage(toolBarLanguage);
        view = window->view();
        QVERIFY(window->show());
        QVERIFY(site->project.openPage(page, true));
    }

    void closeEditor()
    {
        window.reset();
        view = nullptr;
        site.reset();
    }

    // As the insertion menu does: the new component is selected.
    WysiwygComponent *place(const QString &typeName) { return window->place(typeName); }

    void selectOnly(const QList<WysiwygComponent *> &items) { window->selectOnly(items); }

    WysiwygInspector *inspector() const { return view->inspector(); }

    // The class names of the pages the inspector offers for the selection.
    QStringList offered() const
    {
        QStringList names;
        for (QWidget *page : inspector()->toolBar()->offeredWidgets())
            names << QLatin1String(page->metaObject()->className());
        return names;
    }

    template<class Sheet>
    Sheet *sheet(const char *className) const
    {
        return qobject_cast<Sheet *>(inspector()->sheetByClassName(QLatin1String(className)));
    }

    QUndoStack &undoStack() const { return *view->scene()->undoStack(); }

    // The user's choice of an entry: shown, then reported as activated.
    static void choose(QComboBox *combo, int value)
    {
        const int index = combo->findData(value);
        QVERIFY2(index >= 0, qPrintable(combo->objectName()));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    static QStringList entries(const QComboBox *combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    WysiwygTrelmaticView *view = nullptr;
    QString toolBarLanguage = QStringLiteral("en");
};
