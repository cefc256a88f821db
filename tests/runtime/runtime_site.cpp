// The site side of the browser bench: builds a fixture site with the real
// components and the real generation, and serves a generated folder with
// the preview server.
//
//   runtime_site build NAME DIR [--publish]   prints the generated folder
//   runtime_site serve FOLDER                  prints the server's address,
//                                              serves until stdin closes
//
// A fixture is one function below that fills a SiteFolder; name it in
// Fixtures and the Python modules can build it.

#include "app/shell/applicationkinds.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/button/trelmmodulebutton.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/embedded/trelmmodulesearchengine.h"
#include "model/market/marketproducttexts.h"
#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/values/languagedependantdatapage.h"
#include "core/values/languagedependantdataproject.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdatacontactform5.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/forms/trelmmoduleform.h"
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/media/trelmdataflash.h"
#include "components/media/trelmdatasound.h"
#include "components/media/trelmdatavideo.h"
#include "components/menu/trelmdatadynmenu.h"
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
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/market/marketoptions.h"
#include "model/market/marketpaymenttype.h"
#include "model/resources/webspacedescriptor.h"
#include "model/site/siteglobalsettings.h"
#include "http_server/minihttpserver.h"
#include "model/publication/customconnexionsettings.h"
#include "support/generationrun.h"
#include "support/stockeditorinput.h"
#include "testpaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

const QStringList SiteLanguages = {QStringLiteral("fr"), QStringLiteral("en")};

void writeOut(const QString &line)
{
    QTextStream(stdout) << line << '\n';
    std::fflush(stdout);
}

void writeError(const QString &line)
{
    QTextStream(stderr) << line << '\n';
}

bool addPicture(SiteFolder &site, const QString &name, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QDir().mkpath(site.project.projectContext().imagesFolder());
    return image.save(site.project.projectContext().imagesFolder() + name);
}

// The same text in every language of the site.
void setText(TrelmDataRichText *text, const QString &markup)
{
    for (const QString &language : SiteLanguages)
        text->languageData(language, true)->text = markup;
}

TrelmDataButton *addButton(WebPageData *page, const QRect &box, const QString &label)
{
    auto *button = SiteFolder::addComponent<TrelmDataButton>(page, box);
    for (const QString &language : SiteLanguages)
        button->languageData(language)->label = label;
    ButtonGraphicProperties &look = button->graphic_props;
    look.state_normal.bg.color = TrelmColor(QColor(0xdd, 0xdd, 0xdd));
    look.state_normal.border_color = TrelmColor(QColor(0, 0, 0));
    look.state_normal.font_color = TrelmColor(QColor(0, 0, 0));
    look.state_over.personalized_bg = false;
    look.state_over.personalized_text = false;
    look.state_over.personalized_picto = false;
    return button;
}

TrelmDataColorZone *addZone(WebPageData *page, const QRect &box, const QColor &colour)
{
    auto *zone = SiteFolder::addComponent<TrelmDataColorZone>(page, box);
    zone->background.gradient.col1 = TrelmColor(colour);
    zone->background.gradient.col2 = TrelmColor(colour);
    return zone;
}

// Links of every kind; the target page "contact".
void buildLinks(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    site.addPage(QStringLiteral("contact.wpml"));

    TrelmDataButton *toPage = addButton(home, QRect(20, 20, 140, 40), QStringLiteral("Contact"));
    toPage->graphic_props.link.setTypeValue(HyperLink::PageLink);
    toPage->graphic_props.link.setUrl(QStringLiteral("contact.wpml"));

    TrelmDataButton *toLanguage =
        addButton(home, QRect(180, 20, 140, 40), QStringLiteral("English"));
    toLanguage->graphic_props.link.setTypeValue(HyperLink::LanguageLink);
    toLanguage->graphic_props.link.setTargetLanguage(QStringLiteral("en"));

    // A web address opened by default: a new window.
    TrelmDataColorZone *toWeb = addZone(home, QRect(20, 100, 100, 50), Qt::darkGreen);
    toWeb->link.setTypeValue(HyperLink::WebLink);
    toWeb->link.setUrl(QStringLiteral("trelm_contact.html?from=web"));
    toWeb->link.setOpening(-1);

    // A link that only runs its script.
    TrelmDataColorZone *script = addZone(home, QRect(140, 100, 100, 50), Qt::darkYellow);
    script->link.js_onclick =
        QStringLiteral("document.zuScriptRuns = (document.zuScriptRuns || 0) + 1;");
}

// Hover looks, roll-over and reflection, a gradient and scrolling texts.
void buildEffects(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    addPicture(site, QStringLiteral("normal.png"), QSize(100, 100), Qt::blue);
    addPicture(site, QStringLiteral("over.png"), QSize(100, 100), Qt::green);
    addPicture(site, QStringLiteral("picto.png"), QSize(32, 32), Qt::red);

    TrelmDataButton *button = addButton(home, QRect(20, 20, 160, 50), QStringLiteral("Hover"));
    ButtonGraphicProperties &look = button->graphic_props;
    look.link.setTypeValue(HyperLink::PageLink);
    look.link.setUrl(QStringLiteral("index.wpml"));
    look.enabled_over = true;
    look.state_over.personalized_bg = true;
    look.state_over.bg.color = TrelmColor(QColor(0xdd, 0xdd, 0xdd));
    look.state_over.border_color = TrelmColor(QColor(0xff, 0, 0));
    look.state_over.personalized_text = true;
    look.state_over.font_color = TrelmColor(QColor(0, 0xff, 0));
    look.state_over.font_underline = true;
    look.state_over.personalized_picto = true;
    look.state_over.picto.setImageName(QStringLiteral("picto.png"));
    look.state_normal.personalized_picto = false;
    look.state_normal.inner_border_color = TrelmColor(QColor(Qt::white));
    look.state_over.inner_border_color = TrelmColor(QColor(Qt::blue));

    // A gradient look under the pointer: white down to blue.
    TrelmDataButton *shaded = addButton(home, QRect(20, 400, 160, 50), QStringLiteral("Shade"));
    ButtonGraphicProperties &shade = shaded->graphic_props;
    shade.button_style = 1;
    shade.state_over.personalized_bg = true;
    shade.state_over.chain_colors = false;
    shade.state_over.bg.color = TrelmColor(QColor(Qt::white));
    shade.state_over.bg_3d_color = TrelmColor(QColor(Qt::blue));

    // A picture under the pointer.
    TrelmDataButton *pictured =
        addButton(home, QRect(220, 400, 160, 50), QStringLiteral("Picture"));
    pictured->graphic_props.state_over.personalized_bg = true;
    pictured->graphic_props.state_over.bg.image.setImageName(QStringLiteral("over.png"));

    auto *rollover = SiteFolder::addComponent<TrelmDataImage>(home, QRect(20, 120, 100, 100));
    rollover->roll_over.setImage(QStringLiteral("normal.png"));
    rollover->roll_over.setRolloverImage(QStringLiteral("over.png"));

    auto *reflected = SiteFolder::addComponent<TrelmDataImage>(home, QRect(160, 120, 100, 100));
    reflected->roll_over.setImage(QStringLiteral("normal.png"));
    reflected->has_reflexion = true;

    // Red to blue from left to right over 200 x 100.
    TrelmDataColorZone *zone = addZone(home, QRect(300, 20, 200, 100), Qt::red);
    zone->background.gradient.col2 = TrelmColor(QColor(Qt::blue));
    zone->background.gradient.has_gradient = true;

    const QString words = QStringLiteral(
        "<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >News of the day, again and again");
    auto *across = SiteFolder::addComponent<TrelmDataRichText>(home, QRect(300, 160, 300, 40));
    across->data.marquee = true;
    across->data.orientation = 1;
    across->data.marquee_speed = 40;
    setText(across, words);
    auto *upwards = SiteFolder::addComponent<TrelmDataRichText>(home, QRect(300, 220, 200, 100));
    upwards->data.marquee = true;
    upwards->data.orientation = 0;
    upwards->data.marquee_speed = 40;
    // Taller than what it travels in the tests' time, so it has not come
    // round again.
    setText(upwards, words + QStringLiteral(", and again, and again, and again, and again, "
                                            "and again, and again, and again, and again"));
}

