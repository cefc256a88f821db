#pragma once

#include <QFrame>
#include <QList>

class QComboBox;
class TrelmDataGeneric;

// The corner radius editor of the inspector pages. Its static helpers fill
// a page's corner combo box with the preset radii and show a stored corner
// value in it: one radius for all four corners, or four radii (top-left,
// top-right, bottom-right, bottom-left) as one custom last entry whose
// item data joins them with ";".
class EditCssCornerDialog : public QFrame
{
    Q_OBJECT

public:
    // 0 to 10, 15 to 50 by 5, 60 to 190 by 10.
    static QList<int> presetRadii();
    // Appends one entry per preset radius: text and item data the number.
    static void fillComboBox(QComboBox *combo);
    // Removes the last entry when it is a custom four-radius entry.
    static void removeCustomEntry(QComboBox *combo);
    // Shows radii: four of them as a new custom entry, made current;
    // otherwise the entry of the first radius (0 for none), when listed.
    // data is not used.
    static void selectComboValue(TrelmDataGeneric *data, QComboBox *combo,
                                 const QList<int> &radii);
};
