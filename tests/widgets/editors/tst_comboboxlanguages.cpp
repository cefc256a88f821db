/*
 * Exercises the language selector against a current site whose languages and multilingual flag
 * each test sets up first. Helpers read back the codes and labels of the box, and one of them
 * picks an entry through the popup with the keyboard. The tests keep apart two things the box
 * tracks: the entry selected in the list and the code returned by currentLanguage(), which can
 * differ. A signal spy or a connected lambda shows that calls from code stay silent while
 * activated() leads to langChanged. The project and the interface language are shared between
 * tests, so cleanup() resets what they leave behind.
 */
#include "widgets/editors/comboboxlanguages.h"

#include "core/language/languagesupport.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"
#include "testpaths.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the project its languages and makes it the current one. Call it before building a box,
// because the constructor already fills the list from the current site. The project is passed on
// by address and has to outlive its time as the current one, which cleanup() ends.
void useSite(WebProject &project, const QStringList &languages, bool multilingual)
{
    SiteLanguageSettings settings;
    settings.setMultilanguage(multilingual);
    settings.setLanguages(languages);
    project.setLanguageSettings(settings);
    WebProject::setCurrent(&project);
}

// The code of an entry is its item data, not its text; an entry without a language gives an empty
// string here.
QStringList codesOf(const QComboBox &box)
{
    QStringList codes;
    for (int i = 0; i < box.count(); ++i)
        codes << box.itemData(i).toString();
    return codes;
}

QStringList labelsOf(const QComboBox &box)
{
    QStringList labels;
    for (int i = 0; i < box.count(); ++i)
        labels << box.itemText(i);
    return labels;
}

// Picks the entry the way a user does: through the open list.
void choose(QComboBox *box, int index)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    // A failing check returns from this helper alone, so the calling test runs on with the failure
    // recorded.
    QTRY_VERIFY(view->isVisible());
    // Moves the highlight in the view, not the index of the box. The Return key then confirms it,
    // which makes the box emit activated() as for a real choice; setCurrentIndex() on the box
    // would not.
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

} // namespace

// The site-language selector of the editors: what it lists, when it shows
// itself, and that only the user's choice is reported.
class tst_ComboBoxLanguages : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests; useSite() replaces its language settings each time.
    WebProject project;
    // Holds the compiled German translation, and is removed with the test object.
    QTemporaryDir m_folder;

    // The class's own signals and slots, in declaration order.
    static QStringList ownMethods(const QMetaObject &meta)
    {
        QStringList methods;
        // Starting at methodOffset() leaves out what QComboBox and its bases declare.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            methods << QString::fromLatin1(method.methodSignature())
                           + (method.access() == QMetaMethod::Private     ? " private"
                              : method.access() == QMetaMethod::Protected ? " protected"
                                                                          : " public");
        }
        return methods;
    }

