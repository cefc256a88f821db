#pragma once

// A site whose protected page "members" holds, on the page and through a
// template frame showing "coffre.wtml", pictures, linked files and albums
// whose names need encoding (a space, "+", an accent, an apostrophe,
// parentheses, "?", "#"), a film of the older video player, custom code naming its
// files unquoted, in a template literal and after "./", a file literally
// named "a%20b.pdf", and a blog; its open home page shows a picture of its
// own and one it shares with the members' page, links "a b.pdf", and has an
// open blog. Made with the program's own components, as the editor makes
// it, and published to a folder by the program's own publisher, first with
// the members' page open, then protected.

#include "support/testfiles.h"
#include "testpaths.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/image/trelmdataimage.h"
#include "components/media/trelmdatavideo.h"
#include "components/photoalbum/photoalbumimagetexts.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "model/resources/librariesresource.h"
#include "model/resources/resourcereferential.h"
#include "model/site/pagecache.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "publishing/publisher/publisher.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

namespace GatedSite {

inline QString password() { return QStringLiteral("membres-seulement"); }
inline QString membersPage() { return QStringLiteral("members.wpml"); }
inline QString templatePage() { return QStringLiteral("coffre.wtml"); }
// The blogs: one only the members' page links to, one of the home page.
inline QString membersBlog() { return QStringLiteral("membres"); }
inline QString openBlog() { return QStringLiteral("ouvert"); }

// What one file of the site is for a visitor: its public name as the
// site published it while every page was open, and its bytes then.
struct File
{
    QString name;
    QByteArray bytes;
};

// The site's folder, its pages held by the site's page cache.
struct Folder
{
    Folder()
    {
        QDir().mkpath(root());
        TestFiles::writeText(root() + QStringLiteral("web_project.xml"), "<web_project/>");
        project.projectContext().setRootFolder(root());
        SiteLanguageSettings settings;
        settings.setMultilanguage(true);
        settings.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        project.setLanguageSettings(settings);
        project.projectContext().setHomePage(QStringLiteral("index.wpml"));
        project.createGlobalResources();
    }

    QString root() const { return dir.path() + QStringLiteral("/site/"); }

    WebPageData *addPage(const QString &name)
    {
        TestFiles::writeText(project.projectContext().pagesFolder() + name, "<page/>");
        auto *page = new WebPageData(&project, name);
        MultilanguageSupportSetting setting;
        setting.setEnabled(true);
        page->setMultilanguageSupport(setting);
        page->publicationReference().setModificationId(QStringLiteral("id-") + name);
        project.pageCache()->insert(name, page);
        return page;
    }

    template<class Component>
    static Component *addComponent(WebPageData *page, const QRect &box)
    {
        auto component = std::make_unique<Component>();
        component->geometry.pos = box.topLeft();
        component->geometry.size = box.size();
        Component *raw = component.get();
        page->components().append(std::move(component));
        return raw;
    }

    QTemporaryDir dir;
    WebProject project;
};

struct Site
{

