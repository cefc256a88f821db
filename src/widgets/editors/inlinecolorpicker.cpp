/*
 * Couples a text field for hexadecimal colours with a colour button. The button holds the colour,
 * and color() reads it there; the field only spells it. A choice made with the button and a
 * finished text entry both go through setColor(), which brings the two into line. The event filter
 * on the field decides who learns of a lost focus.
 */
#include "widgets/editors/inlinecolorpicker.h"

#include "core/values/trelmcolor.h"
#include "widgets/editors/pickercolorwidget.h"
#include "widgets/styled/oveventfilter.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>

InlineColorPicker::InlineColorPicker(QWidget *parent)
    : QFrame(parent)
{
    auto *validator = new QRegExpValidator(
        QRegExp(QStringLiteral("#?[0-9A-Fa-f]{1,6}"), Qt::CaseSensitive), this);

    mLineEdit = new QLineEdit(this);
    mLineEdit->setAttribute(Qt::WA_MacMiniSize, true);
    mLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    mLineEdit->setValidator(validator);
    RefusedInputNotice::watch(mLineEdit, tr("A colour is written \"#\" and up to six hexadecimal "
                                            "digits, 0 to 9 and A to F."));
    OvEventFilter::instance()->addWheelHandler(mLineEdit);

    mButton = new PickerColorWidget(this);
    mButton->setAttribute(Qt::WA_MacMiniSize, true);
    mButton->setAttribute(Qt::WA_MacShowFocusRect, false);
    OvEventFilter::instance()->addWheelHandler(mButton);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(mLineEdit);
    layout->addWidget(mButton);

    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the picker goes straight to the text field.
    setFocusProxy(mLineEdit);

    connect(mButton, qOverload<const QColor &>(&PickerColorWidget::colorChanged), this,
            &InlineColorPicker::setColor);
    connect(mLineEdit, &QLineEdit::editingFinished, this, &InlineColorPicker::editingFinished);
    mLineEdit->installEventFilter(this);
}

InlineColorPicker::~InlineColorPicker() = default;

QColor InlineColorPicker::color() const
{
    return mButton->value().color();
}

bool InlineColorPicker::hasAlphaChoice() const
{
    return mButton->hasAlphaChoice();
}

QString InlineColorPicker::colorText(const QColor &colour)
{
    // QColor::name() of an invalid colour is "#000000".
    return colour.name();
}

void InlineColorPicker::setColor(const QColor &colour)
{
    const QString text = colorText(colour);
    // The field's text is compared too, so "#FF0000" typed over the same red is rewritten as
    // "#ff0000". The text has no alpha, so finishing an entry that was not altered keeps the alpha
    // of the colour.
    if (text == colorText(color()) && text == mLineEdit->text())
        return;
    mButton->setColor(colour, false);
    // An invalid colour empties the field, as its name would read like black.
    mLineEdit->setText(colour.isValid() ? text : QString());
}

void InlineColorPicker::setHasAlphaChoice(bool allowed)
{
    mButton->setHasAlphaChoice(allowed);
}

void InlineColorPicker::editingFinished()
{
    QString text = mLineEdit->text();
    int position = 0;
    // An empty field or a lone "#" is not acceptable and stands for no colour here.
    if (mLineEdit->validator()->validate(text, position) != QValidator::Acceptable) {
        setColor(QColor());
        return;
    }
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    // Missing digits are filled with zeros on the right: "abc" becomes "#abc" and then "#abc000".
    // Left short, "#abc" would be read by QColor as "#aabbcc". The "#" has to be in place first,
    // since the width of 7 counts it.
    text = text.leftJustified(7, QLatin1Char('0'));
    const QColor colour(text);
    if (colour.isValid())
        setColor(colour);
}

bool InlineColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mLineEdit && event->type() == QEvent::FocusOut) {
        QWidget *focus = QApplication::focusWidget();
        QWidget *focusWindow = focus ? focus->window() : nullptr;
        QWidget *owner = focusWindow ? focusWindow->parentWidget() : nullptr;
        QWidget *ownerWindow = owner ? owner->window() : nullptr;
        // Looks at the window that owns the newly focused window. If that is another one than the
        // picker's, the picker receives the focus-out and the field does not, so QLineEdit does
        // not finish the edit. With no focused widget, or a focused window without a parent, the
        // field handles the event as usual; so it does for a dialog whose parent lies in the
        // picker's own window.
        if (ownerWindow && ownerWindow != window()) {
            QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(this, &focusOut);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
