#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class MarketOptions;
class QListWidget;
class StylizedButton;
class Ui_UIMarketOptions;

// The lists of the Countries page of the shop settings dialog: every
// country, those the checkout lists first (priority), the other ones sold
// to (preferred), and the country the checkout selects by default, with
// the buttons that move countries between them. They edit the dialog's
// working copy; countriesChanged() tells when the countries sold to
// changed.
class ShopCountryLists : public QObject
{
    Q_OBJECT

public:
    // The dialog's widgets and working copy outlive the lists; countries
    // are named in language.
    ShopCountryLists(Ui_UIMarketOptions &ui, MarketOptions &options, const QString &language,
                     QObject *parent);

    // Fills the list of every country; once per load.
    void init();
    // Shows the working copy; no list has a selection afterwards.
    void refresh();

    void addPriority();
    void removePriority();
    // Moves the selected priority countries one row; they stay selected.
    void movePriority(bool up);
    void addPreferred();
    void removePreferred();

signals:
    void countriesChanged();

private:
    QString countryName(const QString &code) const;
    void fillCountryList(QListWidget *list, const QStringList &codes);
    // The codes of the selected countries of list, in selection order.
    static QStringList selectedCodes(const QListWidget *list);
    void addCountries(QStringList *codes);
    void removeCountries(QStringList *codes, const QListWidget *list);
    void refreshDefaultCountry();
    void refreshPriority();
    void refreshPreferred();
    void allSelectionChanged();
    // A selection in one of the priority and preferred lists clears the
    // other's.
    void soldToSelectionChanged(QListWidget *list);
    void setDefaultCountry();
    void resetDefaultCountry();

    Ui_UIMarketOptions &mUi;
    MarketOptions &mOptions;
    const QString mLanguage;
    StylizedButton *sbPCPriorityAdd = nullptr;
    StylizedButton *sbPCPriorityRemove = nullptr;
    StylizedButton *sbPCPriorityUp = nullptr;
    StylizedButton *sbPCPriorityDown = nullptr;
    StylizedButton *sbPCPreferredAdd = nullptr;
    StylizedButton *sbPCPreferredRemove = nullptr;
};
