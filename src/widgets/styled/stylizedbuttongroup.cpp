/*
 * Joins StylizedButtonV2 buttons edge to edge and gives each one the look that fits its place. The
 * same buttons are held three times: in mLayout for geometry, in mButtonGroup for ids, checking
 * and signals, and in mButtons for their order. The add and insert functions all lead to
 * insertButton(), which fills the three; removeButton() and a button's destroyed signal both go
 * through forgetButton(), which clears the layout and the list. Adding, removing and turning the
 * bar end in updateButtons(), which hands out orientation and position afresh.
 */
#include "widgets/styled/stylizedbuttongroup.h"

#include "widgets/styled/stylizedbuttonv2.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QMenu>
#include <QVariant>

#include <algorithm>

namespace {

// Set on a button while removeButton() takes it out of the group.
const char SafeToReparent[] = "SAFE_TO_REPARENT";

} // namespace

StylizedButtonGroup::StylizedButtonGroup(QWidget *parent, int orientation)
    : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // The layout has to exist before setOrientation() below, which sets its direction and reaches
    // updateButtons(), where the direction is read back.
    mLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mButtonGroup = new QButtonGroup(this);
    // QButtonGroup starts out exclusive; here checkable buttons toggle independently until
    // setExclusive(true) is called.
    mButtonGroup->setExclusive(false);
    setOrientation(orientation);

    // The id signals are passed on signal to signal. The button signals further down need slots,
    // because their QAbstractButton argument has to be cast first.
    connect(mButtonGroup, &QButtonGroup::idClicked, this,
            qOverload<int>(&StylizedButtonGroup::buttonClicked));
    connect(mButtonGroup, &QButtonGroup::idPressed, this,
            qOverload<int>(&StylizedButtonGroup::buttonPressed));
    connect(mButtonGroup, &QButtonGroup::idReleased, this,
            qOverload<int>(&StylizedButtonGroup::buttonReleased));
    connect(mButtonGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &StylizedButtonGroup::group_buttonClicked);
    connect(mButtonGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonPressed), this,
            &StylizedButtonGroup::group_buttonPressed);
    connect(mButtonGroup, qOverload<QAbstractButton *>(&QButtonGroup::buttonReleased), this,
            &StylizedButtonGroup::group_buttonReleased);
}

StylizedButtonGroup::~StylizedButtonGroup()
{
    // The buttons die with the frame's children, after this object is gone:
    // nothing is left to forget them from.
    for (StylizedButtonV2 *button : qAsConst(mButtons))
        disconnect(button, &QObject::destroyed, this, &StylizedButtonGroup::buttonDeleted);
}

void StylizedButtonGroup::addButton(StylizedButtonV2 *button)
{
    insertButton(count(), button);
}

void StylizedButtonGroup::insertButton(int index, StylizedButtonV2 *button)
{
    if (!button || mButtons.contains(button))
        return;
    // With three buttons, index 9 becomes 3 and index -1 becomes 0. Without the clamp the layout
    // and the list could disagree, as QBoxLayout takes a negative index to mean the end.
    index = qBound(0, index, count());
    connect(button, &QObject::destroyed, this, &StylizedButtonGroup::buttonDeleted);
    // Joining the layout makes the frame the button's parent, so the frame deletes the button
    // unless removeButton() hands it back first.
    mLayout->insertWidget(index, button);
    mButtons.insert(index, button);
    // No id is given, so QButtonGroup assigns a negative one; setId() can replace it later.
    mButtonGroup->addButton(button);
    // The result is not looked at: a button that refuses the path keeps the theme it already had.
    if (!mThemePath.isEmpty())
        button->setThemePath(mThemePath);
    updateButtons();
}

void StylizedButtonGroup::addButtons(const QList<StylizedButtonV2 *> &buttons)
{
    for (StylizedButtonV2 *button : buttons)
        addButton(button);
}

StylizedButtonV2 *StylizedButtonGroup::addAction(QAction *action)
{
    StylizedButtonV2 *button = newActionButton(action);
    addButton(button);
    return button;
}

