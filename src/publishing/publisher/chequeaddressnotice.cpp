#include "publishing/publisher/chequeaddressnotice.h"

#include "model/market/marketoptions.h"

ChequeAddressNotice::ChequeAddressNotice(WebProject *project)
{
    if (!project)
        return;
    const MarketOptions *options = MarketOptions::options(project);
    // Blank as the cheque's own dialog takes it: the printed order and the
    // mail show the address trimmed.
    m_addressMissing = options->list_type_payment.contains(QStringLiteral("check"))
                       && options->seller_address.trimmed().isEmpty();
}

QString ChequeAddressNotice::notice(const QStringList &generatedFiles) const
{
    // The printed order, which the shop's pages open, is written only for
    // a site whose pages hold a shop.
    if (!m_addressMissing || !generatedFiles.contains(QStringLiteral("zu_market_print_form.php")))
        return QString();
    return tr("The shop takes payment by cheque, but its settings give no seller's address: a "
              "buyer who chooses it is told to send his cheque, on the printed order and in his "
              "mail, and nowhere to send it. Open the shop settings, edit the cheque in the list "
              "of payments you accept, type the address cheques go to, then publish again.");
}
