/*
 * Checks that the preferences dialog shows the stored settings, reacts to the user and writes back
 * only on accept. initTestCase() first moves configuration, home folder and program path into a
 * temporary folder, and init() puts the shared settings object back to known values before each
 * test. A test then changes what it needs in the settings, opens the dialog with open(), finds
 * widgets by object name through child() and reads the settings again after accept() or a cancel.
 * Settings must be changed before open(), because the dialog takes its first state from them.
 */
#include "model/settings/applicationsettings.h"
#include "app/settings/apppreferencesdialog.h"
#include "model/settings/imagesettings.h"
#include "core/language/languagesupport.h"
#include "model/settings/magneticgridsettings.h"
#include "core/foundation/systemutil.h"
#include "editor/panels/fontcombobox.h"
#include "support/helpcollectionfixture.h"
#include "support/interfacetexts.h"
#include "support/shownhelp.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The stored step of a grid record, also while the grid is off.
int storedStep(MagneticGridSettings grid)
{
    // The grid is passed by value, so switching it on affects only this copy. A -1 leaves a number
    // as it is: a grid stored with step 12 and then switched off still gives 12 here.
    grid.setMagneticGrid(true, -1, -1);
    return grid.magneticGridStep();
}

int storedSensibility(MagneticGridSettings grid)
{
    // Works like storedStep(): the copy is switched on and both numbers are kept, so the second
    // one can be read while the caller's grid is off.
    grid.setMagneticGrid(true, -1, -1);
    return grid.magneticGridSensibility();
}

} // namespace

class TestAppPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void importSize_data();
    void importSize();
    void dragFormat_data();
    void dragFormat();
    void qualityFollowsTheSlider();
    void grid_data();
    void grid();
    void systemBrowser();
    void ownBrowser();
    void language_data();
    void language();
    void leavingTheCustomDataFolder();
    void checkedDataFolderWithoutFolder();
    void cancelWritesNothing();
    void pages();
    void htmlPreview();
    void fontListsAreRebuilt();
    void helpOpensTheSettingsTopic();
    void textsAreTranslated();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    std::unique_ptr<AppPreferencesDialog> open();
    template<class T>
    T *child(const char *name) const
    {
        // A missing widget ends the program with its name, so callers can use the result without a
        // null check. The search starts at m_dialog, so open() must have been called first.
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }

    QTemporaryDir m_dir;
    // Serves as the dialog's parent. The dialog still belongs to the pointer returned by open(),
    // which deletes it at the end of the test, long before this window goes.
    QWidget m_mainWindow;
    // Does not own the dialog. It is valid only while the pointer returned by the latest open() is
    // alive, so that result has to be kept in a variable.
    AppPreferencesDialog *m_dialog = nullptr;
};

void TestAppPreferencesDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // QSettings derives its file from these two names, so they are set before a default QSettings
    // is made.
    QCoreApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    // The user's own settings, documents and configuration stay untouched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
    // QSettings::setPath() covers only QSettings. The home and configuration variables redirect
    // code that looks for these folders through the environment.
    qputenv("HOME", path("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("home/.config").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir().mkpath(path("home/.config")));
    // The help collection is built below work, which becomes the current folder further down. It
    // holds English help only, in line with the language init() selects.
    QVERIFY(HelpCollectionFixture::build(path("work/datas/doc"), QStringLiteral("quillora4"),
                                         {QStringLiteral("en")}));
    // The system's browser is the only browser opener on the path.
    QVERIFY(TestFiles::writeText(path("bin/xdg-open"), "#!/bin/sh\nexit 0\n"));
    // The script needs the right to be run, or it would not count as a program on the path.
    QVERIFY(QFile::setPermissions(path("bin/xdg-open"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("PATH", path("bin").toLocal8Bit());
    QVERIFY(QDir::setCurrent(path("work")));
    // The order matters to the tests: index 0 is en and index 1 is fr.
    LanguageSupport::setAvailableLanguages({QStringLiteral("en"), QStringLiteral("fr")});
}

void TestAppPreferencesDialog::init()
{
    // The settings are one object shared by the whole run, so whatever a test may have saved is
    // undone here.
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setCustomDataFolder(path("data"));
    // Tests decide by the presence of settings.xml whether and where something was written, so a
    // file left by an earlier test would mislead them. Both the custom and the default folder are
    // cleared.
    QFile::remove(path("data/settings.xml"));
    QFile::remove(settings.defaultDataFolder() + QStringLiteral("settings.xml"));
    ImageSettings *images = settings.imageSettings();
    images->setMaxImagesSizeImportation(1024);
    // cancelWritesNothing() expects this 80 again after moving the slider to 20.
    images->setDefaultQuality(80);
    images->setImageDragging(false, QStringLiteral("JPEG"));
    // A default record has the grid switched on, which cancelWritesNothing() relies on.
    settings.setFrameworkComponentSettings(MagneticGridSettings());
    settings.setInternetBrowser(QString());
    settings.setApplicationLanguage(QStringLiteral("en"));
    settings.disableHtmlPreview = false;
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
}

std::unique_ptr<AppPreferencesDialog> TestAppPreferencesDialog::open()
{
    auto dialog = std::make_unique<AppPreferencesDialog>(&m_mainWindow);
    // Remembered for child(), while ownership goes to the caller.
    m_dialog = dialog.get();
    return dialog;
}

void TestAppPreferencesDialog::importSize_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("keyDowns"); // moves of the user in the list
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("saved");
    QTest::newRow("offered size") << 1024 << 0 << "1024x1024" << 5 << 1024;
    // Five entries are offered: four sizes and "original size". A stored size that is not among
    // them, such as 500 or 1280, is added as a sixth.
    QTest::newRow("own size shown last") << 500 << 0 << "500x500" << 6 << 500;
    QTest::newRow("size between the offered ones") << 1280 << 0 << "1280x1280" << 6 << 1280;
    QTest::newRow("original size") << -1 << 0 << "original size" << 5 << -1;
    // A stored 0 matches no entry, so the first one, 800x800, is shown. Accepting without a move
    // must still save 0 and not 800.
    QTest::newRow("no limit kept") << 0 << 0 << "800x800" << 5 << 0;
    // One key press moves from 800x800 to 1024x1024. Now the choice is the user's, so 1024
    // replaces the 0.
    QTest::newRow("no limit changed by the user") << 0 << 1 << "1024x1024" << 5 << 1024;
}

void TestAppPreferencesDialog::importSize()
{
    QFETCH(int, stored);
    QFETCH(int, keyDowns);
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(stored);
    const auto dialog = open();
    auto *sizes = child<QComboBox>("cbImageSurface");
    QCOMPARE(sizes->itemText(0), QStringLiteral("800x800"));
    // The entry for the original size carries -1 as its data, the same number that is stored for
    // it.
    QCOMPARE(sizes->itemData(4).toInt(), -1);
    QTEST(sizes->count(), "items");
    // Real key presses are used so that the change reaches the list as a user's move.
    for (int i = 0; i < keyDowns; ++i)
        QTest::keyClick(sizes, Qt::Key_Down);
    QTEST(sizes->currentText(), "shown");
    dialog->accept();
    QTEST(ApplicationSettings::instance().maxImagesSizeImportation(), "saved");
}

void TestAppPreferencesDialog::dragFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("offered") << "PNG" << "PNG";
    QTest::newRow("letter case ignored") << "png" << "PNG";
    // GIF is not offered, so the list falls back to JPEG, and accepting then stores JPEG in its
    // place.
    QTest::newRow("unknown format") << "GIF" << "JPEG";
    QTest::newRow("none stored") << "" << "JPEG";
}

void TestAppPreferencesDialog::dragFormat()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QVERIFY(ApplicationSettings::draggedImageFormats().contains(QStringLiteral("PNG")));
    // With true the dialog is to be shown on every drag, so the box is checked and the format list
    // is disabled: no fixed format is needed then.
    ApplicationSettings::instance().imageSettings()->setImageDragging(true, stored);
    const auto dialog = open();
    auto *formats = child<QListWidget>("lwImageFormat");
    QCOMPARE(formats->currentItem()->text(), shown);
    QVERIFY(child<QCheckBox>("cbImageAlwaysShowDialog")->isChecked());
    QVERIFY(!formats->isEnabled());

    // Unchecking the box changes only the flag. The format saved is the one that was current in
    // the list while it was disabled.
    child<QCheckBox>("cbImageAlwaysShowDialog")->setChecked(false);
    dialog->accept();
    const ImageSettings *saved = ApplicationSettings::instance().imageSettings();
    QCOMPARE(saved->defaultFormatForImageDragging(), shown);
    QVERIFY(!saved->openDialogWhenImageDragging());
}

void TestAppPreferencesDialog::qualityFollowsTheSlider()
{
    ApplicationSettings::instance().imageSettings()->setDefaultQuality(85);
    const auto dialog = open();
    QCOMPARE(child<QLabel>("lPercentQuality")->text(), QStringLiteral("85 %"));
    auto *slider = child<QSlider>("sQuality");
    QCOMPARE(slider->value(), 85);
    QTest::keyClick(slider, Qt::Key_Down);
    QCOMPARE(child<QLabel>("lPercentQuality")->text(),
             QString::number(slider->value()) + QStringLiteral(" %"));
    // Only the direction is checked, since how far one key press moves the slider is up to the
    // widget.
    QVERIFY(slider->value() < 85);
    dialog->accept();
    QCOMPARE(ApplicationSettings::instance().defaultImageQuality(), slider->value());
}

void TestAppPreferencesDialog::grid_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("switchGrid");
    QTest::addColumn<int>("moveTo"); // -1: slider left alone
    QTest::addColumn<int>("shownStep");
    QTest::addColumn<bool>("savedEnabled");
    QTest::addColumn<int>("savedStep");
    QTest::newRow("enabled") << true << false << -1 << 12 << true << 12;
    QTest::newRow("enabled, step changed") << true << false << 16 << 12 << true << 16;
    // While the grid is off, the slider shows 4 although 12 is stored. Accepting without touching
    // it must save 12, not the 4 on screen.
    QTest::newRow("disabled keeps its step") << false << false << -1 << 4 << false << 12;
    // A moved slider counts even while the grid is off, so 10 replaces the stored 12.
    QTest::newRow("disabled, step changed") << false << false << 10 << 4 << false << 10;
    QTest::newRow("switched off keeps its step") << true << true << -1 << 12 << false << 12;
    // Switching the grid on takes over the step on screen: 4 is shown and saved, and the stored 12
    // is given up.
    QTest::newRow("switched on") << false << true << -1 << 4 << true << 4;
}

