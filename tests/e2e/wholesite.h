/*
 * Builds a complete two-language web project on disk and saves it through the program's own model
 * classes. write() drives the work: it puts down the files that WebProject::load() opens, stores
 * settings, pictures and linked files, loads the pages, fills them with components, and finally
 * saves the shop settings, the pages and the site. Components are created first, then handed to a
 * page that owns them, and the small helpers fill them in through raw pointers that stay usable
 * while the page holds them. Names of pages, pictures and files are plain texts shared between the
 * helpers, so a link works only if write() also creates its target under the same name.
 * enterInstallation() stands apart: it changes process-wide state, namely the environment, the
 * working directory and the data folder.
 */
#pragma once

// The whole site of the end-to-end test, made through the program's own
// classes as the editor makes it: one component of every kind the insertion
// menu offers, two languages, a protected page with a picture and a linked
// file of its own, a shop, a blog and a contact form.

#include "support/everycomponentsite.h"
#include "support/modaldialogwatcher.h"
#include "support/sitefiles.h"
#include "support/stockeditorinput.h"
#include "support/testfiles.h"
#include "testpaths.h"

#include "components/anchor/trelmdataanchor.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/frame/trelmdataframe.h"
#include "components/image/trelmdataimage.h"
#include "components/marketitems/advancedmarketstockitemeditor.h"
#include "components/marketitems/marketitemeditdlg.h"
#include "components/marketitems/marketlistview.h"
#include "components/marketitems/marketlistviewitem.h"
#include "model/market/marketproducttexts.h"
#include "model/market/marketstockentry.h"
#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/media/trelmdataflash.h"
#include "components/media/trelmdatasound.h"
#include "components/media/trelmdatavideo.h"
#include "components/media/trelmdatavideov4.h"
#include "components/menu/dynmenuitem.h"
#include "components/menu/dynmenulabel.h"
#include "components/menu/dynmenunode.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/photoalbum/photoalbumimagetexts.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/language/languagesupport.h"
#include "core/values/multilanguagesupportsetting.h"
#include "editor/framework/componentregistry.h"
#include "model/legacy/contactformfieldrecord.h"
#include "model/market/marketoptions.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/values/languagedependantdatapage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace WholeSite {

// The codes are used both for the site's settings and as keys of the texts below. Several helpers
// spell out "fr" and "en" themselves, so a third code here would give pages a title in that
// language but leave the contact form's labels empty and most components without words.
inline const QStringList &languages()
{
    static const QStringList codes{QStringLiteral("fr"), QStringLiteral("en")};
    return codes;
}

// The pages, and the template the home page shows.
inline QStringList pageNames()
{
    // write() loads a page for each name listed here and later fetches pages by name with
    // pages.value(), which gives a null pointer for a name that was dropped from this list.
    return {QStringLiteral("about.wpml"),   QStringLiteral("contact.wpml"),
            QStringLiteral("history.wpml"), QStringLiteral("index.wpml"),
            QStringLiteral("shop.wpml"),    QStringLiteral("team.wpml"),
            QStringLiteral("terms.wpml"),   QStringLiteral("vault.wpml"),
            QStringLiteral("visit.wpml")};
}
inline QString templateName() { return QStringLiteral("footer.wtml"); }

// The protected page, its password, and the picture and the file only it names.
inline QString vaultPage() { return QStringLiteral("vault.wpml"); }
inline QString password() { return QStringLiteral("secret"); }
inline QString vaultPicture() { return QStringLiteral("vault.png"); }
inline QString vaultFile() { return QStringLiteral("plan.pdf"); }

// The mail addresses the site's scripts write to.
inline QString ownerAddress() { return QStringLiteral("owner@example.org"); }
// The shop's notifications go to this address while both mail forms write to ownerAddress(), so
// the recipient alone tells an order from a form message.
inline QString sellerAddress() { return QStringLiteral("seller@example.com"); }

// The kinds of the insertion menu as a user sees it (not the development
// layout's): its sections and the older components' submenu.
inline QStringList insertableKinds()
{
    QStringList kinds;
    // The registry's order is kept, and it decides the order in which write() stacks the
    // components on the home page.
    for (const ComponentRegistry::Insertion &entry : ComponentRegistry::instance().insertions()) {
        if (!entry.developmentOnly)
            kinds << entry.dataClass;
    }
    return kinds;
}

