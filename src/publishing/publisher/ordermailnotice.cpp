#include "publishing/publisher/ordermailnotice.h"

#include "model/market/marketoptions.h"
#include "model/publication/customconnexionsettings.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"

OrderMailNotice::OrderMailNotice(WebProject *project)
{
    if (!project)
        return;
    const MarketOptions *options = MarketOptions::options(project);
    // As the printed order picks it: the orders' address, else the PayPal
    // account's; the mail function's default address without either.
    const QString shop = options->email_market_notification.isEmpty()
                             ? options->email_paypal_account
                             : options->email_market_notification;
    QString site;
    if (const UserSettings *user = ApplicationSettings::instance().currentUserSettings())
        site = user->publicationSettings().defaultEmail();
    m_addressMissing = shop.trimmed().isEmpty() && site.trimmed().isEmpty();
}

QString OrderMailNotice::notice(const QStringList &generatedFiles) const
{
    // The printed order, which the shop's pages open, is written only for
    // a site whose pages hold a shop.
    if (!m_addressMissing || !generatedFiles.contains(QStringLiteral("zu_market_print_form.php")))
        return QString();
    return tr("The shop's settings give no address to mail its orders to, and the publication "
              "settings no default e-mail address: every order is mailed nowhere, and the buyer "
              "is told the shop could not be told of it. Open the shop settings and type the "
              "address orders are mailed to, then publish again.");
}
