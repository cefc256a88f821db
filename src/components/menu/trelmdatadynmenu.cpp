/*
 * Holds a navigation menu's data and turns it into the markup and configuration that the menu
 * script works from. generateElement calls generateHtml and fills in the placeholders of its text.
 * generateHtml copies the entry tree, loads one language's labels into the copy and writes a box
 * whose class attribute carries the settings, then the top-level entries as stacked blocks or as
 * table cells. Entries beyond the last visible one are gathered in a final block or cell.
 * Sub-entries travel as script arrays in class attributes and, on published pages, again as a
 * hidden list of links. The remaining methods copy, map and update the stored data, including
 * entries whose target page goes away.
 */
#include "components/menu/trelmdatadynmenu.h"

#include "model/site/publishedtexts.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/menu/trelmmoduledynmenu.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"

#include <QRect>

QUILLORA_XML_CLASS_NAME(TrelmDataDynMenu);

namespace {

QString number(int value)
{
    return QString::number(value);
}

// The words are JSON literals and go into the configuration through add, without quotes.
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString colourText(const QColor &colour)
{
    return HtmlCssHelpers::rgbaText(colour);
}

// The configuration the menu script reads, as "key":value pairs.
class Configuration
{
public:
    // For values the script reads as strings; add is for numbers and booleans. Thus quoted with
    // key k and value left gives "k":"left", while add with value 4 gives "k":4.
    void quoted(const char *key, const QString &value)
    {
        add(key, QLatin1Char('"') + value + QLatin1Char('"'));
    }
    void colour(const char *key, const QColor &value) { quoted(key, colourText(value)); }
    void add(const char *key, const QString &value)
    {
        m_entries.append(QLatin1Char('"') + QLatin1String(key) + QLatin1String("\":") + value);
    }
    // The text as it stands inside a double-quoted class attribute.
    QString text() const
    {
        // The text lands in an attribute delimited by double quotes, so each double quote becomes
        // two single ones: {"vertical":true} is written as {''vertical'':true}. The script has to
        // read the pairs back as quotes.
        QString joined = QLatin1Char('{') + m_entries.join(QLatin1Char(',')) + QLatin1Char('}');
        joined.replace(QLatin1Char('"'), QLatin1String("''"));
        return joined;
    }

private:
    QStringList m_entries;
};

// The attributes that make a top-level entry with sub-entries a control
// the keyboard opens: one without an address of its own becomes a button.
QString expandingAttributes(bool hasLink, bool hasChildren)
{
    if (!hasChildren)
        return QString();
    // An anchor with an address takes the keyboard focus by itself. One without needs the tabindex
    // to be reachable and the role to be announced as something to press.
    return hasLink ? QStringLiteral(" aria-expanded=\"false\"")
                   : QStringLiteral(" role=\"button\" tabindex=\"0\" aria-expanded=\"false\"");
}

// Entries as list items of links, their sub-entries in nested lists, for
// what reads the markup without the menu script (the script draws the
// sub-menus from the entries' arrays).
QString linkItems(const HTMLElementTemplateContext *context, const QVector<DynMenuNode> &entries)
{
    // Calls itself for the children of each entry, so the nesting of the lists follows the tree,
    // and entries without children end the descent.
    QString items;
    for (const DynMenuNode &entry : entries) {
        const HyperLink &link = entry.nodeData().link();
        // An undefined, shop or blog link leaves the address empty. The entry then appears as
        // plain text, but still keeps its place and its sub-entries.
        const QString url = link.isDefined() && !link.isMarketCardLink() && !link.isBlogLink()
                                ? link.genericWebUrl(context)
                                : QString();
        const QString label = HtmlCssHelpers::toHtmlEntities(entry.labelData().label(), false);
        items += QLatin1String("<li>");
        items += url.isEmpty() ? QLatin1String("<span>") + label + QLatin1String("</span>")
                               : QLatin1String("<a href=\"")
                                     + HtmlCssHelpers::toHtmlEntities(url, false)
                                     + QLatin1String("\">") + label + QLatin1String("</a>");
        if (entry.hasChildren())
            items += QLatin1String("<ul>") + linkItems(context, entry.children())
                     + QLatin1String("</ul>");
        items += QLatin1String("</li>");
    }
    return items;
}

// In the editor, the mark of a top-level entry that does nothing on the
// published page: no link, no sub-entries.
QString nowhereMark(bool editorRendering, const DynMenuNode &entry)
{
    if (!editorRendering || entry.hasChildren() || entry.nodeData().link().isDefined())
        return QString();
    // An outline takes no room in the layout, unlike a border, so the mark does not shift the
    // entries; the negative offset draws it inside the entry's box.
    return QStringLiteral("outline:1px dashed #c03030;outline-offset:-2px;");
}

// A look under the pointer: text and background colours and underline.
struct HoverLook
{
    QColor text;
    QColor background;
    bool underline = false;
};

} // namespace

