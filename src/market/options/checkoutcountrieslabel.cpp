/*
 * Composes the plain-text sentence naming the countries a shop's checkout offers. showCountries()
 * displays what the static text() returns, so the wording can also be had without a widget. text()
 * has one form for an offer covering every known code and another that names countries up to a
 * limit.
 */
#include "market/options/checkoutcountrieslabel.h"

#include "core/language/languagesupport.h"
#include "model/market/marketoptions.h"

namespace {

// Past this many countries the line names the first ones and counts the
// others.
const int MostNamed = 12;

// Keeps the order of the codes, one name for each.
QStringList namesOf(const QStringList &codes, const QString &language)
{
    QStringList names;
    names.reserve(codes.size());
    for (const QString &code : codes)
        names << LanguageSupport::countryName(code, language);
    return names;
}

} // namespace

CheckoutCountriesLabel::CheckoutCountriesLabel(QWidget *parent)
    : QLabel(parent)
{
    // Country names are no markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

CheckoutCountriesLabel::~CheckoutCountriesLabel() = default;

void CheckoutCountriesLabel::showCountries(const MarketOptions &options, const QString &language)
{
    setText(text(options, language));
}

QString CheckoutCountriesLabel::text(const MarketOptions &options, const QString &language)
{
    const QStringList offered = options.checkoutCountryCodes();
    bool everyCountry = true;
    // Tested by membership rather than by count, so order and repeated codes make no difference.
    for (const QString &code : MarketOptions::allCountryCodes()) {
        if (!offered.contains(code)) {
            everyCountry = false;
            break;
        }
    }
    if (everyCountry) {
        const QStringList first = options.firstCountryCodes();
        if (first.isEmpty())
            return tr("The checkout offers: every country");
        return tr("The checkout offers: every country, %1 first")
            .arg(joinedWithAnd(namesOf(first, language)));
    }
    const QStringList names = namesOf(offered.mid(0, MostNamed), language);
    QString shown = names.join(QStringLiteral(", "));
    // With 15 countries offered, 12 are named and the line ends in "and 3 more".
    if (offered.size() > MostNamed)
        shown = tr("%1 and %n more", nullptr, offered.size() - MostNamed).arg(shown);
    return tr("The checkout offers: %1").arg(shown);
}

QString CheckoutCountriesLabel::joinedWithAnd(const QStringList &names)
{
    // value(0) yields an empty string for an empty list, where first() would need an element.
    if (names.size() < 2)
        return names.value(0);
    return tr("%1 and %2").arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")),
                                names.last());
}
