/*
 * Decides in two steps whether the end of a run warns about the shop's bank account. The
 * constructor looks at the shop settings once and keeps only a verdict in m_account; notice()
 * joins that verdict with the list of generated files and picks the sentence. What changes in the
 * settings between the two calls doesn't alter the text.
 */
#include "publishing/publisher/wiretransfernotice.h"

#include "model/market/marketoptions.h"

WireTransferNotice::WireTransferNotice(WebProject *project)
{
    if (!project)
        return;
    const MarketOptions *options = MarketOptions::options(project);
    // Both early returns leave m_account at NothingToTell, its default, which keeps notice()
    // silent.
    if (!options->list_type_payment.contains(QStringLiteral("wire")))
        return;
    // The account is free text, searched for two words in any case: "  " is Missing, "IBAN" with a
    // number but no "bic" is Incomplete. The numbers themselves are not checked.
    const QString &account = options->bank_account_informations;
    // Whole as the wire transfer's own dialog takes it: naming both.
    if (account.trimmed().isEmpty())
        m_account = Account::Missing;
    else if (!account.contains(QLatin1String("iban"), Qt::CaseInsensitive)
             || !account.contains(QLatin1String("bic"), Qt::CaseInsensitive))
        m_account = Account::Incomplete;
}

QString WireTransferNotice::notice(const QStringList &generatedFiles) const
{
    // The printed order, which the shop's pages open, is written only for
    // a site whose pages hold a shop.
    if (m_account == Account::NothingToTell
        || !generatedFiles.contains(QStringLiteral("zu_market_print_form.php")))
        return QString();
    if (m_account == Account::Incomplete)
        return tr("The shop takes payment by wire transfer, but the bank account its settings "
                  "give lacks its IBAN or its BIC: a buyer who chooses it may be told too little "
                  "to pay, on the printed order and in his mail. Open the shop settings, edit the "
                  "wire transfer in the list of payments you accept, type the account's IBAN and "
                  "BIC, then publish again.");
    // Only Missing is left here.
    return tr("The shop takes payment by wire transfer, but its settings give no bank account: "
              "a buyer who chooses it is told nothing he can pay to, on the printed order or in "
              "his mail. Open the shop settings, edit the wire transfer in the list of payments "
              "you accept, type the account's IBAN and BIC, then publish again.");
}