TrelmDataDynMenu::TrelmDataDynMenu()
{
    setSize(QSize(100, 100));
}

TrelmDataDynMenu::~TrelmDataDynMenu() = default;

// The general part is assigned through the base class, then the menu's own two parts. A further
// field of this class has to be added here too, or copies made through copyFrom would lack it.
TrelmDataDynMenu &TrelmDataDynMenu::operator=(const TrelmDataDynMenu &other)
{
    if (&other == this)
        return *this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(other);
    menu_data = other.menu_data;
    menu_graphics = other.menu_graphics;
    return *this;
}

// A source that is null or of another class fails the cast and leaves this menu as it was; the
// result is this object in either case.
XmlMapping *TrelmDataDynMenu::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmDataDynMenu *>(other))
        *this = *source;
    return this;
}

// The names tie each part to its place in the stored XML. Renaming one would cut it off from menus
// already saved.
void TrelmDataDynMenu::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
    mapObject(ctx, QStringLiteral("menu_data"), &menu_data);
    mapObject(ctx, QStringLiteral("menu_graphics"), &menu_graphics);
}

WysiwygModuleGeneric *TrelmDataDynMenu::createModule()
{
    return new TrelmModuleDynMenu;
}

// The base class applies the operation to the general part. The entry tree needs its own call,
// because the base knows nothing of menu_data.
void TrelmDataDynMenu::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    TrelmDataGeneric::applyOperation(operation);
    menu_data.applyOperation(operation);
}

// Reports one dead end per place that menu_data names, with the labels the entry has in all
// languages. If place 2 reads "Contact", " Contact " and "Kontakt" in three records, the labels
// are Contact and Kontakt, since texts are trimmed and repeats dropped. A place without any label
// is still reported.
QList<PageDeadEnd> TrelmDataDynMenu::deadEndsWithout(const QString &pageName)
{
    QList<PageDeadEnd> found;
    const QList<int> places = menu_data.deadEndsWithout(pageName);
    const QList<TrelmLanguageDataDynMenu *> records = labelRecords();
    for (int place : places) {
        PageDeadEnd deadEnd;
        deadEnd.className = className();
        for (const TrelmLanguageDataDynMenu *record : records) {
            // A record may hold fewer labels than the tree has entries; a place beyond its end
            // counts as an empty label.
            const QString label =
                place < record->labels().size() ? record->labels().at(place).label().trimmed() : QString();
            if (!label.isEmpty() && !deadEnd.labels.contains(label))
                deadEnd.labels << label;
        }
        found << deadEnd;
    }
    return found;
}

bool TrelmDataDynMenu::removeDeadEndsWithout(const QString &pageName)
{
    // The label records go along because labels are found by position: taking out an entry without
    // its labels would shift the later ones onto the wrong entries. The result is false whether or
    // not anything was removed.
    menu_data.removeDeadEndsWithout(pageName, labelRecords());
    return false;
}

// The list holds pointers to the component's own records, not copies, so changes made through it
// reach the menu. Records of another class are left out.
QList<TrelmLanguageDataDynMenu *> TrelmDataDynMenu::labelRecords() const
{
    QList<TrelmLanguageDataDynMenu *> records;
    for (int i = 0; i < lang_datas.count(); ++i) {
        if (auto *record = dynamic_cast<TrelmLanguageDataDynMenu *>(lang_datas.at(i)))
            records << record;
    }
    return records;
}

