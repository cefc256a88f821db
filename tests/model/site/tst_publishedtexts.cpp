/*
 * Fills components with French, English and language-less texts and checks what comes out in
 * generated HTML, in the form mail script and in PublishedTexts itself. A table pairs a way to
 * build a component with a way to write its text, so one test body serves all six kinds. The data
 * functions supply texts as a map from language code to text, which the bodies write before they
 * render or query the component. An XML dump taken before and compared after shows whether reading
 * altered the stored records. QtTest runs init and cleanup around each row, so rows share no site.
 */
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/forms/formfieldrecord.h"
#include "components/forms/formpostphpfile.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/menu/dynmenulabel.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/serialization/xmlmapping.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/site/projectcontext.h"
#include "model/site/publishedtexts.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Texts = QMap<QString, QString>;

namespace {

// A kind of component whose texts a visitor reads: how a text is stored in
// its record of a language.
struct TextKind
{
    // Builds a new component on each call and hands it to the caller, so a text written for one
    // row cannot reach the next.
    std::function<std::unique_ptr<TrelmDataGeneric>()> make;
    // Casts the pointer to the concrete class without a check, so it must be given a component
    // that came from make of the same entry.
    std::function<void(TrelmDataGeneric *, const QString &language, const QString &text)> write;
};

// The keys serve both as row names and as the value a row uses to find its entry again, so
// renaming one here means renaming it in languagesMissingTexts_data and formMailNamesTheFields
// too.
const QMap<QString, TextKind> &textKinds()
{
    static const QMap<QString, TextKind> kinds{
        {QStringLiteral("button"),
         {[] { return std::make_unique<TrelmDataButton>(); },
          [](TrelmDataGeneric *c, const QString &l, const QString &t) {
              static_cast<TrelmDataButton *>(c)->languageData(l)->label = t;
          }}},
        {QStringLiteral("search box"),
         {[] { return std::make_unique<TrelmDataSearchEngine>(); },
          [](TrelmDataGeneric *c, const QString &l, const QString &t) {
              static_cast<TrelmDataSearchEngine *>(c)->languageData(l)->label = t;
          }}},
        {QStringLiteral("menu entry"),
         {[] {
              // Two entries are appended because write stores two labels, and labels belong to
              // entries by position.
              auto menu = std::make_unique<TrelmDataDynMenu>();
              DynMenuNode entry;
              entry.nodeData().link().setTypeValue(HyperLink::PageLink);
              entry.nodeData().link().setUrl(QStringLiteral("index.wpml"));
              menu->menu_data.appendChild(entry);
              menu->menu_data.appendChild(entry);
              return menu;
          },
          [](TrelmDataGeneric *c, const QString &l, const QString &t) {
              // The second entry keeps a label of its own in every language.
              TrelmLanguageDataDynMenu *record = static_cast<TrelmDataDynMenu *>(c)->languageData(l);
              // Clearing first makes a second write replace the labels instead of adding a third
              // and fourth. With language "en" and an empty text the record holds "" and
              // "Contact-en": it is not empty as a whole, so a fallback that looked at whole
              // records would miss the blank first entry.
              record->clearLabels();
              record->appendLabel(DynMenuLabel(t));
              record->appendLabel(DynMenuLabel(QStringLiteral("Contact-") + l));
          }}},
        {QStringLiteral("picture"),
         {[] { return std::make_unique<TrelmDataImage>(); },
          [](TrelmDataGeneric *c, const QString &l, const QString &t) {
              static_cast<TrelmDataImage *>(c)->languageData(l)->tooltip = t;
          }}},
        {QStringLiteral("text"),
         {[] { return std::make_unique<TrelmDataRichText>(); },
          [](TrelmDataGeneric *c, const QString &l, const QString &t) {
              // An empty text is stored without the leading markup. With the markup alone the
              // stored string would not be empty, and the blank rows would test something else.
              static_cast<TrelmDataRichText *>(c)->languageData(l, true)->text =
                  t.isEmpty() ? QString()
                              : QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 >") + t;
          }}},
        {QStringLiteral("form label"),
         {[] {
              // The count is set by hand and has to agree with the number of records appended to
              // form_items, here one.
              auto form = std::make_unique<TrelmDataForm>();
              FormFieldRecord field;
              field.type = FormFieldRecord::TextInput;
              form->form_items.append(field);
              form->nb_form_fields = 1;
              return form;
          },
          [](TrelmDataGeneric *c, const QString &l, const QString &t) {
              // One label for the single field that make appended.
              static_cast<TrelmDataForm *>(c)->languageData(l)->setLabels({t});
          }}},
    };
    return kinds;
}

} // namespace

// What a page of a two-language site (French first, English second)
// publishes of its components' texts: a text left empty in a language is
// published in the first language's words, else in those kept without a
// language, never blank; the editor shows a language as its page
// publishes it; the stored records stay as they are.
class tst_PublishedTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textsOfALanguage_data();
    void textsOfALanguage();
    void menuEntriesAreTakenOneByOne();
    void formMailNamesTheFields();
    void languagesMissingTexts_data();
    void languagesMissingTexts();