void TestAppPreferencesDialog::grid()
{
    QFETCH(bool, enabled);
    QFETCH(bool, switchGrid);
    QFETCH(int, moveTo);
    MagneticGridSettings stored;
    // The first call stores step 12 and sensibility 7. The second sets only the switch, so a
    // disabled grid still carries both numbers.
    stored.setMagneticGrid(true, 12, 7);
    stored.setMagneticGrid(enabled, -1, -1);
    ApplicationSettings::instance().setFrameworkComponentSettings(stored);

    const auto dialog = open();
    auto *gridBox = child<QGroupBox>("gbGrid");
    QCOMPARE(gridBox->isChecked(), enabled);
    QTEST(child<QSlider>("sStep")->value(), "shownStep");
    if (switchGrid)
        gridBox->setChecked(!enabled);
    // The step is entered in the spin box, while the shown value was read from the slider.
    if (moveTo >= 0)
        child<QSpinBox>("sbStep")->setValue(moveTo);
    child<QCheckBox>("cbAttraction")->setChecked(false);
    dialog->accept();

    const MagneticGridSettings saved = *ApplicationSettings::instance().frameworkComponentSettings();
    QTEST(saved.isMagneticGridEnabled(), "savedEnabled");
    QTEST(storedStep(saved), "savedStep");
    // No row touches the sensibility, so the 7 has to survive whatever happens to the switch and
    // the step.
    QCOMPARE(storedSensibility(saved), 7);
    QVERIFY(!saved.interComponentAttraction());
}

