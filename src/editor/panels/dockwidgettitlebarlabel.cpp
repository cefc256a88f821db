/*
 * Draws a single title text that gives way when space is short. Both constructors pass through the
 * same setup of font, colour and size policy, and each text change asks for a new layout and a
 * repaint.
 */
#include "editor/panels/dockwidgettitlebarlabel.h"

#include <QFontMetrics>
#include <QPainter>

DockWidgetTitleBarLabel::DockWidgetTitleBarLabel(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setUpLook(QString());
}

DockWidgetTitleBarLabel::DockWidgetTitleBarLabel(const QString &text, QWidget *parent,
                                                 Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setUpLook(text);
}

DockWidgetTitleBarLabel::~DockWidgetTitleBarLabel() = default;

void DockWidgetTitleBarLabel::setUpLook(const QString &text)
{
    mMargin = 1;
    QPalette white = palette();
    // Set for the same role that paintEvent() reads its pen colour from.
    white.setBrush(QPalette::All, foregroundRole(), QBrush(Qt::white));
    setPalette(white);
    QFont bold = font();
    bold.setPixelSize(11);
    bold.setWeight(QFont::Bold);
    setFont(bold);
    // Expanding lets the label take the width that its neighbours in the bar leave over.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setText(text);
}

void DockWidgetTitleBarLabel::setText(const QString &text)
{
    mText = text;
    updateGeometry();
    update();
}

QSize DockWidgetTitleBarLabel::sizeHint() const
{
    // An invalid size tells the layout that there is no preferred size.
    if (mText.isEmpty())
        return QSize(-1, -1);
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(mText) + 2 * mMargin, metrics.height() + 2 * mMargin);
}

void DockWidgetTitleBarLabel::paintEvent(QPaintEvent *)
{
    // Elision is measured against the width inside the margins: a label 100 wide with margin 1 has
    // 98 for its text.
    const QRect area = rect().adjusted(mMargin, mMargin, -mMargin, -mMargin);
    const QString shown = QFontMetrics(font()).elidedText(mText, Qt::ElideRight, area.width());
    QPainter painter(this);
    painter.setPen(palette().brush(foregroundRole()).color());
    painter.setBrush(Qt::NoBrush);
    painter.drawText(area, Qt::AlignCenter, shown);
}
