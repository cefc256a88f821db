/*
 * Lines up StylizedButton widgets in a box layout and tells each one its orientation and whether
 * it is first or last. mButtons holds the order and mLayout the geometry; when mTrailingStretch is
 * set, the layout has one more item, the stretch, which must stay last. Adding, removing and
 * turning the bar all end in updateButtons(), which restyles the buttons and fixes the bar's
 * minimum size anew.
 */
#include "widgets/styled/stylizedgroupbutton.h"

#include "widgets/styled/stylizedbutton.h"

#include <QBoxLayout>

#include <algorithm>

StylizedGroupButton::StylizedGroupButton(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent)
    , mLayout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    // mTrailingStretch starts as false, so this call really adds the stretch, before any button is
    // there.
    setTrailingStretch(true);
    setOrientation(orientation);
}

StylizedGroupButton::~StylizedGroupButton()
{
    // The buttons die with the bar's children, after this object is gone.
    for (StylizedButton *button : qAsConst(mButtons))
        disconnect(button, &QObject::destroyed, this, &StylizedGroupButton::removeButton);
}

void StylizedGroupButton::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal) {
        mLayout->setDirection(QBoxLayout::LeftToRight);
        // Along the bar the size may vary; across it the bar never grows beyond its hint. The
        // vertical case swaps the two.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    } else if (orientation == Qt::Vertical) {
        mLayout->setDirection(QBoxLayout::TopToBottom);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }
    updateButtons();
}

Qt::Orientation StylizedGroupButton::orientation() const
{
    const QBoxLayout::Direction direction = mLayout->direction();
    return direction == QBoxLayout::TopToBottom || direction == QBoxLayout::BottomToTop
               ? Qt::Vertical
               : Qt::Horizontal;
}

void StylizedGroupButton::addButton(StylizedButton *button)
{
    if (!button || mButtons.contains(button))
        return;
    // The new button goes just before the stretch: with two buttons and the stretch the count is
    // 3, so it is inserted at 2.
    if (mTrailingStretch)
        mLayout->insertWidget(mLayout->count() - 1, button);
    else
        mLayout->addWidget(button);
    mButtons.append(button);
    connect(button, &QObject::destroyed, this, &StylizedGroupButton::removeButton);
    updateButtons();
}

void StylizedGroupButton::removeButton(QObject *button)
{
    // A button removed alive may die with the bar's children, after the
    // bar's own part is gone.
    disconnect(button, &QObject::destroyed, this, &StylizedGroupButton::removeButton);
    // Reached from the button's destruction too, so the button is compared
    // by address only.
    for (int i = mLayout->count() - 1; i >= 0; --i) {
        QWidget *widget = mLayout->itemAt(i)->widget();
        // The stretch has no widget and is passed over by the null check.
        if (widget && static_cast<QObject *>(widget) == button)
            delete mLayout->takeAt(i);
    }
    mButtons.erase(std::remove_if(mButtons.begin(), mButtons.end(),
                                  [button](StylizedButton *held) {
                                      return static_cast<QObject *>(held) == button;
                                  }),
                   mButtons.end());
    updateButtons();
}

// The early return keeps the flag and the layout in agreement: at most one stretch exists, and as
// the last item it is the one taken out when switching off.
void StylizedGroupButton::setTrailingStretch(bool on)
{
    if (on == mTrailingStretch)
        return;
    mTrailingStretch = on;
    if (on)
        mLayout->addStretch(0);
    else if (mLayout->count() > 0)
        delete mLayout->takeAt(mLayout->count() - 1);
}

bool StylizedGroupButton::trailingStretch() const
{
    return mTrailingStretch;
}

QSize StylizedGroupButton::minimumSizeHint() const
{
    return sizeHint();
}

void StylizedGroupButton::updateButtons()
{
    const int last = mButtons.size() - 1;
    const int buttonOrientation = orientation();
    for (int i = 0; i <= last; ++i) {
        StylizedButton *button = mButtons.at(i);
        // A lone button gets both First and Last; of three, the middle one gets 0.
        int flags = 0;
        if (i == 0)
            flags |= StylizedButton::First;
        if (i == last)
            flags |= StylizedButton::Last;
        button->setOrientation(buttonOrientation);
        button->setGroupFlags(flags);
        button->reloadImages();
    }
    // Never shrink below the buttons.
    setMinimumSize(1, 1);
    updateGeometry();
    // Set again on each change, so the minimum also comes down after a button has left.
    setMinimumSize(sizeHint());
}