void TestAppPreferencesDialog::systemBrowser()
{
    const auto dialog = open();
    auto *system = child<QGroupBox>("gbNavigator");
    auto *program = child<QLineEdit>("leCustomBrowser");
    QVERIFY(system->isChecked());
    QCOMPARE(SystemUtil::defaultBrowser(), path("bin/xdg-open"));
    // The path is shown for information only, so its field and button are disabled.
    QCOMPARE(program->text(), path("bin/xdg-open"));
    QVERIFY(!program->isEnabled());
    QVERIFY(!child<QToolButton>("tbCustomBrowser")->isEnabled());
    QCOMPARE(child<QToolButton>("tbCustomBrowser")->text(), QStringLiteral("..."));
    dialog->accept();
    // Accepting stores an empty text and not the path on display. Empty stands for the system's
    // browser, which is thus looked up anew and not fixed to today's path.
    QVERIFY(ApplicationSettings::instance().internetBrowser().isEmpty());
}

void TestAppPreferencesDialog::ownBrowser()
{
    ApplicationSettings::instance().setInternetBrowser(QStringLiteral("/opt/browser/run"));
    const auto dialog = open();
    auto *system = child<QGroupBox>("gbNavigator");
    auto *program = child<QLineEdit>("leCustomBrowser");
    QVERIFY(!system->isChecked());
    QCOMPARE(program->text(), QStringLiteral("/opt/browser/run"));
    QVERIFY(program->isEnabled());

    // Checking the box shows the system's path in the same field, so the user's own path has to be
    // kept elsewhere to come back when the box is unchecked.
    system->setChecked(true);
    QCOMPARE(program->text(), path("bin/xdg-open"));
    system->setChecked(false);
    QCOMPARE(program->text(), QStringLiteral("/opt/browser/run"));

    // What the user typed survives a look at the system's browser.
    program->clear();
    // Typed key by key, so the text arrives as the user's input and not as a change made by the
    // program.
    QTest::keyClicks(program, QStringLiteral("/usr/local/bin/other"));
    system->setChecked(true);
    system->setChecked(false);
    QCOMPARE(program->text(), QStringLiteral("/usr/local/bin/other"));
    dialog->accept();
    QCOMPARE(ApplicationSettings::instance().internetBrowser(),
             QStringLiteral("/usr/local/bin/other"));
}

void TestAppPreferencesDialog::language_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("changed");
    QTest::newRow("language in use") << "en" << false;
    QTest::newRow("other language") << "fr" << true;
}

void TestAppPreferencesDialog::language()
{
    QFETCH(QString, chosen);
    QFETCH(bool, changed);
    // The stored text is a marker that differs from the language in use, en. It shows that the
    // list follows the language in use, and that accepting without a change leaves the stored
    // value alone.
    ApplicationSettings::instance().setApplicationLanguage(QStringLiteral("stored"));
    const auto dialog = open();
    auto *languages = child<QComboBox>("cbLanguages");
    QCOMPARE(languages->count(), 2);
    QCOMPARE(languages->currentData().toString(), QStringLiteral("en"));
    // The language is listed under its name in its own language.
    QCOMPARE(languages->itemText(1), LanguageSupport::languageName(QStringLiteral("fr"),
                                                                   QStringLiteral("fr")));
    languages->setCurrentIndex(languages->findData(chosen));
    // Choosing another entry is not yet a change; the flag may turn true only on accept.
    QVERIFY(!dialog->languageChanged());
    dialog->accept();
    QCOMPARE(dialog->languageChanged(), changed);
    QCOMPARE(LanguageSupport::currentLanguage(), chosen);
    QCOMPARE(ApplicationSettings::instance().applicationLanguage(),
             changed ? chosen : QStringLiteral("stored"));
}

