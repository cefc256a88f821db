/*
 * Offers the alignments as an exclusive button group in which each button's id is its Qt alignment
 * flag, so the checked id is the whole state. User clicks and setAlignment() both end in
 * group_buttonClicked(), which sends the three signals. setValue() leads to setAlignment(), and
 * normalized() brings incoming values to the form of the ids.
 */
#include "widgets/editors/grouptextalignmentbuttonwidget.h"

#include "widgets/styled/stylizedbuttonv2.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>

namespace {

int normalized(int alignment)
{
    if (alignment == -1 || alignment == 0)
        return Qt::AlignLeft;
    // Left with the absolute flag, 0x11, becomes 0x01, the id of the left button. Vertical flags
    // stay in, so a value that has one matches no button.
    return alignment & ~int(Qt::AlignAbsolute);
}

// The minimum a layout would give the widget: an explicit minimum wins over
// the hint.
QSize effectiveMinimumSize(const QWidget *widget)
{
    const QSize hint = widget->minimumSizeHint();
    const QSize explicitMinimum = widget->minimumSize();
    // Each side is decided by itself: an explicit minimum of 24 x 0 with a hint of 30 x 20 gives
    // 24 x 20.
    return QSize(explicitMinimum.width() > 0 ? explicitMinimum.width() : hint.width(),
                 explicitMinimum.height() > 0 ? explicitMinimum.height() : hint.height());
}

} // namespace

GroupTextAlignmentButtonWidget::GroupTextAlignmentButtonWidget(QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mGroup = new QButtonGroup(this);
    mGroup->setExclusive(true);

    struct AlignmentButton
    {
        Qt::AlignmentFlag flag;
        const char *icon;
        QString toolTip;
        const char *shortcut;
    };
    const AlignmentButton buttonsToMake[] = {
        {Qt::AlignLeft, ":/images/standard_icon_textleft.png", tr("Left"), "Ctrl+L"},
        {Qt::AlignHCenter, ":/images/standard_icon_textcenter.png", tr("Center"), "Ctrl+E"},
        {Qt::AlignJustify, ":/images/standard_icon_textjustify.png", tr("Justify"), "Ctrl+J"},
        {Qt::AlignRight, ":/images/standard_icon_textright.png", tr("Right"), "Ctrl+R"},
    };
    for (const AlignmentButton &made : buttonsToMake) {
        auto *button = new StylizedButtonV2(this);
        button->setIcon(QIcon(QString::fromLatin1(made.icon)));
        button->setToolTip(made.toolTip);
        button->setShortcut(QKeySequence(QString::fromLatin1(made.shortcut)));
        // An explicit hide() lasts when the parent is shown, until setButtonEnabled() shows the
        // button.
        if (made.flag == Qt::AlignJustify)
            button->hide();
        mGroup->addButton(button, made.flag);
    }

    const QList<QAbstractButton *> buttons = mGroup->buttons();
    for (QAbstractButton *button : buttons) {
        // The cast holds because the group contains just the buttons made in the loop above.
        static_cast<StylizedButtonV2 *>(button)->setThemePath(
            QStringLiteral(":/inspectors/theme-button-generic-gray"));
        // Has to precede the click below, which would not check a button that is not checkable.
        button->setCheckable(true);
        layout->addWidget(button);
        // Before the group is connected: the start state is no change.
        if (mGroup->id(button) == Qt::AlignLeft)
            button->click();
    }
    layout->addStretch();
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    connect(mGroup, &QButtonGroup::idClicked, this,
            &GroupTextAlignmentButtonWidget::group_buttonClicked);
}

GroupTextAlignmentButtonWidget::~GroupTextAlignmentButtonWidget() = default;

Qt::Alignment GroupTextAlignmentButtonWidget::alignment() const
{
    const int id = mGroup->checkedId();
    if (id == -1)
        return Qt::AlignLeft;
    return Qt::Alignment(normalized(id));
}

QSize GroupTextAlignmentButtonWidget::minimumSizeHint() const
{
    int width = 0;
    int height = 0;
    int visibleCount = 0;
    const QList<QAbstractButton *> buttons = mGroup->buttons();
    for (const QAbstractButton *button : buttons) {
        // isHidden() and not !isVisible(): before the parent is shown no button is visible, and
        // the hint would come out invalid.
        if (button->isHidden())
            continue;
        const QSize minimum = effectiveMinimumSize(button);
        width += minimum.width();
        height = qMax(height, minimum.height());
        ++visibleCount;
    }
    if (visibleCount == 0)
        return QSize(-1, -1);
    // Three visible buttons of 24 x 22 give 72 + 2 = 74 by 22.
    return QSize(width + visibleCount - 1, height);
}

void GroupTextAlignmentButtonWidget::setButtonEnabled(Qt::AlignmentFlag flag, bool on)
{
    // Only the visibility changes. A button that is on stays on when hidden, and alignment() still
    // returns it.
    if (QAbstractButton *button = mGroup->button(flag))
        button->setVisible(on);
    updateGeometry();
}

void GroupTextAlignmentButtonWidget::setAlignment(Qt::Alignment alignment)
{
    const int wanted = normalized(int(alignment));
    if (wanted == int(this->alignment()))
        return;
    // A click, unlike setChecked(), makes the group send idClicked() and so the signals of this
    // widget. On a disabled button click() does nothing, so the alignment stays as it is while the
    // widget is disabled.
    if (QAbstractButton *button = mGroup->button(wanted))
        button->click();
}

void GroupTextAlignmentButtonWidget::setValue(int alignment)
{
    setAlignment(Qt::Alignment(normalized(alignment)));
}

void GroupTextAlignmentButtonWidget::group_buttonClicked(int)
{
    // The group has already switched when idClicked() arrives, so the checked id is the new one.
    // It is read once, so that the signals agree even if a receiver changes the alignment.
    const Qt::Alignment current = alignment();
    emit alignmentChanged(current);
    emit valueChanged(int(current));
    emit valueChanged();
}
