/*
 * Checks the strip of language buttons, first alone and then inside the pages dock that relays its
 * signals. The strip is given a pointer to the string with the edited language: it reads the
 * string to decide which button is checked and writes it when a button is clicked, so the string
 * must outlive the strip. Two things steer the display: the languages of the site decide whether
 * the strip shows and which buttons it has, and the page's own switch decides whether those
 * buttons can be used.
 */
#include "editor/panels/multilanguagetoolbar.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "model/site/sitelanguagesettings.h"
#include "testpaths.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include "support/testprogram.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds the settings of a site from its language codes, with the site-wide switch on unless told
// otherwise.
SiteLanguageSettings languages(const QStringList &codes, bool multilanguage = true)
{
    SiteLanguageSettings settings;
    settings.setMultilanguage(multilanguage);
    settings.setLanguages(codes);
    return settings;
}

QStringList codesOf(const MultilanguageToolBar &strip)
{
    QStringList codes;
    // A button without an action gives a question mark, so the comparison fails with a readable
    // list instead of a crash.
    for (StylizedButtonV2 *button : strip.languageButtons())
        codes << (button->defaultAction() ? button->defaultAction()->data().toString() : "?");
    return codes;
}

QStringList checkedCodes(const MultilanguageToolBar &strip)
{
    QStringList codes;
    for (StylizedButtonV2 *button : strip.languageButtons()) {
        if (button->isChecked())
            codes << button->defaultAction()->data().toString();
    }
    return codes;
}

// Finds a button by the code kept in its action's data. Returns null when no button carries that
// code, so tests that click must ask for one they have set.
StylizedButtonV2 *buttonOf(const MultilanguageToolBar &strip, const QString &code)
{
    for (StylizedButtonV2 *button : strip.languageButtons()) {
        if (button->defaultAction() && button->defaultAction()->data().toString() == code)
            return button;
    }
    return nullptr;
}

} // namespace

class tst_MultilanguageToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hiddenUntilAMultilingualSite();
    void setLanguagesTwiceKeepsOneButtonPerLanguage();
    void checkedButtonFollowsTheEditedLanguage_data();
    void checkedButtonFollowsTheEditedLanguage();
    void clickingPicksTheLanguage();
    void clickingTheCheckedButtonKeepsItAndEmitsAgain();
    void pageWithoutMultilanguageDisablesTheButtons();
    void switchButtonAsksForTheSettings();
    void pagesDockRelaysTheStrip();

private:
    // Lives as long as the test object, because the images are looked up in it during the tests.
    // The folder is deleted along with the object.
    QTemporaryDir m_installation;
};

void tst_MultilanguageToolBar::initTestCase()
{
    // The switch images are read from the working folder, as installed.
    QVERIFY(m_installation.isValid());
    const QString folder = m_installation.filePath("datas/skins/default/images/main_toolbar/");
    // QFile::copy() creates no folders, so the whole path has to exist first.
    QVERIFY(QDir().mkpath(folder));
    for (const char *name : {"multilang_switch_on.png", "multilang_switch_off.png"}) {
        QVERIFY(QFile::copy(QString::fromLatin1(TestPaths::DatasDir) + "/skins/default/images/main_toolbar/"
                                + name,
                            folder + name));
    }
    // Done last, once the images are in place. From here on, relative paths in this process start
    // at the temporary folder.
    QVERIFY(QDir::setCurrent(m_installation.path()));
}

void tst_MultilanguageToolBar::hiddenUntilAMultilingualSite()
{
    QWidget parent;
    QString edited;
    MultilanguageToolBar strip(&parent, &edited);
    // A child is visible only while its parent is. Without this call the strip would count as
    // invisible anyway and the check below would prove nothing.
    parent.show();
    QVERIFY(!strip.isVisible());

    SiteLanguageSettings single = languages({"fr"}, false);
    strip.setLanguages(&single);
    QVERIFY(!strip.isVisible());
    QVERIFY(strip.languageButtons().isEmpty());

    SiteLanguageSettings multi = languages({"fr", "en"});
    strip.setLanguages(&multi);
    QVERIFY(strip.isVisible());
    QCOMPARE(codesOf(strip), QStringList({"fr", "en"}));

    // Going back to a single language both hides the strip and removes its buttons, so none remain
    // from the former site.
    strip.setLanguages(&single);
    QVERIFY(!strip.isVisible());
    QVERIFY(strip.languageButtons().isEmpty());
}

