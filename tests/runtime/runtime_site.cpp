// The site side of the browser bench: builds a fixture site with the real
// components and the real generation, and serves a generated folder with
// the preview server.
//
//   runtime_site build NAME DIR [--publish]   prints the generated folder
//   runtime_site serve FOLDER                  prints the server's address,
//                                              serves until stdin closes
//
// A fixture is one function of runtimefixtures.h that fills a SiteFolder,
// in the file of its group (the pieces they share are fixturesiteparts.h);
// name it in Fixtures below and the Python modules can build it.

#include "runtimefixtures.h"
#include "fixturesiteparts.h"
#include "app/shell/applicationkinds.h"
#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/resources/librariesresource.h"
#include "model/market/marketoptions.h"
#include "http_server/minihttpserver.h"
#include "model/publication/customconnexionsettings.h"
#include "model/search/searchwordrule.h"
#include "support/generationrun.h"
#include "testpaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using namespace RuntimeFixtures;

void writeOut(const QString &line)
{
    QTextStream(stdout) << line << '\n';
    std::fflush(stdout);
}

// The texts the program ships: English, and the French and Portuguese of
// the pages.
bool loadTranslations()
{
    const QString installed = QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/");
    return LanguageSupport::loadTranslators(QStringLiteral("web_"),
                                            {QStringLiteral("fr"), QStringLiteral("pt")},
                                            {installed})
        && LanguageSupport::loadTranslators(QStringLiteral("app_"), {QStringLiteral("en")},
                                            {installed});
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
    {"blog_forms", buildBlogAndForms, blogWebSpace},
    {"blog_forms_members", buildBlogFormsAndMembers, blogWebSpace},
    {"media", buildMedia},
    {"shop", buildShop},
    {"shop_stock", buildShopStock},
    {"checkout", buildCheckout},
    {"checkout_nocountry", buildCheckoutWithoutDefaultCountry},
    {"checkout_yen", buildCheckoutInYen},
    {"checkout_priced", buildCheckoutPriced},
    {"countries_new_shop", [](SiteFolder &site) { buildShopCountries(site, nullptr); }},
    {"countries_chosen", buildCountriesChosenInTheDialog},
    {"option_prices", buildOptionPrices},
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
    {"own_code", buildOwnCode},
    {"second_language", buildSecondLanguage},
    {"outside_languages", buildOutsideLanguages},
    {"language_switch", buildLanguageSwitch},
    {"form_first_language", buildFormInTheFirstLanguage},
    {"portuguese_empty_model", buildPortugueseSiteFromTheEmptyModel},
    {"members", buildMembers},
    {"typed_texts", buildTypedTexts},
    {"protected_decomposed", buildProtectedDecomposed},
    {"search_words", buildSearchWords},
    {"cart_scripts", buildCartScripts},
    {"protected_typed", buildProtectedTyped},
};

// The site's own files hold what the site holds, as saving writes them, so
// that a reader of the owner's texts (the visitor-texts scan) finds them
// there. Written once the site is generated, which reads none of them.
bool storeSiteFiles(SiteFolder &site)
{
    bool stored = site.project.saveToFile(site.project.projectContext().rootFolder()
                                          + QStringLiteral("web_project.xml"));
    for (const QString &name : site.project.pageFileNames(WebProject::PagesAndTemplates)) {
        const WebPageData *page = site.project.loadPage(name, true);
        stored = page && page->saveToFile(page->filePath()) && stored;
    }
    return stored;
}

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
    if (!storeSiteFiles(site)) {
        writeError(QStringLiteral("the files of %1 could not be stored").arg(name));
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

// The words the site search's rule makes of each text of the JSON array
// read from the input: an array of arrays, as the generator indexes them.
int words()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    QJsonArray result;
    for (const QJsonValue &text : QJsonDocument::fromJson(input.readAll()).array())
        result.append(QJsonArray::fromStringList(SearchWordRule::words(text.toString())));
    const QByteArray bytes = QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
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
    if (arguments.size() == 1 && arguments.at(0) == QLatin1String("words"))
        return words();
    writeError(QStringLiteral(
        "usage: runtime_site build NAME DIR [--publish] | serve FOLDER | words < TEXTS"));
    return 2;
}