StylizedButtonV2 *StylizedButtonGroup::insertAction(int index, QAction *action)
{
    StylizedButtonV2 *button = newActionButton(action);
    insertButton(index, button);
    return button;
}

QList<StylizedButtonV2 *> StylizedButtonGroup::addActions(const QList<QAction *> &actions)
{
    QList<StylizedButtonV2 *> created;
    for (QAction *action : actions)
        created.append(addAction(action));
    return created;
}

// The action must not be null, since its menu is read straight away. For a menu action the icon,
// text and tips are copied once, so later changes to the action do not reach the button; a default
// action stays linked to its button and keeps it up to date.
StylizedButtonV2 *StylizedButtonGroup::newActionButton(QAction *action)
{
    auto *button = new StylizedButtonV2(this);
    if (action->menu()) {
        // A menu action opens its menu at once rather than acting.
        button->setIcon(action->icon());
        button->setText(action->text());
        button->setToolTip(action->toolTip());
        button->setWhatsThis(action->whatsThis());
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(action->menu());
    } else {
        button->setDefaultAction(action);
    }
    if (!mThemePath.isEmpty())
        button->setThemePath(mThemePath);
    return button;
}

void StylizedButtonGroup::removeButton(StylizedButtonV2 *button)
{
    if (!button || !mButtons.contains(button))
        return;
    button->setProperty(SafeToReparent, true);
    // forgetButton() leaves mButtonGroup alone, so the button has to be taken out of it here.
    mButtonGroup->removeButton(button);
    forgetButton(button);
    button->setProperty(SafeToReparent, false);
    // By now forgetButton() has cut the destroyed connection, so the new owner can delete the
    // button without this group reacting.
    button->setParent(nullptr);
    updateButtons();
}

void StylizedButtonGroup::removeAction(QAction *action)
{
    // Buttons made from menu actions have no default action either.
    if (!action)
        return;
    // removeButton() shortens mButtons, so the loop walks a copy. It does not stop at the first
    // match: several buttons may share one action.
    const QList<StylizedButtonV2 *> held = mButtons;
    for (StylizedButtonV2 *button : held) {
        if (button->defaultAction() == action)
            removeButton(button);
    }
}

void StylizedButtonGroup::clear()
{
    // Each delete emits destroyed, and buttonDeleted() then takes the button out of mButtons and
    // restyles the rest. Walking mButtons itself would break under those changes.
    const QList<StylizedButtonV2 *> held = mButtons;
    for (StylizedButtonV2 *button : held)
        delete button;
    mButtons.clear();
}

QList<StylizedButtonV2 *> StylizedButtonGroup::buttons() const
{
    return mButtons;
}

int StylizedButtonGroup::count() const
{
    return mButtons.size();
}

// An index outside the list gives null.
StylizedButtonV2 *StylizedButtonGroup::buttonAt(int index) const
{
    return mButtons.value(index);
}

// A value that is neither horizontal nor vertical leaves the direction as it was; the buttons are
// restyled all the same.
void StylizedButtonGroup::setOrientation(int orientation)
{
    if (orientation == Qt::Horizontal)
        mLayout->setDirection(QBoxLayout::LeftToRight);
    else if (orientation == Qt::Vertical)
        mLayout->setDirection(QBoxLayout::TopToBottom);
    updateButtons();
}

int StylizedButtonGroup::orientation() const
{
    const QBoxLayout::Direction direction = mLayout->direction();
    return direction == QBoxLayout::LeftToRight || direction == QBoxLayout::RightToLeft
               ? Qt::Horizontal
               : Qt::Vertical;
}

void StylizedButtonGroup::setAlignment(Qt::Alignment alignment)
{
    mLayout->setAlignment(alignment);
}

Qt::Alignment StylizedButtonGroup::alignment() const
{
    return mLayout->alignment();
}

void StylizedButtonGroup::setThemePath(const QString &path)
{
    mThemePath = path;
}

QString StylizedButtonGroup::themePath() const
{
    return mThemePath;
}

void StylizedButtonGroup::setExclusive(bool exclusive)
{
    mButtonGroup->setExclusive(exclusive);
}

bool StylizedButtonGroup::exclusive() const
{
    return mButtonGroup->exclusive();
}

