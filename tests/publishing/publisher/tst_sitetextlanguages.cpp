/*
 * Publishes a small site once per language row and checks that the texts the program writes itself
 * appear in that row's language. The set-up enters a temporary installation and loads the English
 * texts; each row then reads its own translation, builds the site in memory, publishes it to a
 * folder and reads the results back from pages, script files, a PHP run and a mail. Expected texts
 * and published texts meet in two lambdas of the test: one picks the text to look for, the other
 * looks for it and counts the hits. The current project and the working folder are process-wide,
 * so both are put back when the tests end.
 */
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"
#include "publishing/translatedinstallation.h"

#include "support/phpmailserver.h"
#include "support/publishedmessages.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/translationsource.h"
#include "testpaths.h"

#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "core/language/languagesupport.h"
#include "market/options/marketprintform.h"
#include "model/market/marketitem.h"
#include "model/market/marketoptions.h"
#include "model/market/marketproducttexts.h"
#include "model/output/protectedpagesgate.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/siteglobalsettings.h"
#include "publishing/publisher/publisher.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Texts = QMap<QString, QString>;
using PublishedMessages::shownText;

// Given to the site so that its protected page has a password. No check types it: the prompt and
// the protected content are read straight from the published files.
const char Password[] = "music-2024";

} // namespace

// A site in a language the owner writes in, with English second, as a
// newcomer builds one (members' page, shop, sign-up form, album), published
// into a folder by the program's publisher: the texts the site writes
// itself are that language's in the published pages, scripts and mails,
// and the log tells of a language they have no translation into.
class tst_SiteTextLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void publishedTextsAreTheSiteLanguages_data();
    void publishedTextsAreTheSiteLanguages();

private:
    // Holds the installation and one output folder per language, such as web-es and web-de, so a
    // row never reads what another row published.
    QTemporaryDir m_dir;
    QString m_previousFolder;
    // The English texts the site falls back to.
    Texts m_english;
};

void tst_SiteTextLanguages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterTranslatedInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    // Keyed by context and source joined with a bar, as in "WebCommonMessages|Validate". These
    // come from the installation's languages folder, while a row's translation is read from the
    // source tree.
    m_english = PublishedMessages::translations(ApplicationSettings::languagesFolder()
                               + QStringLiteral("references/web_en.ts"));
    QVERIFY(!m_english.isEmpty());
}

void tst_SiteTextLanguages::cleanupTestCase()
{
    // A row that fails a QVERIFY returns before its own reset, which would leave the current
    // project pointing at one destroyed with that row's site.
    WebProject::setCurrent(nullptr);
    QDir::setCurrent(m_previousFolder);
}

void tst_SiteTextLanguages::publishedTextsAreTheSiteLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    // True asks for texts that differ from the English and a log without a notice; false asks for
    // the English texts and exactly one notice, which must contain the name column.
    QTest::addColumn<bool>("translated");

    QTest::newRow("Spanish") << "es" << "Spanish" << true;
    QTest::newRow("German") << "de" << "German" << true;
    QTest::newRow("Italian") << "it" << "Italian" << true;
    QTest::newRow("Portuguese") << "pt" << "Portuguese" << true;
    QTest::newRow("Dutch") << "nl" << "Dutch" << true;
    // A language whose translation the program does not ship (a new one is
    // a file of its own): the owner is told.
    const QString shipped = QLatin1String(TestPaths::SourceDir) + QStringLiteral("/resources/translations/");
    const QList<QPair<const char *, const char *>> others{
        {"sv", "Swedish"}, {"da", "Danish"}, {"fi", "Finnish"}, {"pl", "Polish"},
        {"cs", "Czech"},   {"hu", "Hungarian"}};
    // Takes the first candidate without a web_ file and stops, so there is at most one such row.
    // If web_sv.ts were added, Danish would be tried next; if every candidate had a file, the row
    // would be absent and the notice would go untested.
    for (const auto &other : others) {
        if (!QFileInfo::exists(shipped + QStringLiteral("web_%1.ts").arg(QLatin1String(other.first)))) {
            QTest::newRow("untranslated") << other.first << other.second << false;
            break;
        }
    }
}

