/*
 * Checks that texts kept under no language are handed to a given language once, and never over
 * texts already there. A table describes each kind of component by functions that make it, write a
 * text and read it back, so that the same two tests run over all the kinds; the page's own title
 * is tested separately. For each run init() sets up a site in French and English and a page
 * outside these languages. The tests write texts, move the component onto the page, call
 * giveUnlocalizedTextsTo() and compare both its result and the records found.
 */
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "model/market/marketproducttexts.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/menu/dynmenulabel.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/photoalbum/photoalbumimagetexts.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmdatatext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmlanguagedatatext.h"
#include "model/values/languagedependantdatapage.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One kind of component that keeps texts per language: how a text is put
// into its record of a language, and read back from it (a null text when
// the component has no record of that language).
struct ComponentKind
{
    // Becomes the name of the data row, so it should differ from entry to entry.
    const char *name;
    std::function<std::unique_ptr<TrelmDataGeneric>()> make;
    // The component must come from the same entry's make, since the writers cast it to their own
    // class without a check.
    std::function<void(TrelmDataGeneric *, const QString &language, const QString &text)> write;
    // Expects a record that exists; text() deals with a missing one before it calls this.
    std::function<QString(const WysiwygLanguageData *)> read;
};

// The cast gives null for a record of another class, and the readers use the result at once. An
// entry must therefore name the record class that its own component keeps.
template<class Record>
const Record *recordOf(const WysiwygLanguageData *data)
{
    return dynamic_cast<const Record *>(data);
}

const std::vector<ComponentKind> &kinds()
{
    // Built on the first call and kept until the program ends, so references to entries and the
    // row names stay valid. An entry added here gets a row in both data-driven tests.
    static const std::vector<ComponentKind> all{
        {"rich text", [] { return std::make_unique<TrelmDataRichText>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             // The writers use the returned record at once, so they count on getting one for a
             // language that has no text yet.
             static_cast<TrelmDataRichText *>(c)->languageData(l, true)->text = t;
         },
         [](const WysiwygLanguageData *d) { return recordOf<TrelmLanguageDataRichText>(d)->text; }},
        {"text", [] { return std::make_unique<TrelmDataText>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             static_cast<TrelmDataText *>(c)->languageData(l)->text = t;
         },
         [](const WysiwygLanguageData *d) { return recordOf<TrelmLanguageDataText>(d)->text; }},
        {"button", [] { return std::make_unique<TrelmDataButton>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             static_cast<TrelmDataButton *>(c)->languageData(l)->label = t;
         },
         [](const WysiwygLanguageData *d) { return recordOf<TrelmLanguageDataButton>(d)->label; }},
        {"menu", [] { return std::make_unique<TrelmDataDynMenu>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             TrelmLanguageDataDynMenu *record = static_cast<TrelmDataDynMenu *>(c)->languageData(l);
             // Clearing first leaves exactly one label, the one that the reader takes at position
             // 0.
             record->clearLabels();
             record->appendLabel(DynMenuLabel(t));
         },
         [](const WysiwygLanguageData *d) {
             // Unlike at(), value(0) is allowed on an empty list and gives a default label, so a
             // record without labels fails the comparison and does not end the program.
             return recordOf<TrelmLanguageDataDynMenu>(d)->labels().value(0).label();
         }},
        {"image", [] { return std::make_unique<TrelmDataImage>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             static_cast<TrelmDataImage *>(c)->languageData(l)->tooltip = t;
         },
         [](const WysiwygLanguageData *d) { return recordOf<TrelmLanguageDataImage>(d)->tooltip; }},
        {"photo album", [] { return std::make_unique<TrelmDataPhotoAlbum>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             TrelmLanguageDataPhotoAlbum *record =
                 static_cast<TrelmDataPhotoAlbum *>(c)->languageData(l, true);
             // As with the menu, the old entries go first so that the new text is at position 0,
             // where the reader looks.
             record->clearImageTexts();
             PhotoAlbumImageTexts texts;
             texts.setDescription(t);
             record->appendImageTexts(texts);
         },
         [](const WysiwygLanguageData *d) {
             return recordOf<TrelmLanguageDataPhotoAlbum>(d)->imageTexts().value(0).description();
         }},
        {"contact form", [] { return std::make_unique<TrelmDataContactForm>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             // The list is replaced as a whole, so a second write to the same language does not
             // pile up labels.
             static_cast<TrelmDataContactForm *>(c)->languageData(l)->setLabels({t});
         },
         [](const WysiwygLanguageData *d) {
             return recordOf<TrelmLanguageDataContactForm>(d)->labels().value(0);
         }},
        {"form", [] { return std::make_unique<TrelmDataForm>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             static_cast<TrelmDataForm *>(c)->languageData(l)->setLabels({t});
         },
         [](const WysiwygLanguageData *d) {
             return recordOf<TrelmLanguageDataForm>(d)->labels().value(0);
         }},
        {"market place", [] { return std::make_unique<TrelmDataMarketPlace>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             TrelmLanguageDataMarketPlace *record = static_cast<TrelmDataMarketPlace *>(c)->languageData(l);
             // The product texts are emptied before the append, so that the title written is that
             // of product 0.
             record->items.clear();
             MarketProductTexts texts;
             texts.title = t;
             record->items.append(texts);
         },
         [](const WysiwygLanguageData *d) {
             return recordOf<TrelmLanguageDataMarketPlace>(d)->productTexts(0).title;
         }},
        {"search box", [] { return std::make_unique<TrelmDataSearchEngine>(); },
         [](TrelmDataGeneric *c, const QString &l, const QString &t) {
             static_cast<TrelmDataSearchEngine *>(c)->languageData(l)->label = t;
         },
         [](const WysiwygLanguageData *d) {
             return recordOf<TrelmLanguageDataSearchEngine>(d)->label;
         }},
    };
    return all;
}

} // namespace