// The three placements of a page background, on centred 800-wide pages.
void buildLayout(SiteFolder &site)
{
    addPicture(site, QStringLiteral("tile.png"), QSize(40, 40), Qt::magenta);
    const QList<QPair<QString, int>> placements = {
        {QStringLiteral("index.wpml"), 0},
        {QStringLiteral("window.wpml"), 2},
        {QStringLiteral("centre.wpml"), 3},
    };
    for (const auto &placement : placements) {
        WebPageData *page = site.addPage(placement.first);
        PageProperties *settings = page->backgroundProperties();
        settings->backgroundImage().setImageName(QStringLiteral("tile.png"));
        settings->bg_repeat_h = false;
        settings->bg_repeat_v = false;
        settings->type_bg_img = placement.second;
        addZone(page, QRect(0, 0, 100, 380), Qt::gray);
    }
}

// An image with the lightbox on, showing name in every language; its big
// picture is the whole main picture.
TrelmDataImage *addLightboxImage(WebPageData *page, const QRect &box, const QString &name,
                                 const QString &tooltip)
{
    auto *image = SiteFolder::addComponent<TrelmDataImage>(page, box);
    image->roll_over.setImage(name);
    image->use_fancybox = true;
    for (const QString &language : SiteLanguages)
        image->languageData(language)->tooltip = tooltip;
    return image;
}

// Pictures that open in the lightbox: A alone with a link and a script,
// B and C grouped, D with a title made of markup characters, E very large.
void buildLightbox(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    site.addPage(QStringLiteral("contact.wpml"));
    addPicture(site, QStringLiteral("sea.png"), QSize(400, 300), Qt::blue);
    addPicture(site, QStringLiteral("beach.png"), QSize(300, 400), Qt::yellow);
    addPicture(site, QStringLiteral("cliff.png"), QSize(200, 200), Qt::gray);
    addPicture(site, QStringLiteral("marks.png"), QSize(120, 80), Qt::red);
    addPicture(site, QStringLiteral("wide.png"), QSize(3000, 2000), Qt::darkGreen);

    SiteGlobalSettings *settings = site.project.generalSettings();
    FancyBoxSettings &lightbox = settings->fancybox_settings;
    lightbox.transitionIn = QStringLiteral("elastic_1");
    lightbox.transitionOut = lightbox.transitionIn;
    lightbox.title_position = QStringLiteral("inside");
    lightbox.cyclic_mode = false;
    // Big pictures keep their own size.
    lightbox.sizemax_images = 4000;
    if (auto *global =
            dynamic_cast<SiteGlobalSettingsResource *>(site.project.globalSettingsContainer()))
        global->uiPalette().color_overlay_popup = TrelmColor(QColor(0, 0, 0, 128));

    TrelmDataImage *sea = addLightboxImage(home, QRect(20, 20, 100, 75),
                                           QStringLiteral("sea.png"), QStringLiteral("Sea"));
    sea->link.setTypeValue(HyperLink::WebLink);
    sea->link.setUrl(QStringLiteral("trelm_contact.html?from=image"));
    sea->link.setOpening(-1);
    sea->link.js_onclick =
        QStringLiteral("document.zuImageScriptRuns = (document.zuImageScriptRuns || 0) + 1;");

    const QList<QPair<QString, int>> grouped = {
        {QStringLiteral("beach.png"), 2},
        {QStringLiteral("cliff.png"), 1},
    };
    int left = 140;
    for (const auto &member : grouped) {
        TrelmDataImage *image = addLightboxImage(home, QRect(left, 20, 75, 100), member.first,
                                                 member.first.section(QLatin1Char('.'), 0, 0));
        image->fancybox_grouped = true;
        image->fancybox_group_id = QStringLiteral("3");
        image->fancybox_index = member.second;
        left += 100;
    }

    addLightboxImage(home, QRect(20, 140, 120, 80), QStringLiteral("marks.png"),
                     QStringLiteral("It's \"<b>bold</b>\""));
    addLightboxImage(home, QRect(160, 140, 150, 100), QStringLiteral("wide.png"),
                     QStringLiteral("Wide"));
}

// A photo album on page with the given pictures; picture k (from 1) is
// commented "<word> k" in fr and "Comment k" in en, and its tooltip is
// "Picture k", unless comments holds another comment for k.
TrelmDataPhotoAlbum *addAlbum(WebPageData *page, const QRect &box, const QStringList &pictures,
                              int type, const QMap<int, QString> &comments = {})
{
    auto *album = SiteFolder::addComponent<TrelmDataPhotoAlbum>(page, box);
    album->design.gallery_type = type;
    album->design.transition_effect = 0;
    album->design.always_display_nav_elements = true;
    album->design.display_comment_zone = true;
    album->design.comment_display_ImageNumber = true;
    album->design.inner_slideshow_image_margin = 0;
    album->default_diaporama_time = 1;
    for (const QString &name : pictures)
        album->img_collection.addImage(name);
    for (int k = 1; k <= pictures.size(); ++k) {
        PhotoAlbumImageTexts french;
        french.setDescription(comments.value(k, QStringLiteral("Commentaire %1").arg(k)));
        french.setTooltip(QStringLiteral("Picture %1").arg(k));
        album->languageData(QStringLiteral("fr"), true)->appendImageTexts(french);
        PhotoAlbumImageTexts english;
        english.setDescription(comments.value(k, QStringLiteral("Comment %1").arg(k)));
        english.setTooltip(QStringLiteral("Picture %1").arg(k));
        album->languageData(QStringLiteral("en"), true)->appendImageTexts(english);
    }
    return album;
}

