#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QStringList>

#include <memory>

class QComboBox;
class TrelmDataGeneric;
class WysiwygInspectorSheet;

namespace Ui {
class EditCssCornerDialog;
}

// The corner radius editor of the inspector pages: a small popup with one
// radius box per corner, each choice applied at once to every component the
// page edits. Its static helpers fill a page's corner combo box with the
// preset radii, show a stored corner value in it and apply a chosen entry:
// one radius for all four corners, or four radii (top-left, top-right,
// bottom-right, bottom-left) as one custom last entry whose item data joins
// them with ";".
class EditCssCornerDialog : public QFrame
{
    Q_OBJECT

public:
    // The popup edits the value of the page's combo box; parent and page are
    // the same inspector page when opened through popup().
    EditCssCornerDialog(QWidget *parent, WysiwygInspectorSheet *sheet, TrelmDataGeneric *data,
                        QComboBox *combo);
    ~EditCssCornerDialog() override;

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
    // Writes the radii of the entry at index into the box style of every
    // component the page edits, as one undoable change. Nothing without
    // data: the page edits no component with a box style.
    static void applyComboValue(WysiwygInspectorSheet *sheet, TrelmDataGeneric *data,
                                QComboBox *combo, int index);
    // Opens the popup for combo under (or above) anchor; it deletes itself
    // when closed.
    static void popup(WysiwygInspectorSheet *sheet, TrelmDataGeneric *data, QComboBox *combo,
                      QWidget *anchor);

    // The separator picture drawn along the box's edges.
    QPixmap pixmap() const;
    // The popup's value: one radius when the four corners agree, else four.
    QStringList cornerValues() const;
    // Shows the popup's value in the page's combo box and writes it into
    // the components.
    void applyValues();
    // Puts the popup below anchor, or above it when there is no room below,
    // and inside the screen's right edge.
    void placeBelow(QWidget *anchor);

public slots:
    void reject();
    void accept();
    void onValueChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QComboBox *> cornerBoxes() const;
    static void applyRadii(WysiwygInspectorSheet *sheet, const QList<int> &radii);

    std::unique_ptr<Ui::EditCssCornerDialog> ui;
    WysiwygInspectorSheet *sheet;
    TrelmDataGeneric *data;
    QComboBox *combo;
};