    // Builds the site; false with the reason in error.
    bool build(QString *error)
    {
        WebProject &project = folder.project;
        WebProject::setCurrent(&project);
        project.staticFiles()->rebuild();
        project.generalSettings()->setAccessPassword(password());
        // The blog's comments go to SQLite.
        publication.setHostCode(QStringLiteral("custom"));
        publication.sqlSettings.enabled = true;
        publication.sqlSettings.sqlDriver = 1;
        publication.setTypePublication(1);
        publication.setLocalPath(www());

        WebPageData *home = folder.addPage(QStringLiteral("index.wpml"));
        WebPageData *members = folder.addPage(membersPage());
        WebPageData *vault = folder.addPage(templatePage());

        const bool pictures = addPicture(QStringLiteral("ouvert \u00e9t\u00e9.png"), Qt::gray)
                              && addPicture(QStringLiteral("partag\u00e9.png"), Qt::darkGray)
                              && addPicture(QStringLiteral("vue mer.png"), Qt::blue)
                              && addPicture(QStringLiteral("a+b.png"), Qt::red)
                              && addPicture(QStringLiteral("\u00e9t\u00e9.png"), Qt::green)
                              && addPicture(QStringLiteral("l'\u00eele.png"), Qt::cyan)
                              && addPicture(QStringLiteral("port d'\u00e9t\u00e9.png"), Qt::magenta)
                              && addPicture(QStringLiteral("quai+1.png"), Qt::yellow)
                              && addPicture(QStringLiteral("mod\u00e8le vue.png"), Qt::darkBlue)
                              && addPicture(QStringLiteral("actif \u00e9t\u00e9.png"), Qt::darkRed)
                              && addPicture(QStringLiteral("repos.png"), Qt::darkGreen)
                              && addPicture(QStringLiteral("tpl \u00e9t\u00e9 (2).png"), Qt::darkCyan)
                              && addPicture(QStringLiteral("plan #2.png"), Qt::lightGray);
        const bool files = addFile(QStringLiteral("notes a+b.pdf"))
                           && addFile(QStringLiteral("compte-rendu r\u00e9union.pdf"))
                           && addFile(QStringLiteral("l'\u00e9t\u00e9 (1).pdf"))
                           && addFile(QStringLiteral("annexe l'an+1.pdf"))
                           && addFile(QStringLiteral("horaires ouverts.pdf"))
                           && addFile(QStringLiteral("film d'or.mp4"))
                           && addFile(QStringLiteral("sans guillemets.pdf"))
                           && addFile(QStringLiteral("mod\u00e8le litt\u00e9ral.pdf"))
                           && addFile(QStringLiteral("point (2).pdf"))
                           && addFile(QStringLiteral("a%20b.pdf"))
                           && addFile(QStringLiteral("a b.pdf"))
                           && addFile(QStringLiteral("tarifs?.pdf"));
        if (!pictures || !files) {
            *error = QStringLiteral("cannot write the site's pictures and files");
            return false;
        }

        addImage(home, QStringLiteral("ouvert \u00e9t\u00e9.png"), 0);
        addImage(home, QStringLiteral("partag\u00e9.png"), 1);
        addFileButton(home, QStringLiteral("horaires ouverts.pdf"), 2);
        addBlogButton(home, openBlog(), 3);
        // The name the members' "a%20b.pdf" reads as in an address.
        addFileButton(home, QStringLiteral("a b.pdf"), 4);

        addImage(members, QStringLiteral("vue mer.png"), 0);
        addImage(members, QStringLiteral("a+b.png"), 1);
        addImage(members, QStringLiteral("\u00e9t\u00e9.png"), 2);
        addImage(members, QStringLiteral("l'\u00eele.png"), 3);
        addImage(members, QStringLiteral("partag\u00e9.png"), 4);
        addFileButton(members, QStringLiteral("notes a+b.pdf"), 5);
        addFileButton(members, QStringLiteral("compte-rendu r\u00e9union.pdf"), 6);
        addFileButton(members, QStringLiteral("l'\u00e9t\u00e9 (1).pdf"), 7);
        albums << addAlbum(members, {QStringLiteral("port d'\u00e9t\u00e9.png"),
                                     QStringLiteral("quai+1.png")}, 8, QStringLiteral("k2x9f0q1"));
        addBlogButton(members, membersBlog(), 9);
        auto *frame = Folder::addComponent<TrelmDataTemplateFrame>(members, box(10, 400, 300));
        frame->link.setTypeValue(HyperLink::PageLink);
        frame->link.setUrl(templatePage());
        addFileButton(members, QStringLiteral("a%20b.pdf"), 15);
        // Names whose "?" and "#" an address holds encoded.
        addFileButton(members, QStringLiteral("tarifs?.pdf"), 17);
        addImage(members, QStringLiteral("plan #2.png"), 18);
        // The older video player names its film relative to its own folder.
        auto *film = Folder::addComponent<TrelmDataVideo>(members, box(16, 320, 240));
        film->unid = QStringLiteral("f1lm0ld3");
        film->data.type = VideoPlayerOptions::FlashVideo;
        film->data.file.setTypeValue(HyperLink::FileLink);
        film->data.file.setUrl(QStringLiteral("film d'or.mp4"));
        // Custom code names its files as its writer likes.
        auto *code = Folder::addComponent<TrelmDataHtml>(members, box(20, 300, 100));
        code->html_data.setCode(
            QStringLiteral("<a href=%1>sans guillemets</a>\n"
                           "<script>var zuNotes = `%2`;</script>\n"
                           "<a href=\"./%3\">point</a>\n")
                .arg(HtmlCodeData::fileReference(QStringLiteral("sans guillemets.pdf")),
                     HtmlCodeData::fileReference(QStringLiteral("mod\u00e8le litt\u00e9ral.pdf")),
                     HtmlCodeData::fileReference(QStringLiteral("point (2).pdf"))));
        code->html_data.attachReferencedFiles();

        // The template: a picture, a linked file, an album and a button to
        // the members' page whose look there (its active look) has a
        // pictogram of its own.
        addImage(vault, QStringLiteral("mod\u00e8le vue.png"), 0);
        addFileButton(vault, QStringLiteral("annexe l'an+1.pdf"), 1);
        albums << addAlbum(vault, {QStringLiteral("tpl \u00e9t\u00e9 (2).png")}, 2,
                           QStringLiteral("t7v3c8n2"));
        auto *back = Folder::addComponent<TrelmDataButton>(vault, box(3));
        setLabels(back, QStringLiteral("Membres"));
        back->graphic_props.link.setTypeValue(HyperLink::PageLink);
        back->graphic_props.link.setUrl(membersPage());
        back->graphic_props.enabled_active = true;
        back->graphic_props.state_normal.picto.setImageName(QStringLiteral("repos.png"));
        back->graphic_props.state_active.picto.setImageName(QStringLiteral("actif \u00e9t\u00e9.png"));
        back->graphic_props.state_active.personalized_picto = true;
        button = back;

        // The pictures get their published names as the editor gives them
        // when a page is edited.
        for (WebPageData *page : {home, members, vault})
            project.referential().updatePage(page);
        WebProject::setCurrent(nullptr);
        return true;
    }