void tst_MultilanguageToolBar::setLanguagesTwiceKeepsOneButtonPerLanguage()
{
    QString edited = "en";
    MultilanguageToolBar strip(nullptr, &edited);
    SiteLanguageSettings settings = languages({"de", "en", "it"});
    strip.setLanguages(&settings);
    // A QPointer turns null once its object is destroyed. The test runs no event loop between the
    // two calls, so it also shows that the old action is deleted at once and not left for later.
    QPointer<QAction> firstAction = strip.languageButtons().first()->defaultAction();
    strip.setLanguages(&settings);
    QCOMPARE(codesOf(strip), QStringList({"de", "en", "it"}));
    // The earlier buttons and their actions are gone, not hidden.
    QVERIFY(firstAction.isNull());
    QCOMPARE(strip.findChildren<QAction *>().size(), 3);
    // Three language buttons plus the one that opens the settings.
    QCOMPARE(strip.findChildren<StylizedButtonV2 *>().size(), 4);
    const QAction *german = strip.languageButtons().first()->defaultAction();
    QVERIFY(german->isCheckable());
    QVERIFY(!german->icon().isNull());
    QVERIFY(!german->toolTip().isEmpty());
    // The tooltip has to say more than the bare code.
    QVERIFY(german->toolTip() != "de");
}

void tst_MultilanguageToolBar::checkedButtonFollowsTheEditedLanguage_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("main language") << "fr" << QStringList{"fr"};
    QTest::newRow("other language") << "en" << QStringList{"en"};
    // A code the site does not have checks no button; there is no fallback to the first language.
    QTest::newRow("unknown language") << "es" << QStringList{};
    QTest::newRow("letter case counts") << "EN" << QStringList{};
    QTest::newRow("none") << "" << QStringList{};
}

void tst_MultilanguageToolBar::checkedButtonFollowsTheEditedLanguage()
{
    QFETCH(QString, edited);
    QFETCH(QStringList, checked);
    QString language = edited;
    MultilanguageToolBar strip(nullptr, &language);
    // The switch is set before the languages here and after them in
    // pageWithoutMultilanguageDisablesTheButtons(); either order ends with the right button
    // checked.
    strip.setPageMultilanguage(true);
    SiteLanguageSettings settings = languages({"fr", "en"});
    strip.setLanguages(&settings);
    QCOMPARE(checkedCodes(strip), checked);
}

void tst_MultilanguageToolBar::clickingPicksTheLanguage()
{
    QString edited = "fr";
    MultilanguageToolBar strip(nullptr, &edited);
    strip.setPageMultilanguage(true);
    SiteLanguageSettings settings = languages({"fr", "en", "de"});
    strip.setLanguages(&settings);
    strip.show();
    QSignalSpy changed(&strip, &MultilanguageToolBar::langChanged);

    QTest::mouseClick(buttonOf(strip, "de"), Qt::LeftButton);
    // The string changes through the pointer given to the constructor, and the signal carries the
    // same code.
    QCOMPARE(edited, QStringLiteral("de"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("de"));
    QCOMPARE(checkedCodes(strip), QStringList{"de"});
}

void tst_MultilanguageToolBar::clickingTheCheckedButtonKeepsItAndEmitsAgain()
{
    QString edited = "en";
    MultilanguageToolBar strip(nullptr, &edited);
    strip.setPageMultilanguage(true);
    SiteLanguageSettings settings = languages({"fr", "en"});
    strip.setLanguages(&settings);
    strip.show();
    QSignalSpy changed(&strip, &MultilanguageToolBar::langChanged);

    // A click on a checkable button would normally uncheck it. Here the button and its action stay
    // checked, and each click is still reported, so the count goes to 1 and then to 2.
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(buttonOf(strip, "en"), Qt::LeftButton);
        QCOMPARE(changed.count(), click);
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("en"));
        QCOMPARE(checkedCodes(strip), QStringList{"en"});
        QVERIFY(buttonOf(strip, "en")->defaultAction()->isChecked());
    }
    QCOMPARE(edited, QStringLiteral("en"));
}

