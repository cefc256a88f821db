// The fixture site with a component of every kind over 15 pages.

#include "runtimefixtures.h"
#include "fixturesiteparts.h"

#include "components/photoalbum/photoalbumdesign.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmmodulebutton.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmmodulesearchengine.h"
#include "model/market/marketproducttexts.h"
#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/forms/trelmmoduleform.h"
#include "components/image/trelmdataimage.h"
#include "components/media/trelmdataflash.h"
#include "components/anchor/trelmdataanchor.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/forms/trelmmoduleformv3.h"
#include "components/frame/trelmdataframe.h"
#include "components/media/trelmdatavideov4.h"
#include "shop/components/trelmdataprestashop.h"
#include "shop/components/trelmdataprestashopaccount.h"
#include "shop/components/trelmdataprestashopcart.h"
#include "shop/components/trelmdataprestashopcurrency.h"
#include "components/text/trelmdatarichtext.h"
#include "model/market/marketoptions.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/text/trelmlanguagedatarichtext.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace RuntimeFixtures {

namespace {

// The site menu of buildEveryKind: Home, Products (Chairs, Tables (Oak)),
// Shop, More (Album, Media, Frames, Map, Store), Form, Contact. Products
// and Tables are pages of their own, More only opens its entries; the
// pages of the sub-menus are linked from nowhere else.
DynMenuItem everyKindMenu()
{
    const auto page = [](const char *name) {
        return menuEntry(HyperLink::PageLink, QLatin1String(name) + QStringLiteral(".wpml"));
    };
    DynMenuItem tree;
    tree.appendChild(page("index"));
    DynMenuNode &products = tree.appendChild(page("products"));
    products.appendChild(page("chairs"));
    products.appendChild(page("tables")).appendChild(page("oak"));
    tree.appendChild(page("shop"));
    DynMenuNode &more = tree.appendChild(menuEntry());
    for (const char *name : {"album", "media", "frames", "map", "store"})
        more.appendChild(page(name));
    tree.appendChild(page("form"));
    tree.appendChild(page("contact"));
    return tree;
}

const QMap<QString, QStringList> EveryKindLabels = {
    {QStringLiteral("fr"),
     {"Accueil", "Produits", "Chaises", "Tables", "Ch\u00eane", "Boutique", "Plus", "Album",
      "M\u00e9dias", "Cadres", "Plan", "Magasin", "Formulaire", "Contact"}},
    {QStringLiteral("en"),
     {"Home", "Products", "Chairs", "Tables", "Oak", "Shop", "More", "Album", "Media", "Frames",
      "Map", "Store", "Form", "Contact"}},
};

// A page of buildEveryKind in both languages, with its titles, the site
// menu and a heading.
WebPageData *addEveryKindPage(SiteFolder &site, const QString &name, const QString &french,
                              const QString &english)
{
    WebPageData *page = site.addPage(name + QStringLiteral(".wpml"));
    setPageTexts(page, {{QStringLiteral("fr"), french}, {QStringLiteral("en"), english}});
    addMenu(page, QRect(20, 20, 760, 30), false, everyKindMenu(), EveryKindLabels);
    auto *heading = SiteFolder::addComponent<TrelmDataRichText>(page, QRect(20, 70, 500, 40));
    for (const QString &language : SiteLanguages)
        heading->languageData(language, true)->text =
            QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=24 c=#1a1a1a >")
            + (language == QLatin1String("fr") ? french : english);
    return page;
}

// The controls of every kind a visitor acts on, beside the menu: a button
// that shows a pictogram only, one to an anchor further down, one that
// runs its author's script only, the blog's button and a picture that
// opens in the lightbox.
void addControlsOfEveryKind(SiteFolder &site, WebPageData *page)
{
    addPicture(site, QStringLiteral("arrow.png"), QSize(24, 24), Qt::white);
    auto *pictogram = SiteFolder::addComponent<TrelmDataButton>(page, QRect(20, 130, 40, 40));
    TrelmModuleButton().fillSampleContent(pictogram);
    pictogram->setSize(QSize(40, 40));
    for (const QString &language : SiteLanguages)
        pictogram->languageData(language)->label.clear();
    pictogram->graphic_props.state_normal.picto.setImageName(QStringLiteral("arrow.png"));
    pictogram->graphic_props.link.setTypeValue(HyperLink::PageLink);
    pictogram->graphic_props.link.setUrl(QStringLiteral("shop.wpml"));

    TrelmDataButton *down = addButton(page, QRect(80, 130, 130, 30), QStringLiteral("Down"));
    down->graphic_props.link.setTypeValue(HyperLink::PageLink);
    down->graphic_props.link.setUrl(QStringLiteral("chairs.wpml"));
    down->graphic_props.link.setAnchor(QStringLiteral("end"));
    auto *end = SiteFolder::addComponent<TrelmDataAnchor>(page, QRect(20, 1500, 100, 30));
    end->setAnchorName(QStringLiteral("end"));
    // Below the anchor, so that the page can scroll it to the top.
    addZone(page, QRect(20, 2600, 10, 10), QColor(0x99, 0x99, 0x99));

    TrelmDataButton *count = addButton(page, QRect(230, 130, 130, 30), QStringLiteral("Count"));
    count->graphic_props.link.js_onclick = QStringLiteral(
        "document.body.setAttribute('data-counted',"
        " String(Number(document.body.getAttribute('data-counted') || 0) + 1));");

    TrelmDataButton *blog = addButton(page, QRect(380, 130, 130, 30), QStringLiteral("Comments"));
    blog->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    blog->graphic_props.link.setUrl(QStringLiteral("news"));

    addLightboxImage(page, QRect(20, 190, 200, 150), QStringLiteral("garden.png"),
                     QStringLiteral("Garden"));
}

// A market place selling goods (each its French and English title, its
// picture and its price) and the button to its cart; the market place.
TrelmDataMarketPlace *addMarket(WebPageData *page, const QRect &box, const QRect &cartBox,
                                const QList<QStringList> &goods)
{
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(page, box);
    market->setPageFileName(page);
    market->crit_id_modif = QStringLiteral("c1");
    for (const QStringList &good : goods) {
        MarketItem item;
        item.price = good.at(3).toDouble();
        item.weight = 0.5;
        item.th_img.setReference(good.at(2));
        item.renewId();
        market->market_items.append(item);
        MarketProductTexts texts;
        texts.title = good.at(0);
        texts.description = QStringLiteral("\u00c0 propos : ") + good.at(0);
        market->languageData(QStringLiteral("fr"))->items.append(texts);
        texts.title = good.at(1);
        texts.description = QStringLiteral("About the ") + good.at(1);
        market->languageData(QStringLiteral("en"))->items.append(texts);
    }
    TrelmDataButton *cart = addButton(page, cartBox, QStringLiteral("Cart (%)"));
    cart->graphic_props.link.setTypeValue(HyperLink::MarketCardLink);
    return market;
}

// A wine whose vintage and bottle, both chosen in its window, set its
// price: its button to the cart opens that window.
void addWineWithPricedOptions(TrelmDataMarketPlace *market)
{
    MarketItem wine;
    wine.price = 18;
    wine.weight = 1.5;
    wine.nb_option_0_vals = 2;
    wine.nb_option_1_vals = 2;
    wine.option_custom_prices = QStringList{QStringLiteral("0/1/-1=34"), QStringLiteral("1/0/-1=21"),
                                            QStringLiteral("1/1/-1=40")};
    wine.renewId();
    market->market_items.append(wine);
    MarketProductTexts texts;
    texts.title = QStringLiteral("Tinto Reserva");
    texts.description = QStringLiteral("Rioja");
    texts.options_0 = QStringList{QStringLiteral("2018"), QStringLiteral("2019")};
    texts.options_1 = QStringList{QStringLiteral("75 cl"), QStringLiteral("150 cl")};
    texts.options_0_title = QStringLiteral("Mill\u00e9sime");
    texts.options_1_title = QStringLiteral("Bouteille");
    market->languageData(QStringLiteral("fr"))->items.append(texts);
    texts.options_0_title = QStringLiteral("Vintage");
    texts.options_1_title = QStringLiteral("Bottle");
    market->languageData(QStringLiteral("en"))->items.append(texts);
}

// A form of the editor's sample fields, sent to the owner.
void addForm(WebPageData *page, const QPoint &at)
{
    auto *form = SiteFolder::addComponent<TrelmDataForm>(page, QRect(at, QSize(400, 300)));
    TrelmModuleFormV3().fillSampleContent(form);
    form->geometry.pos = at;
    form->form_email = QStringLiteral("owner@example.org");
    for (const QString &language : SiteLanguages) {
        TrelmLanguageDataForm *texts = form->languageData(language, true);
        texts->setLabels({QStringLiteral("Name"), QStringLiteral("E-mail"), QStringLiteral("Town"),
                          QStringLiteral("Subject"), QStringLiteral("Tell us more"),
                          QStringLiteral("Message")});
        texts->setVals({"", "", "", "Order,Question", "", ""});
    }
}

// The contact form of the editor's sample fields, sent to the owner.
void addContactForm(WebPageData *page, const QPoint &at)
{
    auto *contact = SiteFolder::addComponent<TrelmDataContactForm>(page, QRect(at, QSize(400, 400)));
    TrelmModuleForm().fillSampleContent(contact);
    contact->geometry.pos = at;
    contact->form_email = QStringLiteral("owner@example.org");
    for (const QString &language : SiteLanguages) {
        TrelmLanguageDataContactForm *texts = contact->languageData(language);
        // As a newcomer writes it: the label row above the text area says
        // what to write there, and the area has no caption of its own.
        texts->setLabels({QStringLiteral("Name"), QStringLiteral("E-mail"), QStringLiteral("Phone"),
                          QStringLiteral("Subject"), QStringLiteral("Your message"), QString()});
        texts->setVals({"", "", "", "Order,Question", "", ""});
    }
}

// The site search, in the page's top right corner.
void addSearch(WebPageData *page)
{
    auto *search = SiteFolder::addComponent<TrelmDataSearchEngine>(page, QRect(520, 70, 260, 20));
    TrelmModuleSearchEngine().fillSampleContent(search);
    search->languageData(QStringLiteral("fr"))->label = QStringLiteral("Chercher");
    search->languageData(QStringLiteral("en"))->label = QStringLiteral("Search");
}

} // namespace

