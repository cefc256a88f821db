#include "publishing/publisher/wiretransfernotice.h"

#include "model/market/marketoptions.h"

WireTransferNotice::WireTransferNotice(WebProject *project)
{
    if (!project)
        return;
    const MarketOptions *options = MarketOptions::options(project);
    m_wireWithoutAccount = options->list_type_payment.contains(QStringLiteral("wire"))
                           && options->bank_account_informations.trimmed().isEmpty();
}

QString WireTransferNotice::notice(const QStringList &generatedFiles) const
{
    // The printed order, which the shop's pages open, is written only for
    // a site whose pages hold a shop.
    if (!m_wireWithoutAccount
        || !generatedFiles.contains(QStringLiteral("zu_market_print_form.php")))
        return QString();
    return tr("The shop takes payment by wire transfer, but its settings give no bank account: "
              "a buyer who chooses it is told nothing he can pay to, on the printed order or in "
              "his mail. Open the shop settings, edit the wire transfer in the list of payments "
              "you accept, type the account's IBAN and BIC, then publish again.");
}