private slots:
    // Compiles the German names from a .ts fixture into the temporary folder and loads them, so
    // the label test does not depend on installed translations. The interface then starts in
    // English, the state cleanup() returns to.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString fixture = QLatin1String(TestPaths::SourceDir)
                                + QStringLiteral("/tests/app/data/languagenames/app_de.ts");
        QVERIFY(TranslationFixture::build(fixture, m_folder.filePath(QStringLiteral("app_de.qm"))));
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("app_"), {QStringLiteral("de")},
                                                 {m_folder.path() + QLatin1Char('/')}));
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("en")));
    }

    // Runs after each test function and data row, also after a failed one. Without it a box in the
    // next test could fill from the site of the last one, or get German labels.
    void cleanup()
    {
        WebProject::setCurrent(nullptr);
        LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
    }

    void ownSignalsAndSlots()
    {
        // Compares names, parameters, access and order, so adding, renaming or reordering a signal
        // or slot of the class fails here.
        QCOMPARE(ownMethods(ComboBoxLanguages::staticMetaObject),
                 (QStringList{"langChanged(QString) public", "selectionLangChange(int) private"}));
    }

    void fillsFromSite_data()
    {
        // "current" is expected both before and after the refill. Visibility follows the
        // multilingual flag: two languages with the flag off stay hidden, while the flag with no
        // language but the default entry shows the box.
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("multilingual");
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("visible");

        QTest::newRow("no languages") << QStringList{} << false << false << QStringList{} << ""
                                      << false;
        QTest::newRow("no languages, default entry")
            << QStringList{} << true << true << QStringList{""} << "" << true;
        QTest::newRow("one language") << QStringList{"en"} << false << false << QStringList{"en"}
                                      << "en" << false;
        QTest::newRow("not multilingual, listed anyway")
            << QStringList{"fr", "en"} << false << false << QStringList{"fr", "en"} << "fr"
            << false;
        QTest::newRow("site's order") << QStringList{"fr", "en", "de"} << true << false
                                      << QStringList{"fr", "en", "de"} << "fr" << true;
        QTest::newRow("with default entry") << QStringList{"fr", "en"} << true << true
                                            << QStringList{"", "fr", "en"} << "fr" << true;
    }

    void fillsFromSite()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, multilingual);
        QFETCH(bool, withDefault);
        QFETCH(QStringList, codes);
        QFETCH(QString, current);
        QFETCH(bool, visible);

        useSite(project, languages, multilingual);
        QWidget top;
        // The parent owns the box. It has to be shown as well, since isVisible() is false for a
        // child of a hidden window.
        auto *box = new ComboBoxLanguages(&top);
        top.show();
        QSignalSpy changes(box, &ComboBoxLanguages::langChanged);
        // Built without the default entry, on the first language.
        QCOMPARE(box->currentLanguage(), current);
        // With the default entry the languages move down one place, from "fr", "en" to "", "fr",
        // "en", yet the current code stays "fr" and nothing is reported.
        box->fillLanguages(withDefault);
        box->updateVisibility();
        QCOMPARE(codesOf(*box), codes);
        QCOMPARE(box->isVisible(), visible);
        QCOMPARE(box->currentLanguage(), current);
        QCOMPARE(changes.count(), 0);
        // The default entry comes first, with an empty code and this key as its label.
        if (withDefault)
            QCOMPARE(box->itemText(0), QStringLiteral("default_target_lang"));
    }

    void labelsAreTheLanguageNames()
    {
        // "xq" has no known name, so its label falls back to the code in capitals.
        useSite(project, {"fr", "de", "en", "xq"}, true);
        ComboBoxLanguages english;
        QCOMPARE(labelsOf(english), (QStringList{"French", "German", "English", "XQ"}));

        // The labels keep the interface language of their fill.
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("de")));
        // Index 1 is "de". Changing the interface language alone leaves the label as it was; the
        // refill below brings the German names.
        QCOMPARE(english.itemText(1), QStringLiteral("German"));
        english.fillLanguages(false);
        QStringList names;
        // The labels are checked against languageName() and then against fixed words, so a wrong
        // result shared by the box and the function still shows up.
        for (const QString &code : codesOf(english))
            names << LanguageSupport::languageName(code, QString());
        QCOMPARE(labelsOf(english), names);
        QCOMPARE(labelsOf(english), (QStringList{"Französisch", "Deutsch", "Englisch", "XQ"}));
        for (int i = 0; i < english.count(); ++i)
            QVERIFY(english.itemIcon(i).isNull());
    }

    void noSiteKeepsEntries()
    {
        useSite(project, {"fr", "en"}, true);
        ComboBoxLanguages box;
        WebProject::setCurrent(nullptr);
        // With no current site the fill returns the list as it was: the old entries are not
        // cleared, and the default entry asked for is not added either.
        box.fillLanguages(true);
        QCOMPARE(codesOf(box), (QStringList{"fr", "en"}));
        box.updateVisibility();
        QVERIFY(box.isHidden());
    }

    void showingALanguageIsSilent_data()
    {
        // "shown" holds the codes passed to setCurrentLanguage() one after another. "selected" is
        // the code of the entry the box ends on, "current" what currentLanguage() returns; they
        // part when a code is unlisted or empty.
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("visible");

        QTest::newRow("listed") << false << QStringList{"de"} << QStringList{"fr", "en", "de"}
                                << "de" << "de" << true;
        // "de" is listed and becomes current. "it" is not, so an entry with an empty code is put
        // first and selected, while the current code stays "de".
        QTest::newRow("unlisted: empty entry") << false << QStringList{"de", "it"}
                                               << QStringList{"", "fr", "en", "de"} << ""
                                               << "de" << true;
        // The second unlisted code reuses the empty entry the first one added, so the list grows
        // by one and not by two.
        QTest::newRow("two unlisted: one empty entry")
            << false << QStringList{"it", "es"} << QStringList{"", "fr", "en", "de"} << "" << "fr"
            << true;
        QTest::newRow("unlisted with default entry")
            << true << QStringList{"it"} << QStringList{"", "fr", "en", "de"} << "" << "fr" << true;
        QTest::newRow("codes compared exactly") << false << QStringList{"DE"}
                                                << QStringList{"", "fr", "en", "de"} << "" << "fr"
                                                << true;
        // An empty code is recorded as current without moving the selection from "de". Whether the
        // box stays visible then depends on the default entry, as the next row shows.
        QTest::newRow("empty code hides a box without default")
            << false << QStringList{"de", ""} << QStringList{"fr", "en", "de"} << "de" << ""
            << false;
        QTest::newRow("empty code, default entry shown")
            << true << QStringList{"de", ""} << QStringList{"", "fr", "en", "de"} << "de" << ""
            << true;
    }

    void showingALanguageIsSilent()
    {
        QFETCH(bool, withDefault);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, codes);
        QFETCH(QString, selected);
        QFETCH(QString, current);
        QFETCH(bool, visible);

        useSite(project, {"fr", "en", "de"}, true);
        QWidget top;
        auto *box = new ComboBoxLanguages(&top);
        box->fillLanguages(withDefault);
        top.show();
        QSignalSpy changes(box, &ComboBoxLanguages::langChanged);
        // The index moves in several rows, but even the inherited currentIndexChanged must stay
        // quiet. The overload is named because the signal can exist in more than one form.
        QSignalSpy indexes(box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        for (const QString &code : qAsConst(shown))
            box->setCurrentLanguage(code);
        QCOMPARE(codesOf(*box), codes);
        QCOMPARE(box->itemData(box->currentIndex()).toString(), selected);
        QCOMPARE(box->currentLanguage(), current);
        QCOMPARE(box->isVisible(), visible);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(indexes.count(), 0);
    }

    void inactiveBoxOnlyRecords()
    {
        // The flag is off, so the box is inactive although the site has two languages.
        // setCurrentLanguage() then just stores the code: the index stays at 0, and the unlisted
        // "it" adds no empty entry.
        useSite(project, {"fr", "en"}, false);
        QWidget top;
        auto *box = new ComboBoxLanguages(&top);
        top.show();
        QSignalSpy changes(box, &ComboBoxLanguages::langChanged);
        box->setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(box->currentLanguage(), QStringLiteral("en"));
        QCOMPARE(box->currentIndex(), 0);
        box->setCurrentLanguage(QStringLiteral("it"));
        QCOMPARE(box->currentLanguage(), QStringLiteral("it"));
        QCOMPARE(codesOf(*box), (QStringList{"fr", "en"}));
        QVERIFY(box->isHidden());
        // A choice reaching a box of a site with one language is ignored.
        emit box->activated(1);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(box->currentLanguage(), QStringLiteral("it"));
    }

    void userChoiceIsReported_data()
    {
        // "entry" is an index into the filled list. With the default entry the list is "", "fr",
        // "en", so 0 means the empty code; without it 0 is "fr", the language already shown.
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("code");

        QTest::newRow("another language") << false << 1 << "en";
        QTest::newRow("the language shown again") << false << 0 << "fr";
        QTest::newRow("default entry") << true << 0 << "";
    }

    void userChoiceIsReported()
    {
        QFETCH(bool, withDefault);
        QFETCH(int, entry);
        QFETCH(QString, code);

        useSite(project, {"fr", "en"}, true);
        QWidget top;
        auto *box = new ComboBoxLanguages(&top);
        box->fillLanguages(withDefault);
        // Puts the box on "fr" in all rows, which is the code the first report has to find still
        // current.
        box->setCurrentLanguage(QStringLiteral("fr"));
        top.show();
        // The popup and the key press in choose() need a window that is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QStringList languagesDuringSignal;
        QStringList reported;
        // Runs inside the emission, as sender and receiver live in one thread, so it sees the
        // state of the box before the new code is stored.
        connect(box, &ComboBoxLanguages::langChanged, this, [&](const QString &chosen) {
            reported << chosen;
            languagesDuringSignal << box->currentLanguage();
        });
        choose(box, entry);
        // Picking the same entry again does not change the index, yet it has to be reported a
        // second time.
        choose(box, entry);
        // Reported at every choice, the language being left still current.
        QCOMPARE(reported, (QStringList{code, code}));
        // For "en" this reads "fr" at the first choice and "en" at the second.
        QCOMPARE(languagesDuringSignal, (QStringList{"fr", code}));
        QCOMPARE(box->currentLanguage(), code);
    }

    void refillKeepsTheCurrentCode()
    {
        useSite(project, {"fr", "en", "de"}, true);
        QWidget top;
        auto *box = new ComboBoxLanguages(&top);
        top.show();
        QSignalSpy changes(box, &ComboBoxLanguages::langChanged);
        box->setCurrentLanguage(QStringLiteral("de"));
        // The refill puts the selection back on the first entry, "fr", but keeps "de" as the
        // current code. Anyone reading the index after a refill therefore gets another language
        // than currentLanguage() gives.
        box->fillLanguages(false);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentLanguage(), QStringLiteral("de"));
        // The refilled list still answers to codes: "en" is found at index 1.
        box->setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(changes.count(), 0);
    }

    void negativeChoiceGivesEmptyCode()
    {
        useSite(project, {"fr", "en"}, true);
        ComboBoxLanguages box;
        QSignalSpy changes(&box, &ComboBoxLanguages::langChanged);
        // Index -1 stands for no entry and has no item data, so the code becomes an empty string.
        // It is reported and stored like any other choice.
        emit box.activated(-1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toString(), QString());
        QCOMPARE(box.currentLanguage(), QString());
    }
};

QUILLORA_TEST_MAIN(tst_ComboBoxLanguages)
#include "tst_comboboxlanguages.moc"