void tst_SiteTextLanguages::publishedTextsAreTheSiteLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(bool, translated);

    // What the site should show: the shipped translation, else English.
    const Texts shipped = PublishedMessages::translations(QLatin1String(TestPaths::SourceDir)
                                         + QStringLiteral("/resources/translations/web_")
                                         + language + QStringLiteral(".ts"));
    // Ties the table to the files: a row marked translated whose file gives no texts stops here,
    // instead of failing later on each text.
    QCOMPARE(shipped.isEmpty(), !translated);
    const auto expected = [&](const char *context, const char *source) {
        const QString key = QLatin1String(context) + QLatin1Char('|') + QLatin1String(source);
        const QString english = m_english.value(key);
        const QString text = translated ? shipped.value(key) : english;
        // The warning tells which text is missing or the same as the English, since a failing
        // check names only the place it looked in.
        if (translated && (text.isEmpty() || text == english))
            qWarning("%s has no %s text of its own for \"%s\"", qPrintable(name), context, source);
        // A translated row gets an empty string where the text equals the English, because finding
        // it in a page would not prove that the translation was used. The check below refuses an
        // empty text. An untranslated row gets the English itself.
        return translated && text == english ? QString() : text;
    };

    PublishSite publication;
    SiteFolder &site = publication.site;
    // The project belongs to a local object, so this pointer is valid only until the row returns.
    WebProject::setCurrent(&site.project);
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    // The row's language comes first, and index.html is read below as the page in that language.
    languages.setLanguages({language, QStringLiteral("en")});
    site.project.setLanguageSettings(languages);
    site.project.generalSettings()->setAccessPassword(QString::fromLatin1(Password));

    WebPageData *home = site.project.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(home);
    // The shop sells a tea pot to Spain and Portugal.
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(home, QRect(20, 80, 400, 300));
    market->setPageFileName(home);
    MarketItem pot;
    pot.price = 12;
    // The order posted at the end names the product by this same value in line_unid[].
    pot.unid = QStringLiteral("pot");
    market->market_items.append(pot);
    MarketProductTexts potTexts;
    potTexts.title = QStringLiteral("Tea pot");
    // Each language gets one text entry for the one item in market_items, keeping the two lists
    // the same length.
    for (const QString &code : {language, QStringLiteral("en")})
        market->languageData(code)->items.append(potTexts);
    market->crit_id_modif = QStringLiteral("c1");
    MarketOptions *options = MarketOptions::options(&site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->setPreferredCountries({QStringLiteral("ES"), QStringLiteral("PT")});
    options->setPriorityCountries({});
    options->list_type_payment = QStringList{QStringLiteral("check")};
    options->email_market_notification = QStringLiteral("seller@example.com");
    options->prefix_order_number = QStringLiteral("zu-");
    // An album whose pictures have no texts: their names are the album's own.
    QDir().mkpath(site.project.projectContext().imagesFolder());
    auto *album = SiteFolder::addComponent<TrelmDataPhotoAlbum>(home, QRect(20, 400, 300, 200));
    // Two pictures give the album check its numbers: "Picture %1 of %2" becomes "Picture 1 of 2"
    // in English.
    for (const char *picture : {"one.png", "two.png"}) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(site.project.projectContext().imagesFolder() + QLatin1String(picture)));
        album->img_collection.addImage(QLatin1String(picture));
    }
    // The sign-up form.
    auto *form = SiteFolder::addComponent<TrelmDataContactForm>(home, QRect(20, 620, 300, 200));
    ContactFormFieldRecord field;
    field.setType(1);
    form->form_items.append(field);
    // Kept equal to the number of records in form_items, here one.
    form->nb_form_fields = 1;
    form->languageData(language)->setLabels({QStringLiteral("Name")});
    form->form_email = QStringLiteral("school@example.com");
    // The students' page.
    WebPageData *members = site.addPage(QStringLiteral("members.wpml"));
    SiteFolder::addComponent(members, QRect(0, 0, 40, 20));
    members->setProtectedPage(true);

    // The closing slash matters: file names are appended to this string directly, as in folder +
    // "index.html".
    const QString folder = QDir(m_dir.path()).filePath(QStringLiteral("web-") + language) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    PublisherInformations info = publication.informations(PublishSite::Target::Folder, folder);
    QStringList log;
    {
        Publisher publisher(nullptr, &info);
        // Connected before the preparation, so lines sent during it are kept too. The log is
        // declared outside the block and outlives the publisher that writes to it.
        connect(&publisher, &Publisher::consoleInformations,
                [&log](const QString &line) { log << line; });
        publisher.prepareRun();
        QVERIFY2(publisher.completeRun(), qPrintable(log.join('\n')));
    }

    // The log names a language without translation and the command to write them.
    const QStringList notices = log.filter(QStringLiteral("show them in English"));
    if (translated) {
        QVERIFY2(notices.isEmpty(), qPrintable(notices.join('\n')));
    } else {
        // One notice for the whole run, although the site has two languages and several pages.
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("no %1 translation").arg(name))
                     && notices.first().contains(QLatin1String("\"Site message translations...\"")),
                 qPrintable(notices.first()));
    }

    const QString homePage = shownText(QString::fromUtf8(TestFiles::readText(folder + "index.html")));
    const QString gated = QStringLiteral("trelm_members.html");
    const QString prompt = shownText(QString::fromUtf8(TestFiles::readText(folder + gated)));
    const QString content = shownText(QString::fromUtf8(
        TestFiles::readText(folder + ProtectedPagesGate::contentFileName(gated))));
    // Apostrophes stand in the gate file behind a backslash, and are restored before the
    // comparison: l\'accesso becomes l'accesso.
    const QString gate = shownText(QString::fromUtf8(
        TestFiles::readText(folder + ProtectedPagesGate::gateFileName()))
                                       .replace(QLatin1String("\\'"), QLatin1String("'")));
    // Keyed by the source text alone, such as "Checkout order", unlike the translations, whose
    // keys begin with the context.
    const Texts rows = PublishedMessages::scriptRows(folder + QStringLiteral("zu_common_messages_%1.js").arg(language));
    QVERIFY(!homePage.isEmpty() && !prompt.isEmpty() && !content.isEmpty() && !gate.isEmpty());
    // The order's texts come with the checkout, in a file of their own.
    const Texts orderRows = PublishedMessages::scriptRows(
        folder + QStringLiteral("zu_market_order_messages_%1.js").arg(language),
        QStringLiteral("CONST_ZU_ORDER_TR"));
    QVERIFY(!rows.isEmpty());
    QVERIFY(!orderRows.isEmpty());

    int checked = 0;
    // QVERIFY2 returns from the lambda only, so after a failed text the row goes on and reports
    // the others as well. The counter grows only for a text that was found.
    const auto check = [&](const QString &where, const QString &shown, const QString &text) {
        QVERIFY2(!text.isEmpty(), qPrintable(where));
        QVERIFY2(shown.contains(text), qPrintable(where + QStringLiteral(": no \"") + text
                                                   + QStringLiteral("\" in\n") + shown.left(4000)));
        ++checked;
    };
    // The members' prompt, line by line as the page shows it.
    const QString promptText =
        expected("WebPagedata", "ext-message:This page is protected\nPlease type your password");
    // An empty text still splits into one empty line, so a missing translation fails here instead
    // of skipping the loop.
    for (const QString &line : promptText.split(QLatin1Char('\n')))
        check(QStringLiteral("prompt"), prompt, line);
    check(QStringLiteral("log out"), content, expected("WebPagedata", "ext-message:Log out"));
    // The page the gate shows when it cannot keep logins, in the page's language.
    const QString closedText = expected(
        "WebPagedata",
        "ext-message:This page cannot be opened: the web server gives this site's scripts no place "
        "to keep logins and password tries, so no password is checked.\n"
        "If this is your site, the log of its publication tells you what to do.");
    // Only the first line of the message is looked for, up to "so no password is checked." in the
    // English.
    check(QStringLiteral("closed page"), gate, closedText.section(QLatin1Char('\n'), 0, 0));
    // The cart is empty when the page loads, so the percent sign becomes 0: "My cart (0)
    // article(s)".
    check(QStringLiteral("cart"), homePage,
          QString(expected("WebCommonMessages", "My cart (%) article(s)")).replace(QLatin1Char('%'), QLatin1Char('0')));
    check(QStringLiteral("album"), homePage,
          QString(expected("WebCommonMessages", "Picture %1 of %2")).arg(1).arg(2));
    check(QStringLiteral("form's button"), homePage, expected("WebCommonMessages", "Validate"));
    // A source absent from the script file yields an empty string, which cannot contain the
    // expected text, so the check fails.
    for (const char *source : {"Add to cart", "Checkout order", "Success:Mail sended",
                               "Comments are closed on this site."})
        check(QString::fromLatin1(source), rows.value(QLatin1String(source)),
              expected("WebCommonMessages", source));
    for (const char *source : {"Order", "form-label-country"})
        check(QString::fromLatin1(source), orderRows.value(QLatin1String(source)),
              expected("WebCommonMessages", source));

    // A visitor without scripts is answered in the site's language.
    QProcess php;
    // The PHP code requires zuStaticFunction.php by its bare name, which is found through this
    // folder.
    php.setWorkingDirectory(folder);
    // The command line has no request, so the Accept header of a browser is set by hand. With
    // log_errors on and every level reported, PHP's notices go to the error output, which must
    // stay empty below.
    php.start(QStringLiteral("php"),
              {QStringLiteral("-d"), QStringLiteral("log_errors=1"), QStringLiteral("-d"),
               QStringLiteral("error_reporting=-1"), QStringLiteral("-r"),
               QStringLiteral("$_SERVER['HTTP_ACCEPT'] = 'text/html';"
                              " require 'zuStaticFunction.php'; zuFormAnswer(true, '', '%1');")
                   .arg(language)});
    QVERIFY(php.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(php.readAllStandardError()), QString());
    check(QStringLiteral("form's answer"), shownText(QString::fromUtf8(php.readAllStandardOutput())),
          expected("WebCommonMessages", "Success:Mail sended"));

    // The order's mail, as the shop's script sends it.
    PhpMailServer server;
    QVERIFY2(server.start(folder), qPrintable(server.errorString()));
    const QStringList grids =
        QDir(folder + QStringLiteral("zu_index_p")).entryList({QStringLiteral("market_*")}, QDir::Dirs);
    // One shop on the home page gives one market_ folder, and its name goes into the order's
    // line_comp[].
    QCOMPARE(grids.size(), 1);
    const QString number = QStringLiteral("zu-2024061200001");
    // The amounts agree with each other: 1 pot at 12.00 makes a line and a subtotal of 12.00, and
    // zero shipping, tax and promotion leave the total at 12.00. The lang field carries the row's
    // language, in which the mail's subject is then expected.
    const PhpMailServer::Fields order{
        {"ID_ORDER", number},        {"payment", "check"},      {"sub_total", "12.00"},
        {"shipping", "0.00"},        {"tax", "0.00"},           {"promotion", "0.00"},
        {"promo_code", ""},          {"total", "12.00"},        {"currency_code", "EUR"},
        {"country_code", "ES"},      {"pick_up", "0"},          {"ship_firstname", "Lucía"},
        {"ship_lastname", "Ortega"}, {"ship_address", "Calle Mayor 3"},
        {"ship_city", "Madrid"},     {"ship_country", "Spain"}, {"ship_email", "lucia@example.org"},
        {"lang", language},          {"send_copy", "0"},
        {"line_comp[]", "zu_index_p/" + grids.first()},         {"line_unid[]", "pot"},
        {"line_vals[]", "-1,-1,-1"}, {"line_title[]", "pot"},   {"line_options[]", ""},
        {"line_qty[]", "1"},         {"line_unit[]", "12.00"},  {"line_total[]", "12.00"}};
    // The mails are read only after the answer has shown the order number, so a refused order is
    // reported with the server's own words.
    const QString answer = server.post(MarketPrintForm::generatedFileName(), order);
    QVERIFY2(answer.contains(number), qPrintable(answer));
    const QStringList mails = server.mails();
    QCOMPARE(mails.size(), 1);
    const QString subject = PhpMailServer::headerText(mails.first(), QStringLiteral("Subject"));
    check(QStringLiteral("order mail's subject"), subject,
          expected("WebCommonMessages", "title email Order notification") + QLatin1Char(' ') + number);

    // A floor against a row that passes because few texts were looked at; a failed check has
    // already failed the row by itself.
    QVERIFY(checked >= 8);
    // Done while the site still exists, since its project is destroyed on return.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(tst_SiteTextLanguages)
#include "tst_sitetextlanguages.moc"