// Runs from the installation of this build (the page libraries and the
// hosting catalogue), with settings and user data of the test's own in
// folder, the settings folder of the web space webSpace, and the installed
// English and French texts of the pages' and the program's messages. The
// folder current before, or a null text when one of these failed.
inline QString enterInstallation(const QString &folder, const QString &webSpace)
{
    // XDG_CONFIG_HOME is where programs on Linux look for a user's configuration, so it is
    // redirected before any settings are touched here; otherwise the real user's files would be
    // read and written.
    qputenv("XDG_CONFIG_HOME", QDir(folder).filePath(QStringLiteral("config")).toLocal8Bit());
    // Read before the directory changes, because the working directory belongs to the whole
    // process and the caller needs the old one to go back to.
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)))
        return QString();
    ApplicationSettings::instance().setCustomDataFolder(QDir(folder).filePath(QStringLiteral("data")));
    const QStringList translations{QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/")};
    // The settings folder is made first, and the || chain stops at the first step that fails. The
    // two prefixes are loaded in different languages: "web_" in French and "app_" in English.
    if (!QDir().mkpath(UserSettings::folderPath(webSpace))
        || !LanguageSupport::loadTranslators(QStringLiteral("web_"), {QStringLiteral("fr")},
                                             translations)
        || !LanguageSupport::loadTranslators(QStringLiteral("app_"), {QStringLiteral("en")},
                                             translations))
        return QString();
    return previous;
}

// --- what the editor stores ------------------------------------------------

inline QByteArray pageText(const QString &name)
{
    // Only the last extension is cut off, so "index.wpml" asks for the text of "index" and
    // "footer.wtml" for that of "footer".
    return SiteFiles::pageText(QFileInfo(name).completeBaseName());
}

// Saves a rectangle of one colour in the site's image folder. The file format follows from the
// extension in name, and name is joined directly to the folder, so the folder's text has to end
// with a slash.
inline bool addPicture(WebProject &site, const QString &name, const QSize &size,
                       const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled, so without this the saved picture
    // would differ from run to run.
    image.fill(colour);
    const QString folder = site.projectContext().imagesFolder();
    // QImage::save() does not create folders, so the folder is made first and a failure there
    // skips the save.
    return QDir().mkpath(folder) && image.save(folder + name);
}

inline bool addSiteFile(WebProject &site, const QString &name, const QByteArray &bytes)
{
    return TestFiles::writeText(site.projectContext().trelmaticFilesFolder() + name, bytes);
}

// A short sound made by ffmpeg from one of its own sources.
inline bool addSound(WebProject &site, const QString &name)
{
    const QString folder = site.projectContext().trelmaticFilesFolder();
    // The result is not looked at: if the folder cannot be made, ffmpeg cannot write its output,
    // and its exit code reports the failure below.
    QDir().mkpath(folder);
    QProcess ffmpeg;
    // The input is ffmpeg's own tone generator, one second at 440 Hz, so no sample file is needed.
    // With -nostdin and -y ffmpeg neither reads the test's input nor stops to ask before
    // overwriting a file.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=1"),
                  QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), folder + name});
    // waitForFinished() is false when ffmpeg could not be started or is still running after 60
    // seconds. The exit code means something only after a normal exit, hence the order of the
    // checks.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit
        && ffmpeg.exitCode() == 0;
}

// The target is read according to the kind: a page's name goes with PageLink, the name of a linked
// file with FileLink.
inline HyperLink link(int kind, const QString &target)
{
    HyperLink result;
    result.setTypeValue(kind);
    result.setUrl(target);
    return result;
}

inline void setTexts(TrelmDataRichText *text, const QString &french, const QString &english)
{
    // Both languages get the same style in front of their words, so they differ in the words
    // alone. The words are joined on as they stand, so any markup in them would become part of the
    // stored text.
    const QString style = QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >");
    text->languageData(QStringLiteral("fr"), true)->text = style + french;
    text->languageData(QStringLiteral("en"), true)->text = style + english;
}

// Gives the component its box and passes ownership to the page. For example QRect(20, 20, 300, 80)
// becomes position (20, 20) and size 300 by 80. The returned pointer is for filling the component
// in and must not be deleted by the caller.
template<class Component>
Component *place(WebPageData *page, std::unique_ptr<Component> component, const QRect &box)
{
    component->geometry.pos = box.topLeft();
    component->geometry.size = box.size();
    // Taken before the move, because the unique_ptr is null afterwards.
    Component *raw = component.get();
    page->components().append(std::move(component));
    return raw;
}

