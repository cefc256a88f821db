#pragma once

#include "model/market/marketoptions.h"
#include "support/phpmailserver.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class SiteFolder;

// A shop as a generation publishes it, run by php-cli's web server with a
// stand-in sendmail: its printed order, settings script, messages, mail
// library, order rules and catalogue. A hat at 25 in sizes S (sold out)
// and M (50 left), a scarf at 5 with four left, eleven pins at 1 counted
// in no stock; in euros shown with a decimal comma, shipping 7, 20 % tax
// on top for the United Kingdom, the code SUMMER worth 5; payment by
// cheque, wire transfer, PayPal, the owner's script 0 and PagSeguro.
// Posted to as the checkout posts, and as a hostile visitor would.
class PublishedShop
{
public:
    // A line of an order: the product, its option values, the quantity,
    // the unit price and the line's total, as posted.
    struct Line
    {
        QString unid;
        QString values;
        QString quantity;
        QString unit;
        QString total;
    };

    PublishedShop();
    ~PublishedShop();
    PublishedShop(const PublishedShop &) = delete;
    PublishedShop &operator=(const PublishedShop &) = delete;

    // Makes the build's folder the current one (the installation data
    // lies there), loads the shop's messages in English, publishes the
    // shop and starts its server; from a test's initTestCase, which fails
    // as this does. The folder before is made current again on
    // destruction.
    void publish();
    // Forgets what the site's scripts counted of their visitors: the next
    // post is a new visitor's; false when that fails.
    bool forgetVisitors() const;

    QString preview() const;
    // The shop's settings the site was published with.
    const MarketOptions &options() const { return m_options; }
    // The grid's folder in the published site.
    QString grid() const { return m_grid; }
    const PhpMailServer &server() const { return m_server; }
    // The records the site's scripts keep of visitors and orders.
    QString privateFolder() const;

    // The order a confirmed checkout posts: two hats of size M and a
    // scarf with the code SUMMER, paid by payment, shipped to a buyer with
    // a valid address in the United Kingdom.
    PhpMailServer::Fields order(const QString &number, const QString &payment) const;
    // The fields with their lines replaced by lines.
    PhpMailServer::Fields withLines(PhpMailServer::Fields fields, const QList<Line> &lines) const;
    // The fields with name set to value.
    static PhpMailServer::Fields with(PhpMailServer::Fields fields, const QString &name,
                                      const QString &value);
    // A number of the shop's form that no other test posts.
    QString newNumber();

    // The published page in a folder of its own beside the shop's, with
    // the shop's files, one line of the page and one text of the settings
    // script changed; the page's path for the server, empty when a text
    // is not found or a file cannot be written.
    QString variant(const QString &name, const QByteArray &pageLine, const QByteArray &newPageLine,
                    const QByteArray &setting, const QByteArray &newSetting);
    // The same with changes of the shop's settings or catalogue, each
    // text "=>" new text; empty where a text is in neither.
    QString shopVariant(const QString &name, const QStringList &changes);

private:
    QString m_previousFolder;
    std::unique_ptr<SiteFolder> m_site;
    MarketOptions m_options;
    QString m_grid;
    PhpMailServer m_server;
    int m_lastNumber = 0;
};