    void protectMembersPage()
    {
        folder.project.loadPage(membersPage())->setProtectedPage(true);
    }

    // Builds the site, publishes it with every page open, records the
    // members' files as that publication left them, then protects the
    // members' page (for the next publication); false with the reason in
    // error.
    bool publishOpenThenProtect(QString *error)
    {
        if (!build(error) || !publish(error) || !recordMembersFiles(error))
            return false;
        protectMembersPage();
        return true;
    }

    // Publishes the site to www(); false with the reason in error.
    bool publish(QString *error)
    {
        WebProject::setCurrent(&folder.project);
        PublisherInformations info;
        info.mWebSpace.load(QStringLiteral("gated"), publication);
        info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
        info.User = QStringLiteral("gated");
        info.WorkPath = folder.project.projectContext().distantFolder();
        info.WebSiteUrl = QStringLiteral("http://example.test/");
        info.mProject = &folder.project;
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        const bool done = publisher.completeRun();
        WebProject::setCurrent(nullptr);
        if (!done)
            *error = publisher.lastError();
        return done;
    }

    // The files of the members' page and of its template, by their public
    // names, with their bytes as the site published them open; false when
    // one is missing.
    bool recordMembersFiles(QString *error)
    {
        QStringList names;
        WebProject &project = folder.project;
        for (const QString &page : {membersPage(), templatePage()}) {
            WebPageData *data = project.loadPage(page);
            for (int i = 0; data && i < data->components().size(); ++i) {
                const auto *component = data->components().at(i);
                if (const auto *image = dynamic_cast<const TrelmDataImage *>(component))
                    names << image->roll_over.image().publishedId();
                if (const auto *linked = dynamic_cast<const TrelmDataButton *>(component)) {
                    if (linked->graphic_props.link.linkType() == HyperLink::FileLink)
                        names << QStringLiteral("zu_files/") + linked->graphic_props.link.trimmedUrl();
                }
                if (const auto *film = dynamic_cast<const TrelmDataVideo *>(component))
                    names << QStringLiteral("zu_files/") + film->data.file.trimmedUrl();
                if (const auto *code = dynamic_cast<const TrelmDataHtml *>(component)) {
                    for (const QString &file : code->html_data.referencedFiles())
                        names << QStringLiteral("zu_files/") + file;
                }
            }
        }
        for (const TrelmDataPhotoAlbum *album : qAsConst(albums)) {
            QDirIterator inside(www() + album->imageFolder(), QDir::Files);
            while (inside.hasNext())
                names << album->imageFolder() + QFileInfo(inside.next()).fileName();
        }
        names.removeAll(QStringLiteral("partag\u00e9.png"));
        for (const QString &name : qAsConst(names)) {
            if (name.isEmpty() || !QFileInfo::exists(www() + name)) {
                *error = QStringLiteral("the open site has no %1").arg(name);
                return false;
            }
            membersFiles << File{name, TestFiles::readText(www() + name)};
        }
        // The template's button shows its active look on the members' page
        // alone: its pictogram, published as it is.
        const ImageResource &active = button->graphic_props.state_active.picto;
        if (active.publishedId().isEmpty()) {
            *error = QStringLiteral("the active pictogram has no published name");
            return false;
        }
        membersFiles << File{active.publishedId(),
                             TestFiles::readText(project.projectContext().imagesFolder()
                                                 + active.imageName())};
        return true;
    }

