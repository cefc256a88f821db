/*
 * Stores a picture's comment and tooltip and passes them to operations that walk the site.
 * applyOperation finds the album in the operation's current element, whose design settings decide
 * the comment font and whether the search gets the texts.
 */
#include "components/photoalbum/photoalbumimagetexts.h"

#include "model/fonts/fontglyphindex.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

PhotoAlbumImageTexts::PhotoAlbumImageTexts() = default;

PhotoAlbumImageTexts::~PhotoAlbumImageTexts() = default;

void PhotoAlbumImageTexts::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("description"), &m_description);
    mapString(ctx, QStringLiteral("tooltip"), &m_tooltip);
}

void PhotoAlbumImageTexts::applyOperation(const QString &languageCode,
                                          ResourceReferenceOperation *operation) const
{
    // The cast gives null both for no current element and for an element of another kind; either
    // way the texts are left out.
    const auto *album = dynamic_cast<const TrelmDataPhotoAlbum *>(operation->currentElement);
    if (!album)
        return;

    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
        // Only the comment is drawn in the comment font; a tooltip is the
        // browser's.
        if (operation->fontGlyphIndex)
            operation->fontGlyphIndex->addText(m_description, false, false,
                                               album->design.comment_font_family, QString());
        break;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE: {
        if (!album->design.showsLargeImages() || !operation->searchIndex)
            return;
        // The operation's own project takes precedence; the current one is a fallback.
        WebProject *project = operation->project() ? operation->project() : WebProject::current();
        if (!project || !project->generalSettings()->search_indexation_settings.enable_image_indexation)
            return;
        // Owner "home", unid "ab" and position 2 give "home/ab-2". The position starts at 0 and
        // has to be set from outside, or pictures of one album would share a location.
        const QString location = operation->ownerName() + QLatin1Char('/') + album->unid
                                 + QLatin1Char('-') + QString::number(m_position);
        operation->searchIndex->indexText(languageCode, m_description, location, 1);
        operation->searchIndex->indexText(languageCode, m_tooltip, location, 1);
        break;
    }
    default:
        break;
    }
}
