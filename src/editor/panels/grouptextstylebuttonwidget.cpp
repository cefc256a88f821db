/*
 * Keeps no style of its own: the checked buttons in the group are the state, and each button's
 * group id is its flag bit, so ids and flags can be used for each other. A user's click arrives
 * through idClicked and is reported for that one flag. setStyle() changes the buttons silently and
 * then reports all three flags through the same slot with id -1.
 */
#include "editor/panels/grouptextstylebuttonwidget.h"

#include "widgets/styled/stylizedbuttonv2.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>

#include <algorithm>

namespace {
const QString ButtonTheme = QStringLiteral(":/inspectors/theme-button-generic-gray");
}

GroupTextStyleButtonWidget::GroupTextStyleButtonWidget(QWidget *parent)
    : QFrame(parent)
    , m_group(new QButtonGroup(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A QButtonGroup is exclusive by default, which would let only one of the three be checked at
    // a time.
    m_group->setExclusive(false);

    const struct
    {
        int id;
        const char *toolTip;
        Qt::Key key;
    } buttons[] = {
        {Bold, QT_TR_NOOP("Bold"), Qt::Key_B},
        {Italic, QT_TR_NOOP("Italic"), Qt::Key_I},
        {Underline, QT_TR_NOOP("Underline"), Qt::Key_U},
    };
    for (const auto &spec : buttons) {
        auto *button = new StylizedButtonV2(this);
        button->setToolTip(tr(spec.toolTip));
        button->setShortcut(QKeySequence(Qt::CTRL | spec.key));
        m_group->addButton(button, spec.id);
    }
    const QList<QAbstractButton *> all = m_group->buttons();
    for (QAbstractButton *button : all) {
        static_cast<StylizedButtonV2 *>(button)->setThemePath(ButtonTheme);
        button->setIcon(iconForFlag(m_group->id(button)));
        button->setCheckable(true);
        layout->addWidget(button);
    }
    layout->addStretch(0);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // idClicked comes from clicks and not from setChecked(), which is why setStyle() has to call
    // the slot itself.
    connect(m_group, &QButtonGroup::idClicked, this,
            &GroupTextStyleButtonWidget::group_buttonClicked);
}

GroupTextStyleButtonWidget::~GroupTextStyleButtonWidget() = default;

bool GroupTextStyleButtonWidget::isChecked(int id) const
{
    const QAbstractButton *button = m_group->button(id);
    return button && button->isChecked();
}

// With Bold and Underline checked the result is 1 | 4 = 5. A hidden button that is checked still
// counts.
GroupTextStyleButtonWidget::Style GroupTextStyleButtonWidget::style() const
{
    Style result;
    if (isChecked(Bold))
        result |= Bold;
    if (isChecked(Italic))
        result |= Italic;
    if (isChecked(Underline))
        result |= Underline;
    return result;
}

QIcon GroupTextStyleButtonWidget::iconForFlag(int flag)
{
    switch (flag) {
    case Bold: return QIcon(QStringLiteral(":/text/bold.png"));
    case Italic: return QIcon(QStringLiteral(":/text/italic.png"));
    case Underline: return QIcon(QStringLiteral(":/text/underline.png"));
    default: return QIcon();
    }
}

void GroupTextStyleButtonWidget::updateIcons()
{
    const QList<QAbstractButton *> all = m_group->buttons();
    for (QAbstractButton *button : all)
        button->setIcon(iconForFlag(m_group->id(button)));
}

// Adds up the visible buttons only. Three buttons of 24 by 22 give -1 + 72 = 71, plus 3 for the
// count, so 74 by 22. With none visible, as before the widget is first shown, the size stays (-1,
// -1), which Qt reads as no recommendation.
QSize GroupTextStyleButtonWidget::minimumSizeHint() const
{
    int width = -1;
    int height = -1;
    int count = 0;
    const QList<QAbstractButton *> all = m_group->buttons();
    for (const QAbstractButton *button : all) {
        if (!button->isVisible())
            continue;
        ++count;
        const QSize hint = button->minimumSizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
    }
    if (width >= 0 && height >= 0)
        width += count;
    return QSize(width, height);
}

void GroupTextStyleButtonWidget::setButtonEnabled(StyleFlag flag, bool enabled)
{
    if (QAbstractButton *button = m_group->button(flag))
        button->setVisible(enabled);
    // The minimum size depends on which buttons are visible, so the parent layout has to ask for
    // it again.
    updateGeometry();
}

void GroupTextStyleButtonWidget::setStyle(Style style)
{
    // Stops endless rounds when two objects pass the style back and forth, since an equal style
    // reports nothing.
    if (style == this->style())
        return;
    // The group's own toggle signals are held back until all buttons are set, so receivers
    // connected to the group do not see a half-changed style.
    const bool wasBlocked = m_group->blockSignals(true);
    const int flags[] = {Bold, Italic, Underline};
    for (int flag : flags) {
        if (QAbstractButton *button = m_group->button(flag))
            button->setChecked(style.testFlag(StyleFlag(flag)));
    }
    m_group->blockSignals(wasBlocked);
    group_buttonClicked(-1);
}

void GroupTextStyleButtonWidget::setValue(int style)
{
    setStyle(Style(style));
}

// Reports the style, then the flag or flags, then the number. Clicking Italic on while Bold is
// checked gives styleChanged with 3, styleFlagChanged for Italic with true, and valueChanged(3).
void GroupTextStyleButtonWidget::group_buttonClicked(int id)
{
    const Style current = style();
    emit styleChanged(current);
    if (id == -1) {
        emit styleFlagChanged(Bold, isChecked(Bold));
        emit styleFlagChanged(Italic, isChecked(Italic));
        emit styleFlagChanged(Underline, isChecked(Underline));
    } else {
        emit styleFlagChanged(StyleFlag(id), isChecked(id));
    }
    emit valueChanged(int(current));
}

void GroupTextStyleButtonWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateIcons();
}
