// Fixture sites of the shop and the site search.

#include "runtimefixtures.h"
#include "fixturesiteparts.h"

#include "components/photoalbum/photoalbumdesign.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "model/market/marketproducttexts.h"
#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "model/market/marketoptions.h"
#include "support/modaldialogwatcher.h"
#include "support/stockeditorinput.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "market/options/uimarketoptions.h"
#include "market/payments/typepaymentlistwidget.h"
#include "market/payments/typepaymentlistwidgetform.h"
#include "widgets/styled/stylizedbutton.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace RuntimeFixtures {

// Site search: the box on every page; pages "tea" and "coffee", a product
// "Tea pot" on "shop", an album picture "Tea garden" on "photos" (pictures
// indexed), and "mugs", whose titles hold markup characters.
void buildSearch(SiteFolder &site)
{
    site.project.generalSettings()->search_indexation_settings.enable_image_indexation = true;
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    setPageTexts(home, {{"fr", "Accueil"}, {"en", "Home"}});
    WebPageData *tea = site.addPage(QStringLiteral("tea.wpml"));
    setPageTexts(tea, {{"fr", "Th\u00e9 vert et th\u00e9 noir"}, {"en", "Green tea and black tea"}});
    WebPageData *coffee = site.addPage(QStringLiteral("coffee.wpml"));
    setPageTexts(coffee, {{"fr", "Caf\u00e9 et moka"}, {"en", "Caf\u00e9 and coffee"}});
    WebPageData *shop = site.addPage(QStringLiteral("shop.wpml"));
    setPageTexts(shop, {{"fr", "Boutique"}, {"en", "Shop"}});
    WebPageData *photos = site.addPage(QStringLiteral("photos.wpml"));
    setPageTexts(photos, {{"fr", "Images"}, {"en", "Photos"}});
    WebPageData *mugs = site.addPage(QStringLiteral("mugs.wpml"));
    setPageTexts(mugs, {{"fr", "Mugs 'n' \"jugs\" <b>bold</b>"},
                        {"en", "Mugs 'n' \"jugs\" <b>bold</b>"}});
    for (WebPageData *page : {home, tea, coffee, shop, photos, mugs})
        addSearchBox(page);

    addTeaPotShop(shop);

    addPicture(site, QStringLiteral("garden.png"), QSize(300, 200), Qt::darkGreen);
    addAlbum(photos, QRect(20, 80, 260, 250), {QStringLiteral("garden.png")}, PhotoAlbumDesign::Classic,
             {{1, QStringLiteral("Tea garden")}});

    for (WebPageData *page : {home, tea, coffee, shop, photos, mugs})
        page->buildSearchIndex();
}

// Site search over pages only: no products, no album pictures.
void buildSearchPages(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    setPageTexts(home, {{"fr", "Accueil"}, {"en", "Home"}});
    WebPageData *tea = site.addPage(QStringLiteral("tea.wpml"));
    setPageTexts(tea, {{"fr", "Th\u00e9 vert"}, {"en", "Green tea"}});
    for (WebPageData *page : {home, tea}) {
        addSearchBox(page);
        page->buildSearchIndex();
    }
}

// A shop in euros (with a decimal point) for France, Germany and the
// United States: shipping 5
// below 100 and free from 100, 2 more for France, 20 % tax on top in
// France, the codes SUMMER (10 %) and FIX (5), four payments; orders are
// mailed to the seller, whose address and bank details the printed order
// shows.
void buildCheckout(SiteFolder &site)
{
    buildCheckoutAt(site, 12);
}

// The same shop with the pot at the price QUILLORA_POT_PRICE, in the
// currency QUILLORA_CURRENCY.
void buildCheckoutPriced(SiteFolder &site)
{
    buildCheckoutAt(site, qEnvironmentVariable("QUILLORA_POT_PRICE").toDouble());
    MarketOptions::options(&site.project)->setCurrencyCode(qEnvironmentVariable("QUILLORA_CURRENCY"));
    MarketOptions::save();
}