// Photo albums: a grid of seven thumbnails on 2 x 2 places per page, a
// scrolling picture that opens the lightbox, one that follows its link, a
// slide show of 1 s, an album whose definition the bench removes, and one
// of three pictures without texts, two per page, whose names need encoding.
void buildGallery(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    WebPageData *contact = site.addPage(QStringLiteral("contact.wpml"));
    WebPageData *missing = site.addPage(QStringLiteral("missing.wpml"));
    WebPageData *plain = site.addPage(QStringLiteral("plain.wpml"));
    FancyBoxSettings &lightbox = site.project.generalSettings()->fancybox_settings;
    lightbox.transitionIn = QStringLiteral("fade");
    lightbox.transitionOut = lightbox.transitionIn;
    lightbox.title_position = QStringLiteral("inside");
    lightbox.sizemax_images = 4000;
    const QList<QColor> colours = {Qt::red,     Qt::green,    Qt::blue,      Qt::cyan,
                                   Qt::magenta, Qt::darkRed,  Qt::darkGreen};
    QStringList pictures;
    for (int k = 1; k <= colours.size(); ++k) {
        const QString name = QStringLiteral("photo%1.png").arg(k);
        addPicture(site, name, QSize(300, 200), colours.at(k - 1));
        pictures << name;
    }

    // Thumbnails of 100 px with 10 px around each: cells of 120 px, two
    // columns and two rows in 260 x 250, margins 10 and 5.
    // Markup characters in a comment are text.
    const QMap<int, QString> marked = {{3, QStringLiteral("It's \"<i>odd</i>\"")}};
    TrelmDataPhotoAlbum *grid = addAlbum(home, QRect(20, 20, 260, 250), pictures,
                                         PhotoAlbumDesign::Classic, marked);
    grid->config.thumbn_size = 100;
    grid->config.selector_images_spacing_percent = 20;
    grid->config.thumb_shadow = true;
    grid->config_fullpage.thumbn_size = 80;
    grid->design.type_display_page_navigator = 2;
    grid->design.display_nav_arrows = true;
    grid->design.enabled_diaporama = true;
    grid->has_fullscreen_thumbnail_mode = true;

    // Its arrows show while the pointer is over it.
    TrelmDataPhotoAlbum *popup = addAlbum(home, QRect(320, 20, 300, 200), pictures.mid(0, 3),
                                          PhotoAlbumDesign::ScrollingSingleImage);
    popup->design.open_popup_when_clicking = true;
    popup->design.always_display_nav_elements = false;

    TrelmDataPhotoAlbum *linked = addAlbum(home, QRect(320, 260, 300, 200), pictures.mid(3, 2),
                                           PhotoAlbumDesign::ScrollingSingleImage);
    linked->design.open_popup_when_clicking = false;
    HyperLink &link = linked->img_collection.at(0).img_link;
    link.setTypeValue(HyperLink::WebLink);
    link.setUrl(QStringLiteral("trelm_contact.html?from=album"));
    link.setOpening(0);

    // Cross-fades of 300 ms.
    TrelmDataPhotoAlbum *show = addAlbum(home, QRect(20, 320, 260, 180), pictures.mid(4, 3),
                                         PhotoAlbumDesign::DiaporamaAuto);
    show->design.transition_effect = 30;

    // Its page navigator lies inside the album, at the bottom.
    TrelmDataPhotoAlbum *inner = addAlbum(contact, QRect(20, 20, 260, 250), pictures.mid(0, 5),
                                          PhotoAlbumDesign::Classic);
    inner->config.thumbn_size = 100;
    inner->config.selector_images_spacing_percent = 20;
    inner->design.type_display_page_navigator = 1;
    inner->design.display_nav_arrows = false;

    addAlbum(missing, QRect(20, 20, 260, 250), pictures.mid(0, 2), PhotoAlbumDesign::Classic);

    const QStringList named = {QStringLiteral("\u00e9t\u00e9 \u00e0 l'eau+1.png"),
                               QStringLiteral("two, three.png"), QStringLiteral("photo3.png")};
    addPicture(site, named.at(0), QSize(300, 200), Qt::darkYellow);
    addPicture(site, named.at(1), QSize(300, 200), Qt::darkCyan);
    TrelmDataPhotoAlbum *untitled = addAlbum(plain, QRect(20, 20, 260, 130), named,
                                             PhotoAlbumDesign::Classic);
    untitled->config.thumbn_size = 100;
    untitled->config.selector_images_spacing_percent = 20;
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")})
        untitled->languageData(language, true)->clearImageTexts();
}

// A page whose own head code fails: the bench must see the error.
void buildBroken(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    home->backgroundProperties()->head_code =
        QStringLiteral("<script type=\"text/javascript\">zuNoSuchFunction();</script>");
}

// A page with a mail form, which brings the dialog box.
void buildDialog(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    auto *form = SiteFolder::addComponent<TrelmDataForm>(home, QRect(20, 20, 300, 120));
    FormFieldRecord field;
    field.type = FormFieldRecord::Label;
    form->form_items.append(field);
    form->nb_form_fields = 1;
    for (const QString &language : SiteLanguages)
        form->languageData(language)->setLabels({QStringLiteral("Write to us")});
}