private:
    // Declared before m_site so that, even without cleanup, the project is destroyed before the
    // folder it is rooted in.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_site;
};

void tst_PublishedTexts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_site = std::make_unique<WebProject>();
    // QTemporaryDir gives its path without a closing slash, so one is added for the root folder.
    m_site->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    // The order matters: the first code is the language the others borrow from. Swapping the two
    // would turn the expected fallbacks round.
    languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    m_site->setLanguageSettings(languages);
    // A plain pointer is handed over and m_site stays the owner, so cleanup has to withdraw it
    // before the project goes.
    WebProject::setCurrent(m_site.get());
}

void tst_PublishedTexts::cleanup()
{
    // Withdrawn before the reset below; the other way round the current project would for a moment
    // point to a destroyed object. The folder goes last.
    WebProject::setCurrent(nullptr);
    m_site.reset();
    m_dir.reset();
}

// Crosses the six kinds with eight cases, which gives 48 rows. A new kind in the table gets all
// eight without any change here.
void tst_PublishedTexts::textsOfALanguage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Texts>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("shown");
    // An empty string in this column or in "shown" means there is nothing to check on that side.
    QTest::addColumn<QString>("notShown");
    for (const QString &kind : textKinds().keys()) {
        const QByteArray name = kind.toUtf8();
        QTest::newRow(name + ", typed in both") << kind << Texts{{"fr", "Chambres"}, {"en", "Rooms"}}
                                                << "en" << false << "Rooms" << "Chambres";
        QTest::newRow(name + ", first language only")
            << kind << Texts{{"fr", "Chambres"}} << "en" << false << "Chambres" << "";
        // Unlike the row before, an English record exists here and holds an empty text. Both cases
        // must end in the French words.
        QTest::newRow(name + ", blank in English")
            << kind << Texts{{"fr", "Chambres"}, {"en", ""}} << "en" << false << "Chambres" << "";
        QTest::newRow(name + ", kept without language")
            << kind << Texts{{"", "Rooms"}} << "en" << false << "Rooms" << "";
        // A text emptied in every language stays empty, whatever the
        // component kept from before its page took part in the languages.
        QTest::newRow(name + ", emptied in every language")
            << kind << Texts{{"", "Rooms"}, {"fr", ""}, {"en", ""}} << "en" << false << ""
            << "Rooms";
        QTest::newRow(name + ", the first language's own")
            << kind << Texts{{"fr", "Chambres"}, {"en", "Rooms"}} << "fr" << false << "Chambres"
            << "Rooms";
        // The editor shows what the language's page publishes.
        QTest::newRow(name + ", in the editor")
            << kind << Texts{{"fr", "Chambres"}} << "en" << true << "Chambres" << "";
        QTest::newRow(name + ", typed in both, in the editor")
            << kind << Texts{{"fr", "Chambres"}, {"en", "Rooms"}} << "en" << true << "Rooms"
            << "Chambres";
    }
}

void tst_PublishedTexts::textsOfALanguage()
{
    QFETCH(QString, kind);
    QFETCH(Texts, stored);
    QFETCH(QString, language);
    QFETCH(bool, editor);
    QFETCH(QString, shown);
    QFETCH(QString, notShown);
    // On a const map operator[] returns a copy, which the reference keeps alive to the end of the
    // function. A kind not in the table would give empty functions, and calling make would then
    // throw.
    const TextKind &text = textKinds()[kind];
    std::unique_ptr<TrelmDataGeneric> component = text.make();
    for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
        text.write(component.get(), entry.key(), entry.value());
    // The writers use languageData on a fresh component and get a record at once, so a record
    // appears on request. Rendering that asked for the missing English one in the same way would
    // show up as a difference from this dump.
    const QString before = component->toXmlString(XmlMapping::dumpTag, true);

    HTMLElementTemplateContext context(m_site.get());
    context.setInternalPreview(editor);
    context.setLanguage(language, language);
    context.setPageName(QStringLiteral("index.wpml"));
    const QString html = component->generateHtml(&context);
    // Every string contains the empty string, so without the guards the first check would pass
    // whatever the page holds and the second would always fail.
    if (!shown.isEmpty())
        QVERIFY2(html.contains(shown), qPrintable(html));
    if (!notShown.isEmpty())
        QVERIFY2(!html.contains(notShown), qPrintable(html));
    // Publishing makes and changes no record.
    QCOMPARE(component->toXmlString(XmlMapping::dumpTag, true), before);
}