// A site with one component of every kind the editor has, laid out as a
// user does it over 15 pages in fr and en: the menu above on every page,
// the forms, the shop, the album, the players, the frames, the map, the
// shop blocks, the other controls and a user's own code on pages of their
// own, and every kind that adds a script on one page too. Its components
// are made as the editor makes new ones where it fills them (the forms'
// sample fields, the button's look).
void buildEveryKind(SiteFolder &site)
{
    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
    MarketOptions::save();
    addPicture(site, QStringLiteral("garden.png"), QSize(400, 300), Qt::darkGreen);
    addPicture(site, QStringLiteral("sea.png"), QSize(400, 300), Qt::darkBlue);
    // Large enough for the shop thumbnail's copy of three pixels per CSS
    // pixel; the sea is not, and has the copy of two only.
    addPicture(site, QStringLiteral("pot.png"), QSize(480, 360), Qt::darkCyan);
    // The site's icon, which browsers ask every site for.
    addPicture(site, QStringLiteral("icon.png"), QSize(32, 32), Qt::darkGreen);
    site.project.generalSettings()->img_favicon.setImageName(QStringLiteral("icon.png"));

    WebPageData *home = addEveryKindPage(site, QStringLiteral("index"), QStringLiteral("Accueil"),
                                         QStringLiteral("Home"));
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(home, QRect(20, 120, 400, 60));
    text->languageData(QStringLiteral("fr"), true)->text = QStringLiteral(
        "<zu_text_04><f=DejaVu%20Sans s=14 c=#333333 >Bienvenue dans notre jardin de th\u00e9.");
    text->languageData(QStringLiteral("en"), true)->text = QStringLiteral(
        "<zu_text_04><f=DejaVu%20Sans s=14 c=#333333 >Welcome to our tea garden.");
    auto *image = SiteFolder::addComponent<TrelmDataImage>(home, QRect(440, 120, 200, 150));
    image->roll_over.setImage(QStringLiteral("garden.png"));
    image->languageData(QStringLiteral("fr"))->tooltip = QStringLiteral("Le jardin");
    image->languageData(QStringLiteral("en"))->tooltip = QStringLiteral("The garden");
    auto *button = SiteFolder::addComponent<TrelmDataButton>(home, QRect(20, 200, 130, 30));
    TrelmModuleButton().fillSampleContent(button);
    button->languageData(QStringLiteral("fr"))->label = QStringLiteral("\u00c9crivez-nous");
    button->languageData(QStringLiteral("en"))->label = QStringLiteral("Write to us");
    ButtonGraphicProperties &look = button->graphic_props;
    look.link.setTypeValue(HyperLink::PageLink);
    look.link.setUrl(QStringLiteral("contact.wpml"));
    addZone(home, QRect(20, 290, 760, 4), QColor(0x99, 0x99, 0x99));
    auto *anchor = SiteFolder::addComponent<TrelmDataAnchor>(home, QRect(20, 300, 100, 30));
    anchor->setAnchorName(QStringLiteral("news"));
    auto *code = SiteFolder::addComponent<TrelmDataHtml>(home, QRect(20, 340, 400, 40));
    code->html_data.setActive(true);
    code->html_data.setCode(QStringLiteral("<p>Open every day from 9 to 17.</p>"));
    addSearch(home);

    WebPageData *products = addEveryKindPage(site, QStringLiteral("products"),
                                             QStringLiteral("Produits"), QStringLiteral("Products"));
    auto *frameOfTemplate =
        SiteFolder::addComponent<TrelmDataTemplateFrame>(products, QRect(20, 120, 400, 100));
    frameOfTemplate->link.setTypeValue(HyperLink::PageLink);
    frameOfTemplate->link.setUrl(QStringLiteral("notice.wtml"));
    WebPageData *notice = site.addPage(QStringLiteral("notice.wtml"));
    setPageTexts(notice, {{QStringLiteral("fr"), QStringLiteral("Livraison")},
                          {QStringLiteral("en"), QStringLiteral("Delivery")}});
    auto *noticeText = SiteFolder::addComponent<TrelmDataRichText>(notice, QRect(0, 0, 400, 40));
    setText(noticeText, QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=14 c=#333333 >"
                                       "Delivery in three days."));
    WebPageData *chairs = addEveryKindPage(site, QStringLiteral("chairs"),
                                           QStringLiteral("Chaises"), QStringLiteral("Chairs"));
    addControlsOfEveryKind(site, chairs);
    TrelmDataButton *toChairs = addButton(notice, QRect(0, 50, 130, 30), QStringLiteral("Chairs"));
    toChairs->graphic_props.link.setTypeValue(HyperLink::PageLink);
    toChairs->graphic_props.link.setUrl(QStringLiteral("chairs.wpml"));
    addEveryKindPage(site, QStringLiteral("tables"), QStringLiteral("Tables"),
                     QStringLiteral("Tables"));
    addEveryKindPage(site, QStringLiteral("oak"), QStringLiteral("Ch\u00eane"),
                     QStringLiteral("Oak"));

    WebPageData *shopPage = addEveryKindPage(site, QStringLiteral("shop"),
                                             QStringLiteral("Boutique"), QStringLiteral("Shop"));
    TrelmDataMarketPlace *market = addMarket(
        shopPage, QRect(20, 120, 560, 500), QRect(600, 120, 160, 30),
        {{"Th\u00e9i\u00e8re", "Tea pot", "pot.png", "19.9"}, {"Tasse", "Cup", "sea.png", "5"}});
    addWineWithPricedOptions(market);

    WebPageData *album = addEveryKindPage(site, QStringLiteral("album"), QStringLiteral("Album"),
                                          QStringLiteral("Album"));
    addAlbum(album, QRect(20, 120, 400, 300),
             {QStringLiteral("garden.png"), QStringLiteral("sea.png"), QStringLiteral("pot.png")},
             PhotoAlbumDesign::Classic);

    WebPageData *media = addEveryKindPage(site, QStringLiteral("media"), QStringLiteral("M\u00e9dias"),
                                          QStringLiteral("Media"));
    addMedia(site, QStringLiteral("tone.mp3"),
             {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
              QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-c:a"),
              QStringLiteral("libmp3lame")});
    addSound(media, QRect(20, 120, 300, 30), QStringLiteral("sound"));
    auto *online = SiteFolder::addComponent<TrelmDataVideoV4>(media, QRect(20, 170, 320, 240));
    online->data.online_code = QStringLiteral("https://www.youtube.com/watch?v=aB3_x-9Yz");
    QDir().mkpath(site.project.projectContext().trelmaticFilesFolder());
    QFile movie(site.project.projectContext().trelmaticFilesFolder() + QStringLiteral("movie.swf"));
    if (movie.open(QIODevice::WriteOnly))
        movie.write("FWS\x09");
    auto *flash = SiteFolder::addComponent<TrelmDataFlash>(media, QRect(360, 170, 200, 150));
    flash->unid = QStringLiteral("movie");
    flash->file = siteFileLink(QStringLiteral("movie.swf"));

    WebPageData *frames = addEveryKindPage(site, QStringLiteral("frames"), QStringLiteral("Cadres"),
                                           QStringLiteral("Frames"));
    auto *frame = SiteFolder::addComponent<TrelmDataFrame>(frames, QRect(20, 120, 400, 200));
    frame->comp_desc = QStringLiteral("Chairs");
    frame->frame_data.link.setTypeValue(HyperLink::PageLink);
    frame->frame_data.link.setUrl(QStringLiteral("chairs.wpml"));

    WebPageData *map = addEveryKindPage(site, QStringLiteral("map"), QStringLiteral("Plan"),
                                        QStringLiteral("Map"));
    auto *place = SiteFolder::addComponent<TrelmDataGoogleMap>(map, QRect(20, 120, 400, 300));
    place->adress = QStringLiteral("12 rue du Pain, 75011 Paris");
    place->latitude = 48.8566;
    place->longitude = 2.3522;

    WebPageData *store = addEveryKindPage(site, QStringLiteral("store"), QStringLiteral("Magasin"),
                                          QStringLiteral("Store"));
    SiteFolder::addComponent<TrelmDataPrestaShop>(store, QRect(20, 120, 400, 200));
    SiteFolder::addComponent<TrelmDataPrestaShopAccount>(store, QRect(440, 120, 150, 40));
    SiteFolder::addComponent<TrelmDataPrestaShopCart>(store, QRect(440, 180, 150, 40));
    SiteFolder::addComponent<TrelmDataPrestaShopCurrency>(store, QRect(440, 240, 150, 40));

    WebPageData *formPage = addEveryKindPage(site, QStringLiteral("form"),
                                             QStringLiteral("Formulaire"), QStringLiteral("Form"));
    addForm(formPage, QPoint(20, 120));

    // The visitor's own code, which calls jQuery while the page is read.
    WebPageData *notes = addEveryKindPage(site, QStringLiteral("notes"), QStringLiteral("Notes"),
                                          QStringLiteral("Notes"));
    auto *ownCode = SiteFolder::addComponent<TrelmDataHtml>(notes, QRect(20, 120, 400, 60));
    ownCode->html_data.setActive(true);
    ownCode->html_data.setCode(QStringLiteral(
        "<img id=\"notes-picture\" alt=\"\" width=\"1\" height=\"1\" "
        "src=\"data:image/gif;base64,R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==\" "
        "onload=\"zuJSQuery(this).attr('data-seen', 'yes')\"/>"
        "<button type=\"button\" id=\"notes-count\" "
        "onclick=\"var b = zuJSQuery(this); b.attr('data-clicks', Number(b.attr('data-clicks') || 0) + 1);\">"
        "Count</button>"));

    WebPageData *contactPage = addEveryKindPage(site, QStringLiteral("contact"),
                                                QStringLiteral("Contact"), QStringLiteral("Contact"));
    addContactForm(contactPage, QPoint(20, 120));

    // Every kind that adds a script to a page whose scripts wait, at once
    // (the menu with the page): the page that fetches the most files.
    WebPageData *together = addEveryKindPage(site, QStringLiteral("together"),
                                             QStringLiteral("Ensemble"), QStringLiteral("Together"));
    addSearch(together);
    addMarket(together, QRect(20, 120, 560, 500), QRect(600, 120, 160, 30),
              {{"Th\u00e9i\u00e8re", "Tea pot", "pot.png", "19.9"}});
    addAlbum(together, QRect(20, 640, 400, 300),
             {QStringLiteral("garden.png"), QStringLiteral("sea.png")}, PhotoAlbumDesign::Classic);
    TrelmDataButton *comments =
        addButton(together, QRect(440, 640, 130, 30), QStringLiteral("Comments"));
    comments->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    comments->graphic_props.link.setUrl(QStringLiteral("news"));
    addLightboxImage(together, QRect(440, 690, 200, 150), QStringLiteral("garden.png"),
                     QStringLiteral("Garden"));
    addForm(together, QPoint(20, 960));
    addContactForm(together, QPoint(20, 1280));
}
} // namespace RuntimeFixtures