void buildCheckoutAt(SiteFolder &site, double potPrice)
{
    addTeaPotShop(site.addPage(QStringLiteral("index.wpml")), potPrice);

    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    // The owner's choice: a new shop of the French site has the comma.
    shop->currency_decimal_symbol = QStringLiteral(".");
    shop->setPreferredCountries({QStringLiteral("FR"), QStringLiteral("DE"), QStringLiteral("US")});
    shop->setPriorityCountries({});
    shop->default_selected_country = QStringLiteral("FR");
    shop->shipping_mode = 1;
    shop->use_progressive_shipping = true;
    shop->shipping_price = QStringList{QStringLiteral("0=5"), QStringLiteral("100=0")};
    shop->use_extra_shipping = true;
    shop->shipping_extra_countries = QStringList{QStringLiteral("FR=0=2")};
    shop->global_tva_type = 2;
    shop->tva = QStringList{QStringLiteral("FR=20")};
    shop->use_native_paypal_cart = false;
    shop->use_promo_codes = true;
    shop->list_promotional_codes = QStringList{QStringLiteral("SUMMER=10%"), QStringLiteral("FIX=5")};
    shop->list_type_payment = QStringList{QStringLiteral("check"), QStringLiteral("wire"),
                                          QStringLiteral("paypal"), QStringLiteral("custom_script_0")};
    shop->custom_scripts[0].type_label = QStringLiteral("custom_name");
    shop->custom_scripts[0].custom_label = QStringLiteral("Bitcoin");
    shop->order_can_be_pick_up_in_store = true;
    shop->link_sale_condition.setWebUrl(QStringLiteral("https://terms.example.org/"));
    shop->list_form_fields = QStringList{QStringLiteral("firstname"), QStringLiteral("lastname"),
                                         QStringLiteral("address"), QStringLiteral("phone"),
                                         QStringLiteral("email")};
    shop->list_mandatory_form_fields = QStringList{QStringLiteral("firstname"),
                                                   QStringLiteral("lastname"),
                                                   QStringLiteral("address"),
                                                   QStringLiteral("email")};
    shop->prefix_order_number = QStringLiteral("QO-");
    shop->send_copy_email_to_buyer = true;
    shop->email_market_notification = QStringLiteral("seller@example.com");
    shop->seller_address = QStringLiteral("Tea House Ltd\n3 Leaf Lane, Lyon");
    shop->bank_account_informations = QStringLiteral("IBAN FR76 3000 4000 5000");
    MarketOptions::save();
}

// The same shop left without a default country ("None").
void buildCheckoutWithoutDefaultCountry(SiteFolder &site)
{
    buildCheckout(site);
    MarketOptions::options(&site.project)->default_selected_country.clear();
    MarketOptions::save();
}

// The same shop in yen, which PayPal takes in whole units alone, with the
// PayPal account given and 20.5 % tax in France: a tea pot's tax and its
// code's share are fractions of a yen.
void buildCheckoutInYen(SiteFolder &site)
{
    buildCheckout(site);
    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("JPY"));
    shop->tva = QStringList{QStringLiteral("FR=20.5")};
    shop->email_paypal_account = QStringLiteral("pay@example.com");
    MarketOptions::save();
}

// The tea pot shop (check payments, no default country) whose countries
// are the shipped settings' or those countries set.
void buildShopCountries(SiteFolder &site, const std::function<void(MarketOptions &)> &countries)
{
    addTeaPotShop(site.addPage(QStringLiteral("index.wpml")));
    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    shop->list_type_payment = QStringList{QStringLiteral("check")};
    shop->default_selected_country.clear();
    if (countries)
        countries(*shop);
    MarketOptions::save();
}

void setCountries(MarketOptions &shop, const QStringList &first, const QStringList &soldTo)
{
    shop.setPriorityCountries(first);
    shop.setPreferredCountries(soldTo);
}

