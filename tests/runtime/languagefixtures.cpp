// Fixture sites of the languages: a second one, pages outside them, the
// language entries, a form typed in the first language only, and a
// Portuguese site made from the empty model.

#include "runtimefixtures.h"
#include "fixturesiteparts.h"

#include "components/button/trelmdatabutton.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "model/market/marketproducttexts.h"
#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/image/trelmdataimage.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/text/trelmdatarichtext.h"
#include "model/market/marketoptions.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/media/trelmdatavideov4.h"
#include "core/foundation/filesystemutil.h"
#include "core/values/languagedependantdataproject.h"
#include "model/settings/applicationsettings.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"

#include <QMap>

namespace RuntimeFixtures {

// A newcomer's site, French first and English second: the home page in both
// languages; "chambres", made after the languages without taking part in
// them, its menu, button and linked picture labelled as such a page keeps
// them (without a language), then made to take part (its texts go to
// French, as the page properties do it) and given a text typed in English
// only; "contact", made after the languages and left outside them.
void buildSecondLanguage(SiteFolder &site)
{
    DynMenuItem tree;
    for (const char *name : {"index", "chambres", "contact", "index", "chambres", "contact",
                             "index", "chambres"})
        tree.appendChild(menuEntry(HyperLink::PageLink, QLatin1String(name) + QStringLiteral(".wpml")));
    const QStringList french{"Accueil", "Chambres", "Contact", "Tarifs", "Acc\u00e8s",
                             "Livre d'or", "Jardin", "Bons cadeaux"};
    addPicture(site, QStringLiteral("garden.png"), QSize(120, 80), Qt::darkGreen);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    addMenu(home, QRect(20, 20, 900, 30), false, tree,
            {{"fr", french},
             {"en", {"Home", "Rooms", "Contact", "Prices", "Access", "Guest book", "Garden",
                     "Gift vouchers"}}});
    for (const char *name : {"chambres.wpml", "contact.wpml"}) {
        WebPageData *page = site.addPage(QLatin1String(name), false);
        addMenu(page, QRect(20, 20, 900, 30), false, tree, {{QString(), french}});
        auto *book = SiteFolder::addComponent<TrelmDataButton>(page, QRect(20, 80, 140, 32));
        book->languageData(QString())->label = QStringLiteral("R\u00e9server");
        book->graphic_props.link.setTypeValue(HyperLink::PageLink);
        book->graphic_props.link.setUrl(QStringLiteral("contact.wpml"));
        auto *picture = SiteFolder::addComponent<TrelmDataImage>(page, QRect(200, 80, 120, 80));
        picture->roll_over.setImage(QStringLiteral("garden.png"));
        picture->link.setTypeValue(HyperLink::PageLink);
        picture->link.setUrl(QStringLiteral("index.wpml"));
        picture->languageData(QString())->tooltip = QStringLiteral("Le jardin");
    }
    WebPageData *rooms = site.project.loadPage(QStringLiteral("chambres.wpml"));
    MultilanguageSupportSetting languages;
    languages.setEnabled(true);
    rooms->setMultilanguageSupport(languages);
    rooms->giveUnlocalizedTextsTo(QStringLiteral("fr"));
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(rooms, QRect(20, 200, 400, 60));
    text->languageData(QStringLiteral("en"), true)->text =
        QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Four rooms over the garden");
}

// Pages left outside the site's languages, French first and English
// second: an album of three pictures on "gallery" and a shop of one
// product on "shop", their texts kept without a language; each picture and
// the product lead to the home page, which takes part in the languages.
void buildOutsideLanguages(SiteFolder &site)
{
    site.addPage(QStringLiteral("index.wpml"));
    WebPageData *gallery = site.addPage(QStringLiteral("gallery.wpml"), false);
    WebPageData *shopPage = site.addPage(QStringLiteral("shop.wpml"), false);

    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    auto *album = SiteFolder::addComponent<TrelmDataPhotoAlbum>(gallery, QRect(20, 20, 260, 250));
    album->design.gallery_type = PhotoAlbumDesign::Classic;
    album->design.transition_effect = 0;
    album->design.display_comment_zone = true;
    album->config.thumbn_size = 100;
    for (int k = 1; k <= colours.size(); ++k) {
        const QString name = QStringLiteral("photo%1.png").arg(k);
        addPicture(site, name, QSize(300, 200), colours.at(k - 1));
        album->img_collection.addImage(name);
        PhotoAlbumImageTexts texts;
        texts.setDescription(QStringLiteral("Photo %1").arg(k));
        texts.setTooltip(QStringLiteral("Picture %1").arg(k));
        album->languageData(QString(), true)->appendImageTexts(texts);
    }
    for (int k = 0; k < colours.size(); ++k) {
        HyperLink &link = album->img_collection.at(k).img_link;
        link.setTypeValue(HyperLink::PageLink);
        link.setUrl(QStringLiteral("index.wpml"));
    }

    MarketOptions *options = MarketOptions::options(&site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    MarketOptions::save();
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(shopPage, QRect(20, 20, 560, 300));
    market->setPageFileName(shopPage);
    market->crit_id_modif = QStringLiteral("c1");
    MarketItem pot;
    pot.price = 19.9;
    pot.weight = 0.5;
    pot.link_more_info.setTypeValue(HyperLink::PageLink);
    pot.link_more_info.setUrl(QStringLiteral("index.wpml"));
    pot.renewId();
    market->market_items.append(pot);
    MarketProductTexts texts;
    texts.title = QStringLiteral("Th\u00e9i\u00e8re");
    texts.description = QStringLiteral("En fonte");
    market->languageData(QString())->items.append(texts);
}

// Language entries. On "index" and "contact", a menu whose one language
// entry reads "English" on the French page and the French name on the English
// page, stored as older sites store it: one language, English, for both
// copies. On "index" besides, a bar of one entry per language stored alike,
// each entry with its own language, and a button whose link leads from
// each copy to the other language, as the link editor makes it.
void buildLanguageSwitch(SiteFolder &site)
{
    DynMenuItem toggle;
    toggle.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("index.wpml")));
    toggle.appendChild(menuEntry(HyperLink::LanguageLink))
        .nodeData().link().setTargetLanguage(QStringLiteral("en"));
    const QMap<QString, QStringList> toggleLabels{{"fr", {"Accueil", "English"}},
                                                 {"en", {"Home", "Fran\u00e7ais"}}};
    DynMenuItem bar;
    for (const QString &language : SiteLanguages)
        bar.appendChild(menuEntry(HyperLink::LanguageLink)).nodeData().link().setTargetLanguage(language);

    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    addMenu(home, QRect(20, 20, 400, 30), false, toggle, toggleLabels);
    addMenu(home, QRect(20, 80, 400, 30), false, bar, sameLabels({"Fran\u00e7ais", "English"}));
    auto *button = SiteFolder::addComponent<TrelmDataButton>(home, QRect(20, 140, 140, 32));
    button->languageData(QStringLiteral("fr"))->label = QStringLiteral("Anglais");
    button->languageData(QStringLiteral("en"))->label = QStringLiteral("French");
    HyperLink &link = button->graphic_props.link;
    link.setTypeValue(HyperLink::LanguageLink);
    link.setTargetLanguage(SiteLanguages.first());
    link.leadAwayFromEveryCopy(&site.project);

