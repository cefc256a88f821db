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

#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/image/trelmdataimage.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "generation/librariesresource.h"
#include "generation/projectgeneration.h"
#include "http_server/minihttpserver.h"
#include "support/generationrun.h"
#include "testpaths.h"

#include <QApplication>
#include <QDir>
#include <QImage>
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

// A page whose own head code fails: the bench must see the error.
void buildBroken(SiteFolder &site)
{
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    home->backgroundProperties()->head_code =
        QStringLiteral("<script type=\"text/javascript\">zuNoSuchFunction();</script>");
}

struct Fixture
{
    const char *name;
    std::function<void(SiteFolder &)> build;
};

const Fixture Fixtures[] = {
    {"links", buildLinks},
    {"effects", buildEffects},
    {"layout", buildLayout},
    {"broken", buildBroken},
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
        run.generation.generate_1();
        generated = run.generation.generate_2();
    }
    WebProject::setCurrent(nullptr);
    if (!generated) {
        writeError(QStringLiteral("the generation of %1 failed").arg(name));
        return 1;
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
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() >= 3 && arguments.at(0) == QLatin1String("build"))
        return build(arguments.at(1), arguments.at(2),
                     arguments.mid(3).contains(QStringLiteral("--publish")));
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("serve"))
        return serve(application, arguments.at(1));
    writeError(QStringLiteral("usage: runtime_site build NAME DIR [--publish] | serve FOLDER"));
    return 2;
}
