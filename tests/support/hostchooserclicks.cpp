/*
 * Drives a host chooser dialog as a user would, finding its widgets by object name. The two accept
 * functions chain their steps with &&, so the first step that fails keeps OK from being pressed.
 */
#include "hostchooserclicks.h"

#include "modaldialogwatcher.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace HostChooserClicks {

// Clicks the title's check box itself, whose place only the style knows. The result tells whether
// the state flipped, in either direction, so a box that is already checked may end up unchecked
// with true returned.
bool clickGroupBox(QWidget *chooser, const QString &boxName)
{
    auto *box = chooser->findChild<QGroupBox *>(boxName);
    if (!box || !box->isEnabled())
        return false;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.text = box->title();
    option.lineWidth = 1;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect check = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxCheckBox, box);
    const bool before = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, check.center());
    return box->isChecked() != before;
}

bool activate(QWidget *chooser, const QString &comboName, const QString &text)
{
    auto *combo = chooser->findChild<QComboBox *>(comboName);
    if (!combo)
        return false;
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    // Setting the index emits no activated signal, which Qt keeps for a user's choice, so it is
    // emitted by hand.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

bool acceptManual(QWidget *chooser)
{
    return clickGroupBox(chooser, QStringLiteral("gbManual"))
           && ModalDialogWatcher::clickButton(chooser, QStringLiteral("OK"));
}

bool acceptProvider(QWidget *chooser, const QString &country, const QString &provider)
{
    // The country goes first, so that the provider is looked up in the list as the country's
    // signal left it.
    return clickGroupBox(chooser, QStringLiteral("gbAutomatic"))
           && activate(chooser, QStringLiteral("cbCountries"), country)
           && activate(chooser, QStringLiteral("cbProviders"), provider)
           && ModalDialogWatcher::clickButton(chooser, QStringLiteral("OK"));
}

} // namespace HostChooserClicks