// Mail forms: on the home page a contact form with the six sample fields a
// new one gets, made stricter (field 1 and the list mandatory, field 3 at
// most 5 characters, field 2 with a default), an e-mail field and a group
// of check boxes; on "form" a form of four fields; on "noemail" a form
// without an address, which its script cannot send.
void buildForms(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    auto *contact = SiteFolder::addComponent<TrelmDataContactForm>(home, QRect(20, 20, 400, 760));
    const int kinds[] = {TrelmDataContactForm::TypeEditText, TrelmDataContactForm::TypeEditText,
                         TrelmDataContactForm::TypeEditText, TrelmDataContactForm::TypeList,
                         TrelmDataContactForm::TypeLabel, TrelmDataContactForm::TypeTextArea,
                         TrelmDataContactForm::TypeEditEmail, TrelmDataContactForm::TypeCheckBox};
    QStringList labels;
    for (int i = 0; i < 8; ++i) {
        ContactFormFieldRecord field;
        field.setType(kinds[i]);
        if (i == 5) {
            field.setMaxChar(1000);
            field.setHeight(100);
        }
        labels << QStringLiteral("Sample field %1").arg(i + 1);
        contact->form_items.append(field);
    }
    contact->form_items[0].setMandatory(true);
    contact->form_items[2].setMaxChar(5);
    contact->form_items[3].setMandatory(true);
    contact->nb_form_fields = 8;
    contact->form_email = QStringLiteral("owner@example.org");
    contact->form_email_title = QStringLiteral("Sample mail title");
    for (const QString &language : SiteLanguages) {
        TrelmLanguageDataContactForm *texts = contact->languageData(language);
        texts->setLabels(labels);
        texts->setDefaultVals({"", "Paris", "", "", "", "", "", ""});
        texts->setVals({"", "", "", "Sample list val 1,Sample list val 2", "", "", "",
                        "red,green,blue"});
    }

    const auto addForm = [&site](const QString &page, const QString &address) {
        auto *form = SiteFolder::addComponent<TrelmDataForm>(site.addPage(page),
                                                             QRect(20, 20, 400, 300));
        const int types[] = {FormFieldRecord::Label, FormFieldRecord::TextInput,
                             FormFieldRecord::EmailInput, FormFieldRecord::TextArea};
        for (int type : types) {
            FormFieldRecord field;
            field.type = type;
            if (type == FormFieldRecord::TextArea)
                field.height = 80;
            form->form_items.append(field);
        }
        form->form_items[1].is_mandatory = true;
        form->nb_form_fields = 4;
        form->form_email = address;
        form->form_email_title = QStringLiteral("Form title");
        for (const QString &language : SiteLanguages)
            form->languageData(language)->setLabels(
                {QStringLiteral("Write to us"), QStringLiteral("Name"), QStringLiteral("Email"),
                 QStringLiteral("Message")});
    };
    addForm(QStringLiteral("form.wpml"), QStringLiteral("owner@example.org"));
    addForm(QStringLiteral("noemail.wpml"), QString());

    // A contact form as the editor makes a new one, on a page outside the
    // site's languages.
    auto *sample = SiteFolder::addComponent<TrelmDataContactForm>(
        site.addPage(QStringLiteral("sample.wpml"), false), QRect(20, 20, 100, 100));
    TrelmModuleForm().fillSampleContent(sample);
    sample->form_email = QStringLiteral("owner@example.org");

    // An older version-5 form beside a colour zone: the form writes nothing
    // on its page.
    WebPageData *older = site.addPage(QStringLiteral("form5.wpml"));
    SiteFolder::addComponent<TrelmDataContactForm5>(older, QRect(20, 20, 300, 200));
    addZone(older, QRect(20, 240, 100, 50), Qt::gray);
}

// A form of one line of at most 20 characters, which a browser sends by
// itself when Enter is pressed in it.
void buildSingleLineForm(SiteFolder &site)
{
    auto *form = SiteFolder::addComponent<TrelmDataForm>(site.addPage(QStringLiteral("index.wpml")),
                                                         QRect(20, 20, 400, 200));
    for (int type : {int(FormFieldRecord::Label), int(FormFieldRecord::TextInput)}) {
        FormFieldRecord field;
        field.type = type;
        form->form_items.append(field);
    }
    form->form_items[1].is_mandatory = true;
    form->form_items[1].max_char = 20;
    form->nb_form_fields = 2;
    form->form_email = QStringLiteral("owner@example.org");
    form->form_email_title = QStringLiteral("Form title");
    for (const QString &language : SiteLanguages)
        form->languageData(language)->setLabels({QStringLiteral("Write to us"),
                                                 QStringLiteral("Name")});
}

// A map whose address holds markup signs, on the home page, as a visitor
// without network (or without the map service's script) sees it.
void buildMap(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    auto *map = SiteFolder::addComponent<TrelmDataGoogleMap>(home, QRect(40, 60, 400, 300));
    map->adress = QStringLiteral("Acme Bakery & Sons\n12 rue du <Pain>, 75011 Paris");
    map->latitude = 48.8566;
    map->longitude = 2.3522;
    addZone(home, QRect(40, 400, 100, 50), Qt::gray);
}

// Counts the start hooks that run: what every runtime file's start-up
// goes through.
const char StartCounter[] =
    "<script type=\"text/javascript\">ZU_onStart(function () {"
    " document.zuStarts = (document.zuStarts || 0) + 1; });</script>";

// A protected home page (site password "secret") with a text, a picture
// of its own ("members.png"), a picture it shares with the open page beside
// it ("shared.png"), a scripted link and the start counter.
void buildProtected(SiteFolder &site)
{
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    home->setProtectedPage(true);
    home->backgroundProperties()->head_code = QLatin1String(StartCounter);
    // A background that follows the page's left edge.
    addPicture(site, QStringLiteral("tile.png"), QSize(40, 40), Qt::magenta);
    PageProperties *background = home->backgroundProperties();
    background->backgroundImage().setImageName(QStringLiteral("tile.png"));
    background->bg_repeat_h = false;
    background->bg_repeat_v = false;
    background->type_bg_img = 0;
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(home, QRect(20, 20, 300, 40));
    setText(text, QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Members only"));
    TrelmDataColorZone *script = addZone(home, QRect(20, 100, 100, 50), Qt::darkYellow);
    script->link.js_onclick =
        QStringLiteral("document.zuScriptRuns = (document.zuScriptRuns || 0) + 1;");
    addPicture(site, QStringLiteral("members.png"), QSize(60, 40), Qt::darkGreen);
    addPicture(site, QStringLiteral("shared.png"), QSize(60, 40), Qt::darkRed);
    auto *members = SiteFolder::addComponent<TrelmDataImage>(home, QRect(200, 100, 60, 40));
    members->roll_over.setImage(QStringLiteral("members.png"));
    auto *shared = SiteFolder::addComponent<TrelmDataImage>(home, QRect(300, 100, 60, 40));
    shared->roll_over.setImage(QStringLiteral("shared.png"));
    WebPageData *open = site.addPage(QStringLiteral("open.wpml"));
    addZone(open, QRect(20, 20, 100, 50), Qt::gray);
    SiteFolder::addComponent<TrelmDataImage>(open, QRect(20, 100, 60, 40))
        ->roll_over.setImage(QStringLiteral("shared.png"));
}

// A home page under construction that still has components.
void buildConstruction(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    home->setUnderConstruction(true);
    home->backgroundProperties()->head_code = QLatin1String(StartCounter);
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(home, QRect(20, 20, 300, 40));
    setText(text, QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Coming soon"));
}

// Pages as a new user names them: the site's title "Le Fournil" typed
// before the site had languages, "The Bakehouse" for en; the home page
// "Accueil", "pains" named "Nos pains", "contact" with a French title of
// its own, "sans" without a name.
void buildTitles(SiteFolder &site)
{
    SiteGlobalSettings *settings = site.project.generalSettings();
    static_cast<LanguageDependantDataProject *>(settings->languageData(QString(), true))
        ->setTitle(QStringLiteral("Le Fournil"));
    static_cast<LanguageDependantDataProject *>(settings->languageData(QStringLiteral("en"), true))
        ->setTitle(QStringLiteral("The Bakehouse"));
    const struct
    {
        const char *file;
        const char *name;
    } pages[] = {{"index.wpml", "Accueil"}, {"pains.wpml", "Nos pains"},
                 {"contact.wpml", "Contact"}, {"sans.wpml", ""}};
    for (const auto &entry : pages) {
        WebPageData *page = site.addPage(QLatin1String(entry.file));
        page->setVirtualName(QString::fromUtf8(entry.name));
        addZone(page, QRect(20, 20, 100, 50), Qt::gray);
        if (QLatin1String(entry.file) == QLatin1String("contact.wpml")) {
            static_cast<LanguageDependantDataPage *>(page->languageData(QStringLiteral("fr"), true))
                ->setWebTitle(QStringLiteral("\u00c9crivez-nous"));
        }
    }
}

// --- menus ----------------------------------------------------------------

DynMenuNode menuEntry(int linkType = HyperLink::NoLink, const QString &url = QString())
{
    DynMenuNode node;
    node.nodeData().link().setTypeValue(linkType);
    node.nodeData().link().setUrl(url);
    return node;
}

// Home, Products (Chairs, Tables (Oak)), Contact; labels in pre-order.
DynMenuItem furnitureMenu()
{
    DynMenuItem tree;
    tree.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("index.wpml")));
    DynMenuNode &products = tree.appendChild(menuEntry());
    products.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("chairs.wpml")));
    DynMenuNode &tables = products.appendChild(menuEntry());
    tables.appendChild(menuEntry());
    tree.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("contact.wpml")));
    return tree;
}