// Entry 0 has the English "Home", entry 1 is spaces in English and takes "Chambres", and entry 2
// lies past the end of the English list and takes "Tarifs".
void tst_PublishedTexts::menuEntriesAreTakenOneByOne()
{
    TrelmDataDynMenu menu;
    TrelmLanguageDataDynMenu *french = menu.languageData(QStringLiteral("fr"));
    for (const char *label : {"Accueil", "Chambres", "Tarifs"})
        french->appendLabel(DynMenuLabel(QString::fromLatin1(label)));
    // French gets 1 and English 2, so the value read back tells which record the layout came from.
    french->setIndexVisibleTopmenu(1);
    TrelmLanguageDataDynMenu *english = menu.languageData(QStringLiteral("en"));
    english->appendLabel(DynMenuLabel(QStringLiteral("Home")));
    english->appendLabel(DynMenuLabel(QStringLiteral("  ")));
    english->setIndexVisibleTopmenu(2);

    const PublishedTexts texts(&menu, QStringLiteral("en"), m_site.get(),
                               TrelmLanguageDataDynMenu::registeredName);
    const auto *published = texts.as<TrelmLanguageDataDynMenu>();
    QVERIFY(published);
    // One label taken from another language is enough for this to be true; "Home" is still
    // English.
    QVERIFY(texts.borrowed());
    QStringList labels;
    for (const DynMenuLabel &label : published->labels())
        labels << label.label();
    QCOMPARE(labels, (QStringList{"Home", "Chambres", "Tarifs"}));
    // English has labels of its own: its bar keeps its own layout.
    QCOMPARE(published->indexVisibleTopmenu(), 2);
    // The published record counts as English although two of its labels are French, and the stored
    // English record still has its own two labels, so the mix was put together elsewhere.
    QCOMPARE(published->lang, QStringLiteral("en"));
    QCOMPARE(english->labels().size(), 2);

    // Without any label of its own, the bar is laid out as the first
    // language's.
    english->clearLabels();
    const PublishedTexts bare(&menu, QStringLiteral("en"), m_site.get(),
                              TrelmLanguageDataDynMenu::registeredName);
    QCOMPARE(bare.as<TrelmLanguageDataDynMenu>()->indexVisibleTopmenu(), 1);
}

void tst_PublishedTexts::formMailNamesTheFields()
{
    // The mail of the English page names the fields as the page does.
    std::unique_ptr<TrelmDataGeneric> form = textKinds()[QStringLiteral("form label")].make();
    static_cast<TrelmDataForm *>(form.get())->languageData(QStringLiteral("fr"))->setLabels({"Nom"});
    const QString script = FormPostPhpFile::scriptText(static_cast<TrelmDataForm *>(form.get()),
                                                       QStringLiteral("en"), QString(),
                                                       m_site.get());
    // In the script the expected piece reads $text.= "Nom\n". with a backslash and the letter n,
    // not a line break: the doubled backslash here stands for one.
    QVERIFY2(script.contains(QLatin1String("$text.= \"Nom\\n\".")), qPrintable(script));
}

// Expected lists follow the order of the languages passed to the function, French before English,
// since QCOMPARE on lists is sensitive to order.
void tst_PublishedTexts::languagesMissingTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Texts>("stored");
    QTest::addColumn<QStringList>("missing");
    const QStringList both{"fr", "en"};
    QTest::newRow("typed in both") << "button" << Texts{{"fr", "Réserver"}, {"en", "Book"}}
                                   << QStringList();
    QTest::newRow("English missing") << "button" << Texts{{"fr", "Réserver"}} << QStringList{"en"};
    // The second menu entry has a label in both languages, so the blank first entry alone makes
    // English count as missing.
    QTest::newRow("English blank") << "menu entry" << Texts{{"fr", "Accueil"}, {"en", ""}}
                                   << QStringList{"en"};
    // The check works in both directions: the first language is reported as well when just the
    // second has a text.
    QTest::newRow("typed in English only") << "text" << Texts{{"en", "Welcome"}}
                                           << QStringList{"fr"};
    // A text without a language counts as a text to translate, but fills neither language.
    QTest::newRow("kept without language") << "picture" << Texts{{"", "Garden"}} << both;
    QTest::newRow("no text at all") << "button" << Texts{{"fr", ""}} << QStringList();
    // Differs from the row "kept without language" by the two empty records: once the languages
    // have records, the old "Book" no longer makes them count as missing.
    QTest::newRow("emptied in every language")
        << "button" << Texts{{"", "Book"}, {"fr", ""}, {"en", ""}} << QStringList();
}

void tst_PublishedTexts::languagesMissingTexts()
{
    QFETCH(QString, kind);
    QFETCH(Texts, stored);
    QFETCH(QStringList, missing);
    const TextKind &text = textKinds()[kind];
    std::unique_ptr<TrelmDataGeneric> component = text.make();
    for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
        text.write(component.get(), entry.key(), entry.value());
    const QString before = component->toXmlString(XmlMapping::dumpTag, true);
    // Takes the languages as an argument, not from the site that init set up.
    QCOMPARE(PublishedTexts::languagesMissingTexts(component.get(), {"fr", "en"}), missing);
    QCOMPARE(component->toXmlString(XmlMapping::dumpTag, true), before);
}

QUILLORA_TEST_MAIN(tst_PublishedTexts)
#include "tst_publishedtexts.moc"
