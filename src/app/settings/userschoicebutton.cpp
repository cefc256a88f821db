#include "app/settings/userschoicebutton.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int WrappedTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int TitleGap = 6;

QFont titleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    return font;
}

QFont descriptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}
} // namespace

UsersChoiceButton::UsersChoiceButton(QWidget *parent)
    : StylizedButtonV2(parent)
{
}

UsersChoiceButton::~UsersChoiceButton() = default;

void UsersChoiceButton::setTextMargins(int left, int top, int right, int bottom)
{
    m_textMargins = QMargins(left, top, right, bottom);
    update();
}

void UsersChoiceButton::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void UsersChoiceButton::setDescription(const QString &description)
{
    m_description = description;
    update();
}

void UsersChoiceButton::textRects(QRect *titleRect, QRect *descriptionRect) const
{
    const QRect content = QRect(QPoint(0, 0), size()).marginsRemoved(m_textMargins);
    QRect title = QFontMetrics(titleFont()).boundingRect(content, WrappedTextFlags, m_title);
    QRect description = QFontMetrics(descriptionFont())
                            .boundingRect(content.adjusted(0, title.height() + TitleGap, 0, 0),
                                          WrappedTextFlags, m_description);
    QRect block(content.left(), 0, content.width(),
                title.height() + TitleGap + description.height());
    block.moveCenter(content.center());
    title.moveTop(block.top());
    description.moveBottom(block.bottom());
    *titleRect = title;
    *descriptionRect = description;
}

void UsersChoiceButton::paintEvent(QPaintEvent *event)
{
    StylizedButtonV2::paintEvent(event);

    QRect title;
    QRect description;
    textRects(&title, &description);
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(titleFont());
    painter.drawText(title, WrappedTextFlags, m_title);
    painter.setFont(descriptionFont());
    painter.drawText(description, WrappedTextFlags, m_description);
}
