#include "support/testcomponentdata.h"
#include "support/testprogram.h"
#include "publishing/publishsitefixture.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "model/site/siteglobalsettings.h"
#include "model/values/languagedependantdatapage.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/sitelanguagecheck.h"
#include "publishing/publisher/uipublisher.h"
#include "testpaths.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

namespace {

// A button whose label is typed in the languages given.
TrelmDataButton *addLabelledButton(WebPageData *page, const QMap<QString, QString> &labels)
{
    auto *button = SiteFolder::addComponent<TrelmDataButton>(page, QRect(10, 10, 120, 30));
    button->graphic_props.link.setTypeValue(HyperLink::PageLink);
    button->graphic_props.link.setUrl(QStringLiteral("index.wpml"));
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        button->languageData(label.key())->label = label.value();
    return button;
}

// The steps of a newcomer's site, French first and English second.
void addNewcomerPages(SiteFolder &site)
{
    // Typed in both languages: nothing to say.
    WebPageData *home = site.addPage(QStringLiteral("home.wpml"));
    home->setVirtualName(QStringLiteral("Home"));
    addLabelledButton(home, {{"fr", "R\u00e9server"}, {"en", "Book"}});
    // Made with the languages on, its button labelled in French only.
    WebPageData *rooms = site.addPage(QStringLiteral("rooms.wpml"));
    rooms->setVirtualName(QStringLiteral("Rooms"));
    addLabelledButton(rooms, {{"fr", "R\u00e9server"}});
    // A text typed in English only.
    WebPageData *garden = site.addPage(QStringLiteral("garden.wpml"));
    garden->setVirtualName(QStringLiteral("Garden"));
    auto *text = SiteFolder::addComponent<TrelmDataRichText>(garden, QRect(10, 60, 200, 40));
    text->languageData(QStringLiteral("en"), true)->text =
        QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >Our garden");
    // Outside the site's languages.
    WebPageData *contact = site.addPage(QStringLiteral("contact.wpml"), false);
    contact->setVirtualName(QStringLiteral("Contact"));
    addLabelledButton(contact, {{"", "Contact"}});
    // A button hidden in English, and a page whose English shows French.
    WebPageData *news = site.addPage(QStringLiteral("news.wpml"));
    news->setVirtualName(QStringLiteral("News"));
    addLabelledButton(news, {{"fr", "Nouvelles"}})->hidden_langs << QStringLiteral("en");
    WebPageData *offers = site.addPage(QStringLiteral("offers.wpml"));
    offers->setVirtualName(QStringLiteral("Offers"));
    addLabelledButton(offers, {{"fr", "Offres"}});
    auto *english = dynamic_cast<LanguageDependantDataPage *>(
        offers->languageData(QStringLiteral("en"), true));
    QVERIFY(english);
    english->setAlternativeLanguage(QStringLiteral("fr"));
}

QPushButton *closeButton(UIPublisher &dialog)
{
    return dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Close);
}

} // namespace

// What a publication says of a two-language site before it is built: the
// pages outside the site's languages, the pages missing texts in each
// language, and the commands that give them texts of their own.
class tst_SiteLanguageCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void namesThePages();
    void siteOfOneLanguageHasNothingToSay();
    void publicationSaysItFirst();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    QTranslator m_english;
};

void tst_SiteLanguageCheck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_english.load(QString::fromUtf8(TestPaths::DatasDir)
                           + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&m_english);
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
}

void tst_SiteLanguageCheck::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
    QDir::setCurrent(m_previousFolder);
}