// For a component whose class is known when compiling; those known only by a class name are
// created in write() and go through place() directly.
template<class Component>
Component *add(WebPageData *page, const QRect &box)
{
    return place(page, std::make_unique<Component>(), box);
}

inline TrelmDataRichText *addText(WebPageData *page, const QRect &box, const QString &french,
                                  const QString &english)
{
    auto *text = add<TrelmDataRichText>(page, box);
    setTexts(text, french, english);
    return text;
}

inline void setLabels(TrelmDataButton *button, const QString &french, const QString &english)
{
    button->languageData(QStringLiteral("fr"))->label = french;
    button->languageData(QStringLiteral("en"))->label = english;
}

// --- the menu --------------------------------------------------------------

inline DynMenuNode menuEntry(int kind = HyperLink::NoLink, const QString &target = QString())
{
    // The node carries only its link. The words differ by language and are supplied by fillMenu()
    // once the tree is complete.
    DynMenuNode node;
    node.nodeData().link().setTypeValue(kind);
    node.nodeData().link().setUrl(target);
    return node;
}

// Home, About (Team, History), Shop, Contact, Members; laid out in each
// language as the editor lays a menu out.
inline void fillMenu(TrelmDataDynMenu *menu)
{
    // The label lists below run through this tree depth first: Home, About, Team, History, Shop,
    // Contact, Members. An entry added or moved here needs its label at the same place in both
    // lists.
    DynMenuItem tree;
    tree.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("index.wpml")));
    // The reference leads to the node inside the tree, so Team and History become children of the
    // stored About entry. It is used up before the next entry is appended to the tree, so it does
    // not matter whether that append moves nodes.
    DynMenuNode &about =
        tree.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("about.wpml")));
    about.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("team.wpml")));
    about.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("history.wpml")));
    tree.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("shop.wpml")));
    tree.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("contact.wpml")));
    tree.appendChild(menuEntry(HyperLink::PageLink, vaultPage()));
    // From here on the work is done on the menu's own tree, so the local one has to be complete
    // with all its links.
    menu->menu_data = tree;
    const QMap<QString, QStringList> labels{
        {QStringLiteral("fr"),
         {"Accueil", "\u00c0 propos", "\u00c9quipe", "Histoire", "Boutique", "Contact", "Membres"}},
        {QStringLiteral("en"), {"Home", "About", "Team", "History", "Shop", "Contact", "Members"}}};
    for (auto language = labels.cbegin(); language != labels.cend(); ++language) {
        TrelmLanguageDataDynMenu *record = menu->languageData(language.key());
        // Emptied first, so that the record ends with exactly the seven labels of this language
        // even if it came with labels of its own.
        record->clearLabels();
        for (const QString &text : language.value())
            record->appendLabel(DynMenuLabel(text));
        // The two languages share one tree, so each pass runs to its end before the next: the
        // words are loaded into the tree, laid out, and stored back into this language's record.
        // Mixing the passes would put one language's words into the other's record.
        menu->menu_data.loadLabels(record);
        // The layout depends on the menu's size, so the menu must have been placed before
        // fillMenu() runs; write() calls place() first for that reason.
        menu->menu_data.fitTopMenu(menu->menu_graphics, menu->geometry.size, record);
        menu->menu_data.storeLabels(record);
    }
}

// --- the forms ---------------------------------------------------------------

// Name (required), e-mail and message, mailed to the owner.
inline void fillContactForm(TrelmDataContactForm *form)
{
    // This order fixes the order of the fields, and the label lists below follow it position by
    // position.
    const int kinds[] = {TrelmDataContactForm::TypeEditText, TrelmDataContactForm::TypeEditEmail,
                         TrelmDataContactForm::TypeTextArea};
    for (int kind : kinds) {
        ContactFormFieldRecord field;
        field.setType(kind);
        // Only the message field gets a length limit and a height; the two single-line fields keep
        // the defaults of a new record.
        if (kind == TrelmDataContactForm::TypeTextArea) {
            field.setMaxChar(1000);
            field.setHeight(100);
        }
        form->form_items.append(field);
    }
    // Index 0 is the name field, the first kind appended above. That holds only for a form that
    // starts without fields.
    form->form_items[0].setMandatory(true);
    // Has to equal the number of fields appended above; a fourth kind would need a change here and
    // a fourth entry in each list below.
    form->nb_form_fields = 3;
    form->form_email = ownerAddress();
    form->form_email_title = QStringLiteral("Message from the site");
    const QMap<QString, QStringList> labels{{QStringLiteral("fr"), {"Nom", "Courriel", "Message"}},
                                           {QStringLiteral("en"), {"Name", "E-mail", "Message"}}};
    for (const QString &language : languages()) {
        TrelmLanguageDataContactForm *texts = form->languageData(language);
        texts->setLabels(labels.value(language));
        // One empty text for each field, so that the default values and the values run parallel to
        // the three labels.
        texts->setDefaultVals({QString(), QString(), QString()});
        texts->setVals({QString(), QString(), QString()});
    }
}