const QMap<QString, QStringList> FurnitureLabels = {
    {QStringLiteral("fr"), {"Accueil", "Produits", "Chaises", "Tables", "Ch\u00eane", "Contact"}},
    {QStringLiteral("en"), {"Home", "Products", "Chairs", "Tables", "Oak", "Contact"}},
};

// A menu with the hover looks the tests look for, laid out in each
// language as the editor does it.
TrelmDataDynMenu *addMenu(WebPageData *page, const QRect &box, bool vertical,
                          const DynMenuItem &tree, const QMap<QString, QStringList> &labels)
{
    auto *menu = SiteFolder::addComponent<TrelmDataDynMenu>(page, box);
    menu->menu_data = tree;
    DynMenuDesign &design = menu->menu_graphics;
    design.menu_orientation = vertical ? DynMenuDesign::Vertical : DynMenuDesign::Horizontal;
    design.root_style.overStyle().setTextColor(TrelmColor(QColor(0xff, 0xff, 0x00)));
    design.root_style.overStyle().setBackgroundColor(TrelmColor(QColor(0x27, 0x28, 0x28)));
    design.submenu_style.textStyle().setFamily(QStringLiteral("DejaVu Sans"));
    design.submenu_style.textStyle().setFontSize(11);
    design.submenu_style.overStyle().setBackgroundColor(TrelmColor(QColor(0x5a, 0x5a, 0x5a)));
    design.submenu_style.overStyle().setUnderline(true);
    design.gradient_bg_sub_menu.col1 = TrelmColor(QColor(0x20, 0x20, 0x60));
    design.sub_menu_corner_size = 3;
    design.sub_menu_has_shadow = true;
    for (auto language = labels.cbegin(); language != labels.cend(); ++language) {
        TrelmLanguageDataDynMenu *record = menu->languageData(language.key());
        record->clearLabels();
        for (const QString &text : language.value())
            record->appendLabel(DynMenuLabel(text));
        menu->menu_data.loadLabels(record);
        menu->menu_data.fitTopMenu(design, box.size(), record);
        menu->menu_data.storeLabels(record);
    }
    return menu;
}

// The same labels in both languages.
QMap<QString, QStringList> sameLabels(const QStringList &labels)
{
    QMap<QString, QStringList> result;
    for (const QString &language : SiteLanguages)
        result.insert(language, labels);
    return result;
}

// Menus: one horizontal and one vertical page, a bar too narrow for its
// entries, odd labels and links, a look that does not read, and menus
// with nothing to open.
void buildMenus(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    site.addPage(QStringLiteral("contact.wpml"));
    site.addPage(QStringLiteral("chairs.wpml"));
    addMenu(home, QRect(20, 40, 400, 30), false, furnitureMenu(), FurnitureLabels);

    WebPageData *vertical = site.addPage(QStringLiteral("vertical.wpml"));
    addMenu(vertical, QRect(20, 40, 160, 120), true, furnitureMenu(), FurnitureLabels);

    // Room for the first entry only: the others go to the overflow entry.
    WebPageData *narrow = site.addPage(QStringLiteral("narrow.wpml"));
    TrelmDataDynMenu *cut = addMenu(narrow, QRect(20, 40, 400, 30), false, furnitureMenu(),
                                    FurnitureLabels);
    TrelmDataDynMenu *cutVertical = addMenu(narrow, QRect(500, 40, 160, 120), true,
                                            furnitureMenu(), FurnitureLabels);
    for (const QString &language : SiteLanguages) {
        cut->languageData(language)->setIndexVisibleTopmenu(0);
        cutVertical->languageData(language)->setIndexVisibleTopmenu(0);
    }

    WebPageData *odd = site.addPage(QStringLiteral("odd.wpml"));
    DynMenuItem links;
    DynMenuNode &more = links.appendChild(menuEntry());
    DynMenuNode &quoted = more.appendChild(
        menuEntry(HyperLink::WebLink, QStringLiteral("trelm_contact.html?name=o'k")));
    quoted.nodeData().link().setOpening(0);
    DynMenuNode &web = more.appendChild(
        menuEntry(HyperLink::WebLink, QStringLiteral("trelm_contact.html?from=menu")));
    web.nodeData().link().setOpening(1);
    DynMenuNode &script = more.appendChild(menuEntry());
    script.nodeData().link().js_onclick =
        QStringLiteral("document.zuMenuScript = (document.zuMenuScript || 0) + 1;");
    addMenu(odd, QRect(20, 40, 400, 30), false, links,
            sameLabels({"More", "a'b \"c\" \\ \u00e9", "Web", "Script"}));
    // Two apostrophes in the family name: the look no longer reads.
    TrelmDataDynMenu *unreadable = addMenu(odd, QRect(20, 300, 400, 30), false, furnitureMenu(),
                                           FurnitureLabels);
    unreadable->menu_graphics.submenu_style.textStyle().setFamily(QStringLiteral("O''Brien"));

    WebPageData *plain = site.addPage(QStringLiteral("plain.wpml"));
    addMenu(plain, QRect(20, 40, 400, 30), false, DynMenuItem(), sameLabels({}));
    DynMenuItem flat;
    flat.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("index.wpml")));
    flat.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("contact.wpml")));
    addMenu(plain, QRect(20, 200, 160, 120), true, flat, sameLabels({"Home", "Contact"}));
}