void TestAppPreferencesDialog::leavingTheCustomDataFolder()
{
    ApplicationSettings::instance().imageSettings()->setDefaultQuality(70);
    const auto dialog = open();
    auto *custom = child<QGroupBox>("gbDataFolder");
    auto *folder = child<QLineEdit>("leDataFolder");
    QVERIFY(custom->isChecked());
    // The folder was set without a trailing slash but is reported with one.
    QCOMPARE(folder->text(), path("data") + QLatin1Char('/'));
    // The dialog has not been shown, so isVisible() would be false for its widgets. isVisibleTo()
    // tells whether the button would appear if the dialog were.
    QVERIFY(child<QToolButton>("tbDataFolder")->isVisibleTo(dialog.get()));

    custom->setChecked(false);
    QCOMPARE(folder->text(), ApplicationSettings::instance().defaultDataFolder());
    QVERIFY(!folder->isEnabled());
    QVERIFY(!child<QToolButton>("tbDataFolder")->isVisibleTo(dialog.get()));
    dialog->accept();

    // The preferences went into the folder in use until then.
    QVERIFY(TestFiles::readText(path("data/settings.xml")).contains("default_quality"));
    QVERIFY(!QFile::exists(ApplicationSettings::instance().defaultDataFolder() + "settings.xml"));
    QVERIFY(ApplicationSettings::instance().customDataFolder().isEmpty());
    // The key remains in the configuration although the folder is now empty, so leaving the custom
    // folder is itself recorded.
    QVERIFY(QSettings().contains(QStringLiteral("custom_data_folder")));
}

void TestAppPreferencesDialog::checkedDataFolderWithoutFolder()
{
    ApplicationSettings::instance().setCustomDataFolder(QString());
    const auto dialog = open();
    auto *custom = child<QGroupBox>("gbDataFolder");
    QVERIFY(!custom->isChecked());
    // Checking the box without naming a folder is accepted but has no effect: the default folder
    // stays in use.
    custom->setChecked(true);
    QVERIFY(child<QLineEdit>("leDataFolder")->text().isEmpty());
    dialog->accept();
    QVERIFY(ApplicationSettings::instance().customDataFolder().isEmpty());
    QCOMPARE(ApplicationSettings::instance().dataFolder(),
             ApplicationSettings::instance().defaultDataFolder());
}

void TestAppPreferencesDialog::cancelWritesNothing()
{
    const auto dialog = open();
    // Several pages are changed at once, so a widget that saved at the moment of its change, and
    // not on accept, would be caught by the checks below.
    child<QGroupBox>("gbDataFolder")->setChecked(false);
    child<QGroupBox>("gbNavigator")->setChecked(false);
    child<QLineEdit>("leCustomBrowser")->setText(QStringLiteral("/usr/bin/none"));
    child<QSlider>("sQuality")->setValue(20);
    child<QGroupBox>("gbGrid")->setChecked(false);
    child<QComboBox>("cbLanguages")->setCurrentIndex(1);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));

    const ApplicationSettings &settings = ApplicationSettings::instance();
    QCOMPARE(settings.customDataFolder(), path("data") + QLatin1Char('/'));
    QVERIFY(settings.internetBrowser().isEmpty());
    QCOMPARE(settings.defaultImageQuality(), 80);
    QVERIFY(ApplicationSettings::instance().frameworkComponentSettings()->isMagneticGridEnabled());
    QCOMPARE(LanguageSupport::currentLanguage(), QStringLiteral("en"));
    QVERIFY(!dialog->languageChanged());
    // init() removed the file, so its absence shows that nothing was saved at all.
    QVERIFY(!QFile::exists(path("data/settings.xml")));
}

