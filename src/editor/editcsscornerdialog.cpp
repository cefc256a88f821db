/*
 * Offers corner radii in a combo box: the presets first, then at most one custom entry for four
 * separate radii. The item data tells them apart, "50" being a preset and "5;10;5;10" a custom
 * entry. selectComboValue drops the old custom entry before it shows a value, so they do not pile
 * up.
 */
#include "editor/editcsscornerdialog.h"

#include <QComboBox>
#include <QStringList>

QList<int> EditCssCornerDialog::presetRadii()
{
    QList<int> radii;
    for (int radius = 0; radius <= 10; ++radius)
        radii << radius;
    for (int radius = 15; radius <= 50; radius += 5)
        radii << radius;
    for (int radius = 60; radius <= 190; radius += 10)
        radii << radius;
    return radii;
}

void EditCssCornerDialog::fillComboBox(QComboBox *combo)
{
    const QList<int> radii = presetRadii();
    // The data is a string because selectComboValue searches for the number as a string.
    for (int radius : radii)
        combo->addItem(QString::number(radius), QString::number(radius));
}

void EditCssCornerDialog::removeCustomEntry(QComboBox *combo)
{
    const int last = combo->count() - 1;
    if (last < 0)
        return;
    const QString data = combo->itemData(last, Qt::UserRole).toString();
    if (data.split(QLatin1Char(';'), Qt::KeepEmptyParts).size() > 1)
        combo->removeItem(last);
}

void EditCssCornerDialog::selectComboValue(TrelmDataGeneric *, QComboBox *combo,
                                           const QList<int> &radii)
{
    removeCustomEntry(combo);
    if (radii.size() == 4) {
        QStringList texts;
        for (int radius : radii)
            texts << QString::number(radius);
        combo->addItem(texts.join(QStringLiteral(", ")), texts.join(QLatin1Char(';')));
        combo->setCurrentIndex(combo->count() - 1);
        return;
    }
    const int first = radii.isEmpty() ? 0 : radii.first();
    const int found = combo->findData(QString::number(first), Qt::UserRole,
                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A radius not listed, such as 12, leaves the current entry to the combo box.
    if (found >= 0)
        combo->setCurrentIndex(found);
}
