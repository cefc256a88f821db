// The pieces the fixture sites are made of: pictures, texts, buttons,
// zones, albums, menus, the search box, the tea pot shop and site files.

#include "fixturesiteparts.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "model/market/marketproducttexts.h"
#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "model/values/languagedependantdatapage.h"
#include "components/image/trelmdataimage.h"
#include "components/media/trelmdatasound.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/text/trelmdatarichtext.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/text/trelmlanguagedatarichtext.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTextStream>

namespace RuntimeFixtures {

// Builds the parts that fixture sites are assembled from: helpers that place a component on a
// page, set its look and texts, and mostly hand it back for the caller to adjust, and helpers that
// write picture and media files into the project's folders. Components refer to those files by
// name alone, so the file has to be made separately under the same name. Helpers that give both
// languages one text loop over this list, while the album, the search box and the tea pot shop
// name fr and en themselves, so a further language needs changes there too.
const QStringList SiteLanguages = {QStringLiteral("fr"), QStringLiteral("en")};

void writeError(const QString &line)
{
    // The temporary stream flushes when it is destroyed at the end of the statement, so the line
    // is out before the function returns.
    QTextStream(stderr) << line << '\n';
}

bool addPicture(SiteFolder &site, const QString &name, const QSize &size, const QColor &colour)
{
    // A new QImage holds uninitialised pixels, hence the fill before anything is saved.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // Saving does not create folders. mkpath makes missing parents too and succeeds when the
    // folder already exists, so repeated calls are fine.
    QDir().mkpath(site.project.projectContext().imagesFolder());
    // The suffix of name selects the file format. The result is false when the file could not be
    // written.
    return image.save(site.project.projectContext().imagesFolder() + name);
}

void setText(TrelmDataRichText *text, const QString &markup)
{
    for (const QString &language : SiteLanguages)
        text->languageData(language, true)->text = markup;
}

// The link is left for the caller to set, as the button has only a label and colours here.
TrelmDataButton *addButton(WebPageData *page, const QRect &box, const QString &label)
{
    auto *button = SiteFolder::addComponent<TrelmDataButton>(page, box);
    for (const QString &language : SiteLanguages)
        button->languageData(language)->label = label;
    ButtonGraphicProperties &look = button->graphic_props;
    look.state_normal.bg.color = TrelmColor(QColor(0xdd, 0xdd, 0xdd));
    look.state_normal.border_color = TrelmColor(QColor(0, 0, 0));
    look.state_normal.font_color = TrelmColor(QColor(0, 0, 0));
    // The hover state gets no background, text or pictogram settings of its own.
    look.state_over.personalized_bg = false;
    look.state_over.personalized_text = false;
    look.state_over.personalized_picto = false;
    return button;
}

TrelmDataColorZone *addZone(WebPageData *page, const QRect &box, const QColor &colour)
{
    auto *zone = SiteFolder::addComponent<TrelmDataColorZone>(page, box);
    // Both ends of the gradient get the same colour, which makes the zone plain.
    zone->background.gradient.col1 = TrelmColor(colour);
    zone->background.gradient.col2 = TrelmColor(colour);
    return zone;
}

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

TrelmDataPhotoAlbum *addAlbum(WebPageData *page, const QRect &box, const QStringList &pictures,
                              int type, const QMap<int, QString> &comments)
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
    // Texts are matched to pictures by position, so each language gets exactly one entry per
    // picture, in picture order. With three pictures and comments {2: "Sea"}, fr gets "Commentaire
    // 1", "Sea", "Commentaire 3" and en gets "Comment 1", "Sea", "Comment 3". The tooltip of
    // picture 2 stays "Picture 2". Keys beyond the number of pictures are ignored, and an empty
    // list adds no texts.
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

// With the default arguments the entry links nowhere, which suits a heading that only opens its
// sub-menu.
DynMenuNode menuEntry(int linkType, const QString &url)
{
    DynMenuNode node;
    node.nodeData().link().setTypeValue(linkType);
    node.nodeData().link().setUrl(url);
    return node;
}

TrelmDataDynMenu *addMenu(WebPageData *page, const QRect &box, bool vertical,
                          const DynMenuItem &tree, const QMap<QString, QStringList> &labels)
{
    auto *menu = SiteFolder::addComponent<TrelmDataDynMenu>(page, box);
    menu->menu_data = tree;
    // A reference, so that the settings below land in the menu itself. They have to be complete
    // before the loop, which fits the menu using this design.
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
    // One tree serves all languages, so loading, fitting and storing must finish for one language
    // before the next one's labels are loaded. Only languages that are keys of labels are laid
    // out.
    for (auto language = labels.cbegin(); language != labels.cend(); ++language) {
        TrelmLanguageDataDynMenu *record = menu->languageData(language.key());
        // Labels are appended, so any the record already holds would otherwise come first and
        // shift the rest against the entries.
        record->clearLabels();
        for (const QString &text : language.value())
            record->appendLabel(DynMenuLabel(text));
        menu->menu_data.loadLabels(record);
        menu->menu_data.fitTopMenu(design, box.size(), record);
        menu->menu_data.storeLabels(record);
    }
    return menu;
}

QMap<QString, QStringList> sameLabels(const QStringList &labels)
{
    QMap<QString, QStringList> result;
    for (const QString &language : SiteLanguages)
        result.insert(language, labels);
    return result;
}

void setPageTexts(WebPageData *page, const QMap<QString, QString> &titles)
{
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
        auto *texts = dynamic_cast<LanguageDependantDataPage *>(page->languageData(it.key(), true));
        texts->setWebTitle(it.value());
        // Built from the page's file name rather than its title, so the description is the same in
        // each language.
        texts->setWebDescription(QStringLiteral("About ") + page->fileName());
    }
}