int StylizedButtonGroup::checkedId() const
{
    return mButtonGroup->checkedId();
}

int StylizedButtonGroup::id(StylizedButtonV2 *button) const
{
    return mButtonGroup->id(button);
}

void StylizedButtonGroup::setId(StylizedButtonV2 *button, int id)
{
    mButtonGroup->setId(button, id);
}

StylizedButtonV2 *StylizedButtonGroup::button(int id) const
{
    return qobject_cast<StylizedButtonV2 *>(mButtonGroup->button(id));
}

StylizedButtonV2 *StylizedButtonGroup::checkedButton() const
{
    return qobject_cast<StylizedButtonV2 *>(mButtonGroup->checkedButton());
}

// Adds up the hints along the bar and takes the largest across it. Buttons of 40x20 and 60x24 give
// 100x24 in a horizontal bar and 60x44 in a vertical one; an empty group gives 0x0.
QSize StylizedButtonGroup::sizeHint() const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    QSize hint(0, 0);
    for (const StylizedButtonV2 *button : mButtons) {
        const QSize buttonHint = button->sizeHint();
        if (horizontal) {
            hint.rwidth() += buttonHint.width();
            hint.setHeight(qMax(hint.height(), buttonHint.height()));
        } else {
            hint.setWidth(qMax(hint.width(), buttonHint.width()));
            hint.rheight() += buttonHint.height();
        }
    }
    return hint;
}

QSize StylizedButtonGroup::minimumSizeHint() const
{
    return sizeHint();
}

void StylizedButtonGroup::buttonDeleted(QObject *object)
{
    // Runs inside the button's destruction: only its QObject part is left,
    // and Qt has already taken it out of the QButtonGroup.
    if (!object)
        return;
    forgetButton(object);
    updateButtons();
}

void StylizedButtonGroup::forgetButton(QObject *object)
{
    disconnect(object, &QObject::destroyed, this, &StylizedButtonGroup::buttonDeleted);
    // Going backwards keeps the remaining indexes valid after takeAt(). Deleting the taken item
    // frees only the layout's entry, not the widget.
    for (int i = mLayout->count() - 1; i >= 0; --i) {
        QWidget *widget = mLayout->itemAt(i)->widget();
        if (widget && static_cast<QObject *>(widget) == object)
            delete mLayout->takeAt(i);
    }
    // Compared by address alone, because during destruction the object is no longer a
    // StylizedButtonV2 and none of its methods may be called.
    mButtons.erase(std::remove_if(mButtons.begin(), mButtons.end(),
                                  [object](StylizedButtonV2 *held) {
                                      return static_cast<QObject *>(held) == object;
                                  }),
                   mButtons.end());
}

// The cast holds because insertButton() is the one place that fills mButtonGroup, and it accepts
// StylizedButtonV2 only.
void StylizedButtonGroup::group_buttonClicked(QAbstractButton *button)
{
    emit buttonClicked(static_cast<StylizedButtonV2 *>(button));
}

void StylizedButtonGroup::group_buttonPressed(QAbstractButton *button)
{
    emit buttonPressed(static_cast<StylizedButtonV2 *>(button));
}

void StylizedButtonGroup::group_buttonReleased(QAbstractButton *button)
{
    emit buttonReleased(static_cast<StylizedButtonV2 *>(button));
}

// Four buttons become Left, Center, Center, Right; two become Left and Right; one is Single. In a
// vertical bar Left is the top button and Right the bottom one. With no buttons, last is -1 and
// the loop does not run.
void StylizedButtonGroup::updateButtons()
{
    const int o = orientation();
    const int last = mButtons.size() - 1;
    for (int i = 0; i <= last; ++i) {
        StylizedButtonV2 *button = mButtons.at(i);
        button->setOrientation(Qt::Orientation(o));
        if (last == 0)
            button->setGroupPosition(StylizedButtonV2::Single);
        else if (i == 0)
            button->setGroupPosition(StylizedButtonV2::Left);
        else if (i == last)
            button->setGroupPosition(StylizedButtonV2::Right);
        else
            button->setGroupPosition(StylizedButtonV2::Center);
    }
    updateGeometry();
}
