/*
 * Fills a combo box once, at construction, in three passes over the known font families, and
 * stores the family name as each item's data. Both directions rest on that data: setCurrentFont()
 * searches it, and an index change builds the reported font from it.
 */
#include "editor/panels/internalfontcombobox.h"

#include "model/fonts/webfontcatalogue.h"
#include "core/values/richtextstyle.h"

#include <QIcon>

InternalFontComboBox::InternalFontComboBox(QWidget *parent)
    : QComboBox(parent)
{
    fillFamilies();
    setMaxVisibleItems(20);
    // Connected after the filling, because the first added item becomes current and would
    // otherwise be reported as a font change.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InternalFontComboBox::_q_currentIndexChanged);
}

InternalFontComboBox::~InternalFontComboBox() = default;

void InternalFontComboBox::fillFamilies()
{
    const QStringList installed = RichTextStyle::availableFontFamilies();
    const QStringList webFonts = WebFontCatalogue::webFontFamilies();
    const QStringList standard = WebFontCatalogue::standardFonts();

    for (const QString &family : standard)
        addItem(family, family);
    const QIcon webFontIcon(QStringLiteral(":/webfont_icon.png"));
    for (const QString &family : installed) {
        if (!webFonts.contains(family))
            continue;
        addItem(webFontIcon, family, family);
        setItemData(count() - 1, family, Qt::ToolTipRole);
    }
    for (const QString &family : installed) {
        // Ignoring case keeps an installed "arial" from being listed again beside a standard
        // "Arial".
        if (webFonts.contains(family, Qt::CaseInsensitive)
            || standard.contains(family, Qt::CaseInsensitive))
            continue;
        addItem(family, family);
        setItemData(count() - 1, family, Qt::ToolTipRole);
    }
}

QFont InternalFontComboBox::currentFont() const
{
    return QFont(currentData().toString());
}

void InternalFontComboBox::setCurrentFont(const QFont &font)
{
    const QString family = RichTextStyle::stripFontVariant(font.family()).trimmed();
    // findData() gives -1 without a match, which deselects; the slot below then reports a font
    // built from an empty name.
    setCurrentIndex(findData(family, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void InternalFontComboBox::_q_currentIndexChanged(int index)
{
    emit currentFontChanged(QFont(itemData(index).toString()));
}