// The same shop on a protected home page (site password "secret"), its tea
// pot with a picture of its own ("pot.png"), and an open page beside it.
void buildProtectedCheckout(SiteFolder &site)
{
    buildCheckout(site);
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    WebPageData *home = site.project.loadPage(QStringLiteral("index.wpml"), true);
    home->setProtectedPage(true);
    addPicture(site, QStringLiteral("pot.png"), QSize(400, 300), Qt::darkCyan);
    for (int i = 0; i < home->components().size(); ++i) {
        if (auto *market = dynamic_cast<TrelmDataMarketPlace *>(home->components().at(i)))
            market->market_items.items[0].th_img.setReference(QStringLiteral("pot.png"));
    }
    addZone(site.addPage(QStringLiteral("open.wpml")), QRect(20, 20, 100, 50), Qt::gray);
}

namespace {

// Control-clicks the countries of codes in list, scrolled to each as the
// owner scrolls.
void chooseCountries(QListWidget *list, const QStringList &codes)
{
    list->clearSelection();
    for (const QString &code : codes) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (item->data(Qt::UserRole).toString() != code)
                continue;
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(item).center());
        }
    }
}

} // namespace

// The tea pot shop of a new site, set up in the shop settings dialog as its
// owner does it, offscreen: the seller's address for the orders typed in,
// payment by cheque ticked (the cheque's dialog asks for the seller's
// postal address, typed in), and the four countries it sells to chosen on
// the Countries page: Portugal, Spain, the United Kingdom and Switzerland.
void buildCountriesChosenInTheDialog(SiteFolder &site)
{
    addTeaPotShop(site.addPage(QStringLiteral("index.wpml")));
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        auto *address = shown->findChild<QPlainTextEdit *>(QStringLiteral("pteSellerAddress"));
        if (!address)
            return false;
        address->setFocus();
        QTest::keyClicks(address, QStringLiteral("Quinta d'Ouro, Pinhao"));
        return ModalDialogWatcher::clickButton(shown, QStringLiteral("OK"));
    });
    UIMarketOptions dialog;
    dialog.ui.twPages->setCurrentWidget(dialog.ui.wGeneral);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        writeError(QStringLiteral("the shop settings dialog did not show"));
        return;
    }
    dialog.ui.leEmailMarketNotification->setFocus();
    QTest::keyClicks(dialog.ui.leEmailMarketNotification, QStringLiteral("seller@example.com"));
    QListWidget *payments = dialog.ui.tplwTypesPayment->ui->lwAcceptedPayment;
    const QList<QListWidgetItem *> cheque = payments->findItems(
        TypePaymentListWidget::paymentTypeLabel(QStringLiteral("check")), Qt::MatchExactly);
    if (cheque.size() != 1) {
        writeError(QStringLiteral("the shop settings offer no cheque"));
        return;
    }
    payments->setCurrentItem(cheque.first());
    payments->setFocus();
    QTest::keyClick(payments, Qt::Key_Space);

    dialog.ui.twPages->setCurrentWidget(dialog.ui.wPreferredCountries);
    chooseCountries(dialog.ui.lwPCAll, {QStringLiteral("PT"), QStringLiteral("ES"),
                                        QStringLiteral("GB"), QStringLiteral("CH")});
    QTest::mouseClick(dialog.findChild<StylizedButton *>(QStringLiteral("sbPCPreferredAdd")),
                      Qt::LeftButton);
    QTest::mouseClick(dialog.ui.dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    if (dialog.result() != QDialog::Accepted)
        writeError(QStringLiteral("the shop settings dialog did not take the settings: %1")
                       .arg(watcher.seen().join(QStringLiteral("; "))));
}