// The older mail form: a title, a name and a message.
inline void fillOlderForm(TrelmDataForm *form)
{
    // The types follow the order of the labels at the end: the Label shows "Write to us", the
    // TextInput is "Name" and the TextArea is "Message".
    for (int type :
         {FormFieldRecord::Label, FormFieldRecord::TextInput, FormFieldRecord::TextArea}) {
        FormFieldRecord field;
        field.type = type;
        if (type == FormFieldRecord::TextArea)
            field.height = 60;
        form->form_items.append(field);
    }
    form->nb_form_fields = 3;
    form->form_email = ownerAddress();
    form->form_email_title = QStringLiteral("Older form");
    // Both languages get the same English words here, so this form reads alike on the French and
    // the English page.
    for (const QString &language : languages())
        form->languageData(language)->setLabels(
            {QStringLiteral("Write to us"), QStringLiteral("Name"), QStringLiteral("Message")});
}

// --- the shop ------------------------------------------------------------------

// A tee-shirt at 6.00 in sizes Small and Large, Small at 6.50; its stock is
// set in the product editor's stock editor as a seller sets it: managed,
// Small 20, Large 0 (sold out). The stock text the editor stored, or a null
// text when the editor did not show.
inline QString setStockInTheEditor(MarketItem &item, const MarketProductTexts &french,
                                   const MarketProductTexts &english)
{
    MarketListView view;
    // The only row of the list, and so the one that index 0 below refers to.
    auto *row = new MarketListViewItem(&view);
    // The English texts are set on their own, while the French ones go in with the product, French
    // being the language the dialog is opened in.
    row->setProductTexts(QStringLiteral("en"), english);
    row->setMarketItem(item, QStringLiteral("fr"), french);
    MarketItemEditDlg dialog(nullptr, QStringLiteral("fr"));
    dialog.mListView = &view;
    dialog.mIndex = 0;
    // Takes no arguments, so the list and the index have to be in place before this call.
    dialog.loadCurrentItem();
    bool shown = false;
    ModalDialogWatcher watcher;
    // The input is prepared before the click that opens the stock editor, because shown is read as
    // soon as click() returns and the handler must have run by then. It declines any widget that
    // is not the stock editor.
    watcher.setHandler([&shown](QWidget *widget, const QString &) {
        auto *editor = qobject_cast<AdvancedMarketStockItemEditor *>(widget);
        if (!editor)
            return false;
        // Qt gives keyboard focus only to widgets of the active window, so nothing is typed until
        // the editor is active. If it does not become active, shown stays false.
        QApplication::setActiveWindow(editor);
        if (!QTest::qWaitForWindowActive(editor))
            return false;
        shown = true;
        StockEditorInput::enableManagement(editor);
        // The three numbers choose a value for each of three options, with -1 for an option the
        // shirt does not have. So {0, -1, -1} is Small, which gets 20, and {1, -1, -1} below is
        // Large, which gets 0.
        StockEditorInput::enterStock(editor, {{0, -1, -1}, 20});
        StockEditorInput::enterStock(editor, {{1, -1, -1}, 0});
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    });
    dialog.findChild<QPushButton *>(QStringLiteral("bt_edit_stock"))->click();
    // Without the stock editor the item is left as it was, and the null text tells the caller so.
    if (!shown)
        return QString();
    // The dialog keeps its result in a working item, so the two stock fields are copied back to
    // the caller's product; price, options and the rest stay as the caller set them.
    item.managed_stock = dialog.workingItem().managed_stock;
    item.info_quantity = dialog.workingItem().info_quantity;
    return item.info_quantity;
}

