/*
 * Draws the rows of one option list with an icon for the stock behind them. paint asks rowIcon for
 * the icon, and rowIcon picks the method from the option's place among the active ones. An earlier
 * option counts the stock lines that run through the row, while the last active option looks up
 * the single combination the row completes. Nothing is cached: the editor's selection, active
 * options and stock text are read again at each paint, so the viewport must be repainted when they
 * change.
 */
#include "components/marketitems/marketstockoptiondelegate.h"

#include "components/marketitems/advancedmarketstockitemeditor.h"
#include "model/market/marketstockentry.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>

MarketStockOptionDelegate::MarketStockOptionDelegate(AdvancedMarketStockItemEditor *editor,
                                                     int optionIndex)
    : QStyledItemDelegate(editor)
    , mEditor(editor)
    , mOptionIndex(optionIndex)
{
    // The option's list must already exist in the editor when the delegate is built. The repaint
    // request goes to the viewport because that is the widget in which the rows are painted.
    QWidget *viewport = editor->optionListWidget(optionIndex)->viewport();
    connect(editor, &AdvancedMarketStockItemEditor::updateListWidgetsRequested, viewport,
            QOverload<>::of(&QWidget::update));
}

QIcon MarketStockOptionDelegate::indicatorIcon(int level)
{
    switch (level) {
    case 0:
        return QIcon(QStringLiteral(":/market/indicator-green.png"));
    case 1:
        return QIcon(QStringLiteral(":/market/indicator-orange.png"));
    case 2:
        return QIcon(QStringLiteral(":/market/indicator-red.png"));
    default:
        return QIcon();
    }
}

bool MarketStockOptionDelegate::isFirstActiveOption() const
{
    // A lone active option is first and last at once. With no active option indexOf gives -1,
    // which matches no option index.
    return mEditor->activeOptions().indexOf(true) == mOptionIndex;
}

bool MarketStockOptionDelegate::isLastActiveOption() const
{
    return mEditor->activeOptions().lastIndexOf(true) == mOptionIndex;
}

bool MarketStockOptionDelegate::isMiddleActiveOption() const
{
    const QList<bool> active = mEditor->activeOptions();
    return !active.contains(false) && active.indexOf(true) != mOptionIndex
           && active.lastIndexOf(true) != mOptionIndex;
}

int MarketStockOptionDelegate::rowStockValue(const QModelIndex &index) const
{
    QStringList parts = mEditor->currentCombinationKey(false).split(QLatin1Char('/'));
    parts[mOptionIndex] = QStringLiteral("-1");
    const int selected = int(std::count_if(parts.cbegin(), parts.cend(),
                                           [](const QString &part) { return part != "-1"; }));
    const int active = mEditor->activeOptions().count(true);
    if (selected < active - 1)
        return 0;
    parts[mOptionIndex] = QString::number(index.row());
    const QString line = mEditor->findStockLine(parts.join(QLatin1Char('/')));
    const QString value = line.section(QLatin1Char('='), 1);
    return value.isEmpty() ? -1 : value.toInt();
}

int MarketStockOptionDelegate::combinationsAfter() const
{
    int count = 0;
    bool any = false;
    // Disabled options are skipped, not counted as zero, which would wipe out the product. Lists
    // of 3 and 4 values after this one give 12; with no enabled option after it the result is 0.
    for (int option = mOptionIndex + 1; option < 3; ++option) {
        if (!mEditor->optionGroupBox(option)->isEnabled())
            continue;
        const int values = mEditor->optionListWidget(option)->count();
        count = any ? count * values : values;
        any = true;
    }
    return count;
}

QIcon MarketStockOptionDelegate::rowIcon(const QModelIndex &index) const
{
    QIcon icon;
    const bool first = isFirstActiveOption();
    const bool middle = isMiddleActiveOption();
    const bool last = isLastActiveOption();
    QListWidget *firstList = mEditor->optionListWidget(0);
    const bool selected1 = !firstList->selectedItems().isEmpty();

    // A middle option needs a selection in the first list, as its pattern fixes that row; without
    // one it gets no icon.
    if ((first && !last) || (middle && selected1)) {
        QStringList patternParts;
        for (int option = 0; option < 3; ++option) {
            if (middle && option == 0)
                patternParts.append(QString::number(firstList->row(firstList->selectedItems().first())));
            else if (option == mOptionIndex)
                patternParts.append(QString::number(index.row()));
            else
                patternParts.append(QStringLiteral("-?\\d+"));
        }
        const int total = combinationsAfter();
        // The anchors and the equals sign force a match of the whole key, so row 1 does not also
        // count lines of row 11.
        const QRegularExpression pattern(
            QStringLiteral("(?:\n|^)%1=-?\\d+(?:\n|$)").arg(patternParts.join(QLatin1Char('/'))),
            QRegularExpression::CaseInsensitiveOption);
        const QStringList lines =
            mEditor->stockText().split(MarketStockEntry::stockSeparator());
        int inStock = 0;
        for (const QString &line : lines) {
            if (pattern.match(line).hasMatch() && line.section(QLatin1Char('='), 1).toInt() > 0)
                ++inStock;
        }
        // With 12 combinations, 12 positive lines give green, 5 give orange and 0 give red.
        // Negative values are states and do not count as stock.
        icon = indicatorIcon(inStock == total ? 0 : (inStock == 0 ? 2 : 1));
    }
    if (last) {
        const QString path = MarketStockEntry::stockStateIconPath(rowStockValue(index));
        if (!path.isEmpty())
            icon = QIcon(path);
    }
    return icon;
}

void MarketStockOptionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // The item is drawn from a copy of the view's option, and only its icon and text are filled in
    // here. The feature flags must follow them, since the style uses the flags to decide which
    // parts to lay out.
    QStyleOptionViewItem item(option);
    item.icon = rowIcon(index);
    const QVariant display = index.model() ? index.data(Qt::DisplayRole) : QVariant();
    const QLocale locale = option.widget ? option.widget->locale() : QLocale();
    item.text = displayText(display, locale);
    if (item.icon.isNull())
        item.features &= ~QStyleOptionViewItem::HasDecoration;
    else
        item.features |= QStyleOptionViewItem::HasDecoration;
    if (item.text.isEmpty())
        item.features &= ~QStyleOptionViewItem::HasDisplay;
    else
        item.features |= QStyleOptionViewItem::HasDisplay;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
}
