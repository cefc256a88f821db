// The fixture site of the characters people type (tests/support/
// typedgroups.json), in every place a visitor reads them from a script:
// the shop's products, their options and the seller's address, an album's
// caption, a menu's entries and the site search.

#include "runtimefixtures.h"
#include "fixturesiteparts.h"

#include "app/dialogs/websitepropertiesdlg.h"
#include "components/button/trelmdatabutton.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/photoalbum/photoalbumdesign.h"
#include "model/market/marketitem.h"
#include "model/market/marketoptions.h"
#include "model/market/marketproducttexts.h"
#include "model/values/hyperlink.h"
#include "support/keyboardtyping.h"
#include "support/searchqueries.h"
#include "support/typedgroups.h"

#include <QLineEdit>
#include <QtTest>

namespace RuntimeFixtures {

// The home page: a market place selling a product of each group at 12, its
// title the group, its description "About " and the group, its option
// "Kind " and the group of two values, the group and "plain"; a vertical
// menu of an entry
// per group; an album of one picture whose caption holds every group,
// joined by " / "; the search box. A page of each group, titled with it. The shop
// takes cheques and mails the seller with a copy to the buyer; the
// seller's address is a group a line. The same texts in both languages.
void buildTypedTexts(SiteFolder &site)
{
    QStringList texts;
    for (const TypedGroups::Group &group : TypedGroups::all())
        texts << group.text;
    if (texts.isEmpty()) {
        writeError(QStringLiteral("the table of typed characters could not be read"));
        return;
    }
    const QString joined = texts.join(QStringLiteral(" / "));
    site.project.generalSettings()->search_indexation_settings.enable_image_indexation = true;

    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    setPageTexts(home, {{"fr", "Accueil"}, {"en", "Home"}});
    addSearchBox(home);
    QList<WebPageData *> pages{home};
    for (int i = 0; i < texts.size(); ++i) {
        WebPageData *page = site.addPage(QStringLiteral("group%1.wpml").arg(i + 1));
        setPageTexts(page, {{"fr", texts.at(i)}, {"en", texts.at(i)}});
        pages.append(page);
    }

    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(home, QRect(20, 80, 800, 1400));
    market->setPageFileName(home);
    market->crit_id_modif = QStringLiteral("c1");
    for (const QString &text : qAsConst(texts)) {
        MarketItem product;
        product.price = 12;
        product.nb_option_0_vals = 2;
        product.renewId();
        market->market_items.append(product);
        MarketProductTexts productTexts;
        productTexts.title = text;
        productTexts.description = QStringLiteral("About ") + text;
        productTexts.options_0_title = QStringLiteral("Kind ") + text;
        productTexts.options_0 = QStringList{text, QStringLiteral("plain")};
        for (const QString &language : SiteLanguages)
            market->languageData(language)->items.append(productTexts);
    }

    DynMenuItem entries;
    for (int i = 0; i < texts.size(); ++i)
        entries.appendChild(menuEntry());
    addMenu(home, QRect(850, 20, 300, 32 * texts.size()), true, entries, sameLabels(texts));

    addPicture(site, QStringLiteral("douro.png"), QSize(300, 200), Qt::darkGreen);
    addAlbum(home, QRect(850, 600, 260, 250), {QStringLiteral("douro.png")},
             PhotoAlbumDesign::Classic, {{1, joined}});

    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    shop->currency_decimal_symbol = QStringLiteral(".");
    shop->setPreferredCountries({QStringLiteral("FR")});
    shop->setPriorityCountries({});
    shop->default_selected_country = QStringLiteral("FR");
    shop->list_type_payment = QStringList{QStringLiteral("check")};
    shop->link_sale_condition.setWebUrl(QStringLiteral("https://terms.example.org/"));
    shop->list_form_fields = QStringList{QStringLiteral("firstname"), QStringLiteral("lastname"),
                                         QStringLiteral("address"), QStringLiteral("email")};
    shop->list_mandatory_form_fields = shop->list_form_fields;
    shop->prefix_order_number = QStringLiteral("QO-");
    shop->send_copy_email_to_buyer = true;
    shop->email_market_notification = QStringLiteral("seller@example.com");
    shop->seller_address = texts.join(QLatin1Char('\n'));
    MarketOptions::save();

    for (WebPageData *page : qAsConst(pages))
        page->buildSearchIndex();
}

// The protected site of buildProtected, its password set with its accents
// decomposed (as a pasted text may hold them): "Prec" U+0327 "a" U+0301
// "rio".
void buildProtectedDecomposed(SiteFolder &site)
{
    buildProtected(site);
    site.project.generalSettings()->setAccessPassword(
        QString::fromUtf8("Prec\u0327a\u0301rio"));
}

void buildProtectedTyped(SiteFolder &site)
{
    buildProtected(site);
    const QString password = QString::fromUtf8(qgetenv("QUILLORA_TYPED_PASSWORD"));
    WebSitePropertiesDlg dialog(nullptr, QString(), *site.project.generalSettings(),
                                site.project.languageSettings(), QStringLiteral("fr"));
    dialog.show();
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("edit_protection_password"));
    if (!field) {
        writeError(QStringLiteral("the site's properties have no password field"));
        return;
    }
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    KeyboardTyping::type(field, password);
    if (field->text() != password)
        writeError(QStringLiteral("the password field holds \"%1\"").arg(field->text()));
    // What the dialog hands over once accepted.
    site.project.setGeneralSettings(dialog.generalSettings());
}

