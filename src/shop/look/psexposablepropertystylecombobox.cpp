/*
 * Fills a checkable combo with one row per text decoration and converts between ticked rows and a
 * flag set. The constructor stores each flag's integer as the row's user data, and both
 * conversions read it back from there, so captions and row order carry no meaning.
 */
#include "shop/look/psexposablepropertystylecombobox.h"

#include <QIcon>

PSExposablePropertyStyleComboBox::PSExposablePropertyStyleComboBox(QWidget *parent)
    : CheckableComboBox(parent)
{
    const PSExposableProperty::Style flags[] = {
        PSExposableProperty::Bold, PSExposableProperty::Italic, PSExposableProperty::Underline,
        PSExposableProperty::Overline, PSExposableProperty::LineThrough};
    for (PSExposableProperty::Style flag : flags)
        addItem(QIcon(), PSExposableProperty::styleName(flag), int(flag));
}

PSExposableProperty::Styles PSExposablePropertyStyleComboBox::styles() const
{
    // Starts from 0, so the result is the empty set when no row is ticked.
    int styles = 0;
    for (const QModelIndex &index : checkedIndexes())
        styles |= index.data(Qt::UserRole).toInt();
    return PSExposableProperty::Styles(styles);
}

void PSExposablePropertyStyleComboBox::setStyles(PSExposableProperty::Styles styles)
{
    for (int row = 0; row < count(); ++row) {
        const QModelIndex index = modelIndex(row);
        const bool ticked = (index.data(Qt::UserRole).toInt() & int(styles)) != 0;
        model()->setData(index, ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    update();
}