// A page taking part in the site's languages gives the texts it kept under
// no language to the site's first language: the page's own texts and those
// of every kind of component with texts per language.
class tst_PageLanguageCarryOver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void componentTextsGoToTheFirstLanguage_data();
    void componentTextsGoToTheFirstLanguage();
    void textsOfTheLanguageStay_data();
    void textsOfTheLanguageStay();
    void pageTextsGoToTheFirstLanguage();

private:
    QString text(const TrelmDataGeneric *component, int kind, const QString &language) const;

    // The order matters when the members are destroyed: page first, then the project it points to,
    // then the folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WebPageData> m_page;
};

void tst_PageLanguageCarryOver::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    // French is the first language and thus the one the tests give texts to; English is there to
    // show that the others get nothing.
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    m_project->setLanguageSettings(languages);
    // A page outside the site's languages, as a new site's home page is.
    m_page = std::make_unique<WebPageData>(m_project.get(), QStringLiteral("index.wpml"));
    // A precondition of all the tests: the page must start outside the site's languages, as its
    // texts are then kept under the empty language.
    QVERIFY(!m_page->isMultilanguage());
}

void tst_PageLanguageCarryOver::cleanup()
{
    // The page was given a pointer to the project, so it has to go before it; the folder is
    // deleted last.
    m_page.reset();
    m_project.reset();
    m_dir.reset();
}

QString tst_PageLanguageCarryOver::text(const TrelmDataGeneric *component, int kind,
                                        const QString &language) const
{
    // The lookup is made with false and must give null for a language without a record, or the
    // tests could not tell that English received nothing. The const_cast lets a const component be
    // searched through a call that is not const.
    const WysiwygLanguageData *record =
        const_cast<TrelmDataGeneric *>(component)->lang_datas.languageData(language, false, QString());
    // A null text stands for a missing record, which is why the tests ask isNull() and not
    // isEmpty().
    return record ? kinds().at(size_t(kind)).read(record) : QString();
}