// Gives null when the base class returns no record or one of another class, so callers have to
// check the result.
TrelmLanguageDataDynMenu *TrelmDataDynMenu::languageData(const QString &language, bool create)
{
    return dynamic_cast<TrelmLanguageDataDynMenu *>(WysiwygDataGeneric::languageData(
        language, create, TrelmLanguageDataDynMenu::registeredName));
}

// The border is one pixel wide, which is why generateHtml takes two pixels off the width and the
// height of the box that uses this style.
QString TrelmDataDynMenu::mainBoxCss() const
{
    return HtmlCssHelpers::borderRadiusCss(menu_graphics.main_menu_corner_size)
           + HtmlCssHelpers::borderCss(1, menu_graphics.main_menu_border_color.color())
           + menu_graphics.gradient_bg_main_menu.toCss(geometry.size, false);
}

// Null entries mean an item without a sub-menu, marked as a root item only if it reacts. With
// entries the item is a root item in any case and reacts has no effect. Each result ends in a
// space, so the caller can add the next attribute directly.
QString TrelmDataDynMenu::rootItemAttributes(const HTMLElementTemplateContext *context,
                                             const QVector<DynMenuNode> *entries,
                                             bool reacts) const
{
    if (!entries) {
        return QLatin1String("class=\"zuDynmenu-item ")
               + (reacts ? QLatin1String("zuDynmenu-root ") : QLatin1String(""))
               + QLatin1String("\" ");
    }
    QStringList arrays;
    arrays.reserve(entries->size());
    // Each entry is turned into script text of its own; joined by commas inside param[ ], they
    // form the list from which the script draws the sub-menu.
    for (const DynMenuNode &entry : *entries)
        arrays.append(entry.scriptArray(context));
    return QLatin1String("class=\"zuDynmenu-root  zuDynmenu-item param[")
           + arrays.join(QLatin1Char(',')) + QLatin1String("]  \" ");
}

