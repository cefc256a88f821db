/*
 * Links a colour button to a field that holds a plain or a theme-aware colour. A choice on the
 * button arrives as colorChanged(), passes through onPickerColorChanged() into the matching
 * setColor(), is stored and shown there, and leaves as changed(). At most one of the two field
 * pointers is set, since each bind clears the other.
 */
#include "widgets/editors/pickercolorwidget.h"

#include "core/values/trelmcolor.h"

#include <QSignalBlocker>

PickerColorWidget::PickerColorWidget(QWidget *parent)
    : ColorControlPicker(parent, QColor(), nullptr)
{
    setHasAlphaChoice(false);
    connect(this, qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
            qOverload<const QColor &>(&PickerColorWidget::onPickerColorChanged));
    connect(this, qOverload<int, QPalette::ColorRole, int>(&ColorControlPicker::colorChanged),
            this,
            qOverload<int, QPalette::ColorRole, int>(&PickerColorWidget::onPickerColorChanged));
}

PickerColorWidget::~PickerColorWidget() = default;

void PickerColorWidget::bind(QColor *field)
{
    setText(QString());
    mColorField = field;
    mTrelmColorField = nullptr;
    if (field) {
        // The blocker also holds back any colorChanged() from the base, which would come back
        // through onPickerColorChanged() as a change to report.
        const QSignalBlocker blocker(this);
        setColor(*field, true);
    }
    update();
}

void PickerColorWidget::bindTrelmColor(TrelmColor *field)
{
    enableDynamicColorManagement(true);
    setText(QString());
    mTrelmColorField = field;
    mColorField = nullptr;
    if (field) {
        const QSignalBlocker blocker(this);
        // A copy: the field is written from the value given.
        setColor(TrelmColor(*field), true);
    }
    update();
}

TrelmColor PickerColorWidget::value() const
{
    if (mColorField)
        return TrelmColor(*mColorField);
    if (mTrelmColorField)
        return *mTrelmColorField;
    // Nothing is bound, so a theme colour is rebuilt from the button's index, role and alpha;
    // color() alone would lose the theme link.
    if (isDynamicColor()) {
        int index = -1;
        int role = QPalette::NoRole;
        int alphaPercent = 100;
        dynamicColor(&index, &role, &alphaPercent);
        return TrelmColor(index, role, alphaPercent);
    }
    return TrelmColor(color());
}

void PickerColorWidget::setColor(const QColor &colour, bool init)
{
    if (mColorField)
        *mColorField = colour;
    if (mTrelmColorField)
        mTrelmColorField->setColor(colour);
    ColorControlPicker::setColor(colour);
    if (!init)
        emit changed();
}

void PickerColorWidget::setColor(const TrelmColor &colour, bool init)
{
    if (mTrelmColorField)
        *mTrelmColorField = colour;
    // A theme colour goes to the button as index, role and alpha percentage, so it is not
    // flattened to a fixed colour.
    if (colour.isThemeColor()) {
        setDynamicColor(colour.themeIndex(), QPalette::ColorRole(colour.paletteRole()),
                        colour.alphaPercent());
    } else {
        ColorControlPicker::setColor(colour.color());
    }
    update();
    if (!init)
        emit changed();
}

void PickerColorWidget::onPickerColorChanged(const QColor &colour)
{
    setColor(colour, false);
}

void PickerColorWidget::onPickerColorChanged(int index, QPalette::ColorRole role,
                                             int alphaPercent)
{
    TrelmColor themeColour;
    themeColour.setThemeColor(index, role, alphaPercent);
    setColor(themeColour, false);
}
