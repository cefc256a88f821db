#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

class MarketOptions;

// The line of the shop settings' Countries page that says which countries
// the checkout of the published shop offers, in its order, as the two
// lists of the settings give them: "The checkout offers: France, United
// States, Canada", or every country with the ones listed first.
class CheckoutCountriesLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CheckoutCountriesLabel(QWidget *parent = nullptr);
    ~CheckoutCountriesLabel() override;

    // Shows the line for options, the countries named in language.
    void showCountries(const MarketOptions &options, const QString &language);
    static QString text(const MarketOptions &options, const QString &language);

private:
    // "A", "A and B", "A, B and C".
    static QString joinedWithAnd(const QStringList &names);
};
