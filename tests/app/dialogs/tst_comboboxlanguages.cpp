/*
 * Tests the language box against a site made current for the purpose: what it lists, when it is
 * visible, and which changes it reports. Each test first calls useSite(), since the box reads the
 * current project, and cleanup() then clears that project. Changes by code have to stay silent,
 * while a choice made through the popup has to emit langChanged.
 */
#include "app/dialogs/comboboxlanguages.h"

#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// More than one language switches the site to multilanguage, which the visibility test relies on.
// The project is handed over by pointer and has to outlive its time as the current one.
void useSite(WebProject &project, const QStringList &languages)
{
    SiteLanguageSettings settings;
    settings.setMultilanguage(languages.size() > 1);
    settings.setLanguages(languages);
    project.setLanguageSettings(settings);
    WebProject::setCurrent(&project);
}

QStringList codesOf(const QComboBox &box)
{
    QStringList codes;
    for (int i = 0; i < box.count(); ++i)
        codes << box.itemData(i).toString();
    return codes;
}

// Chooses an entry through the popup, as a user would, because setting the index from code would
// not exercise that path. The waits let the popup open before the key is sent and close before the
// caller checks results.
void choose(QComboBox *box, int index)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

} // namespace

class tst_ComboBoxLanguages : public QObject
{
    Q_OBJECT

private:
    WebProject project;

private slots:
    // Runs after each test function and each data row, so no site carries over to the next.
    void cleanup() { WebProject::setCurrent(nullptr); }

    void fillsFromSite_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("visible");
        QTest::newRow("one language") << QStringList{"en"} << false << QStringList{"en"} << false;
        QTest::newRow("two languages") << QStringList{"fr", "en"} << false
                                       << QStringList{"fr", "en"} << true;
        QTest::newRow("with default entry") << QStringList{"fr", "en"} << true
                                            << QStringList{"", "fr", "en"} << true;
    }

    void fillsFromSite()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, withDefault);
        QFETCH(QStringList, codes);
        QFETCH(bool, visible);
        useSite(project, languages);
        // A child is visible only inside a shown parent, so without top.show() the isVisible()
        // check would fail for the multilanguage rows. The parent also deletes the box.
        QWidget top;
        auto *box = new ComboBoxLanguages(&top);
        top.show();
        // The constructor alone already selects the site's first language, before fillLanguages()
        // is called.
        QCOMPARE(box->currentLanguage(), languages.first());
        box->fillLanguages(withDefault);
        box->updateVisibility();
        QCOMPARE(codesOf(*box), codes);
        QCOMPARE(box->isVisible(), visible);
    }

    // Without a current site, fillLanguages() leaves the old list as it is and does not even add
    // the default entry it was asked for.
    void noSiteKeepsEntries()
    {
        useSite(project, {"fr", "en"});
        ComboBoxLanguages box;
        WebProject::setCurrent(nullptr);
        box.fillLanguages(true);
        QCOMPARE(codesOf(box), (QStringList{"fr", "en"}));
    }

    void showingALanguageIsSilent()
    {
        useSite(project, {"fr", "en", "de"});
        QWidget top;
        auto *box = new ComboBoxLanguages(&top);
        top.show();
        // Both spies start after construction, so signals from the first filling are not counted.
        QSignalSpy changes(box, &ComboBoxLanguages::langChanged);
        QSignalSpy indexes(box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        box->setCurrentLanguage(QStringLiteral("de"));
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(box->currentLanguage(), QStringLiteral("de"));
        // A language the site does not have shows an empty entry.
        box->setCurrentLanguage(QStringLiteral("it"));
        QCOMPARE(box->itemData(box->currentIndex()).toString(), QString());
        // The unknown "it" changes what is shown but not the language: the last valid one, "de",
        // is kept.
        QCOMPARE(box->currentLanguage(), QStringLiteral("de"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(indexes.count(), 0);
    }

    void userChoiceIsReported()
    {
        useSite(project, {"fr", "en"});
        QWidget top;
        auto *box = new ComboBoxLanguages(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QString languageDuringSignal;
        QStringList reported;
        connect(box, &ComboBoxLanguages::langChanged, this, [&](const QString &code) {
            reported << code;
            languageDuringSignal = box->currentLanguage();
        });
        choose(box, 1);
        QCOMPARE(reported, QStringList{"en"});
        // The signal comes before the box takes over the new language: a slot gets "en" as
        // argument while currentLanguage() still answers "fr".
        QCOMPARE(languageDuringSignal, QStringLiteral("fr"));
        QCOMPARE(box->currentLanguage(), QStringLiteral("en"));
    }
};

QTEST_MAIN(tst_ComboBoxLanguages)
#include "tst_comboboxlanguages.moc"
