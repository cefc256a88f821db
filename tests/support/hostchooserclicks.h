#pragma once

#include <QString>

class QWidget;

// Answers the hosting-provider chooser as a user would: clicks on its group
// boxes and activations of its lists.
namespace HostChooserClicks {

// Clicks the check box in the title of the group box of that object name.
bool clickGroupBox(QWidget *chooser, const QString &boxName);
// Makes the entry of that text current in the combo box of that name and
// signals its activation; false when there is no such entry.
bool activate(QWidget *chooser, const QString &comboName, const QString &text);
// Manual configuration, then OK.
bool acceptManual(QWidget *chooser);
// Automatic configuration, the country and the provider by their texts,
// then OK.
bool acceptProvider(QWidget *chooser, const QString &country, const QString &provider);

} // namespace HostChooserClicks