// Expects a market already placed on the page. The stock text goes out through stockText, so the
// caller can compare it with what is stored or published later.
inline void fillShop(TrelmDataMarketPlace *market, WebPageData *page, QString *stockText)
{
    market->setPageFileName(page);
    market->crit_id_modif = QStringLiteral("c1");
    MarketItem shirt;
    shirt.price = 6;
    shirt.weight = 0.2;
    // Must match the number of entries in options_0 of each language below, here two: Small and
    // Large.
    shirt.nb_option_0_vals = 2;
    shirt.m_option_0_stockable = true;
    // Uses the same three-part choice as the stock: value 0 of the first option, Small, costs 6.5,
    // while Large has no entry and keeps the price of 6.
    shirt.option_custom_prices = QStringList{QStringLiteral("0/-1/-1=6.5")};
    shirt.renewId();
    MarketProductTexts french;
    french.title = QStringLiteral("Tee-shirt");
    french.description = QStringLiteral("En coton");
    french.options_0_title = QStringLiteral("Taille");
    french.options_0 = QStringList{QStringLiteral("Petit"), QStringLiteral("Grand")};
    MarketProductTexts english;
    english.title = QStringLiteral("T-shirt");
    english.description = QStringLiteral("Cotton");
    english.options_0_title = QStringLiteral("Size");
    english.options_0 = QStringList{QStringLiteral("Small"), QStringLiteral("Large")};
    *stockText = setStockInTheEditor(shirt, french, english);
    // Appended only now, with the stock already in the product. The product and its texts are
    // matched by position, so every product needs one entry in each language's list, in the same
    // order.
    market->market_items.append(shirt);
    market->languageData(QStringLiteral("fr"))->items.append(french);
    market->languageData(QStringLiteral("en"))->items.append(english);
}

// Euros, France and Belgium, 5.00 of shipping on every order, the code
// SPRING (10 %), cheque and wire; orders mailed to the seller.
inline void fillShopSettings(MarketOptions *shop)
{
    shop->setCurrencyCode(QStringLiteral("EUR"));
    shop->setPreferredCountries({QStringLiteral("FR"), QStringLiteral("BE")});
    shop->setPriorityCountries({});
    shop->default_selected_country = QStringLiteral("FR");
    shop->shipping_mode = 1;
    shop->use_progressive_shipping = true;
    // A single step that begins at 0 and costs 5, so there is no order too small or too large for
    // it.
    shop->shipping_price = QStringList{QStringLiteral("0=5")};
    shop->global_tva_type = 0;
    shop->use_native_paypal_cart = false;
    shop->use_promo_codes = true;
    shop->list_promotional_codes = QStringList{QStringLiteral("SPRING=10%")};
    shop->list_type_payment = QStringList{QStringLiteral("check"), QStringLiteral("wire")};
    shop->link_sale_condition = link(HyperLink::PageLink, QStringLiteral("terms.wpml"));
    shop->list_form_fields = QStringList{QStringLiteral("firstname"), QStringLiteral("lastname"),
                                         QStringLiteral("address"), QStringLiteral("email")};
    // Every field asked for is also required. The list is copied, so this line has to come after
    // the one that fills list_form_fields.
    shop->list_mandatory_form_fields = shop->list_form_fields;
    shop->prefix_order_number = QStringLiteral("WS-");
    shop->send_copy_email_to_buyer = false;
    shop->email_market_notification = sellerAddress();
    shop->seller_address = QStringLiteral("Tee House\n1 Loom Street, Lille");
}

// --- the pages -------------------------------------------------------------------

