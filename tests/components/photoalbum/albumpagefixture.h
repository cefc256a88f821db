#pragma once

// A page scene of a site with one language whose inspector holds one album
// page, and albums placed on it to be selected alone or together.

#include "albumsitefixture.h"

#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "support/pageeditorstandin.h"

#include <QAbstractButton>
#include <QComboBox>

template<class Page>
struct AlbumPageFixture
{
    AlbumPageFixture()
        : editor(PageViewStandIn::sheetsOf<Page>())
        , scene(editor.scene())
        , page(editor.sheet<Page>())
    {}

    // Places an album made from base on the page; not selected.
    WysiwygComponent *place(const TrelmDataPhotoAlbum &base)
    {
        return editor.place(QStringLiteral("TrelmDataPhotoAlbum"),
                            base.toXmlString(QStringLiteral("dump"), true));
    }

    void select(const QList<WysiwygComponent *> &items) { editor.select(items); }

    static TrelmDataPhotoAlbum *album(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataPhotoAlbum *>(item->componentData()) : nullptr;
    }

    static QString definitionId(WysiwygComponent *item)
    {
        const TrelmDataPhotoAlbum *data = album(item);
        return data ? data->xml_definition.reference().modificationId() : QString();
    }

    template<class T>
    T *child(const char *name) const
    {
        return page->template findChild<T *>(QLatin1String(name));
    }

    // What the user's choice of an entry does.
    static void choose(QComboBox *combo, int index)
    {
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

    AlbumSite site;
    PageEditorStandIn editor;
    WysiwygScene *scene;
    Page *page;
};