// Site search: the box on every page; pages "tea" and "coffee", a product
// "Tea pot" on "shop", an album picture "Tea garden" on "photos" (pictures
// indexed), and "mugs", whose titles hold markup characters.
void setPageTexts(WebPageData *page, const QMap<QString, QString> &titles)
{
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
        auto *texts = dynamic_cast<LanguageDependantDataPage *>(page->languageData(it.key(), true));
        texts->setWebTitle(it.value());
        texts->setWebDescription(QStringLiteral("About ") + page->fileName());
    }
}

TrelmDataSearchEngine *addSearchBox(WebPageData *page)
{
    auto *box = SiteFolder::addComponent<TrelmDataSearchEngine>(page, QRect(20, 20, 260, 20));
    box->button_width = 70;
    box->languageData(QStringLiteral("fr"))->label = QStringLiteral("Chercher");
    box->languageData(QStringLiteral("en"))->label = QStringLiteral("Search");
    ButtonGraphicProperties &look = box->button_graphics;
    look.state_normal.bg.color = TrelmColor(QColor(0x3d, 0x3d, 0x3d));
    look.state_normal.font_color = TrelmColor(QColor(0xa1, 0xa1, 0xa1));
    return box;
}

// A market place selling one tea pot at 12.
void addTeaPotShop(WebPageData *page)
{
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(page, QRect(20, 80, 400, 300));
    market->setPageFileName(page);
    MarketItem pot;
    pot.price = 12;
    pot.renewId();
    market->market_items.append(pot);
    MarketProductTexts english;
    english.title = QStringLiteral("Tea pot");
    market->languageData(QStringLiteral("en"))->items.append(english);
    MarketProductTexts french;
    french.title = QStringLiteral("Th\u00e9i\u00e8re");
    market->languageData(QStringLiteral("fr"))->items.append(french);
    market->crit_id_modif = QStringLiteral("c1");
}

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

// A shop in euros for France, Germany and the United States: shipping 5
// below 100 and free from 100, 2 more for France, 20 % tax on top in
// France, the codes SUMMER (10 %) and FIX (5), four payments; orders are
// mailed to the seller, whose address and bank details the printed order
// shows.
void buildCheckout(SiteFolder &site)
{
    addTeaPotShop(site.addPage(QStringLiteral("index.wpml")));

    MarketOptions *shop = MarketOptions::options(&site.project);
    shop->setCurrencyCode(QStringLiteral("EUR"));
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

// The pages' messages as a user's site has them: the installed English
// texts, and French ones from the bench's own small translation.

// A site file made by ffmpeg from one of its own test sources.
bool addMedia(SiteFolder &site, const QString &name, const QStringList &arguments)
{
    const QString folder = site.project.projectContext().trelmaticFilesFolder();
    QDir().mkpath(folder);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                             QStringLiteral("error"), QStringLiteral("-y")}
                     + arguments + QStringList{folder + name});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        writeError(QStringLiteral("ffmpeg could not make %1").arg(name));
        return false;
    }
    return true;
}

HyperLink siteFileLink(const QString &name)
{
    HyperLink link;
    link.setTypeValue(HyperLink::FileLink);
    link.setUrl(name);
    return link;
}

TrelmDataSound *addSound(WebPageData *page, const QRect &box, const QString &id)
{
    auto *sound = SiteFolder::addComponent<TrelmDataSound>(page, box);
    sound->unid = id;
    sound->data.file = siteFileLink(QStringLiteral("tone.mp3"));
    return sound;
}

TrelmDataVideo *addPlayerVideo(WebPageData *page, const QRect &box, const QString &id,
                               const QString &file)
{
    auto *video = SiteFolder::addComponent<TrelmDataVideo>(page, box);
    video->unid = id;
    video->data.type = VideoPlayerOptions::FlashVideo;
    video->data.file = siteFileLink(file);
    return video;
}

// Sounds and videos: a sound of the default design on the home page, one
// sound per setting on "settings", player videos (a WebM file, the same
// with its options on, an FLV file) and an online video on "videos", a Flash movie on "flash". The
// element ids are "flash-comp-" and the ids given here.
void buildMedia(SiteFolder &site)
{
    const QString lavfi = QStringLiteral("lavfi");
    addMedia(site, QStringLiteral("tone.mp3"),
             {QStringLiteral("-f"), lavfi, QStringLiteral("-i"),
              QStringLiteral("sine=frequency=440:duration=3"), QStringLiteral("-c:a"),
              QStringLiteral("libmp3lame")});
    addMedia(site, QStringLiteral("clip.webm"),
             {QStringLiteral("-f"), lavfi, QStringLiteral("-i"),
              QStringLiteral("color=c=blue:s=160x120:d=2:r=10"), QStringLiteral("-c:v"),
              QStringLiteral("libvpx")});
    addMedia(site, QStringLiteral("clip.flv"),
             {QStringLiteral("-f"), lavfi, QStringLiteral("-i"),
              QStringLiteral("color=c=red:s=160x120:d=1:r=10"), QStringLiteral("-c:v"),
              QStringLiteral("flv")});

    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    addSound(home, QRect(20, 20, 300, 30), QStringLiteral("sound"));

    WebPageData *settings = site.addPage(QStringLiteral("settings.wpml"));
    addSound(settings, QRect(20, 20, 300, 30), QStringLiteral("volume"))->data.default_volume = 40;
    TrelmDataSound *looping = addSound(settings, QRect(20, 80, 300, 30), QStringLiteral("loop"));
    looping->data.option_loop = true;
    looping->data.option_autoplay = true;
    addSound(settings, QRect(20, 140, 300, 30), QStringLiteral("novolume"))
        ->data.navbar_graphic.nav_display_vol_control = false;
    TrelmDataSound *hidden = addSound(settings, QRect(20, 200, 300, 30), QStringLiteral("hidden"));
    hidden->data.navbar_graphic.is_visible = false;
    hidden->data.option_autoplay = true;

    WebPageData *videos = site.addPage(QStringLiteral("videos.wpml"));
    addPlayerVideo(videos, QRect(20, 20, 320, 240), QStringLiteral("webm"),
                   QStringLiteral("clip.webm"))
        ->data.default_volume = 50;
    addPlayerVideo(videos, QRect(360, 20, 320, 240), QStringLiteral("flv"),
                   QStringLiteral("clip.flv"));
    TrelmDataVideo *options = addPlayerVideo(videos, QRect(360, 300, 320, 240),
                                             QStringLiteral("options"), QStringLiteral("clip.webm"));
    options->data.option_autoplay = true;
    options->data.option_loop = true;
    options->data.default_volume = 80;
    options->use_fullscreen = true;
    auto *online = SiteFolder::addComponent<TrelmDataVideo>(videos, QRect(20, 300, 320, 240));
    online->data.online_code = QStringLiteral("https://www.youtube.com/watch?v=aB3_x-9Yz");

    WebPageData *flash = site.addPage(QStringLiteral("flash.wpml"));
    QDir().mkpath(site.project.projectContext().trelmaticFilesFolder());
    QFile movie(site.project.projectContext().trelmaticFilesFolder()
                + QStringLiteral("movie.swf"));
    if (movie.open(QIODevice::WriteOnly))
        movie.write("FWS\x09");
    auto *box = SiteFolder::addComponent<TrelmDataFlash>(flash, QRect(20, 20, 200, 150));
    box->unid = QStringLiteral("movie");
    box->file = siteFileLink(QStringLiteral("movie.swf"));
    addSound(flash, QRect(20, 200, 300, 30), QStringLiteral("sound"));
}

