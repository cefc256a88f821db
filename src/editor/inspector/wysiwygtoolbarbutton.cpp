/*
 * Draws a page button of fixed size whose right edge depends on its neighbour. Painting asks the
 * parent's layout for the next visible widget, so the line between two buttons turns black when
 * the one on the right is checked. A button's look therefore changes with another button's state,
 * and it needs a parent with a layout for that look-up to find anything.
 */
#include "editor/inspector/wysiwygtoolbarbutton.h"

#include <QLayout>
#include <QLinearGradient>
#include <QPainter>

WysiwygToolBarButton::WysiwygToolBarButton(QWidget *parent)
    : QToolButton(parent)
{
    setIconSize(QSize(32, 32));
}

WysiwygToolBarButton::~WysiwygToolBarButton() = default;

QSize WysiwygToolBarButton::buttonSize()
{
    return QSize(43, 43);
}

QSize WysiwygToolBarButton::sizeHint() const
{
    return buttonSize();
}

bool WysiwygToolBarButton::isNextButtonChecked() const
{
    const QWidget *parent = parentWidget();
    const QLayout *layout = parent ? parent->layout() : nullptr;
    if (!layout)
        return false;
    const int index = layout->indexOf(const_cast<WysiwygToolBarButton *>(this));
    // An index of -1 means the layout does not hold this button; the last item has no successor.
    if (index < 0 || index >= layout->count() - 1)
        return false;
    for (int i = index + 1; i < layout->count(); ++i) {
        // A spacer has no widget, so a stretch is stepped over like a hidden button.
        QWidget *widget = layout->itemAt(i)->widget();
        if (!widget || !widget->isVisible())
            continue;
        const auto *button = qobject_cast<const WysiwygToolBarButton *>(widget);
        // The first visible widget decides: a checked button two places on gives false.
        return button && button->isChecked();
    }
    return false;
}

void WysiwygToolBarButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (isChecked()) {
        // The gradients span a button's fixed height, whatever is painted.
        QLinearGradient gradient(0, 0, 0, buttonSize().height() - 1);
        gradient.setColorAt(0, QColor(QStringLiteral("#656565")));
        gradient.setColorAt(1, QColor(QStringLiteral("#2b2f2e")));
        painter.fillRect(rect(), gradient);
        painter.setPen(QPen(QColor(QStringLiteral("#000000")), 0));
        painter.drawLine(w - 1, 0, w - 1, h - 2);
        painter.setPen(QPen(QColor(QStringLiteral("#2b2f2e")), 0));
        painter.drawLine(0, 0, w - 2, 0);
    } else {
        const QColor separator(isNextButtonChecked() ? QStringLiteral("#000000")
                                                     : QStringLiteral("#414444"));
        painter.setPen(QPen(separator, 0));
        painter.drawLine(w - 1, 1, w - 1, h - 3);
    }
    const QIcon buttonIcon = icon();
    // The icon gets 5 pixels less on each side: 33 by 33 in a button of 43 by 43.
    if (!buttonIcon.isNull())
        buttonIcon.paint(&painter, rect().adjusted(5, 5, -5, -5), Qt::AlignCenter, QIcon::Normal,
                         QIcon::Off);
}