    WebPageData *contact = site.addPage(QStringLiteral("contact.wpml"));
    addMenu(contact, QRect(20, 20, 400, 30), false, toggle, toggleLabels);
}
// A sign-up form built in the site's first language, French, as a
// newcomer builds it: every text typed on the French page, none on the
// English one. Each kind of field a visitor must fill in, below a label
// row; the mail goes to owner@example.org under a subject outside ASCII.
void buildFormInTheFirstLanguage(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    auto *form = SiteFolder::addComponent<TrelmDataContactForm>(home, QRect(20, 20, 420, 560));
    const int kinds[] = {TrelmDataContactForm::TypeLabel,    TrelmDataContactForm::TypeEditText,
                         TrelmDataContactForm::TypeEditEmail, TrelmDataContactForm::TypeList,
                         TrelmDataContactForm::TypeTextArea, TrelmDataContactForm::TypeCheckBox};
    for (int kind : kinds) {
        ContactFormFieldRecord field;
        field.setType(kind);
        field.setMandatory(kind != TrelmDataContactForm::TypeLabel);
        if (kind == TrelmDataContactForm::TypeTextArea)
            field.setHeight(80);
        form->form_items.append(field);
    }
    form->nb_form_fields = form->form_items.size();
    form->form_email = QStringLiteral("owner@example.org");
    form->form_email_title = QString::fromUtf8("Nueva inscripci\xc3\xb3n");
    TrelmLanguageDataContactForm *french = form->languageData(QStringLiteral("fr"));
    french->setLabels({QString::fromUtf8("Inscription \xc3\xa0 l'atelier"), QStringLiteral("Nom"),
                       QStringLiteral("Courriel"), QStringLiteral("Instrument"),
                       QStringLiteral("Message"), QStringLiteral("Jours")});
    french->setVals({"", "", "", "Piano,Guitare,Violon", "", "Lundi,Mercredi"});
}