// Products whose choices cost more than one price, and the others, on the
// grid of the home page: a case of wine at the base price 10 whose sizes
// cost 57 and 108 (every size priced); a glass at 4 without options; a box
// whose small size costs the base price 8 and the large 9.5; a pack at no
// base price whose sizes cost 20 and 30; a bottle whose two years cost the
// same 15.
void buildOptionPrices(SiteFolder &site)
{
    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    shop->currency_decimal_symbol = QStringLiteral(",");
    MarketOptions::save();

    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(home, QRect(20, 20, 700, 700));
    market->setPageFileName(home);
    market->crit_id_modif = QStringLiteral("c1");
    const auto addProduct = [market](double price, const QString &title,
                                     const QStringList &values, const QStringList &prices) {
        MarketItem item;
        item.price = price;
        item.nb_option_0_vals = values.size();
        item.option_custom_prices = prices;
        item.renewId();
        market->market_items.append(item);
        MarketProductTexts texts;
        texts.title = title;
        texts.options_0_title = values.isEmpty() ? QString() : QStringLiteral("Size");
        texts.options_0 = values;
        for (const QString &language : SiteLanguages)
            market->languageData(language)->items.append(texts);
    };
    const QStringList sizes{QStringLiteral("6"), QStringLiteral("12")};
    addProduct(10, QStringLiteral("Case"), sizes,
               {QStringLiteral("0/-1/-1=57"), QStringLiteral("1/-1/-1=108")});
    addProduct(4, QStringLiteral("Glass"), {}, {});
    addProduct(8, QStringLiteral("Box"), sizes, {QStringLiteral("1/-1/-1=9.5")});
    addProduct(0, QStringLiteral("Pack"), sizes,
               {QStringLiteral("0/-1/-1=20"), QStringLiteral("1/-1/-1=30")});
    addProduct(12, QStringLiteral("Bottle"), {QStringLiteral("2019"), QStringLiteral("2020")},
               {QStringLiteral("0/-1/-1=15"), QStringLiteral("1/-1/-1=15")});
}

// A shop over two pages: the grid on the first, links to the cart on both.
// A (19.9) has no options; B has sizes S and M, M at a price of its own, and
// its stock per size (S 3, M sold out); C is being restocked.
void buildShop(SiteFolder &site)
{
    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    shop->currency_decimal_symbol = QStringLiteral(",");
    MarketOptions::save();

    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    WebPageData *other = site.addPage(QStringLiteral("other.wpml"));

    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(home, QRect(20, 20, 560, 500));
    market->setPageFileName(home);
    market->crit_id_modif = QStringLiteral("c1");

    const auto addProduct = [&](MarketItem item, const QString &english, const QString &french,
                                const QString &optionTitle = QString(),
                                const QStringList &optionValues = QStringList()) {
        item.weight = 0.5;
        item.renewId();
        market->market_items.append(item);
        MarketProductTexts texts;
        texts.options_0_title = optionTitle;
        texts.options_0 = optionValues;
        texts.title = english;
        texts.description = QStringLiteral("About ") + english;
        market->languageData(QStringLiteral("en"))->items.append(texts);
        texts.title = french;
        texts.description = QStringLiteral("\u00c0 propos de ") + french;
        market->languageData(QStringLiteral("fr"))->items.append(texts);
    };
    MarketItem pot;
    pot.price = 19.9;
    // Large enough for the thumbnail's copy of three pixels per CSS pixel.
    addPicture(site, QStringLiteral("pot.png"), QSize(480, 360), Qt::darkCyan);
    pot.th_img.setReference(QStringLiteral("pot.png"));
    pot.link_more_info.setTypeValue(HyperLink::PageLink);
    pot.link_more_info.setUrl(QStringLiteral("other.wpml"));
    // A title with both quotes and an accent, shown as it stands.
    addProduct(pot, QStringLiteral("Tea \"pot\" l'\u00e9t\u00e9"), QStringLiteral("Th\u00e9i\u00e8re"));
    MarketItem shirt;
    shirt.price = 12;
    shirt.nb_option_0_vals = 2;
    shirt.m_option_0_stockable = true;
    shirt.managed_stock = true;
    shirt.option_custom_prices = QStringList{QStringLiteral("1/-1/-1=14")};
    shirt.info_quantity = QStringLiteral("0/-1/-1=3|1/-1/-1=0");
    addProduct(shirt, QStringLiteral("Shirt"), QStringLiteral("Chemise"), QStringLiteral("Size"),
               QStringList{QStringLiteral("S"), QStringLiteral("M")});
    MarketItem cup;
    cup.price = 5;
    cup.managed_stock = true;
    cup.info_quantity = QStringLiteral("-2");
    addProduct(cup, QStringLiteral("Cup"), QStringLiteral("Tasse"));

    for (WebPageData *page : {home, other}) {
        TrelmDataColorZone *zone = addZone(page, QRect(600, 20, 80, 40), Qt::darkBlue);
        zone->link.setTypeValue(HyperLink::MarketCardLink);
        TrelmDataButton *button =
            addButton(page, QRect(600, 80, 200, 40), QStringLiteral("Cart (%)"));
        button->graphic_props.link.setTypeValue(HyperLink::MarketCardLink);
    }
}