// The texts the program ships: English, and the French of the pages.
bool loadTranslations()
{
    const QString installed = QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/");
    return LanguageSupport::loadTranslators(QStringLiteral("web_"), {QStringLiteral("fr")},
                                            {installed})
        && LanguageSupport::loadTranslators(QStringLiteral("app_"), {QStringLiteral("en")},
                                            {installed});
}

// --- blog -----------------------------------------------------------------

// Buttons leading to the blogs "news" and "other".
void buildBlogButtons(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    TrelmDataButton *news = addButton(home, QRect(20, 20, 140, 40), QStringLiteral("News"));
    news->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    news->graphic_props.link.setUrl(QStringLiteral(" news "));
    TrelmDataButton *other = addButton(home, QRect(180, 20, 140, 40), QStringLiteral("Other"));
    other->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    other->graphic_props.link.setUrl(QStringLiteral("other"));
}

// Two buttons showing the number of comments of the blogs "news" and
// "other" in their labels.
void buildBlogCountButtons(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    const QString label = QStringLiteral("Comments (%)");
    TrelmDataButton *news = addButton(home, QRect(20, 20, 160, 40), label);
    news->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    news->graphic_props.link.setUrl(QStringLiteral("news"));
    TrelmDataButton *other = addButton(home, QRect(200, 20, 160, 40), label);
    other->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    other->graphic_props.link.setUrl(QStringLiteral("other"));
}

// The blog's comments kept by SQLite; new comments mailed to the owner.
void blogWebSpace(CustomConnexionSettings &publication)
{
    publication.sqlSettings.enabled = true;
    publication.sqlSettings.sqlDriver = 1;
    publication.setDefaultEmail(QStringLiteral("owner@example.org"));
}

// No database set for the web space.
void blogWebSpaceWithoutSql(CustomConnexionSettings &publication)
{
    publication.sqlSettings.enabled = false;
    publication.setDefaultEmail(QStringLiteral("owner@example.org"));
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

// --- every kind -----------------------------------------------------------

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

// A site with one component of every kind the editor has, laid out as a
// user does it over 14 pages in fr and en: the menu above on every page,
// the forms, the shop, the album, the players, the frames, the map, the
// shop blocks, the other controls and a user's own code on pages of their
// own. Its components are made as the editor
// makes new ones where it fills them (the forms' sample fields, the
// button's look).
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
    auto *search = SiteFolder::addComponent<TrelmDataSearchEngine>(home, QRect(520, 70, 260, 20));
    TrelmModuleSearchEngine().fillSampleContent(search);
    search->languageData(QStringLiteral("fr"))->label = QStringLiteral("Chercher");
    search->languageData(QStringLiteral("en"))->label = QStringLiteral("Search");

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
    auto *market =
        SiteFolder::addComponent<TrelmDataMarketPlace>(shopPage, QRect(20, 120, 560, 500));
    market->setPageFileName(shopPage);
    market->crit_id_modif = QStringLiteral("c1");
    const QList<QStringList> goods = {{"Th\u00e9i\u00e8re", "Tea pot", "pot.png", "19.9"},
                                      {"Tasse", "Cup", "sea.png", "5"}};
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
    TrelmDataButton *cart = addButton(shopPage, QRect(600, 120, 160, 30), QStringLiteral("Cart (%)"));
    cart->graphic_props.link.setTypeValue(HyperLink::MarketCardLink);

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
    auto *form = SiteFolder::addComponent<TrelmDataForm>(formPage, QRect(20, 120, 400, 300));
    TrelmModuleFormV3().fillSampleContent(form);
    form->geometry.pos = QPoint(20, 120);
    form->form_email = QStringLiteral("owner@example.org");
    for (const QString &language : SiteLanguages) {
        TrelmLanguageDataForm *texts = form->languageData(language, true);
        texts->setLabels({QStringLiteral("Name"), QStringLiteral("E-mail"), QStringLiteral("Town"),
                          QStringLiteral("Subject"), QStringLiteral("Tell us more"),
                          QStringLiteral("Message")});
        texts->setVals({"", "", "", "Order,Question", "", ""});
    }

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
    auto *contact = SiteFolder::addComponent<TrelmDataContactForm>(contactPage, QRect(20, 120, 400, 400));
    TrelmModuleForm().fillSampleContent(contact);
    contact->geometry.pos = QPoint(20, 120);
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

// --- a second language -----------------------------------------------------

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

// A members' page behind the site password "secret", French first and
// English second: "index" and "membres" both carry a menu (home, members,
// the other language); "membres" holds a text of each language and a
// picture of its own ("members.png"). Each page has a title in each
// language, as a site that is done has.
void buildMembers(SiteFolder &site)
{
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    DynMenuItem menu;
    menu.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("index.wpml")));
    menu.appendChild(menuEntry(HyperLink::PageLink, QStringLiteral("membres.wpml")));
    menu.appendChild(menuEntry(HyperLink::LanguageLink))
        .nodeData().link().setTargetLanguage(QStringLiteral("en"));
    const QMap<QString, QStringList> labels{{"fr", {"Accueil", "Membres", "English"}},
                                           {"en", {"Home", "Members", "Fran\u00e7ais"}}};
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    setPageTexts(home, {{"fr", "Accueil"}, {"en", "Home"}});
    addMenu(home, QRect(20, 20, 400, 30), false, menu, labels);
    WebPageData *members = site.addPage(QStringLiteral("membres.wpml"));
    setPageTexts(members, {{"fr", "Membres"}, {"en", "Members"}});
    members->setProtectedPage(true);
    addMenu(members, QRect(20, 20, 400, 30), false, menu, labels);
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(members, QRect(20, 80, 300, 40));
    text->languageData(QStringLiteral("fr"), true)->text =
        QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Texte des membres");
    text->languageData(QStringLiteral("en"), true)->text =
        QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Members text");
    addPicture(site, QStringLiteral("members.png"), QSize(60, 40), Qt::darkGreen);
    SiteFolder::addComponent<TrelmDataImage>(members, QRect(20, 140, 60, 40))
        ->roll_over.setImage(QStringLiteral("members.png"));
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