// Gives a component of the home page, placed, what a user gives it.
inline void fillComponent(WysiwygDataGeneric *component)
{
    // The first cast that succeeds decides, and dynamic_cast also succeeds on a base class, so a
    // class must be tested before any class it derives from. A kind without a branch keeps the
    // content it was created with, which is no error.
    if (auto *text = dynamic_cast<TrelmDataRichText *>(component)) {
        setTexts(text, QStringLiteral("Bienvenue chez nous"), QStringLiteral("Welcome home"));
    } else if (auto *image = dynamic_cast<TrelmDataImage *>(component)) {
        image->roll_over.setImage(QStringLiteral("logo.png"));
    } else if (auto *zone = dynamic_cast<TrelmDataColorZone *>(component)) {
        zone->link = link(HyperLink::PageLink, QStringLiteral("about.wpml"));
    } else if (auto *button = dynamic_cast<TrelmDataButton *>(component)) {
        setLabels(button, QStringLiteral("Visite"), QStringLiteral("Visit"));
        button->graphic_props.link = link(HyperLink::PageLink, QStringLiteral("visit.wpml"));
    } else if (auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(component)) {
        // Each picture and its texts are added in the same turn, so the pictures and each
        // language's texts stay parallel: photo1.png goes with "Photo 1" and photo2.png with
        // "Photo 2".
        for (int k = 1; k <= 2; ++k) {
            album->img_collection.addImage(QStringLiteral("photo%1.png").arg(k));
            for (const QString &language : languages()) {
                PhotoAlbumImageTexts texts;
                texts.setDescription(QStringLiteral("Photo %1").arg(k));
                album->languageData(language, true)->appendImageTexts(texts);
            }
        }
    } else if (auto *menu = dynamic_cast<TrelmDataDynMenu *>(component)) {
        fillMenu(menu);
    } else if (auto *frame = dynamic_cast<TrelmDataTemplateFrame *>(component)) {
        // The template is linked with the same kind as an ordinary page, although its name ends in
        // .wtml.
        frame->link = link(HyperLink::PageLink, templateName());
    } else if (auto *search = dynamic_cast<TrelmDataSearchEngine *>(component)) {
        search->languageData(QStringLiteral("fr"))->label = QStringLiteral("Chercher");
        search->languageData(QStringLiteral("en"))->label = QStringLiteral("Search");
    } else if (auto *map = dynamic_cast<TrelmDataGoogleMap *>(component)) {
        map->adress = QStringLiteral("1 Loom Street, Lille");
        map->latitude = 50.6292;
        map->longitude = 3.0573;
    } else if (auto *sound = dynamic_cast<TrelmDataSound *>(component)) {
        sound->data.file = link(HyperLink::FileLink, QStringLiteral("tone.mp3"));
    } else if (auto *embedded = dynamic_cast<TrelmDataVideoV4 *>(component)) {
        embedded->data.online_code = QStringLiteral("https://www.youtube.com/watch?v=aB3_x-9Yz");
    } else if (auto *flash = dynamic_cast<TrelmDataFlash *>(component)) {
        flash->file = link(HyperLink::FileLink, QStringLiteral("movie.swf"));
    } else if (auto *anchor = dynamic_cast<TrelmDataAnchor *>(component)) {
        anchor->anchor_name = QStringLiteral("top");
    } else if (auto *inner = dynamic_cast<TrelmDataFrame *>(component)) {
        inner->frame_data.link = link(HyperLink::PageLink, QStringLiteral("history.wpml"));
    } else if (auto *html = dynamic_cast<TrelmDataHtml *>(component)) {
        html->html_data.setCode(QStringLiteral("<p class=\"own-code\">Our own code</p>"));
        html->html_data.setActive(true);
    } else if (auto *video = dynamic_cast<TrelmDataVideo *>(component)) {
        video->data.online_code = QStringLiteral("https://www.youtube.com/watch?v=cD4_y-0Za");
    } else if (auto *form = dynamic_cast<TrelmDataForm *>(component)) {
        fillOlderForm(form);
    }
}

// Creates the page's file, loads it and gives it its language settings and titles. The page comes
// from the site and is not for the caller to delete. On failure error names the page concerned.
inline bool addPage(WebProject &site, const QString &name, WebPageData **page, QString *error)
{
    // The file has to exist before loadPage() is asked for it by name.
    if (!TestFiles::writeText(site.projectContext().pagesFolder() + name, pageText(name))) {
        *error = QStringLiteral("cannot write ") + name;
        return false;
    }
    *page = site.loadPage(name, true);
    if (!*page) {
        *error = QStringLiteral("no page ") + name;
        return false;
    }
    MultilanguageSupportSetting multilingual;
    multilingual.setEnabled(true);
    (*page)->setMultilanguageSupport(multilingual);
    const QString title = QFileInfo(name).completeBaseName();
    // The language code is part of the title, so the page "about" is titled "about fr" and "about
    // en" and a published page shows which language it was made from.
    for (const QString &language : languages()) {
        if (auto *texts =
                dynamic_cast<LanguageDependantDataPage *>((*page)->languageData(language, true)))
            texts->setWebTitle(title + QLatin1Char(' ') + language);
    }
    return true;
}