// A cap in sizes S and M whose stock the stock editor took: S sold out,
// five of M. The grid on the home page, a link to the cart on "other".
void buildShopStock(SiteFolder &site)
{
    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    MarketOptions::save();

    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    WebPageData *other = site.addPage(QStringLiteral("other.wpml"));
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(home, QRect(20, 20, 560, 400));
    market->setPageFileName(home);
    market->crit_id_modif = QStringLiteral("c1");
    MarketItem cap;
    cap.price = 8;
    cap.nb_option_0_vals = 2;
    cap.m_option_0_stockable = true;
    cap.renewId();
    MarketProductTexts texts;
    texts.title = QStringLiteral("Cap");
    texts.options_0_title = QStringLiteral("Size");
    texts.options_0 = QStringList{QStringLiteral("S"), QStringLiteral("M")};
    // S sold out, five of M, as the seller enters them in the stock editor.
    if (!StockEditorInput::editStock(cap, texts, {{{0}, 0}, {{1}, 5}}))
        writeError(QStringLiteral("the stock editor did not take the cap's stock"));
    market->market_items.append(cap);
    for (const QString &language : SiteLanguages)
        market->languageData(language)->items.append(texts);

    for (WebPageData *page : {home, other}) {
        TrelmDataColorZone *zone = addZone(page, QRect(600, 20, 80, 40), Qt::darkBlue);
        zone->link.setTypeValue(HyperLink::MarketCardLink);
    }
}

// A shop page with the site search beside it, the button to the cart and
// one that opens the other page in a new window after its author's script
// (which counts its runs); the other page leads back. An album of two
// pictures lies on a page of its own beside a search.
void buildEarlyShop(SiteFolder &site)
{
    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    MarketOptions::save();
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    setPageTexts(home, {{"fr", "Boutique de th\u00e9"}, {"en", "Tea shop"}});
    addSearchBox(home);
    addTeaPotShop(home);
    TrelmDataButton *cart = addButton(home, QRect(440, 80, 160, 30), QStringLiteral("Cart (%)"));
    cart->graphic_props.link.setTypeValue(HyperLink::MarketCardLink);
    TrelmDataButton *window = addButton(home, QRect(440, 130, 160, 30), QStringLiteral("Window"));
    HyperLink &link = window->graphic_props.link;
    link.setTypeValue(HyperLink::PageLink);
    link.setUrl(QStringLiteral("other.wpml"));
    link.setOpening(1);
    link.js_onclick = QStringLiteral(
        "document.body.setAttribute('data-counted',"
        " String(Number(document.body.getAttribute('data-counted') || 0) + 1));");
    WebPageData *other = site.addPage(QStringLiteral("other.wpml"));
    setPageTexts(other, {{"fr", "Autre"}, {"en", "Other"}});
    TrelmDataButton *back = addButton(other, QRect(20, 20, 160, 30), QStringLiteral("Shop"));
    back->graphic_props.link.setTypeValue(HyperLink::PageLink);
    back->graphic_props.link.setUrl(QStringLiteral("index.wpml"));
    // An album whose thumbnails lie on the first screen, beside a search.
    addPicture(site, QStringLiteral("leaves.png"), QSize(400, 300), Qt::darkGreen);
    addPicture(site, QStringLiteral("cups.png"), QSize(400, 300), Qt::darkBlue);
    WebPageData *album = site.addPage(QStringLiteral("album.wpml"));
    setPageTexts(album, {{"fr", "Album"}, {"en", "Album"}});
    addSearchBox(album);
    addAlbum(album, QRect(20, 80, 400, 300),
             {QStringLiteral("leaves.png"), QStringLiteral("cups.png")},
             PhotoAlbumDesign::Classic);
    for (WebPageData *page : {home, other, album})
        page->buildSearchIndex();
}
} // namespace RuntimeFixtures
