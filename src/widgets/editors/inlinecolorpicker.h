#pragma once

#include <QColor>
#include <QFrame>

class PickerColorWidget;
class QLineEdit;

// A compact colour editor for item views: a line edit taking the colour in
// hexadecimal beside a colour button that shows it and opens the colour
// chooser. The colour lives in the button; the text follows every
// setColor(). Item delegates create it as the in-place editor of a colour
// and recognise it by its class.
class InlineColorPicker : public QFrame
{
    Q_OBJECT

public:
    explicit InlineColorPicker(QWidget *parent = nullptr);
    ~InlineColorPicker() override;

    // The button's colour, alpha included; invalid when none is set.
    QColor color() const;
    bool hasAlphaChoice() const;

    QLineEdit *lineEdit() const { return mLineEdit; }
    PickerColorWidget *colorButton() const { return mButton; }

public slots:
    // Shows colour in the button and, as "#rrggbb", in the text (empty for
    // an invalid colour). Nothing happens when both already show it.
    void setColor(const QColor &colour);
    // Call before setColor(): an alpha given while alpha is not allowed is
    // lost.
    void setHasAlphaChoice(bool allowed);
    // Takes the typed text over: one to six hexadecimal digits, padded on
    // the right with "0" ("#abc" is #abc000, not the CSS short form);
    // anything else clears the colour. Hosts call it to commit typed text.
    void editingFinished();

protected:
    // Focus that leaves the text for another window of the application
    // becomes the picker's own focus-out, which item views watch to commit
    // and close their editor. Focus going into the colour chooser keeps the
    // editor open.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString colorText(const QColor &colour);

    QLineEdit *mLineEdit = nullptr;
    PickerColorWidget *mButton = nullptr;
};
