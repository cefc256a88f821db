/*
 * Wraps a SearchEdit_win in a plain widget: calls for text, prompt and colour go down to the inner
 * field, and its signals come up as the wrapper's own. Both constructors run setUp(), which
 * creates the field that the other methods rely on.
 */
#include "widgets/styled/searchedit.h"

#include "widgets/styled/searchedit_win.h"

#include <QHBoxLayout>
#include <QMenu>

SearchEdit::SearchEdit(QWidget *parent)
    : QWidget(parent)
{
    setUp(QString());
}

SearchEdit::SearchEdit(QWidget *parent, const QString &promptText)
    : QWidget(parent)
{
    setUp(promptText);
}

void SearchEdit::setUp(const QString &promptText)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit = new SearchEdit_win(this, promptText);
    layout->addWidget(m_edit, 0);
    // The layout may make the field narrower than its size hint but not wider, and its height
    // stays fixed.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    connect(m_edit, &QLineEdit::textChanged, this, &SearchEdit::textChanged);
    connect(m_edit, &QLineEdit::textEdited, this, &SearchEdit::textEdited);
    connect(m_edit, &QLineEdit::returnPressed, this, &SearchEdit::returnPressed);
}

QString SearchEdit::text() const
{
    return m_edit->text();
}

void SearchEdit::clear()
{
    m_edit->clear();
}

void SearchEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

void SearchEdit::setPromptText(const QString &text)
{
    m_edit->setPromptText(text);
}

void SearchEdit::setMenu(QMenu *menu)
{
    // Without this, a replaced menu would still report its choices here, and setting the same menu
    // twice would report each choice twice. A menu deleted meanwhile reads as null and needs no
    // disconnecting.
    if (m_menu)
        disconnect(m_menu, &QMenu::triggered, this, &SearchEdit::triggered);
    m_menu = menu;
    if (m_menu)
        connect(m_menu, &QMenu::triggered, this, &SearchEdit::triggered);
    if (m_edit)
        m_edit->setMenu(menu);
}

QMenu *SearchEdit::menu() const
{
    return m_menu;
}

void SearchEdit::setBackgroundColor(const QColor &colour)
{
    QPalette palette = m_edit->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(colour));
    m_edit->setPalette(palette);
}

QSize SearchEdit::sizeHint() const
{
    return QWidget::sizeHint();
}

QSize SearchEdit::minimumSizeHint() const
{
    return QWidget::minimumSizeHint();
}
