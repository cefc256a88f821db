/*
 * Copies a line edit's text into a caller's QString: bind() shows the field, and onTextChanged()
 * stores each new text, then emits changed().
 */
#include "widgets/editors/pickereditstringwidget.h"

#include <QSignalBlocker>

PickerEditStringWidget::PickerEditStringWidget(QWidget *parent)
    : QLineEdit(parent)
{
}

PickerEditStringWidget::~PickerEditStringWidget() = default;

void PickerEditStringWidget::bind(QString *field)
{
    mField = field;
    if (field) {
        // Showing the value is no change: neither written back nor reported.
        const QSignalBlocker blocker(this);
        setText(*field);
    }
    connect(this, &QLineEdit::textChanged, this, &PickerEditStringWidget::onTextChanged,
            Qt::UniqueConnection);
}

void PickerEditStringWidget::onTextChanged(const QString &text)
{
    // With no field bound, changed() is not emitted either.
    if (!mField)
        return;
    *mField = text;
    emit changed();
}
