/*
 * Handles one entry and, by recursion, those below it: labels move to and from a flat pre-order
 * list, links are visited, and the entry is written as a nested script array. Layout measures the
 * label currently loaded and leaves its results in the label and the node. The script array reads
 * the sub-entries' widths from the nodes, and these are not stored in XML, so sub-entries have to
 * be laid out before it is built.
 */
#include "components/menu/dynmenunode.h"

#include "components/menu/dynmenudesign.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/text/richtextcharformat.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextlayout.h"
#include "core/foundation/htmlcsshelpers.h"

#include <QSize>

namespace {

// A JavaScript string body that the HTML attribute parser leaves alone too:
// quotes, backslashes and angle brackets are escaped by the helper, and an
// ampersand becomes an escape, so that no entity is decoded inside it.
QString scriptText(const QString &text)
{
    QString escaped = HtmlCssHelpers::escapeJavaScriptString(text);
    // This follows the helper, which would otherwise escape the backslash of the new sequence once
    // more.
    escaped.replace(QLatin1Char('&'), QLatin1String("\\u0026"));
    return escaped;
}

} // namespace

DynMenuNode::DynMenuNode() = default;

DynMenuNode::~DynMenuNode() = default;

DynMenuNode &DynMenuNode::appendChild(const DynMenuNode &node)
{
    childs.append(node);
    return childs.last();
}

void DynMenuNode::storeLabels(TrelmLanguageDataDynMenu *record) const
{
    if (!record)
        return;
    record->appendLabel(label);
    for (const DynMenuNode &child : childs)
        child.storeLabels(record);
}

void DynMenuNode::loadLabels(const QVector<DynMenuLabel> &labels, int &cursor)
{
    // Past the end the cursor stays put, so all entries that follow get default labels too, not
    // those of an earlier load.
    if (cursor < labels.size()) {
        label = labels.at(cursor);
        ++cursor;
    } else {
        label = DynMenuLabel();
    }
    for (DynMenuNode &child : childs)
        child.loadLabels(labels, cursor);
}

void DynMenuNode::layoutLabel(const DynMenuDesign &design, bool topLevel, const QSize &box)
{
    // Old results go first, so that a box of negative size leaves the entry as not laid out.
    label.clearLayout();
    m_width = 0;
    if (box.width() < 0 || box.height() < 0)
        return;

    // No room is kept above or below a label, at either level.
    const int spaceAround = 0;
    const QRect area(0, 0, box.width(), qMax(0, box.height() - spaceAround));
    const RichTextStyle &style =
        topLevel ? design.root_style.textStyle() : design.submenu_style.textStyle();
    RichTextCharFormat format;
    format.setFromStyle(style);
    // Spaces at the ends are not measured, but the cut has to be a position in the untrimmed
    // label, so the leading ones are added back below.
    const QString shown = label.label().trimmed();
    RichTextDocument document;
    document.appendText(shown, format, -1);

    RichTextLayout layout(&document, nullptr, &area);
    layout.setSingleLine(true, 0);
    layout.layout(false);
    // The cut is kept in UTF-16 units of the label, between two of its
    // characters.
    const int cut = layout.firstExceedingItem();
    if (cut == -1) {
        label.setMaxVisible(-1);
    } else {
        // For a label of two spaces and "Home" cut at item 3, this starts at 2 and adds one unit
        // for each of three letters, giving 5. An item whose text takes two UTF-16 units adds 2.
        int units = cut > 0 ? label.label().indexOf(shown) : 0;
        for (int i = 0; i < cut; ++i)
            units += document.item(i)->text().size();
        label.setMaxVisible(units);
    }

    // The width is taken at the last item, or at the first one that no longer fits when the label
    // is cut.
    const int last = cut == -1 ? document.size() - 1 : cut;
    int labelWidth = 0;
    if (const RichTextItem *item = document.item(last)) {
        const QRect cell = item->rect();
        // QRect::right() is left + width - 1, hence the 1. One more cell width is added as slack:
        // a last cell at 40 with width 8 gives 47 + 1 + 8 = 56.
        labelWidth = cell.right() + 1 + cell.width();
    }
    m_width = qMax(m_width, labelWidth);
    // The minimum matches DynMenuItem::MinimumEntryWidth, which the top level's fitting counts on.
    // A sub-entry's label gets 0, while its measured width stays in m_width for the parent's
    // script array.
    label.setRootWidth(topLevel ? qMax(50, m_width) : 0);
}

void DynMenuNode::applyOperation(ResourceReferenceOperation *operation)
{
    data.applyOperation(operation);
    for (DynMenuNode &child : childs)
        child.applyOperation(operation);
}

QString DynMenuNode::scriptArray(const HTMLElementTemplateContext *context) const
{
    const HyperLink &link = data.link();
    QString url;
    QString target;
    // An undefined link leaves both texts empty, but their places in the array remain, since the
    // values are told apart by position.
    if (link.isDefined()) {
        url = link.genericWebUrl(context);
        target = link.targetAttribute();
        if (target == QLatin1String("_self"))
            target.clear();
    }
    // The entry carries the width of its sub-menu, not its own: direct sub-entries of 60 and 84
    // give 84, and none gives 0.
    int childWidth = 0;
    for (const DynMenuNode &child : childs)
        childWidth = qMax(childWidth, child.m_width);
    const QString script = link.jsOnClick(context);

    QString text = QLatin1String("[['") + scriptText(label.label()) + QLatin1String("','")
                   + scriptText(url) + QLatin1String("','") + scriptText(target)
                   + QLatin1String("',") + QString::number(childWidth);
    if (!script.isEmpty())
        text += QLatin1String(",'function(){") + scriptText(script) + QLatin1String("}'");
    text += QLatin1Char(']');
    // An entry without sub-entries ends after its first inner array, as in
    // [['Home','index.html','',0]].
    if (!childs.isEmpty()) {
        QStringList arrays;
        arrays.reserve(childs.size());
        for (const DynMenuNode &child : childs)
            arrays.append(child.scriptArray(context));
        text += QLatin1String(",[") + arrays.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    text += QLatin1Char(']');
    return text;
}

void DynMenuNode::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("childs"), &childs);
    mapObject(ctx, QStringLiteral("data"), &data);
}
