/*
 * Lays two tool buttons over a line edit and paints its prompt. Focus decides m_showPrompt:
 * gaining it turns the prompt off, and losing it turns the prompt on again if the field is empty.
 * Since setText() can fill an unfocused field, paintEvent() checks the text as well. The clear
 * button follows textChanged, which comes for typed and programmatic changes alike.
 */
#include "widgets/styled/searchedit_win.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

SearchEdit_win::SearchEdit_win(QWidget *parent, const QString &promptText)
    : QLineEdit(parent)
{
    m_searchButton = new QToolButton(this);
    m_searchButton->setIconSize(m_iconSize);
    m_searchButton->setIcon(QIcon(QStringLiteral(":/SearchEdit/search.png")));
    m_searchButton->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; padding: 0px; } "
        "QToolButton::menu-indicator { right: -2px; bottom: -2px; }"));
    m_searchButton->setCursor(Qt::ArrowCursor);
    // A click on the button leaves the focus, and with it the cursor and the prompt state, as it
    // was.
    m_searchButton->setFocusPolicy(Qt::NoFocus);
    m_searchButton->setPopupMode(QToolButton::InstantPopup);

    m_clearButton = new QToolButton(this);
    m_clearButton->setIconSize(m_iconSize);
    m_clearButton->setIcon(QIcon(QStringLiteral(":/SearchEdit/search-clear.png")));
    m_clearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    // The field starts empty, and no textChanged has come yet to hide the button.
    m_clearButton->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_searchButton, 0);
    layout->addStretch();
    layout->addWidget(m_clearButton, 0);

    // Keeps the text clear of the buttons.
    const int padding = style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + m_iconSize.width() + 1;
    // With a frame width of 2 the padding is 2 + 22 + 1 = 25 pixels. The right side keeps it while
    // the clear button is hidden, so the text area does not change when the button appears.
    setStyleSheet(QStringLiteral("QLineEdit { padding-left: %1px; padding-right: %1px; } ").arg(padding));

    connect(m_clearButton, &QToolButton::clicked, this, &SearchEdit_win::clearRequested);
    connect(this, &QLineEdit::textChanged, this, &SearchEdit_win::updateCloseButton);

    showPrompt(true);
    setPromptText(promptText);
}

void SearchEdit_win::setMenu(QMenu *menu)
{
    m_searchButton->setMenu(menu);
}

QSize SearchEdit_win::sizeHint() const
{
    return QSize(200, m_iconSize.height() + 1);
}

QSize SearchEdit_win::minimumSizeHint() const
{
    // Room for both buttons and 30 pixels of text: 2 * 22 + 30 = 74.
    return QSize(2 * m_iconSize.width() + 30, sizeHint().height());
}

void SearchEdit_win::showPrompt(bool show)
{
    m_showPrompt = show;
    update();
}

void SearchEdit_win::setPromptText(const QString &text)
{
    m_promptText = text;
    if (m_showPrompt)
        update();
}

void SearchEdit_win::clearRequested()
{
    // Emits textChanged, which hides the button, but not textEdited, as the change comes from
    // code.
    clear();
    // Clearing is a user edit as well.
    emit textEdited(text());
}

void SearchEdit_win::updateCloseButton(const QString &text)
{
    m_clearButton->setVisible(!text.isEmpty());
}

void SearchEdit_win::keyPressEvent(QKeyEvent *event)
{
    // The base class goes first, so that the key edits the text or emits returnPressed before it
    // is accepted.
    QLineEdit::keyPressEvent(event);
    // Return stays in the field instead of pressing the dialog's default
    // button; Escape and modified keys go on as usual.
    if (event->key() != Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        event->accept();
}

void SearchEdit_win::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_showPrompt)
        showPrompt(false);
}

void SearchEdit_win::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Spaces count as text and keep the prompt away.
    if (text().isEmpty())
        showPrompt(true);
}

void SearchEdit_win::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_showPrompt || m_promptText.isEmpty() || !text().isEmpty())
        return;

    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    QStyleOption option;
    option.initFrom(this);
    // This rectangle leaves out the style sheet's padding, so the prompt starts beside the
    // magnifier, and the clip cuts a long one off before the clear button.
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    painter.setClipRect(r);
    const QFontMetrics metrics(font());
    const int x = r.left() + 2;
    // Centres the line: a height of 22 and a font height of 15 give an offset of (22 - 15 + 1) / 2
    // = 4. drawText() wants the baseline, hence the ascent added below.
    const int top = r.top() + (r.height() - metrics.height() + 1) / 2;
    painter.drawText(x, top + metrics.ascent(), m_promptText);
}