void TestAppPreferencesDialog::pages()
{
    const auto dialog = open();
    auto *pages = child<QStackedWidget>("stackedWidget");
    auto *general = child<QAction>("aGeneral");
    auto *images = child<QAction>("aImages");
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(general->isChecked());
    QVERIFY(!child<QGroupBox>("gbSpellChecker")->isVisibleTo(dialog.get()));

    // The names are in page order, so the index of an action is also the index of its page.
    const char *const names[] = {"aGeneral", "aImages", "aWeb", "aLanguages", "aGrid"};
    // Runs from the last page to the first because page 0 is current at the start: each trigger
    // then really changes the page.
    for (int page = 4; page >= 0; --page) {
        child<QAction>(names[page])->trigger();
        QCOMPARE(pages->currentIndex(), page);
        for (int other = 0; other < 5; ++other)
            QCOMPARE(child<QAction>(names[other])->isChecked(), other == page);
    }

    // The first trigger goes to page 1 and checks the action. The second one unchecks it, while
    // the page stays at 1.
    images->trigger();
    images->trigger();
    QVERIFY(!images->isChecked());
    QCOMPARE(pages->currentIndex(), 1);
}

void TestAppPreferencesDialog::htmlPreview()
{
    ApplicationSettings::instance().disableHtmlPreview = true;
    const auto dialog = open();
    auto *disable = child<QCheckBox>("cb_disable_html_preview");
    QVERIFY(disable->isChecked());
    disable->setChecked(false);
    dialog->accept();
    QVERIFY(!ApplicationSettings::instance().disableHtmlPreview);
}

void TestAppPreferencesDialog::fontListsAreRebuilt()
{
    // Both lists show the other kind first, so the rebuild is seen.
    FontComboBox inspectorList;
    FontComboBox otherList;
    inspectorList.setType(FontComboBox::QtFontCombo);
    otherList.setType(FontComboBox::QtFontCombo);
    {
        // This dialog is destroyed at the end of the block, before the next one opens. Cancelling
        // it must leave the font lists alone.
        const auto cancelled = open();
        cancelled->reject();
    }
    QCOMPARE(inspectorList.type(), FontComboBox::QtFontCombo);
    const auto dialog = open();
    dialog->accept();
    const auto type = FontComboBox::Type(ApplicationSettings::instance().fontComboBoxDisplay());
    // Makes sure that the expected type differs from the one the lists started with; otherwise the
    // comparisons below would prove nothing.
    QCOMPARE(type, FontComboBox::InternalFontCombo);
    QCOMPARE(inspectorList.type(), type);
    QCOMPARE(otherList.type(), type);
}

void TestAppPreferencesDialog::helpOpensTheSettingsTopic()
{
    const auto dialog = open();
    dialog->show();
    auto *buttons = child<QDialogButtonBox>("dbbButtons");
    // The click runs inside the helper, which catches the address of the help page asked for. The
    // address contains "en" because init() made that the current language.
    const ShownHelp shown = ShownHelp::whileRunning(
        [&] { QTest::mouseClick(buttons->button(QDialogButtonBox::Help), Qt::LeftButton); });
    QCOMPARE(shown.url.toString(), QStringLiteral("qthelp://org.quillora.help.en/doc/en/trelmatic_settings.html"));
    QVERIFY(dialog->isVisible());
}

void TestAppPreferencesDialog::textsAreTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    // Installed before the dialog is built, so that its texts are looked up in this translation
    // from the start.
    QCoreApplication::installTranslator(&english);
    const auto dialog = open();
    const QStringList wrong = InterfaceTexts::untranslated(dialog.get());
    // The texts are collected before the translator is removed, and it is removed before the
    // check, which leaves the function when it fails.
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(child<QComboBox>("cbImageSurface")->itemText(4), QStringLiteral("original size"));
}

QUILLORA_TEST_MAIN(TestAppPreferencesDialog)
#include "tst_apppreferencesdialog.moc"