void tst_MultilanguageToolBar::pageWithoutMultilanguageDisablesTheButtons()
{
    QString edited = "en";
    MultilanguageToolBar strip(nullptr, &edited);
    SiteLanguageSettings settings = languages({"fr", "en"});
    strip.setLanguages(&settings);
    strip.setPageMultilanguage(true);
    // An icon's cache key changes with its content, so it tells the two switch images apart
    // without comparing pixels.
    const qint64 onImage = strip.settingsButton()->icon().cacheKey();
    QCOMPARE(checkedCodes(strip), QStringList{"en"});

    // Switching off unchecks and disables the language buttons but leaves the edited language as
    // it was, which is why the same button can be checked again later. The settings button stays
    // usable.
    strip.setPageMultilanguage(false);
    QVERIFY(checkedCodes(strip).isEmpty());
    for (StylizedButtonV2 *button : strip.languageButtons())
        QVERIFY(!button->isEnabled());
    QVERIFY(strip.settingsButton()->isEnabled());
    QVERIFY(!strip.settingsButton()->icon().isNull());
    QVERIFY(strip.settingsButton()->icon().cacheKey() != onImage);

    // Back on, the edited language is checked again.
    strip.setPageMultilanguage(true);
    QCOMPARE(checkedCodes(strip), QStringList{"en"});
    for (StylizedButtonV2 *button : strip.languageButtons())
        QVERIFY(button->isEnabled());
}

void tst_MultilanguageToolBar::switchButtonAsksForTheSettings()
{
    QString edited;
    MultilanguageToolBar strip(nullptr, &edited);
    // No languages are set, so the strip would stay hidden; it is shown by hand. The settings
    // button exists even without language buttons.
    strip.show();
    QSignalSpy asked(&strip, &MultilanguageToolBar::langDialogSettingsRequired);
    QTest::mouseClick(strip.settingsButton(), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

void tst_MultilanguageToolBar::pagesDockRelaysTheStrip()
{
    QString edited = "fr";
    WebPageSelectorControl dock;
    dock.setup(nullptr, nullptr, &edited);
    // The dock has to be shown first, or the strip inside it could not become visible below.
    dock.show();
    MultilanguageToolBar *strip = dock.languageToolBar();
    QVERIFY(strip);
    QSignalSpy changed(&dock, &WebPageSelectorControl::langChanged);
    QSignalSpy asked(&dock, &WebPageSelectorControl::langDialogSettingsRequired);
    QSignalSpy settingsChanged(&dock, &WebPageSelectorControl::langGlobalSettingsChanged);

    SiteLanguageSettings multi = languages({"fr", "en"});
    dock.updateLanguages(&multi);
    QVERIFY(strip->isVisible());
    QCOMPARE(codesOf(*strip), QStringList({"fr", "en"}));
    // Language buttons are disabled while the page has no multilanguage, and a disabled button
    // takes no click, so the switch goes on first.
    dock.setLanguageSwitchOn(true);
    QTest::mouseClick(buttonOf(*strip, "en"), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("en"));
    QTest::mouseClick(strip->settingsButton(), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);

    SiteLanguageSettings single = languages({"fr"}, false);
    dock.updateLanguages(&single);
    QVERIFY(!strip->isVisible());
    // One signal for each call of updateLanguages(), for the multilingual and for the
    // single-language site. The switch and the two clicks add none.
    QCOMPARE(settingsChanged.count(), 2);
}

QUILLORA_TEST_MAIN(tst_MultilanguageToolBar)
#include "tst_multilanguagetoolbar.moc"
