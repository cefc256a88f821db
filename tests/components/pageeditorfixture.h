#pragma once

// A page editor for the tests of component editor objects and inspector
// pages: an opened site (its files folder holding the given files), the
// page editor with its inspector and scene, and helpers that place and
// select components as the user does. Include in one source file of a test.

#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "model/site/projectcontext.h"
#include "support/openedsite.h"
#include "support/pageeditorstandin.h"

#include <QImage>
#include <QPainter>

#include <memory>

struct PageEditorFixture
{
    PageEditorFixture(const PageViewStandIn::SheetFactory &factory, const QStringList &siteFiles)
        : site(QString(), {QStringLiteral("index.wpml")}, filesFolderHolding(siteFiles))
    {
        loaded = site.isOpen();
        site.project().buildVirtualFolders(false);
        editor = std::make_unique<PageEditorStandIn>(factory);
        scene = editor->scene();
    }

    // The site's files folder holding the files named, each "file".
    static QMap<QString, QByteArray> filesFolderHolding(const QStringList &names)
    {
        QMap<QString, QByteArray> files;
        for (const QString &name : names)
            files.insert(QStringLiteral("resources/trelmatic_files/") + name, "file");
        return files;
    }

    // Places a component of className from dump (the class's defaults when
    // empty); isNew as for a component the user inserts.
    WysiwygComponent *place(const QString &className, const QString &dump, bool isNew = false)
    {
        return editor->place(className, dump, isNew);
    }

    // Selects items alone, which binds the inspector's pages to them.
    void select(const QList<WysiwygComponent *> &items) { editor->select(items); }

    // What the item's editor object paints.
    static QImage painted(WysiwygComponent *item)
    {
        QImage image(item->geometry().size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item->module()->paintComponent(&painter);
        return image;
    }

    QString siteFilesFolder() const
    {
        return site.project().projectContext().trelmaticFilesFolder();
    }

    OpenedSite site;
    bool loaded = false;
    std::unique_ptr<PageEditorStandIn> editor;
    WysiwygScene *scene = nullptr;
};