void buildSearchWords(SiteFolder &site)
{
    QStringList titles;
    for (const SearchQueries::Query &query : SearchQueries::queries())
        titles << query.text;
    const int queried = titles.size();
    titles << SearchQueries::texts();
    for (const TypedGroups::Group &group : TypedGroups::all())
        titles << group.text;
    if (queried == 0) {
        writeError(QStringLiteral("the table of search queries could not be read"));
        return;
    }
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    setPageTexts(home, {{"fr", "Accueil"}, {"en", "Home"}});
    addSearchBox(home);
    QList<WebPageData *> pages{home};
    for (int i = 0; i < titles.size(); ++i) {
        WebPageData *page = site.addPage(QStringLiteral("words%1.wpml").arg(i + 1));
        setPageTexts(page, {{"fr", titles.at(i)}, {"en", titles.at(i)}});
        pages.append(page);
    }
    for (WebPageData *page : qAsConst(pages))
        page->buildSearchIndex();
}

void buildCartScripts(SiteFolder &site)
{
    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    shop->currency_decimal_symbol = QStringLiteral(",");
    MarketOptions::save();
    site.addPage(QStringLiteral("index.wpml"));
    struct Script
    {
        const char *page;
        // The title of the n-th article, the option and its two values.
        QString title;
        QString option;
        QStringList values;
    };
    const QList<Script> scripts{
        {"latin", QStringLiteral("Green tea cup, large, no. %1"), QStringLiteral("Colour"),
         {QStringLiteral("Sea blue"), QStringLiteral("Forest green")}},
        {"hanzi", QStringLiteral("\u5927\u53f7\u7eff\u8336\u676f\u7b2c%1\u53f7"),
         QStringLiteral("\u989c\u8272"), {QStringLiteral("\u6d77\u84dd"), QStringLiteral("\u68ee\u6797\u7eff")}},
        {"hindi", QStringLiteral("\u0939\u0930\u0940 \u091a\u093e\u092f \u0915\u093e \u0915\u092a %1"),
         QStringLiteral("\u0930\u0902\u0917"), {QStringLiteral("\u0928\u0940\u0932\u093e"), QStringLiteral("\u0939\u0930\u093e")}},
        {"emoji", QStringLiteral("\U0001F375 Tea cup %1 \U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1F5\U0001F1F9"),
         QStringLiteral("\U0001F3A8"), {QStringLiteral("\U0001F30A"), QStringLiteral("\U0001F332")}},
    };
    for (const Script &script : scripts) {
        WebPageData *page = site.addPage(QLatin1String(script.page) + QStringLiteral(".wpml"));
        setPageTexts(page, {{"fr", QLatin1String(script.page)}, {"en", QLatin1String(script.page)}});
        auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(
            page, QRect(20, 20, 800, 60 * CartScriptProducts));
        market->setPageFileName(page);
        market->crit_id_modif = QStringLiteral("c1");
        for (int n = 1; n <= CartScriptProducts; ++n) {
            MarketItem product;
            product.price = 9.5;
            product.nb_option_0_vals = 2;
            // Ids of one length in every shop: the articles differ by
            // their texts only.
            product.unid = QStringLiteral("%1%2").arg(QLatin1String(script.page).left(2)).arg(n, 17, 10, QLatin1Char('0'));
            market->market_items.append(product);
            MarketProductTexts texts;
            texts.title = script.title.arg(n);
            texts.options_0_title = script.option;
            texts.options_0 = script.values;
            for (const QString &language : SiteLanguages)
                market->languageData(language)->items.append(texts);
        }
    }
    WebPageData *other = site.addPage(QStringLiteral("other.wpml"));
    TrelmDataButton *button = addButton(other, QRect(20, 20, 200, 40), QStringLiteral("Cart (%)"));
    button->graphic_props.link.setTypeValue(HyperLink::MarketCardLink);
}

} // namespace RuntimeFixtures