// Writes the site into root (ending with "/") and saves it; the stock text
// the product editor stored comes back in stockText. False with the reason
// in error.
inline bool write(const QString &root, QString *stockText, QString *error)
{
    // load() needs a project to open, so these two files are written directly under root. The home
    // page comes round again in addPage() together with the other pages.
    if (!TestFiles::writeText(root + QStringLiteral("web_project.xml"),
                              EveryComponentSite::projectText())
        || !TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"),
                                 pageText(QStringLiteral("index.wpml")))) {
        *error = QStringLiteral("cannot write the site's files");
        return false;
    }
    WebProject site;
    if (!site.load(root, false)) {
        *error = QStringLiteral("the new site does not open");
        return false;
    }
    // Made current before any component is created or filled, and before MarketOptions::save(),
    // which is not told which site it works for.
    WebProject::setCurrent(&site);
    SiteLanguageSettings settings;
    settings.setMultilanguage(true);
    settings.setLanguages(languages());
    site.setLanguageSettings(settings);
    // One password for the whole site; a page asks for protection through its own flag, which is
    // set on the vault page further down.
    site.generalSettings()->setAccessPassword(password());

    // The chain stops at the first file that fails, and the one message below stands for all
    // eight. The names must match those used in fillComponent() and in the links below.
    const bool files =
        addPicture(site, QStringLiteral("logo.png"), QSize(120, 60), Qt::darkBlue)
        && addPicture(site, QStringLiteral("photo1.png"), QSize(200, 150), Qt::darkGreen)
        && addPicture(site, QStringLiteral("photo2.png"), QSize(200, 150), Qt::darkCyan)
        && addPicture(site, vaultPicture(), QSize(80, 50), Qt::darkRed)
        && addPicture(site, QStringLiteral("street.png"), QSize(80, 50), Qt::darkYellow)
        && addSound(site, QStringLiteral("tone.mp3"))
        && addSiteFile(site, QStringLiteral("movie.swf"), QByteArray("FWS\x09", 4))
        && addSiteFile(site, vaultFile(), "%PDF-1.4\n% the members' plan\n%%EOF\n");
    if (!files) {
        *error = QStringLiteral("cannot write the site's pictures and files");
        return false;
    }

    // The pages are found by name here, but they belong to the site, so the map must not be used
    // once the site is gone.
    QMap<QString, WebPageData *> pages;
    for (const QString &name : pageNames() + QStringList{templateName()}) {
        WebPageData *page = nullptr;
        if (!addPage(site, name, &page, error))
            return false;
        pages.insert(name, page);
    }

    // The home page holds one component of every kind but the shop's and
    // the contact form, which have pages of their own.
    int row = 0;
    for (const QString &kind : insertableKinds()) {
        std::unique_ptr<XmlMapping> made = XmlMapping::createByClassName(kind);
        // The cast also gives null when the class name produced nothing, so one check covers an
        // unknown kind and an object that is no page component.
        auto *component = dynamic_cast<WysiwygDataGeneric *>(made.get());
        if (!component) {
            *error = QStringLiteral("no component of kind ") + kind;
            return false;
        }
        // Ownership moves from one pointer type to the other. The release comes only after the
        // successful cast, so on the error path above the object is still deleted by made.
        made.release();
        std::unique_ptr<WysiwygDataGeneric> owned(component);
        if (kind == QLatin1String("TrelmDataMarketPlace")) {
            WebPageData *shop = pages.value(QStringLiteral("shop.wpml"));
            place(shop, std::move(owned), QRect(20, 20, 560, 400));
            // The comparison of the class name is what justifies the static_cast. The pointer is
            // still good after the move, because place() hands the object itself to the page.
            fillShop(static_cast<TrelmDataMarketPlace *>(component), shop, stockText);
        } else if (kind == QLatin1String("TrelmDataContactForm")) {
            place(pages.value(QStringLiteral("contact.wpml")), std::move(owned),
                  QRect(20, 20, 400, 360));
            fillContactForm(static_cast<TrelmDataContactForm *>(component));
        } else {
            const bool menu = kind == QLatin1String("TrelmDataDynMenu");
            // The components stand in one column: the first at y 20, the second at y 110, the
            // third at y 200, each 80 high with a gap of 10. The menu goes to the right of it at x
            // 340 and uses up no row, since row++ is evaluated only for the others.
            place(pages.value(QStringLiteral("index.wpml")), std::move(owned),
                  menu ? QRect(340, 20, 560, 30) : QRect(20, 20 + 90 * row++, 300, 80));
            // Runs after place(), as the menu's layout reads the size given there.
            fillComponent(component);
        }
    }

    // A button leading to the blog, as the insertion of a blog makes it,
    // its blog named "news".
    std::unique_ptr<XmlMapping> blog =
        ComponentRegistry::instance().createStandIn(QStringLiteral("TrelmDataBlog"));
    auto *blogButton = dynamic_cast<TrelmDataButton *>(blog.get());
    if (!blogButton) {
        *error = QStringLiteral("no blog button");
        return false;
    }
    blog.release();
    setLabels(blogButton, QStringLiteral("Actualit\u00e9s"), QStringLiteral("News"));
    // Only the target is set; the kind of link stays as createStandIn() made it.
    blogButton->graphic_props.link.setUrl(QStringLiteral("news"));
    place(pages.value(QStringLiteral("index.wpml")), std::unique_ptr<TrelmDataButton>(blogButton),
          QRect(340, 80, 140, 40));

    WebPageData *shop = pages.value(QStringLiteral("shop.wpml"));
    auto *cart = add<TrelmDataButton>(shop, QRect(600, 20, 160, 40));
    setLabels(cart, QStringLiteral("Panier"), QStringLiteral("Cart"));
    // This link has a kind but no target, unlike the page and file links.
    cart->graphic_props.link.setTypeValue(HyperLink::MarketCardLink);

    WebPageData *vault = pages.value(vaultPage());
    vault->setProtectedPage(true);
    addText(vault, QRect(20, 20, 300, 40), QStringLiteral("R\u00e9serv\u00e9 aux membres"),
            QStringLiteral("Members only"));
    add<TrelmDataImage>(vault, QRect(20, 80, 80, 50))->roll_over.setImage(vaultPicture());
    auto *plan = add<TrelmDataButton>(vault, QRect(120, 80, 140, 40));
    setLabels(plan, QStringLiteral("Le plan"), QStringLiteral("The plan"));
    plan->graphic_props.link = link(HyperLink::FileLink, vaultFile());

    for (const QString &name : {QStringLiteral("about.wpml"), QStringLiteral("history.wpml"),
                                QStringLiteral("team.wpml"), QStringLiteral("terms.wpml")}) {
        const QString word = QFileInfo(name).completeBaseName();
        addText(pages.value(name), QRect(20, 20, 400, 40), QStringLiteral("Page ") + word,
                QStringLiteral("The ") + word + QStringLiteral(" page"));
    }
    WebPageData *visit = pages.value(QStringLiteral("visit.wpml"));
    addText(visit, QRect(20, 20, 400, 40), QStringLiteral("Venez nous voir"),
            QStringLiteral("Come and see us"));
    // The same size and position as the picture on the vault page, but on a page without
    // protection.
    add<TrelmDataImage>(visit, QRect(20, 80, 80, 50))
        ->roll_over.setImage(QStringLiteral("street.png"));
    addText(pages.value(templateName()), QRect(0, 0, 400, 30), QStringLiteral("Pied de page"),
            QStringLiteral("Footer"));

    // The settings are filled through the pointer that belongs to this site and written by the
    // separate save() call, so a setting changed after that call would not be in the file.
    fillShopSettings(MarketOptions::options(&site));
    if (!MarketOptions::save()) {
        *error = QStringLiteral("cannot save the shop settings");
        return false;
    }

    // The pictures get their published names as the editor gives them when
    // a page is edited; each page is saved as the editor saves it.
    for (WebPageData *page : qAsConst(pages)) {
        // Comes after every component is placed, so that all pictures are known, and before the
        // page is saved, so that the names it assigns are in the saved page. qAsConst keeps the
        // loop from detaching the map.
        site.referential().updatePage(page);
        if (!page->save(error))
            return false;
    }
    const bool saved = site.save();
    // The site is a local variable and is destroyed on return, so the global pointer to it is
    // cleared here, but only after the last save.
    WebProject::setCurrent(nullptr);
    if (!saved)
        *error = QStringLiteral("cannot save the site");
    return saved;
}

} // namespace WholeSite