// A winery's new site, Portuguese first and English second, as the owner
// makes it: the empty model copied into the site's folder, then the two
// languages (the model's home page left as the model has it, outside them),
// the site's title in each. A shop page "Loja" sells a case of wine whose
// sizes cost 57 and 108 (base price 10) to Portugal, Spain, the United
// Kingdom and Switzerland, by wire transfer or cheque, its settings those a
// new shop of the site starts with otherwise; orders are mailed to the
// seller, with a copy to the buyer. A page "Multim\u00e9dia" holds a sound
// and a video whose address no player takes.
void buildPortugueseSiteFromTheEmptyModel(SiteFolder &site)
{
    const QString root = site.project.projectContext().rootFolder();
    if (!FileSystemUtil::copyDirectory(ApplicationSettings::siteModelsFolder()
                                           + QStringLiteral("empty/"),
                                       root, QString())) {
        writeError(QStringLiteral("the empty model could not be copied"));
        return;
    }
    if (!site.project.loadPage(QStringLiteral("index.wpml"), true)) {
        writeError(QStringLiteral("the empty model's page does not read"));
        return;
    }
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("pt"), QStringLiteral("en")});
    site.project.setLanguageSettings(languages);
    site.project.giveUnlocalizedTextsTo(QStringLiteral("pt"));
    SiteGlobalSettings *settings = site.project.generalSettings();
    static_cast<LanguageDependantDataProject *>(settings->languageData(QStringLiteral("pt"), true))
        ->setTitle(QStringLiteral("Quinta d'Ouro \u2013 Vinhos do Douro"));
    static_cast<LanguageDependantDataProject *>(settings->languageData(QStringLiteral("en"), true))
        ->setTitle(QStringLiteral("Quinta d'Ouro \u2013 Douro Wines"));

    WebPageData *shopPage = site.addPage(QStringLiteral("loja.wpml"));
    shopPage->setVirtualName(QStringLiteral("Loja"));
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(shopPage, QRect(20, 20, 400, 300));
    market->setPageFileName(shopPage);
    market->crit_id_modif = QStringLiteral("c1");
    MarketItem wine;
    wine.price = 10;
    wine.nb_option_0_vals = 2;
    wine.option_custom_prices = QStringList{QStringLiteral("0/-1/-1=57"),
                                            QStringLiteral("1/-1/-1=108")};
    wine.renewId();
    market->market_items.append(wine);
    MarketProductTexts portuguese;
    portuguese.title = QStringLiteral("Caixa de tinto");
    portuguese.options_0_title = QStringLiteral("Garrafas");
    portuguese.options_0 = QStringList{QStringLiteral("6 garrafas"), QStringLiteral("12 garrafas")};
    market->languageData(QStringLiteral("pt"))->items.append(portuguese);
    MarketProductTexts english;
    english.title = QStringLiteral("Case of red");
    english.options_0_title = QStringLiteral("Bottles");
    english.options_0 = QStringList{QStringLiteral("6 bottles"), QStringLiteral("12 bottles")};
    market->languageData(QStringLiteral("en"))->items.append(english);

    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setPreferredCountries({QStringLiteral("PT"), QStringLiteral("ES"), QStringLiteral("GB"),
                                 QStringLiteral("CH")});
    shop->list_type_payment = QStringList{QStringLiteral("wire"), QStringLiteral("check")};
    shop->email_market_notification = QStringLiteral("seller@example.com");
    shop->send_copy_email_to_buyer = true;
    shop->seller_address = QStringLiteral("Quinta d'Ouro, Pinh\u00e3o");
    shop->bank_account_informations =
        QStringLiteral("IBAN PT50 0002 0123 1234 5678 9015 4\nBIC CGDIPTPL");
    MarketOptions::save();

    addMedia(site, QStringLiteral("tone.mp3"),
             {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
              QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-c:a"),
              QStringLiteral("libmp3lame")});
    WebPageData *media = site.addPage(QStringLiteral("media.wpml"));
    media->setVirtualName(QStringLiteral("Multim\u00e9dia"));
    addSound(media, QRect(20, 20, 300, 30), QStringLiteral("sound"));
    auto *video = SiteFolder::addComponent<TrelmDataVideoV4>(media, QRect(20, 80, 320, 240));
    video->unid = QStringLiteral("video");
    video->data.online_code = QStringLiteral("https://vimeo.example.org/12");
}
} // namespace RuntimeFixtures