void tst_SiteLanguageCheck::namesThePages()
{
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    addNewcomerPages(site);
    const SiteLanguageCheck check(&site.project);
    QCOMPARE(check.pagesOutsideTheLanguages(), QStringList{"Contact"});
    QMap<QString, QStringList> missing;
    missing.insert(QStringLiteral("en"), {QStringLiteral("Rooms")});
    missing.insert(QStringLiteral("fr"), {QStringLiteral("Garden")});
    QCOMPARE(check.pagesMissingTexts(), missing);

    const QStringList report = check.report();
    QCOMPARE(report.size(), 3);
    // What each language's copy of them is in, and the command that gives
    // them texts of their own.
    QVERIFY2(report.at(0).contains(QLatin1String("take no part in the site's languages: Contact."))
                 && report.at(0).contains(QLatin1String(
                     "the same page, in French, the language of the site's messages."))
                 && report.at(0).contains(
                     QLatin1String("\"Activate the site's languages on this page\"")),
             qPrintable(report.at(0)));
    // In the site's order of languages: French, then English.
    QVERIFY2(report.at(1).contains(QLatin1String("missing in French, the site's first language: Garden."))
                 && report.at(1).contains(QLatin1String("\"Copy texts from another language...\"")),
             qPrintable(report.at(1)));
    QVERIFY2(report.at(2).contains(QLatin1String("missing in English: Rooms."))
                 && report.at(2).contains(QLatin1String("publish the texts of French"))
                 && report.at(2).contains(QLatin1String("\"Copy texts from another language...\"")),
             qPrintable(report.at(2)));

    // The site's messages in its second language: so are those pages.
    site.project.generalSettings()->setDefaultMessageLanguage(QStringLiteral("en"));
    const QString outside = SiteLanguageCheck(&site.project).report().value(0);
    QVERIFY2(outside.contains(QLatin1String("the same page, in English,")), qPrintable(outside));
}

void tst_SiteLanguageCheck::siteOfOneLanguageHasNothingToSay()
{
    SiteFolder site({QStringLiteral("fr")});
    addLabelledButton(site.addPage(QStringLiteral("rooms.wpml")), {{"fr", "R\u00e9server"}});
    site.addPage(QStringLiteral("contact.wpml"), false);
    QVERIFY(SiteLanguageCheck(&site.project).report().isEmpty());
}

void tst_SiteLanguageCheck::publicationSaysItFirst()
{
    PublishSite published;
    SiteFolder &site = published.site;
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    site.project.setLanguageSettings(languages);
    addNewcomerPages(site);
    // A name made of markup is shown as it was typed.
    WebPageData *menu = site.addPage(QStringLiteral("menu.wpml"));
    menu->setVirtualName(QStringLiteral("<b>Menu</b> & <i>wines</i>"));
    addLabelledButton(menu, {{"fr", "Carte"}});

    QDir(m_dir.filePath("www")).removeRecursively();
    PublisherInformations info =
        published.informations(PublishSite::Target::Folder, m_dir.filePath("www/"));
    {
        UIPublisher dialog(nullptr, &info);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(closeButton(dialog)->isEnabled(), 60000);
        QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Published));
        const QString log = dialog.findChild<QTextEdit *>("teConsole")->toPlainText();
        const int named = log.indexOf(QLatin1String("missing in English: "));
        QVERIFY2(named >= 0, qPrintable(log));
        QVERIFY(log.mid(named).section(QLatin1Char('\n'), 0, 0).contains(QLatin1String(", Rooms.")));
        QVERIFY(log.contains(QLatin1String("take no part in the site's languages")));
        QVERIFY2(log.contains(QLatin1String("<b>Menu</b> & <i>wines</i>")), qPrintable(log));
        // Said before the site is built and sent.
        QVERIFY(named < log.indexOf(QLatin1String("Generating")));
    }
    // The English page publishes the French label in place of none.
    const QStringList english = QDir(m_dir.filePath("www")).entryList({"*rooms_en.html"});
    QCOMPARE(english.size(), 1);
    const QByteArray page = TestFiles::readText(m_dir.filePath("www/" + english.first()));
    QVERIFY2(page.contains(">R&#233;server</span>"), page.constData());

    // A preview says nothing of it.
    info.Preview = true;
    info.WorkPath = site.preview();
    UIPublisher preview(nullptr, &info);
    QTRY_VERIFY_WITH_TIMEOUT(preview.publisherThread()->isRunFinished(), 60000);
    QVERIFY(!preview.findChild<QTextEdit *>("teConsole")->toPlainText().contains(
        QLatin1String("missing in English")));
}

QUILLORA_TEST_MAIN(tst_SiteLanguageCheck)
#include "tst_sitelanguagecheck.moc"
