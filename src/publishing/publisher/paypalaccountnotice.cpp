#include "publishing/publisher/paypalaccountnotice.h"

#include "model/market/marketoptions.h"

PayPalAccountNotice::PayPalAccountNotice(WebProject *project)
{
    if (!project)
        return;
    MarketOptions options = MarketOptions::sharedCopy(project);
    // The checkout offers PayPal only in the currencies PayPal takes.
    m_accountMissing = options.list_type_payment.contains(QStringLiteral("paypal"))
                       && MarketOptions::paypalCurrencies().contains(options.currencyCode())
                       && options.email_paypal_account.trimmed().isEmpty();
}

QString PayPalAccountNotice::notice(const QStringList &generatedFiles) const
{
    // The printed order, which the shop's pages open, is written only for
    // a site whose pages hold a shop.
    if (!m_accountMissing || !generatedFiles.contains(QStringLiteral("zu_market_print_form.php")))
        return QString();
    return tr("The shop takes payment by PayPal, but its settings give no PayPal account: a buyer "
              "who chooses it finds nothing to pay with, on the printed order or in his mail. "
              "Open the shop settings, edit PayPal in the list of payments you accept, type the "
              "account's e-mail address, then publish again.");
}