QString TrelmDataDynMenu::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    const bool editorRendering = context->isInternalPreview();

    // Generation only reads the component: the labels go into a copy of the
    // tree, and a language without a record gets none; an entry without a
    // label in this language shows the first language's.
    const TrelmLanguageDataDynMenu noRecord;
    const PublishedTexts texts(this, context, TrelmLanguageDataDynMenu::registeredName);
    const TrelmLanguageDataDynMenu *record = texts.as<TrelmLanguageDataDynMenu>();
    if (!record)
        record = &noRecord;
    // Links are adjusted and labels loaded in this local copy. The references taken from it below,
    // entries among them, are valid only as long as the copy lives, which is until the end of the
    // method.
    DynMenuItem tree = menu_data;
    tree.leadLanguageEntriesAway(context->project(), context->languageKey());
    tree.loadLabels(record);
    const QVector<DynMenuNode> &entries = tree.children();
    // v is the index of the last top-level entry the bar shows, n the number of entries. With n =
    // 5 and v = 2, entries 0 to 2 are shown and 3 and 4 overflow; with v = 4 nothing does. With v
    // = -1 all five overflow, while an empty menu has no overflow.
    const int v = record->indexVisibleTopmenu();
    const int n = entries.size();
    const bool overflows = v < n - 1;

    const DynMenuDesign &design = menu_graphics;
    const RichTextStyle &rootText = design.root_style.textStyle();
    const RichTextStyle &subText = design.submenu_style.textStyle();
    const TextLinkStyle &rootOver = design.root_style.overStyle();
    const TextLinkStyle &subOver = design.submenu_style.overStyle();

    HoverLook rootHover;
    if (rootOver.isEnabled()) {
        rootHover = {rootOver.textColor().color(), rootOver.backgroundColor().color(),
                     rootOver.isUnderline()};
    } else {
        // Without a pointer style of its own, the entry keeps its normal text look. The fully
        // transparent background lets the bar's gradient show through.
        rootHover = {rootText.color().color(), QColor(0, 0, 0, 0), rootText.isUnderline()};
    }
    HoverLook subHover;
    if (subOver.isEnabled()) {
        subHover = {subOver.textColor().color(), subOver.backgroundColor().color(),
                    subOver.isUnderline()};
    } else {
        // Unlike the top level, the sub-menus fall back on the background colour of their normal
        // text style.
        subHover = {subText.color().color(), subText.backgroundColor().color(),
                    subText.isUnderline()};
    }

    // The keys are the names under which the menu script finds its settings, so they can be
    // changed only together with the script.
    Configuration config;
    config.colour("root_col_text_over", rootHover.text);
    config.colour("root_col_border", design.main_menu_border_color.color());
    config.colour("root_col_bg_over", rootHover.background);
    config.add("root_text_u_over", flag(rootHover.underline));
    config.colour("sub_col_border", design.sub_menu_border_color.color());
    // Only the first colour of the sub-menus' gradient is passed on; the script receives a plain
    // background.
    config.colour("sub_col_bg", design.gradient_bg_sub_menu.col1.color());
    config.quoted("sub_style_text", subText.toCss(editorRendering));
    config.quoted("sub_align_text", subText.alignmentName());
    config.add("sub_menu_shadow", flag(design.sub_menu_has_shadow));
    config.add("sub_menu_corner", number(design.sub_menu_corner_size));
    config.colour("sub_col_text", subText.color().color());
    config.colour("sub_col_text_over", subHover.text);
    config.colour("sub_col_bg_over", subHover.background);
    config.add("sub_text_u", flag(subText.isUnderline()));
    config.add("sub_text_u_over", flag(subHover.underline));
    config.add("sub_corner", number(design.sub_menu_corner_size));
    config.add("vertical", flag(design.isVertical()));
    // Tells the script whether the bar ends in an item that holds the entries without room.
    config.add("root_extend", flag(overflows));

    const QSize size = geometry.size;
    const QColor border = design.main_menu_border_color.color();
    // Settings and gradient parameters share the class attribute with the class names, which is
    // closed only before the style. The sizes leave room for the border: a menu of 200 by 40 gets
    // an inner box of 198 by 38.
    QString html = QLatin1String("<div role=\"navigation\" class=\"zu-dynmenu zu-comp json['config']") + config.text()
                   + QLatin1Char(' ')
                   + design.gradient_bg_main_menu.scriptParameter(size, 1, border)
                   + QLatin1String("\" style=\"") + positionCss(context, geometry.z)
                   + QLatin1String("width:") + number(size.width() - 2)
                   + QLatin1String("px;height:") + number(size.height() - 2)
                   + QLatin1String("px;") + mainBoxCss() + QLatin1String("\">");

    // A visible border widens the area for entries by one pixel. For a width of 200, right is 198
    // with a border and 197 without, which makes vertical entries 199 or 198 pixels wide.
    const int b = border.alpha() > 0 ? 1 : 0;
    const int left = 0;
    const int top = 0;
    const int right = size.width() - 3 + b;
    const int bottom = size.height() - 1 + b;
    const QColor separatorColour = design.color_separator.color();
    const bool separatorShown = separatorColour.alpha() > 0;
    // The last shown entry gets a separator only if overflow follows it. With three entries all
    // shown, lines come after 0 and 1; with five entries and v = 2, they come after 0, 1 and 2.
    const int last = v == -1 ? n - 1 : v;
    const QString rootCss = rootText.toCss(editorRendering);
    const QString align = rootText.alignmentName();
    const bool alignedLeft = align == QLatin1String("left");
    const bool alignedRight = align == QLatin1String("right");
    const QString paddingLeft = QStringLiteral("padding-left:2px;");
    const QString paddingRight = QStringLiteral("padding-right:2px;");
    // Starts right after the last shown entry: for n = 5 and v = 2 it holds entries 3 and 4. It
    // stays empty without overflow, so linkItems adds nothing for it later.
    const QVector<DynMenuNode> overflowing = overflows ? entries.mid(v + 1) : QVector<DynMenuNode>();

    if (design.isVertical()) {
        int y = 0;
        // Both limits are needed: v comes from the language record and n from the tree, so v alone
        // could lead past the last entry.
        for (int i = 0; i < n && i <= v; ++i) {
            const DynMenuNode &entry = entries.at(i);
            const HyperLink &link = entry.nodeData().link();
            const QString label = HtmlCssHelpers::toHtmlEntities(entry.labelData().visibleLabel(), true);
            const bool hasLink = link.isDefined();
            int width = right - left + 1;
            const int height = design.height_rootmenu + 9;
            // Entries aligned to a side are 5 pixels narrower, and 2 pixels of padding are added
            // below on that side. From 199 pixels this leaves 194 plus the padding.
            if (alignedLeft || alignedRight)
                width -= 5;
            const bool separator = separatorShown && (i < last || overflows);

            html += QLatin1String("<div style=\"position:absolute;")
                    + HtmlCssHelpers::absolutePositionCss(QRect(left, y, width, height))
                    + QLatin1String("line-height:") + number(height) + QLatin1String("px;")
                    + rootCss;
            if (separator)
                html += QLatin1String("border-bottom:1px solid ") + colourText(separatorColour)
                        + QLatin1Char(';');
            if (alignedLeft)
                html += paddingLeft;
            if (alignedRight)
                html += paddingRight;
            html += nowhereMark(editorRendering, entry);
            html += QLatin1String("text-align:") + align + QLatin1String(";\" ")
                    + rootItemAttributes(context, entry.hasChildren() ? &entry.children() : nullptr,
                                         hasLink);
            if (hasLink)
                html += link.onClickAttribute(context);
            html += QLatin1Char('>');
            // An entry with neither link nor sub-entries stays bare text in its block, so the
            // keyboard does not stop at it.
            const bool anchored = hasLink || entry.hasChildren();
            if (anchored) {
                // The address entity-escaped, so that quotes in it keep the
                // markup whole.
                html += QLatin1String("<a");
                if (hasLink)
                    html += QLatin1String(" href=\"")
                            + HtmlCssHelpers::toHtmlEntities(link.genericWebUrl(context), false)
                            + QLatin1Char('"');
                html += expandingAttributes(hasLink, entry.hasChildren());
                html += QLatin1String(" style=\"") + rootCss + QLatin1String("cursor:pointer;");
                if (!rootText.isUnderline())
                    html += QLatin1String("text-decoration:none;");
                // The anchor's own navigation is suppressed. The click still rises to the
                // surrounding block, whose click attribute follows the link, while the address
                // remains in the markup for whatever reads it.
                html += hasLink ? QLatin1String("\" onclick=\"return false\" >")
                                : QLatin1String("\" >");
            }
            html += label;
            if (anchored)
                html += QLatin1String("</a>");
            html += QLatin1String("</div>");
            // The second entry starts one pixel early, on the last pixel row of the first. With
            // height_rootmenu = 20 each entry is 29 high, and the tops lie at 0, 28, 57 and 86.
            y += i == 0 ? height - 1 : height;
        }
        if (overflows) {
            // The last block fills what is left of the menu and offers the overflowing entries as
            // its sub-menu. QRect counts both corner points as inside: for a menu 100 high with a
            // visible border and y = 86, the lower corner is 97 and the block 12 pixels high.
            html += QLatin1String("<div style=\"position:absolute;")
                    + HtmlCssHelpers::absolutePositionCss(
                        QRect(QPoint(left, y), QPoint(right, bottom - top - 3)))
                    + rootCss + QLatin1String("\" ")
                    + rootItemAttributes(context, &overflowing, false) + QLatin1String("></div>");
        }
    } else if (design.isHorizontal()) {
        // The bar holds its entries at their widths while the page is still
        // arriving: the table is as wide as what came of it, each entry's
        // link keeps its cell at its width, and the last cell takes the rest
        // of the bar once it comes. A table as wide as the bar would spread
        // the first entries over it, and they would move as the rest came.
        html += QLatin1String("<table role=\"presentation\" style=\"position:absolute;left:0px;top:0px;padding:0px;"
                              "margin:0px;height:100%;border:0px;border-spacing:0px;;\">"
                              "<tr >");
        // Becomes true when a single entry fills the whole bar; the closing cell must then not ask
        // for the full width as well.
        bool barTaken = false;
        for (int k = 0; k < n && k <= v; ++k) {
            const DynMenuNode &entry = entries.at(k);
            const HyperLink &link = entry.nodeData().link();
            const QString label = HtmlCssHelpers::toHtmlEntities(entry.labelData().visibleLabel(), true);
            const bool hasLink = link.isDefined();
            // As the loop stops at v, this holds only for k equal to v. Together with k == 0 it
            // means that v is 0 and the entry is the only one shown.
            const bool lastShown = v < k + 1;
            const int rootWidth = entry.labelData().rootWidth();
            // The cell adds 6 pixels to the label's measured width, or 5 from the second entry on
            // when separators are shown. A width of 80 gives 86 and then 85; alignment to a side
            // takes off 2 more, since padding adds them again.
            int cell = separatorShown && k > 0 ? rootWidth + 5 : rootWidth + 6;
            if (alignedLeft || alignedRight)
                cell -= 2;
            QString attributes = rootItemAttributes(
                context, entry.hasChildren() ? &entry.children() : nullptr, hasLink);
            if (hasLink)
                attributes += QLatin1Char(' ') + link.onClickAttribute(context);
            const bool separator = separatorShown && (k < last || overflows);

            html += QLatin1String("<td ") + attributes + QLatin1String("style=\"");
            const bool wholeBar = lastShown && k == 0;
            barTaken = barTaken || wholeBar;
            if (wholeBar)
                html += QLatin1String("width:100%;");
            else
                html += QLatin1String("width:") + number(cell) + QLatin1String("px;");
            if (separator)
                html += QLatin1String("border-right:1px solid ") + colourText(separatorColour)
                        + QLatin1Char(';');
            if (alignedLeft)
                html += paddingLeft;
            if (alignedRight)
                html += paddingRight;
            if (!alignedLeft)
                html += QLatin1String("text-align:") + align + QLatin1Char(';');
            html += nowhereMark(editorRendering, entry);
            html += QLatin1String("\"  ><a ") + link.plainHrefAttribute(context)
                    + expandingAttributes(hasLink, entry.hasChildren())
                    + QLatin1String(" style=\"") + rootCss + QLatin1String("cursor:pointer;");
            if (!wholeBar)
                html += QLatin1String("display:inline-block;min-width:") + number(cell)
                        + QLatin1String("px;");
            if (!rootText.isUnderline())
                html += QLatin1String("text-decoration:none;");
            html += QLatin1String("\" >") + label + QLatin1String("</a></td>");
        }
        // This cell is written even without overflow, to take up the rest of the bar. With
        // overflow it also carries the remaining entries, so their sub-menu opens from it.
        html += QLatin1String("<td ")
                + (overflows ? rootItemAttributes(context, &overflowing, false) : QString())
                + QLatin1String("style=\"") + (barTaken ? QString() : QStringLiteral("width:100%;"))
                + QLatin1String("\">&nbsp;</td></tr></table>");
    }
    // What the bar does not show: the sub-entries and the entries it has
    // no room for.
    QString links;
    // Shown entries contribute only their children, as the bar already has their own links.
    // Overflowing entries are listed themselves, along with their children.
    for (int k = 0; k < n && k <= v; ++k)
        links += linkItems(context, entries.at(k).children());
    links += linkItems(context, overflowing);
    // The list stays out of the editor's rendering and is hidden on the page, so it never changes
    // the menu's appearance.
    if (!links.isEmpty() && !editorRendering)
        html += QLatin1String("<ul class=\"zuDynmenu-links\" style=\"display:none;\">") + links
                + QLatin1String("</ul>");
    html += QLatin1String("</div>");
    return html;
}

void TrelmDataDynMenu::generateElement(HTMLGenerationContext *context, int zIndex)
{
    // Without a context, or with output turned off, nothing is generated or appended.
    if (!context || !context->isOutputEnabled())
        return;
    HTMLElementTemplateContext templateContext(context);
    QString html = generateHtml(&templateContext);
    // The placeholders are replaced in the finished text, before it is appended. Offsets and
    // rotation become 0, while the z-index is the one passed in by the caller; whoever calls
    // generateHtml directly has to deal with them separately.
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONX"), html, 0,
                                                           false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONY"), html, 0,
                                                           false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ZINDEX"), html,
                                                           zIndex, true);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ROTATION"), html, 0,
                                                           false);
    context->append(html);
}
