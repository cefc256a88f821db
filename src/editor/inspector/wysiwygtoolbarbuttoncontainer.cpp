/*
 * Lays page buttons out from the left and keeps one of them checked through an exclusive button
 * group. A click arrives in button_clicked(), which repaints the row and passes the button on in
 * one signal for the whole row. The layout itself is the record of the order: buttons() reads it
 * and arrange() rewrites it.
 */
#include "editor/inspector/wysiwygtoolbarbuttoncontainer.h"

#include "editor/inspector/wysiwygtoolbarbutton.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>

WysiwygToolBarButtonContainer::WysiwygToolBarButtonContainer(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch has to stay the last item: insertions go to count() - 1, just before it.
    m_layout->addStretch();
}

WysiwygToolBarButtonContainer::~WysiwygToolBarButtonContainer() = default;

void WysiwygToolBarButtonContainer::addButton(WysiwygToolBarButton *button)
{
    // The test is for parenthood, so a button created as a child of this container is turned away
    // too.
    if (!button || isAncestorOf(button))
        return;
    button->setCheckable(true);
    m_group->addButton(button);
    // Before the trailing stretch: the buttons line up from the left.
    m_layout->insertWidget(m_layout->count() - 1, button);
    connect(button, &QAbstractButton::clicked, this, &WysiwygToolBarButtonContainer::button_clicked);
}

void WysiwygToolBarButtonContainer::removeButton(WysiwygToolBarButton *button)
{
    if (!button || !isAncestorOf(button))
        return;
    // The layout lets go of the widget but leaves its parent alone, hence the second call.
    m_layout->removeWidget(button);
    button->setParent(nullptr);
}

// Repeats the steps of addButton(), which would ignore a button that is already a child.
WysiwygToolBarButton *WysiwygToolBarButtonContainer::addAction(QAction *action)
{
    auto *button = new WysiwygToolBarButton(this);
    button->setDefaultAction(action);
    // Created as a child already: placed in the row here.
    button->setCheckable(true);
    m_group->addButton(button);
    m_layout->insertWidget(m_layout->count() - 1, button);
    connect(button, &QAbstractButton::clicked, this, &WysiwygToolBarButtonContainer::button_clicked);
    return button;
}

QList<WysiwygToolBarButton *> WysiwygToolBarButtonContainer::buttons() const
{
    QList<WysiwygToolBarButton *> result;
    for (int index = 0; index < m_layout->count(); ++index) {
        if (auto *button = qobject_cast<WysiwygToolBarButton *>(m_layout->itemAt(index)->widget()))
            result.append(button);
    }
    return result;
}

// With the row A B C and first holding C, X, C, where X is not in the row, the order becomes C A
// B.
void WysiwygToolBarButtonContainer::arrange(const QList<WysiwygToolBarButton *> &first)
{
    const QList<WysiwygToolBarButton *> row = buttons();
    QList<WysiwygToolBarButton *> order;
    for (WysiwygToolBarButton *button : first) {
        if (row.contains(button) && !order.contains(button))
            order.append(button);
    }
    for (WysiwygToolBarButton *button : row) {
        if (!order.contains(button))
            order.append(button);
    }
    if (order == row)
        return;
    // Filled from the left, so the places below index are final and the stretch ends up last
    // again.
    for (int index = 0; index < order.size(); ++index) {
        m_layout->removeWidget(order.at(index));
        m_layout->insertWidget(index, order.at(index));
    }
}

WysiwygToolBarButton *WysiwygToolBarButtonContainer::checkedButton() const
{
    auto *button = qobject_cast<WysiwygToolBarButton *>(m_group->checkedButton());
    return button && button->isVisible() ? button : nullptr;
}

void WysiwygToolBarButtonContainer::button_clicked()
{
    // The separator of the button to the left depends on the check state too, so the whole row is
    // repainted.
    update();
    // sender() is null when the slot is called directly; nothing is emitted then.
    if (auto *button = qobject_cast<WysiwygToolBarButton *>(sender()))
        emit buttonClicked(button);
}

void WysiwygToolBarButtonContainer::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, WysiwygToolBarButton::buttonSize().height() - 1);
    gradient.setColorAt(0, QColor(QStringLiteral("#2a2e2d")));
    gradient.setColorAt(1, QColor(QStringLiteral("#000000")));
    painter.fillRect(rect(), gradient);
    painter.setPen(QPen(QColor(QStringLiteral("#000000")), 0));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(QPen(QColor(QStringLiteral("#555958")), 0));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