TrelmDataSearchEngine *addSearchBox(WebPageData *page)
{
    // The place is fixed and falls on the strip where addEveryKindPage puts its menu, so this box
    // suits pages without that menu.
    auto *box = SiteFolder::addComponent<TrelmDataSearchEngine>(page, QRect(20, 20, 260, 20));
    box->button_width = 70;
    box->languageData(QStringLiteral("fr"))->label = QStringLiteral("Chercher");
    box->languageData(QStringLiteral("en"))->label = QStringLiteral("Search");
    ButtonGraphicProperties &look = box->button_graphics;
    look.state_normal.bg.color = TrelmColor(QColor(0x3d, 0x3d, 0x3d));
    look.state_normal.font_color = TrelmColor(QColor(0xa1, 0xa1, 0xa1));
    return box;
}

void addTeaPotShop(WebPageData *page, double price)
{
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(page, QRect(20, 80, 400, 300));
    market->setPageFileName(page);
    MarketItem pot;
    pot.price = price;
    // Price and id are set before the append, so that the entry in the list has both.
    pot.renewId();
    market->market_items.append(pot);
    MarketProductTexts english;
    english.title = QStringLiteral("Tea pot");
    // The item itself has no title: each language keeps its own list, whose first entry belongs to
    // the first item. Every item therefore needs one entry per language, in the same order.
    market->languageData(QStringLiteral("en"))->items.append(english);
    MarketProductTexts french;
    french.title = QStringLiteral("Th\u00e9i\u00e8re");
    market->languageData(QStringLiteral("fr"))->items.append(french);
    market->crit_id_modif = QStringLiteral("c1");
}

bool addMedia(SiteFolder &site, const QString &name, const QStringList &arguments)
{
    const QString folder = site.project.projectContext().trelmaticFilesFolder();
    QDir().mkpath(folder);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The caller's arguments go between the common options and the output path, which ffmpeg
    // expects last. -nostdin keeps it from waiting for input, and -y overwrites an earlier file
    // without asking.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                             QStringLiteral("error"), QStringLiteral("-y")}
                     + arguments + QStringList{folder + name});
    // waitForFinished is false both when ffmpeg could not be started and when it runs longer than
    // 60 seconds. The exit code is read only once the process has ended.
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
    // The file is always tone.mp3, whatever the id, so the site needs it made by addMedia, as
    // buildEveryKind does just before.
    sound->data.file = siteFileLink(QStringLiteral("tone.mp3"));
    return sound;
}
} // namespace RuntimeFixtures