void tst_PageLanguageCarryOver::componentTextsGoToTheFirstLanguage_data()
{
    QTest::addColumn<int>("kind");
    // The row holds the position in kinds() as an int, the type of the column, and the tests turn
    // it back into a size_t.
    for (size_t i = 0; i < kinds().size(); ++i)
        QTest::newRow(kinds().at(i).name) << int(i);
}

void tst_PageLanguageCarryOver::componentTextsGoToTheFirstLanguage()
{
    QFETCH(int, kind);
    const ComponentKind &described = kinds().at(size_t(kind));
    std::unique_ptr<TrelmDataGeneric> made = described.make();
    // Kept because ownership moves to the page below. The component itself stays at the same
    // address, so the pointer is good for as long as the page holds it.
    TrelmDataGeneric *component = made.get();
    described.write(component, QString(), QStringLiteral("Fresh bread"));
    m_page->components().append(std::move(made));

    // The result tells whether anything was given: true here, and false on the second call, when
    // French already has its text.
    QVERIFY(m_page->giveUnlocalizedTextsTo(QStringLiteral("fr")));
    QCOMPARE(text(component, kind, QStringLiteral("fr")), QStringLiteral("Fresh bread"));
    // The other language gets nothing, and the text stays where it was.
    QVERIFY(text(component, kind, QStringLiteral("en")).isNull());
    // The text is copied and not moved, so the record under the empty language still reads "Fresh
    // bread".
    QCOMPARE(text(component, kind, QString()), QStringLiteral("Fresh bread"));

    // Given once: a second time changes nothing.
    QVERIFY(!m_page->giveUnlocalizedTextsTo(QStringLiteral("fr")));
}

void tst_PageLanguageCarryOver::textsOfTheLanguageStay_data()
{
    // Called as a plain function, it adds the same column and rows to this test, so both tests
    // cover the same kinds.
    componentTextsGoToTheFirstLanguage_data();
}

void tst_PageLanguageCarryOver::textsOfTheLanguageStay()
{
    QFETCH(int, kind);
    const ComponentKind &described = kinds().at(size_t(kind));
    std::unique_ptr<TrelmDataGeneric> made = described.make();
    TrelmDataGeneric *component = made.get();
    described.write(component, QString(), QStringLiteral("Fresh bread"));
    // Written for French when the page took part in the languages before.
    described.write(component, QStringLiteral("fr"), QStringLiteral("Pain frais"));
    m_page->components().append(std::move(made));

    // French has its own text, so nothing is given and the result is false. "Fresh bread" must not
    // replace "Pain frais", for any kind in the table.
    QVERIFY(!m_page->giveUnlocalizedTextsTo(QStringLiteral("fr")));
    QCOMPARE(text(component, kind, QStringLiteral("fr")), QStringLiteral("Pain frais"));
}

void tst_PageLanguageCarryOver::pageTextsGoToTheFirstLanguage()
{
    // The page's own record for the empty language; its title takes the place of the component
    // texts used above.
    auto *own = dynamic_cast<LanguageDependantDataPage *>(m_page->languageData(QString(), true));
    QVERIFY(own);
    own->setWebTitle(QStringLiteral("Acme Bakery"));
    // The empty language is no target: the call reports false, and the title must still be there
    // to give to French in the next call.
    QVERIFY(!m_page->giveUnlocalizedTextsTo(QString()));
    QVERIFY(m_page->giveUnlocalizedTextsTo(QStringLiteral("fr")));
    const auto *french = dynamic_cast<LanguageDependantDataPage *>(m_page->findLanguageData("fr"));
    QVERIFY(french);
    QCOMPARE(french->webTitle(), QStringLiteral("Acme Bakery"));
    // Giving the title to French must not create a record for English.
    QVERIFY(!m_page->findLanguageData("en"));
}

QUILLORA_TEST_MAIN(tst_PageLanguageCarryOver)
#include "tst_pagelanguagecarryover.moc"
