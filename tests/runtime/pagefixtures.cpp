// Fixture sites of the pages' own scripts: links, effects, layout,
// lightbox, albums, dialogs, the map, titles, menus and players.

#include "runtimefixtures.h"
#include "fixturesiteparts.h"

#include "components/photoalbum/photoalbumdesign.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmdatahtml.h"
#include "model/values/languagedependantdatapage.h"
#include "core/values/languagedependantdataproject.h"
#include "components/forms/trelmdataform.h"
#include "components/image/trelmdataimage.h"
#include "components/media/trelmdataflash.h"
#include "components/media/trelmdatasound.h"
#include "components/media/trelmdatavideo.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/text/trelmdatarichtext.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/siteglobalsettings.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/text/trelmlanguagedatarichtext.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace RuntimeFixtures {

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

namespace {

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

} // namespace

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

namespace {

TrelmDataVideo *addPlayerVideo(WebPageData *page, const QRect &box, const QString &id,
                               const QString &file)
{
    auto *video = SiteFolder::addComponent<TrelmDataVideo>(page, box);
    video->unid = id;
    video->data.type = VideoPlayerOptions::FlashVideo;
    video->data.file = siteFileLink(file);
    return video;
}

} // namespace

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

// A new site as the editor makes it: one empty home page.
void buildFresh(SiteFolder &site)
{
    site.addPage(QStringLiteral("index.wpml"));
}

// The same code of the author's on the home page, whose scripts wait, and
// on a page with head code of its own ("head"), whose scripts come with
// its head: a script file, scripts that call jQuery, write into the page
// and ask for the document's and the window's load events, a picture's
// handler; each says what it did in zuOrder. A second block reads a script
// file of the site's ("own_late.js") and then defines the function a
// button's script calls; it shows a note of its own.
void buildOwnCode(SiteFolder &site)
{
    const QString files = site.project.projectContext().trelmaticFilesFolder();
    QDir().mkpath(files);
    QFile late(files + QStringLiteral("own_late.js"));
    if (late.open(QIODevice::WriteOnly))
        late.write("window.zuOwnLate = true;\n");
    const QString definition = QStringLiteral(
        "<script type=\"text/javascript\" src=\"ZU_INTERN_URL[own_late.js]\"></script>\n"
        "<script type=\"text/javascript\">\n"
        "function zuOwnCount() { document.body.setAttribute('data-own',"
        " String(Number(document.body.getAttribute('data-own') || 0) + 1)); }\n"
        "</script>\n"
        "<p id=\"own-note\">Our own note</p>");
    // A third block, read after the second, asks in the ways authors' code
    // does for what a page being read gives once: the window's load, the
    // document's state, jQuery's load; and calls the second's function.
    const QString patterns = QStringLiteral(
        "<script type=\"text/javascript\">\n"
        "window.zuPatterns = ['second ' + typeof zuOwnCount];\n"
        "window.addEventListener('load', function () { zuPatterns.push('window load'); });\n"
        "document.addEventListener('readystatechange', function () {\n"
        "  if (document.readyState === 'complete') zuPatterns.push('complete'); });\n"
        "document.onreadystatechange = function () {\n"
        "  if (document.readyState === 'complete') zuPatterns.push('complete set'); };\n"
        "zuJSQuery(window).on('load', function () { zuPatterns.push('jQuery load'); });\n"
        "var zuRead = function () { zuPatterns.push('read'); };\n"
        "if (document.readyState === 'loading')\n"
        "  document.addEventListener('DOMContentLoaded', zuRead);\n"
        "else\n"
        "  zuRead();\n"
        "</script>");
    const QString code = QStringLiteral(
        "<script type=\"text/javascript\" "
        "src=\"data:text/javascript,window.zuOrder%3D%5B%27file%27%5D%3B\"></script>\n"
        "<script type=\"text/javascript\">\n"
        "zuOrder.push('script ' + typeof zuJSQuery);\n"
        "document.write('<b id=\"written\">Written</b><script>zuOrder.push(\"written\")<\\/script>');\n"
        "</script>\n"
        "<script type=\"text/javascript\">\n"
        "zuOrder.push('after ' + (document.getElementById('written') ? 'the writing' : 'nothing'));\n"
        "window.onload = function () { zuOrder.push('load'); };\n"
        "document.addEventListener('DOMContentLoaded', function () { zuOrder.push('read'); });\n"
        "zuJSQuery(function () { window.zuReady = true; });\n"
        "</script>\n"
        "<img id=\"seen\" alt=\"\" width=\"1\" height=\"1\" "
        "src=\"data:image/gif;base64,R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==\" "
        "onload=\"zuJSQuery(this).attr('data-seen', 'yes')\"/>");
    for (const QString &name : {QStringLiteral("index.wpml"), QStringLiteral("head.wpml")}) {
        WebPageData *page = site.addPage(name);
        setText(SiteFolder::addComponent<TrelmDataRichText>(page, QRect(20, 20, 400, 40)),
                QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=14 c=#333333 >Opening hours"));
        SiteFolder::addComponent<TrelmDataHtml>(page, QRect(20, 80, 400, 100))
            ->html_data.setCode(code);
        auto *defining = SiteFolder::addComponent<TrelmDataHtml>(page, QRect(20, 200, 400, 40));
        defining->html_data.setCode(definition);
        defining->html_data.attachReferencedFiles();
        SiteFolder::addComponent<TrelmDataHtml>(page, QRect(20, 300, 400, 20))
            ->html_data.setCode(patterns);
        addButton(page, QRect(20, 260, 130, 30), QStringLiteral("Own count"))
            ->graphic_props.link.js_onclick = QStringLiteral("zuOwnCount();");
        if (name == QLatin1String("head.wpml"))
            page->backgroundProperties()->head_code =
                QStringLiteral("<meta name=\"author\" content=\"Me\"/>");
    }
}
} // namespace RuntimeFixtures
