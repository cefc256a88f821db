#pragma once

#include "model/market/marketoptions.h"
#include "model/site/webproject.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QWidget;
class TabTaxes;
class UIMarketOptions;

// The shop settings dialog's tests: an installation of their own with the
// program's help, in English, and open sites whose stored settings a test
// writes first; the dialog driven as the user drives it. A test class
// derives from it and calls enterInstallation() from its initTestCase().
class MarketOptionsDialogFixture
{
protected:
    using Edit = std::function<void(MarketOptions &)>;

    // An open site whose stored shop settings the test writes before the
    // dialog reads them.
    struct SettingsSite
    {
        explicit SettingsSite(const Edit &edit = Edit());
        ~SettingsSite();

        // The settings as the site stores them now.
        MarketOptions stored() const;

        QTemporaryDir dir;
        WebProject project;
        bool written = false;
    };

    void enterInstallation();

    static QListWidgetItem *itemOfCode(QListWidget *list, const QString &code);
    static QStringList codesOf(const QListWidget *list);
    // Control-clicks the items of codes, in this order.
    static void selectCodes(QListWidget *list, const QStringList &codes);
    // Chooses the item at index as the user does: the keyboard moves onto it.
    static void pick(QComboBox *combo, int index);
    // The first item of the currency list holding code, past the usual three.
    static int currencyIndex(QComboBox *combo, const QString &code);
    static void showOn(UIMarketOptions &dialog, QWidget *page);
    // The row text of the country in a list of countries, or empty.
    static QString rowOf(QListWidget *list, const QString &code);
    static QString nameOf(const QString &code);
    static TabTaxes *taxesOf(UIMarketOptions &dialog);

    QTemporaryDir m_dir;
};
