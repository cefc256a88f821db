/*
 * Publishes a two-language site with two forms, a blog and a shop into a local folder, serves it
 * with PHP, and posts to it what a browser would send from its pages. The helpers at the top read
 * the published HTML back into forms and answers, so the test posts the controls the page really
 * has and compares the texts a visitor would see. Expected texts come from the translation files
 * of the source tree, the owner's own labels and country names from fixed tables. Each data row
 * builds its own site and web folder, and the order within a row is fixed: settings, publication,
 * server, then the posts for one language after the other. Mails are read from the test server,
 * which is emptied before the steps that count them.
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

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "market/options/marketprintform.h"
#include "model/market/marketitem.h"
#include "model/market/marketoptions.h"
#include "model/market/marketproducttexts.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Texts = QMap<QString, QString>;

using PublishedMessages::shownText;

// The translations of the site's messages in a translation file, by source.
Texts messagesIn(const QString &path)
{
    // Only the context of the site's common messages is read, so a source text that also stands in
    // another context cannot mix in.
    return PublishedMessages::translations(path, QStringLiteral("WebCommonMessages"));
}

// A form of a published page as a browser sends it by itself: its script
// and its named controls, in order, with the values the page gives them.
struct PageForm
{
    // The script as the form's action attribute names it; the test puts the site's folder in front
    // of it when it posts.
    QString action;
    // A list of pairs and not a map, because filled() gives out its values by position and the
    // controls must stay in page order.
    QList<QPair<QString, QString>> controls;

    // A control that is absent and one that is there with no value both give an empty string.
    QString value(const QString &name) const
    {
        for (const auto &control : controls) {
            if (control.first == name)
                return control.second;
        }
        return QString();
    }
    // The controls with values, the others empty as the page has them.
    PhpMailServer::Fields filled(const QStringList &values) const
    {
        // Values are handed out by position to the controls other than zu_form_language, which
        // keeps the language the page gave it. With {"Lucía", "lucia at example", "Una camera"}
        // the contact form gets its name, address and message in that order.
        PhpMailServer::Fields fields;
        // Counts only the controls that take a value, so the language control may stand anywhere
        // in the form without shifting the others. Past the end of the list value() gives an empty
        // string, which is how filled({}) sends a form with nothing in it.
        int field = 0;
        for (const auto &control : controls) {
            if (control.first == QLatin1String("zu_form_language"))
                fields << control;
            else
                fields << qMakePair(control.first, values.value(field++));
        }
        return fields;
    }
};

// Finds the forms in document order with patterns, not with an HTML parser: it relies on
// double-quoted attributes and on forms that are not nested. A form without an action is left out
// of the result.
QList<PageForm> formsIn(const QString &html)
{
    // The body is matched lazily and across lines, so that it ends at the first closing tag; a
    // greedy match would run two forms of the page into one.
    static const QRegularExpression formPattern(
        QStringLiteral("<form [^>]*action=\"([^\"]+)\"[^>]*>(.*?)</form>"),
        QRegularExpression::DotMatchesEverythingOption);
    // Takes the whole opening tag, since the value is then looked for in that text. A control
    // without a name is skipped, as a browser does not send it either.
    static const QRegularExpression controlPattern(
        QStringLiteral("<(?:input|textarea|select)\\b[^>]*\\bname=\"([^\"]+)\"[^>]*>"));
    // A textarea or a select has no value attribute in its tag, so such a control comes out with
    // an empty value.
    static const QRegularExpression valuePattern(QStringLiteral("\\bvalue=\"([^\"]*)\""));
    QList<PageForm> forms;
    for (auto it = formPattern.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch form = it.next();
        PageForm found;
        found.action = shownText(form.captured(1));
        for (auto controls = controlPattern.globalMatch(form.captured(2)); controls.hasNext();) {
            const QRegularExpressionMatch control = controls.next();
            // Searched in this control's tag alone; a search in the whole form could give a
            // control the value of the next one.
            const QRegularExpressionMatch value = valuePattern.match(control.captured(0));
            const QString name = shownText(control.captured(1));
            // Controls that share a name, such as a group of radio buttons, are kept once, with
            // the value of the first. A second entry would take up a position in filled() and
            // shift the values after it.
            bool known = false;
            for (const auto &control : qAsConst(found.controls))
                known = known || control.first == name;
            if (!known)
                found.controls << qMakePair(name, shownText(value.captured(1)));
        }
        forms << found;
    }
    return forms;
}

// What the answer page of a form says, and where its link leads back to.
struct FormAnswer
{
    // The lang attribute of the answer page, which must be the language of the page the form was
    // sent from.
    QString language;
    QString message;
    // The href of the link back, still percent-encoded as the page has it; the test compares it
    // with an encoded path.
    QString back;
    QString backText;
};

// Takes the answer page apart in one match: language, message, link and link text must all be
// there in this order, or the result is empty in every field.
FormAnswer answerOf(const QString &page)
{
    // Matches the paragraph of a sent form and that of a refused one alike, so it does not tell
    // them apart; the tests know the outcome by the message.
    static const QRegularExpression pattern(
        QStringLiteral("<html lang=\"([^\"]*)\">.*<p class=\"zu-form-(?:sent|refused)\">(.*)</p>"
                       "<p><a class=\"zu-form-back\" href=\"([^\"]*)\">(.*)</a></p>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(page);
    // An answer of another shape, such as a PHP error page, gives empty fields, and the comparison
    // of the language then fails.
    if (!match.hasMatch())
        return FormAnswer();
    return {match.captured(1), shownText(match.captured(2)), shownText(match.captured(3)),
            shownText(match.captured(4))};
}

// The countries the shop sells to, with their names in each language the
// test's sites are in, as Debian's iso-codes has them.
const QStringList SoldCountries{"AT", "BE", "CH", "DE", "ES", "IT"};
// Each list follows the order of SoldCountries, as the test looks a name up by the country's
// index: index 3 is DE, so "Allemagne" in French and "Deutschland" in German. A country added
// there needs a name at the same place in every row here.
const QMap<QString, QStringList> CountryNames{
    {"fr", {"Autriche", "Belgique", "Suisse", "Allemagne", "Espagne", "Italie"}},
    {"es", {"Austria", "Bélgica", "Suiza", "Alemania", "España", "Italia"}},
    {"de", {"Österreich", "Belgien", "Schweiz", "Deutschland", "Spanien", "Italien"}},
    {"it", {"Austria", "Belgio", "Svizzera", "Germania", "Spagna", "Italia"}},
};

// The owner's labels and texts, in each language the test's sites are in.
const QMap<QString, QStringList> OwnTexts{
    // name, e-mail, message, first name, blog's button, product
    {"fr", {"Nom", "Courriel", "Message", "Prénom", "Livre d'or (%)", "Théière"}},
    {"es", {"Nombre", "Correo", "Mensaje", "Nombre de pila", "Libro de visitas (%)", "Tetera"}},
    {"de", {"Name", "E-Mail", "Nachricht", "Vorname", "Gästebuch (%)", "Teekanne"}},
    {"it", {"Nome", "Posta", "Messaggio", "Nome proprio", "Libro degli ospiti (%)", "Teiera"}},
};

// A space and an accented letter, so that paths and links have something to encode. This form is
// used for folders on disk and for the paths given to the test server.
const QString Folder = QStringLiteral("pensione città");
// The same name percent-encoded as UTF-8, as URLs carry it: the space is %20 and "à" is the two
// bytes %C3%A0. It must change together with Folder.
const QString EncodedFolder = QStringLiteral("pensione%20citt%C3%A0");

} // namespace

// A site in two languages, as a newcomer builds one in a sub-folder of his
// web space (a form, a contact form, a blog and a shop on its home page),
// published by the program's publisher with the program's own web
// translations, served by PHP's built-in server through the site's rules:
// every answer a visitor can reach (the forms sent without the page's
// script, mails refused by the system, the blog's refusals, orders to each
// country the shop sells to) is in the language of the page it answers, and
// the owner's mails in the site's own language.
class tst_VisitorAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls the function with the _data suffix first and runs the test of the same name
    // once for each row it adds.
    void answersInThePageLanguage_data();
    void answersInThePageLanguage();

private:
    // Holds the installation and the web folders of all the rows; it is deleted with the test
    // object, after cleanupTestCase() has left it.
    QTemporaryDir m_dir;
    QString m_previousFolder;
    // The English texts, used only to notice a translation that is missing or still the English
    // one.
    Texts m_english;
};

// Prepares what the rows share. A null previous folder means that the installation could not be
// entered, and no row then runs, since Qt Test skips the test functions when initTestCase() fails.
void tst_VisitorAnswers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterTranslatedInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    m_english = messagesIn(ApplicationSettings::languagesFolder()
                           + QStringLiteral("references/web_en.ts"));
    // With no English texts, expected() could no longer notice a translation left in English.
    QVERIFY(!m_english.isEmpty());
}

void tst_VisitorAnswers::cleanupTestCase()
{
    // A row that fails returns before its own last line and leaves the current project pointing
    // into a site that is gone, so it is cleared here too.
    WebProject::setCurrent(nullptr);
    QDir::setCurrent(m_previousFolder);
}

// The first language is the site's own: it gets index.html and the owner's mails. The second gets
// its own page, index_de.html in the first row. German comes in both places over the rows.
void tst_VisitorAnswers::answersInThePageLanguage_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("French, then German") << "fr" << "de";
    QTest::newRow("Spanish, then German") << "es" << "de";
    QTest::newRow("German, then Italian") << "de" << "it";
}

// Builds, publishes and serves one site, then goes through its answers once for each language. In
// the second turn the page and the owner differ in language, which shows whether a text follows
// the page or the site.
void tst_VisitorAnswers::answersInThePageLanguage()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QStringList languages{first, second};
    QMap<QString, Texts> shipped;
    for (const QString &language : languages) {
        // Read from the source tree and not from the published site, so that the expected texts do
        // not depend on what the publication wrote.
        shipped.insert(language, messagesIn(QLatin1String(TestPaths::SourceDir)
                                            + QStringLiteral("/resources/translations/web_")
                                            + language + QStringLiteral(".ts")));
    }
    // The text a visitor of a page of language reads for key: the shipped
    // translation, which is no English one.
    const auto expected = [&](const QString &language, const char *key) {
        const QString text = shipped.value(language).value(QLatin1String(key));
        // Only warns and still returns the text: an empty one is turned down by checkAnswer() and
        // by the blog's checks, while one that equals the English may be right.
        if (text.isEmpty() || text == m_english.value(QLatin1String(key)))
            qWarning("%s: no text of its own for \"%s\"", qPrintable(language), key);
        return text;
    };

    PublishSite publication;
    SiteFolder &site = publication.site;
    WebProject::setCurrent(&site.project);
    SiteLanguageSettings settings;
    settings.setMultilanguage(true);
    // The order counts: the first language is the site's own one.
    settings.setLanguages(languages);
    site.project.setLanguageSettings(settings);
    auto *siteSettings =
        dynamic_cast<SiteGlobalSettingsResource *>(site.project.globalSettingsContainer());
    QVERIFY(siteSettings);
    // Needed for the mail that the owner is expected to get about a new comment.
    siteSettings->blogSettings().hasMail = true;

    WebPageData *home = site.project.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(home);
    // A form of two fields, none of them mandatory.
    auto *form = SiteFolder::addComponent<TrelmDataForm>(home, QRect(20, 80, 300, 120));
    form->setPageFileName(home);
    // The count is kept beside the list and must agree with the number of records appended.
    form->nb_form_fields = 2;
    form->form_items.append(FormFieldRecord());
    form->form_items.append(FormFieldRecord());
    form->form_email = QStringLiteral("owner@example.org");
    // A contact form: a name that must be given, an address the owner
    // answers, a message.
    auto *contact = SiteFolder::addComponent<TrelmDataContactForm>(home, QRect(20, 220, 300, 200));
    contact->setPageFileName(home);
    // The order of the types is that of the labels set further down and of the values given to
    // filled(): name, address, message.
    for (int type : {TrelmDataContactForm::TypeEditText, TrelmDataContactForm::TypeEditEmail,
                     TrelmDataContactForm::TypeTextArea}) {
        ContactFormFieldRecord field;
        field.setType(type);
        // Only the name is mandatory, so the form sent empty is refused for the name, and the
        // address is refused for its shape and not for being absent.
        field.setMandatory(type == TrelmDataContactForm::TypeEditText);
        contact->form_items.append(field);
    }
    contact->nb_form_fields = 3;
    contact->reply_to_user_email = true;
    contact->form_email = QStringLiteral("owner@example.org");
    contact->form_email_title = QStringLiteral("Pensione: a message");
    // The guest book.
    auto *book = SiteFolder::addComponent<TrelmDataButton>(home, QRect(340, 80, 160, 32));
    book->setPageFileName(home);
    book->graphic_props.link.setTypeValue(HyperLink::BlogLink);
    // The identifier of the blog, which the posts below must give as blog_id.
    book->graphic_props.link.setUrl(QStringLiteral("guests"));
    // The shop sells a tea pot to six countries.
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(home, QRect(20, 440, 400, 300));
    market->setPageFileName(home);
    MarketItem pot;
    pot.price = 12;
    // The orders name the product by this identifier in line_unid[].
    pot.unid = QStringLiteral("pot");
    market->market_items.append(pot);
    market->crit_id_modif = QStringLiteral("c1");
    for (const QString &language : languages) {
        // The places are those listed above OwnTexts: 0 name, 1 e-mail, 2 message, 4 the blog's
        // button, 5 the product.
        const QStringList own = OwnTexts.value(language);
        form->languageData(language, true)->setLabels({own.at(0), own.at(2)});
        contact->languageData(language)->setLabels({own.at(0), own.at(1), own.at(2)});
        book->languageData(language)->label = own.at(4);
        MarketProductTexts texts;
        texts.title = own.at(5);
        // The texts are matched to the products by position, so each language gets as many entries
        // as market_items has: one.
        market->languageData(language)->items.append(texts);
    }
    MarketOptions *options = MarketOptions::options(&site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->setPreferredCountries(SoldCountries);
    options->setPriorityCountries({});
    options->list_type_payment = QStringList{QStringLiteral("check")};
    options->email_market_notification = QStringLiteral("seller@example.com");
    // With the seller's notification this makes two mails for an order, which is the number the
    // test counts.
    options->send_copy_email_to_buyer = true;

    // The web space mails from the owner's address and keeps no database.
    const QString web = QDir(m_dir.path()).filePath(QStringLiteral("web-") + first);
    // The site lies one level below the folder the server serves, which makes the folder's name
    // part of every address.
    const QString folder = web + QLatin1Char('/') + Folder + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    CustomConnexionSettings space =
        PublishSite::connectionSettings(PublishSite::Target::Folder, folder, 0, QString(),
                                        QString(), QString(), QString());
    space.setDefaultEmail(QStringLiteral("owner@example.org"));
    // The blog keeps its comments in the site's records.
    space.sqlSettings.enabled = true;
    space.sqlSettings.sqlDriver = 1;
    ApplicationSettings &application = ApplicationSettings::instance();
    application.userSettings(QStringLiteral("space"), true)->setPublicationSettings(space);
    application.setRecentUser(QStringLiteral("space"));
    PublisherInformations info = publication.informations(space);
    // Declared outside the block, since the connected function writes into it by reference and
    // must not outlive it.
    QStringList log;
    {
        // The publisher is given the address of info, which has to live as long as it does. The
        // block ends the publisher before the server starts on the folder.
        Publisher publisher(nullptr, &info);
        connect(&publisher, &Publisher::consoleInformations,
                [&log](const QString &line) { log << line; });
        // The run has two steps, and prepareRun() comes first; the log is shown if the second
        // fails.
        publisher.prepareRun();
        QVERIFY2(publisher.completeRun(), qPrintable(log.join('\n')));
    }

    PhpMailServer server;
    // The router script is one of the published files, so the server can start only after the
    // publication.
    QVERIFY2(server.start(web, folder + QStringLiteral("zu_router.php")),
             qPrintable(server.errorString()));
    const auto clearVisitor = [&] { server.clearVisitorRecords(Folder); };
    // Sends a form as a browser would: the script's path with the raw folder name, the page's
    // encoded address as Referer. The visitor's records are cleared first, so that an answer does
    // not hang on the posts before it.
    const auto post = [&](const QString &script, const PhpMailServer::Fields &fields,
                          const QString &page) {
        clearVisitor();
        return server.post(Folder + QLatin1Char('/') + script, fields, nullptr,
                           {{"Accept", "text/html,application/xhtml+xml"},
                            {"Referer", server.url(EncodedFolder + QLatin1Char('/') + page).toUtf8()}});
    };
    const QStringList grids =
        QDir(folder + QStringLiteral("zu_index_p")).entryList({QStringLiteral("market_*")}, QDir::Dirs);
    // One shop on the home page gives one folder; its name goes into the orders' line_comp[],
    // where grids.first() relies on this check.
    QCOMPARE(grids.size(), 1);

    // Counts the checks that were passed, to compare with the full number at the end.
    int checked = 0;
    for (const QString &language : languages) {
        const QString page = language == first ? QStringLiteral("index.html")
                                               : QStringLiteral("index_") + language + ".html";
        // The path that the link back must have, for example /pensione%20citt%C3%A0/index_de.html.
        const QString pagePath = QLatin1Char('/') + EncodedFolder + QLatin1Char('/') + page;
        const QString where = language + QLatin1Char(' ') + page;
        const QStringList own = OwnTexts.value(language);
        // What the owner reads is compared with these texts, whichever page the visitor used.
        const QStringList ownFirst = OwnTexts.value(first);

        // The page's forms post its language.
        const QList<PageForm> forms =
            formsIn(QString::fromUtf8(TestFiles::readText(folder + page)));
        // Must come before the two at() calls, which would be out of range on a page with fewer
        // forms.
        QCOMPARE(forms.size(), 2);
        const PageForm &plain = forms.at(0);
        const PageForm &contactForm = forms.at(1);
        QCOMPARE(plain.value(QStringLiteral("zu_form_language")), language);
        QCOMPARE(contactForm.value(QStringLiteral("zu_form_language")), language);

        // A failed comparison in here leaves only this function: the failure is recorded, the
        // count is not raised, and the test goes on with the next answer.
        const auto checkAnswer = [&](const QString &answer, const QString &text, const char *what) {
            const FormAnswer shown = answerOf(answer);
            // Without this, a missing translation would equal the empty message of an answer that
            // was not recognised.
            QVERIFY2(!text.isEmpty(), what);
            QCOMPARE(shown.language, language);
            QVERIFY2(shown.message == text,
                     qPrintable(where + ": " + what + ": \"" + shown.message + "\" for \"" + text
                                + "\"\n" + answer));
            QCOMPARE(shown.backText, expected(language, "Back to the form"));
            QCOMPARE(shown.back, pagePath);
            ++checked;
        };
        // Sent empty without the page's script.
        checkAnswer(post(plain.action, plain.filled({}), page), expected(language, "Nothing to send"),
                    "empty form");
        // The message names the field by the owner's label in the page's language: "Nom" on a
        // French page, "Name" on a German one.
        checkAnswer(post(contactForm.action, contactForm.filled({}), page),
                    expected(language, "Please fill in this field: %1").replace("%1", own.at(0)),
                    "empty contact form");
        // The name is given this time, so that the check of the address is reached; the address
        // has no @ sign.
        checkAnswer(post(contactForm.action,
                         contactForm.filled({"Lucía", "lucia at example", "Una camera"}), page),
                    expected(language, "Invalid email"), "invalid e-mail");
        // The fields are the same valid ones as in the message sent afterwards, so the refusal can
        // come from the mail alone.
        server.refuseMails(true);
        checkAnswer(post(contactForm.action,
                         contactForm.filled({"Lucía", "lucia@example.org", "Una camera"}), page),
                    expected(language, "Mail not sent"), "mail refused");
        server.refuseMails(false);
        // Leaves the list empty, so that exactly one mail can be counted after the next post.
        server.clearMails();
        checkAnswer(post(contactForm.action,
                         contactForm.filled({"Lucía", "lucia@example.org", "Una camera"}), page),
                    expected(language, "Success:Mail sended"), "message sent");
        // The owner reads the message as he named its fields, in the
        // site's own language.
        QStringList mails = server.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(PhpMailServer::headerText(mails.first(), QStringLiteral("Subject")),
                 contact->form_email_title);
        // For the first row the mail starts with "Nom" and then "Lucía", also when the form was
        // sent from the German page.
        QVERIFY2(PhpMailServer::body(mails.first()).startsWith(ownFirst.at(0) + QStringLiteral("\nLucía")),
                 qPrintable(mails.first()));

        // The blog's refusals, which the page's script shows from the
        // page's messages.
        const Texts shown = PublishedMessages::scriptRows(folder + QStringLiteral("zu_common_messages_%1.js")
                                                           .arg(language));
        // A comment with nothing wrong in it. The first four refusals each spoil one thing in such
        // a comment: the author, the address, the message or the blog; the fifth asks for an
        // action the blog does not have.
        const PhpMailServer::Fields comment{{"action", "post"}, {"blog_id", "guests"},
                                            {"author", "Lucía"}, {"url", ""},
                                            {"message", "Una bella camera"}};
        // Each entry pairs the key the blog must answer with and the fields that lead to it.
        const QList<QPair<QString, PhpMailServer::Fields>> refusals{
            {"Invalid author", {{"action", "post"}, {"blog_id", "guests"}, {"author", ""},
                                {"url", ""}, {"message", "Bella"}}},
            {"Invalid url", {{"action", "post"}, {"blog_id", "guests"}, {"author", "Lucía"},
                             {"url", "javascript:alert(1)"}, {"message", "Bella"}}},
            {"Invalid message", {{"action", "post"}, {"blog_id", "guests"}, {"author", "Lucía"},
                                 {"url", ""}, {"message", ""}}},
            {"Invalid blog", {{"action", "post"}, {"blog_id", "nobody's"}, {"author", "Lucía"},
                              {"url", ""}, {"message", "Bella"}}},
            {"Unknown action", {{"action", "remove"}, {"blog_id", "guests"}}},
        };
        for (const auto &refusal : refusals) {
            clearVisitor();
            const QJsonObject answer =
                QJsonDocument::fromJson(server.post(Folder + QStringLiteral("/zu_blog/zu_blog.php"),
                                                    refusal.second)
                                            .toUtf8())
                    .object();
            // The default is true, so an answer that is not JSON or lacks the field fails here
            // instead of passing for a refusal.
            QCOMPARE(answer.value("success").toBool(true), false);
            const QString key = answer.value("error").toString();
            // The blog answers with a key and not with a translated text, so the language is
            // checked in the rows of the script published for this page.
            QCOMPARE(key, refusal.first);
            const QString text = expected(language, refusal.first.toLatin1().constData());
            QVERIFY2(!text.isEmpty() && shown.value(key) == text,
                     qPrintable(where + ": " + key + " shows \"" + shown.value(key) + "\""));
            ++checked;
        }
        // A comment: the owner is told in the site's own language, of the
        // blog by the title its button gives it there.
        server.clearMails();
        clearVisitor();
        const QJsonObject kept = QJsonDocument::fromJson(
                                     server.post(Folder + QStringLiteral("/zu_blog/zu_blog.php"), comment)
                                         .toUtf8())
                                     .object();
        // Here a missing field counts as false, so an answer that is not JSON fails as well.
        QVERIFY2(kept.value("success").toBool(), qPrintable(QJsonDocument(kept).toJson()));
        mails = server.mails();
        QCOMPARE(mails.size(), 1);
        // The button's label without its placeholder for the count: "Livre d'or (%)" becomes
        // "Livre d'or". remove() changes the string in place, hence the copy.
        const QString title = QString(ownFirst.at(4)).remove(QStringLiteral(" (%)"));
        QCOMPARE(PhpMailServer::headerText(mails.first(), QStringLiteral("Subject")),
                 expected(first, "New comment on the blog %1").replace("%1", title));
        QVERIFY2(PhpMailServer::body(mails.first())
                     .contains(expected(first, "Blog author") + QStringLiteral(": Lucía\n")),
                 qPrintable(mails.first()));

        // An order to each country: the page, the buyer's copy in the
        // page's language, the seller's mail in the site's own.
        for (int c = 0; c < SoldCountries.size(); ++c) {
            // Differs for each country and language: the sixth country in the second language ends
            // in 51. A mail left from another order could not match the subject.
            const QString number = QStringLiteral("zu-2024061%1%2").arg(c).arg(languages.indexOf(language));
            // ship_country stays "Austria" for all the orders while country_code changes, so the
            // name expected on the page has to follow the code: DE must give "Allemagne" on a
            // French page.
            const PhpMailServer::Fields order{
                {"ID_ORDER", number},        {"payment", "check"},        {"sub_total", "12.00"},
                {"shipping", "0.00"},        {"tax", "0.00"},             {"promotion", "0.00"},
                {"promo_code", ""},          {"total", "12.00"},          {"currency_code", "EUR"},
                {"country_code", SoldCountries.at(c)}, {"pick_up", "0"},
                {"ship_firstname", "Lucía"}, {"ship_lastname", "Ortega"}, {"ship_address", "Via Roma 3"},
                {"ship_city", "Bolzano"},    {"ship_country", "Austria"}, {"ship_email", "lucia@example.org"},
                {"lang", language},          {"send_copy", "1"},
                {"line_comp[]", "zu_index_p/" + grids.first()},           {"line_unid[]", "pot"},
                {"line_vals[]", "-1,-1,-1"}, {"line_title[]", "pot"},     {"line_options[]", ""},
                {"line_qty[]", "1"},         {"line_unit[]", "12.00"},    {"line_total[]", "12.00"}};
            server.clearMails();
            clearVisitor();
            const QString printed = shownText(server.post(Folder + QLatin1Char('/') + MarketPrintForm::generatedFileName(), order));
            const QString name = CountryNames.value(language).at(c);
            const QString nameFirst = CountryNames.value(first).at(c);
            // The name is looked for with its table cell around it, so that the same word
            // elsewhere on the page does not count.
            QVERIFY2(printed.contains(QStringLiteral("<td class=\"zu-print-value\">") + name + "</td>"),
                     qPrintable(where + ": " + name + "\n" + printed));
            QVERIFY2(printed.contains(own.at(5)), qPrintable(printed));
            mails = server.mails();
            QCOMPARE(mails.size(), 2);
            // The seller's mail is sent first and the buyer's copy second; the checks below rely
            // on this order.
            const QString seller = mails.at(0);
            const QString buyer = mails.at(1);
            QVERIFY2(PhpMailServer::headers(seller).contains("To: seller@example.com"), qPrintable(seller));
            QCOMPARE(PhpMailServer::headerText(seller, QStringLiteral("Subject")),
                     expected(first, "title email Order notification") + QLatin1Char(' ') + number);
            // The seller reads the country and the product in the site's own language, even for an
            // order from the other page.
            QVERIFY2(PhpMailServer::body(seller).contains(QStringLiteral(": ") + nameFirst + "\n")
                         && PhpMailServer::body(seller).contains(ownFirst.at(5)),
                     qPrintable(where + ": " + nameFirst + "\n" + seller));
            QCOMPARE(PhpMailServer::headerText(buyer, QStringLiteral("Subject")),
                     expected(language, "title email Order notification") + QLatin1Char(' ') + number);
            QVERIFY2(PhpMailServer::body(buyer).contains(own.at(5)), qPrintable(buyer));
            // Four for each country, the same figure as in the sum at the end.
            checked += 4;
        }
        // An order whose mail the system does not take.
        server.refuseMails(true);
        clearVisitor();
        // Asks for no copy to the buyer. The order's number again differs by language.
        PhpMailServer::Fields order{
            {"ID_ORDER", "zu-99" + QString::number(languages.indexOf(language))},
            {"payment", "check"}, {"sub_total", "12.00"}, {"shipping", "0.00"}, {"tax", "0.00"},
            {"promotion", "0.00"}, {"promo_code", ""}, {"total", "12.00"},
            {"currency_code", "EUR"}, {"country_code", "IT"}, {"pick_up", "0"},
            {"ship_firstname", "Lucía"}, {"ship_email", "lucia@example.org"}, {"lang", language},
            {"line_comp[]", "zu_index_p/" + grids.first()}, {"line_unid[]", "pot"},
            {"line_vals[]", "-1,-1,-1"}, {"line_qty[]", "1"}, {"line_unit[]", "12.00"},
            {"line_total[]", "12.00"}};
        const QString unsent = shownText(
            server.post(Folder + QLatin1Char('/') + MarketPrintForm::generatedFileName(), order));
        // Mails must pass again before the next language begins, as its first orders and messages
        // count on them.
        server.refuseMails(false);
        QVERIFY2(unsent.contains(expected(language, "PRINT_FORM_ORDER_NOT_MAILED")),
                 qPrintable(where + "\n" + unsent));
        ++checked;
    }
    // For each of the two languages: 5 form answers, 5 refusals of the blog, 4 for each of the 6
    // countries, and 1 order not mailed, so 2 * 35 = 70. A loop that ran short would be seen here.
    QVERIFY(checked >= 2 * (5 + 5 + 4 * SoldCountries.size() + 1));
    // PHP must have logged nothing during the whole row, so a warning fails the test even when the
    // pages looked right.
    QCOMPARE(server.phpLog(), QString());
    // The project belongs to the local publication, which is destroyed on return, so it must not
    // stay the current one.
    WebProject::setCurrent(nullptr);
}

// The class is declared in a source file with Q_OBJECT, so the moc output has to be included after
// it for its meta-object to be compiled.
QUILLORA_TEST_MAIN(tst_VisitorAnswers)
#include "tst_visitoranswers.moc"