    QString www() const { return folder.dir.path() + QStringLiteral("/www/"); }

    Folder folder;
    CustomConnexionSettings publication;
    QList<TrelmDataPhotoAlbum *> albums;
    TrelmDataButton *button = nullptr;
    QList<File> membersFiles;

private:
    static QRect box(int row, int width = 120, int height = 60)
    {
        return QRect(20, 20 + 80 * row, width, height);
    }

    bool addPicture(const QString &name, Qt::GlobalColor colour)
    {
        QImage image(48, 32, QImage::Format_RGB32);
        image.fill(colour);
        const QString images = folder.project.projectContext().imagesFolder();
        return QDir().mkpath(images) && image.save(images + name, "PNG");
    }

    bool addFile(const QString &name)
    {
        return TestFiles::writeText(folder.project.projectContext().trelmaticFilesFolder() + name,
                                    "%PDF-1.4\n% " + name.toUtf8() + "\n%%EOF\n");
    }

    static void setLabels(TrelmDataButton *button, const QString &label)
    {
        for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")})
            button->languageData(language)->label = label;
    }

    static void addImage(WebPageData *page, const QString &name, int row)
    {
        Folder::addComponent<TrelmDataImage>(page, box(row, 48, 32))->roll_over.setImage(name);
    }

    static void addFileButton(WebPageData *page, const QString &name, int row)
    {
        auto *button = Folder::addComponent<TrelmDataButton>(page, box(row));
        setLabels(button, name);
        button->graphic_props.link.setTypeValue(HyperLink::FileLink);
        button->graphic_props.link.setUrl(name);
    }

    static void addBlogButton(WebPageData *page, const QString &blog, int row)
    {
        auto *button = Folder::addComponent<TrelmDataButton>(page, box(row));
        setLabels(button, QStringLiteral("Blog (%)"));
        button->graphic_props.link.setTypeValue(HyperLink::BlogLink);
        button->graphic_props.link.setUrl(blog);
    }

    static TrelmDataPhotoAlbum *addAlbum(WebPageData *page, const QStringList &pictures, int row,
                                         const QString &id)
    {
        auto *album = Folder::addComponent<TrelmDataPhotoAlbum>(page, box(row, 300, 200));
        album->unid = id;
        album->setPageFileName(page);
        for (const QString &name : pictures) {
            album->img_collection.addImage(name);
            for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
                PhotoAlbumImageTexts texts;
                texts.setDescription(QStringLiteral("Seulement pour les membres"));
                album->languageData(language, true)->appendImageTexts(texts);
            }
        }
        return album;
    }
};

} // namespace GatedSite
