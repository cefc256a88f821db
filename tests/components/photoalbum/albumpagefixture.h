/*
 * Sets up a window with a page view, a scene and one inspector sheet of the type given as Page,
 * for tests that work the sheet's controls on photo albums. A test places albums, selects one or
 * more of them, then finds the sheet's widgets by object name and acts on them as a user would.
 * The results are read from the data of the placed components.
 */
#pragma once

// A page scene of a site with one language whose inspector holds one album
// page, and albums placed on it to be selected alone or together.

#include "albumsitefixture.h"

#include "editor/view/wysiwygview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"

#include <QAbstractButton>
#include <QComboBox>

#include <memory>

template<class Page>
class AlbumPageView : public WysiwygView
{
public:
    using WysiwygView::WysiwygView;
    using WysiwygView::resetEditor;

    // Null until the view calls createInspectorSheets().
    Page *page = nullptr;

protected:
    void createInspectorSheets() override
    {
        page = new Page(inspector());
        inspector()->addSheet(page);
    }
};

template<class Page>
struct AlbumPageFixture
{
    AlbumPageFixture()
    {
        view = new AlbumPageView<Page>(&window);
        view->setInspectorParent(&window);
        view->attachScene(new WysiwygScene(view));
        scene = view->scene();
        scene->setSceneRect(0, 0, 1000, 1000);
        view->resetEditor();
        window.show();
    }

    // Places an album made from base on the page; not selected.
    WysiwygComponent *place(const TrelmDataPhotoAlbum &base)
    {
        const QString id = scene->createComponent(QStringLiteral("TrelmDataPhotoAlbum"),
                                                  base.toXmlString(QStringLiteral("dump"), true),
                                                  true, QString(), false);
        return scene->componentById(id);
    }

    void select(const QList<WysiwygComponent *> &items)
    {
        // Clearing first makes items the entire selection; an empty list leaves nothing selected.
        scene->clearSelection();
        for (WysiwygComponent *item : items)
            item->setSelected(true);
    }

    static TrelmDataPhotoAlbum *album(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataPhotoAlbum *>(item->componentData()) : nullptr;
    }

    // Gives an empty string for a null item or one that holds no album.
    static QString definitionId(WysiwygComponent *item)
    {
        const TrelmDataPhotoAlbum *data = album(item);
        return data ? data->xml_definition.reference().modificationId() : QString();
    }

    template<class T>
    T *child(const char *name) const
    {
        // The template keyword is needed because the type of page depends on Page. The result is
        // null when no such widget exists.
        return view->page->template findChild<T *>(QLatin1String(name));
    }

    // What the user's choice of an entry does.
    static void choose(QComboBox *combo, int index)
    {
        combo->setCurrentIndex(index);
        // Setting the index from code does not send activated(), which Qt reserves for a user's
        // choice, so it is sent by hand.
        emit combo->activated(index);
    }

    static QStringList entries(const QComboBox *combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // Members are destroyed in reverse order, so the window and the view it owns go before the
    // site.
    AlbumSite site;
    QWidget window;
    AlbumPageView<Page> *view = nullptr;
    WysiwygScene *scene = nullptr;
};
