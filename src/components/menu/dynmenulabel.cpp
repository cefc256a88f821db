/*
 * Holds one entry's text with the cut and width found by a layout, and passes the text to glyph
 * collection and search indexing. Setting a new text leaves the old cut and width in place, so
 * they have to be cleared or measured again before visibleLabel() fits the new text.
 */
#include "components/menu/dynmenulabel.h"

#include "core/foundation/graphemetext.h"
#include "model/fonts/fontglyphindex.h"
#include "components/menu/trelmdatadynmenu.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

DynMenuLabel::DynMenuLabel(const QString &text)
{
    setLabel(text);
}

DynMenuLabel::~DynMenuLabel() = default;

void DynMenuLabel::setLabel(const QString &text)
{
    m_label = text;
    m_label.remove(QLatin1Char('\n'));
}

QString DynMenuLabel::visibleLabel() const
{
    // A cut an earlier version stored may fall inside a character: the
    // label is cut before it.
    return m_maxVisible > 0 ? GraphemeText::leftUnits(m_label, m_maxVisible) : m_label;
}

void DynMenuLabel::clearLayout()
{
    m_maxVisible = 0;
    m_rootWidth = 0;
}

void DynMenuLabel::reset()
{
    m_hidden = false;
    clearLayout();
}

void DynMenuLabel::applyOperation(const QString &language,
                                  ResourceReferenceOperation *operation) const
{
    if (!operation)
        return;
    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH: {
        // The styles belong to the menu, not the label, so they come from the element being
        // visited. If that is no menu, the cast gives null and nothing is collected.
        const auto *menu = dynamic_cast<const TrelmDataDynMenu *>(operation->currentElement);
        if (!menu || !operation->fontGlyphIndex || !TrelmDataGeneric::textVectorEnabled())
            break;
        // The label does not know its level, so its glyphs are collected for both styles.
        operation->fontGlyphIndex->addStyledText(m_label, menu->menu_graphics.root_style.textStyle());
        operation->fontGlyphIndex->addStyledText(m_label,
                                                 menu->menu_graphics.submenu_style.textStyle());
        break;
    }
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        // The label is indexed whole, even where the layout cut it or it is hidden.
        if (operation->searchIndex)
            operation->searchIndex->indexText(language, m_label, QString(), 1);
        break;
    default:
        break;
    }
}

void DynMenuLabel::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("label"), &m_label);
    mapInt(ctx, QStringLiteral("root_width"), &m_rootWidth);
    mapInt(ctx, QStringLiteral("max_visible"), &m_maxVisible);
    mapBool(ctx, QStringLiteral("hidden"), &m_hidden);
}