// A new site as the editor makes it: one empty home page.
void buildFresh(SiteFolder &site)
{
    site.addPage(QStringLiteral("index.wpml"));
}

struct Fixture
{
    const char *name;
    std::function<void(SiteFolder &)> build;
    // The web space the site is generated for, when its settings matter;
    // none otherwise.
    std::function<void(CustomConnexionSettings &)> webSpace = nullptr;
};

const Fixture Fixtures[] = {
    {"links", buildLinks},
    {"effects", buildEffects},
    {"layout", buildLayout},
    {"broken", buildBroken},
    {"dialog", buildDialog},
    {"protected", buildProtected},
    {"construction", buildConstruction},
    {"titles", buildTitles},
    {"menus", buildMenus},
    {"lightbox", buildLightbox},
    {"forms", buildForms},
    {"form_single", buildSingleLineForm},
    {"map", buildMap},
    {"gallery", buildGallery},
    {"search", buildSearch},
    {"search_pages", buildSearchPages},
    {"blog", buildBlogButtons, blogWebSpace},
    {"blog_nosql", buildBlogButtons, blogWebSpaceWithoutSql},
    {"blog_count", buildBlogCountButtons, blogWebSpace},
    {"media", buildMedia},
    {"shop", buildShop},
    {"shop_stock", buildShopStock},
    {"checkout", buildCheckout},
    {"checkout_nocountry", buildCheckoutWithoutDefaultCountry},
    {"countries_shipped", [](SiteFolder &site) { buildShopCountries(site, nullptr); }},
    {"countries_sold_to", [](SiteFolder &site) {
         buildShopCountries(site, [](MarketOptions &shop) {
             setCountries(shop, {QStringLiteral("FR")},
                          {QStringLiteral("GB"), QStringLiteral("IE"), QStringLiteral("DE")});
         });
     }},
    {"countries_none", [](SiteFolder &site) {
         buildShopCountries(site, [](MarketOptions &shop) { setCountries(shop, {}, {}); });
     }},
    {"protected_checkout", buildProtectedCheckout},
    {"every_kind", buildEveryKind, blogWebSpace},
    {"early_shop", buildEarlyShop},
    {"fresh", buildFresh},
    {"second_language", buildSecondLanguage},
    {"outside_languages", buildOutsideLanguages},
    {"language_switch", buildLanguageSwitch},
    {"members", buildMembers},
};

int build(const QString &name, const QString &folder, bool publish)
{
    const Fixture *fixture = nullptr;
    for (const Fixture &candidate : Fixtures) {
        if (name == QLatin1String(candidate.name))
            fixture = &candidate;
    }
    if (!fixture) {
        writeError(QStringLiteral("no fixture named %1").arg(name));
        return 2;
    }
    const QString root = QDir(folder).absolutePath() + QLatin1Char('/');
    if (!QDir().mkpath(root)) {
        writeError(QStringLiteral("cannot create %1").arg(root));
        return 1;
    }
    // The page libraries come from the installation data of this build.
    if (!QDir::setCurrent(QLatin1String(TestPaths::BinaryDir))) {
        writeError(QStringLiteral("no build folder"));
        return 1;
    }
    if (!loadTranslations()) {
        writeError(QStringLiteral("cannot load the translations"));
        return 1;
    }
    SiteFolder site(SiteLanguages, root);
    WebProject::setCurrent(&site.project);
    site.project.staticFiles()->rebuild();
    fixture->build(site);
    // The pictures get their published names as the editor gives them when
    // a page is edited.
    const QStringList pages = QDir(site.project.projectContext().pagesFolder())
                                  .entryList({QStringLiteral("*.wpml")}, QDir::Files);
    for (const QString &name : pages)
        site.project.referential().updatePage(site.project.loadPage(name));

    const QString output = publish ? site.project.projectContext().distantFolder()
                                   : site.preview();
    bool generated = false;
    {
        GenerationRun run(&site.project, output, !publish);
        if (fixture->webSpace) {
            CustomConnexionSettings publication;
            publication.setHostCode(QStringLiteral("custom"));
            fixture->webSpace(publication);
            // The site's PHP mails to the address of the user's web space.
            ApplicationSettings &settings = ApplicationSettings::instance();
            settings.userSettings(QStringLiteral("runtime"), true)
                ->setPublicationSettings(publication);
            settings.setRecentUser(QStringLiteral("runtime"));
            run.info.mWebSpace.load(QStringLiteral("runtime"), publication);
        }
        run.generation.generate_1();
        generated = run.generation.generate_2();
    }
    WebProject::setCurrent(nullptr);
    if (!generated) {
        writeError(QStringLiteral("the generation of %1 failed").arg(name));
        return 1;
    }
    // A publication sends the site's linked files from the site itself:
    // they go where the web space has them.
    if (publish) {
        const QString files = site.project.projectContext().trelmaticFilesFolder();
        const QString target = output + ApplicationSettings::generatedFilesFolderName()
                               + QLatin1Char('/');
        const QStringList names = QDir(files).entryList(QDir::Files);
        if (!names.isEmpty() && !QDir().mkpath(target)) {
            writeError(QStringLiteral("cannot create %1").arg(target));
            return 1;
        }
        for (const QString &file : names) {
            if (!QFile::copy(files + file, target + file)) {
                writeError(QStringLiteral("cannot copy %1").arg(file));
                return 1;
            }
        }
    }
    writeOut(output);
    return 0;
}

int serve(QApplication &application, const QString &folder)
{
    MiniHttpServer server;
    if (!server.serve(QDir(folder).absolutePath() + QStringLiteral("/index.html"))) {
        writeError(QStringLiteral("cannot serve %1").arg(folder));
        return 1;
    }
    writeOut(QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));
    // Runs until the caller closes our input (or ends us).
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&application, &input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            application.quit();
        }
    });
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ApplicationKinds::registerAllOrStop(QLatin1String(TestPaths::BinaryDir));
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() >= 3 && arguments.at(0) == QLatin1String("build"))
        return build(arguments.at(1), arguments.at(2),
                     arguments.mid(3).contains(QStringLiteral("--publish")));
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("serve"))
        return serve(application, arguments.at(1));
    writeError(QStringLiteral("usage: runtime_site build NAME DIR [--publish] | serve FOLDER"));
    return 2;
}
