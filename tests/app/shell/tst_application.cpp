/*
 * Drives the start-up functions loadApplicationSettings(), setApplicationLibraryPath() and
 * initApplicationLanguages() one at a time, without a main window. Each test first lays out files
 * and settings in a temporary tree, calls one of them, then reads the result back from the shared
 * ApplicationSettings, LanguageSupport or the application object. Those objects outlive a test, so
 * init() resets the folder and language settings they depend on before each one. Translations are
 * written as small sources whose only text tells which file and language it came from.
 */
#include "app/shell/application.h"
#include "model/settings/applicationsettings.h"
#include "core/language/languagesupport.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"
#include "core/foundation/applicationlinks.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// The start-up steps that run before the main window: the first-start copy
// of the settings, the working folder, and the choice of the interface
// language with its translators.
class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void settingsCopiedFromDocumentsOnFirstStart();
    void existingSettingsAreNotReplaced();
    void workingFolderIsTheExecutablesFolder();

    void startLanguage_data();
    void startLanguage();
    void languagesOfBothFoldersListedOnce();
    void translatorsOfTheStartLanguageAreInstalled();
    void userFolderWinsForAnInstalledLanguage();
    void toolkitTextsFollowTheInterfaceLanguage();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // Writes an "app_" (or other prefix) translation for each code into folder.
    void addTranslations(const QString &folder, const QString &prefix, const QStringList &codes,
                         const QString &greeting = QString());

    QTemporaryDir m_dir;
    // Numbers the work folders: the first test uses case1/, the next case2/, so files of one test
    // are never found by another.
    int m_case = 0;
    // Ends in a slash, as the tests append relative paths to it directly.
    QString m_work;
};

void tst_Application::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before the first QSettings object is made, or the language key would be read
    // from and written to the real user settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
    qputenv("HOME", path("home").toLocal8Bit());
    // With this unset, the configuration folder falls back to the one under the temporary home. No
    // user folder list exists there, so the documents folder is home/Documents, made below.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QVERIFY(QDir().mkpath(path("home/Documents")));
    QCoreApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
}

void tst_Application::init()
{
    // Every case gets a fresh installation folder and data folder.
    ++m_case;
    m_work = path(QStringLiteral("case%1/").arg(m_case));
    QVERIFY(QDir().mkpath(m_work + "install/datas/languages"));
    // The installation's translations are found relative to the current folder, so each test
    // starts inside its own install folder.
    QVERIFY(QDir::setCurrent(m_work + "install"));
    ApplicationSettings::instance().setCustomDataFolder(m_work + "data");
    // The settings object and the language key below are shared by all tests; without these resets
    // a language chosen in one would decide the start language of the next.
    ApplicationSettings::instance().setApplicationLanguage(QString());
    QSettings(QSettings::UserScope, "Brennmark", "Quillora4").remove("InitialLanguage");
}

// Both folder and the members of codes go straight into file names, so folder must end with a
// slash. The one message translates "greeting" to the code alone, or to the given greeting and the
// code: "own" and "fr" give "own fr". That lets a test see which folder's file answered.
void tst_Application::addTranslations(const QString &folder, const QString &prefix,
                                      const QStringList &codes, const QString &greeting)
{
    for (const QString &code : codes) {
        const QString ts = m_work + "sources/" + prefix + code + ".ts";
        const QByteArray text =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
            "<context><name>tst_Application</name><message><source>greeting</source>"
            "<translation>"
            + (greeting.isEmpty() ? code : greeting + " " + code).toUtf8()
            + "</translation></message></context>\n</TS>\n";
        QVERIFY(TestFiles::writeText(ts, text));
        QVERIFY(TranslationFixture::build(ts, folder + prefix + code + ".qm"));
    }
}

void tst_Application::settingsCopiedFromDocumentsOnFirstStart()
{
    // A settings file left in the documents folder (by an installer) is
    // taken as the data folder's first settings.
    QVERIFY(TestFiles::writeText(path("home/Documents/settings.xml"),
                                 "<?xml version=\"1.0\"?><undefined>"
                                 "<recent_user val=\"Copied\"/></undefined>"));
    const QString settingsPath = ApplicationSettings::instance().settingsFilePath();
    // Guards the premise: were a settings file already there, this would not be a first start.
    QVERIFY(!QFileInfo::exists(settingsPath));
    loadApplicationSettings();
    QVERIFY(QFileInfo::exists(settingsPath));
    // The value is read through the settings object, which shows that the copied file was also
    // loaded.
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Copied"));
}

void tst_Application::existingSettingsAreNotReplaced()
{
    // The documents file is offered again, so an unwanted copy would show up as "Copied". Writing
    // it here keeps this test independent of the one before.
    QVERIFY(TestFiles::writeText(path("home/Documents/settings.xml"),
                                 "<?xml version=\"1.0\"?><undefined>"
                                 "<recent_user val=\"Copied\"/></undefined>"));
    const QByteArray own = "<?xml version=\"1.0\"?><undefined>"
                           "<recent_user val=\"Own\"/></undefined>";
    const QString settingsPath = ApplicationSettings::instance().settingsFilePath();
    QVERIFY(TestFiles::writeText(settingsPath, own));
    loadApplicationSettings();
    // Compared as raw bytes: loading must not even rewrite the user's file.
    QCOMPARE(TestFiles::readText(settingsPath), own);
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Own"));
}

void tst_Application::workingFolderIsTheExecutablesFolder()
{
    // Plug-ins shipped beside the program lie in its "bin" folder.
    const QString folder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    // Qt ignores a library path that doesn't exist, so the folder must be there before the call.
    // madeBin is true only if this test created it, which keeps an existing bin folder from being
    // removed.
    const bool madeBin = !QFileInfo::exists(folder + "/bin") && QDir().mkpath(folder + "/bin");
    setApplicationLibraryPath();
    // The paths are taken while the folder exists, and it is removed before the checks, so a
    // failing check leaves nothing behind.
    const QStringList paths = QCoreApplication::libraryPaths();
    if (madeBin)
        QDir().rmdir(folder + "/bin");
    // init() had moved into the case's install folder, so this can only match if the call changed
    // the folder.
    QCOMPARE(QDir::currentPath(), folder);
    QVERIFY2(paths.contains(folder + "/bin"), qPrintable(paths.join(',')));
}

// "stored" is the language in the application settings, "initial" the one-time InitialLanguage
// key, and "faq" the ending of the help link that goes with the result.
void tst_Application::startLanguage_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("faq");

    const QStringList enFr = {"en", "fr"};
    // An unavailable first-start language leads to English, not to the stored "fr", although that
    // one is installed.
    QTest::newRow("first-start language unavailable") << enFr << "fr" << "xx" << "en" << "help.html";
    QTest::newRow("first-start language wins") << enFr << "en" << "fr" << "fr" << "help_fr.html";
    QTest::newRow("stored language kept") << enFr << "fr" << "" << "fr" << "help_fr.html";
    QTest::newRow("stored language unavailable") << enFr << "de" << "" << "en" << "help.html";
    QTest::newRow("letter case counts") << enFr << "FR" << "" << "en" << "help.html";
    // The help page is chosen separately from the interface: German is started, but the link is
    // the same as for English.
    QTest::newRow("first start in German")
        << QStringList{"de", "en", "fr"} << "fr" << "de" << "de" << "help.html";
}

void tst_Application::startLanguage()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, stored);
    QFETCH(QString, initial);
    QFETCH(QString, expected);
    QFETCH(QString, faq);

    addTranslations(m_work + "install/datas/languages/", "app_", installed);
    ApplicationSettings::instance().setApplicationLanguage(stored);
    // An empty value means no key at all, which is the ordinary start after the first one.
    if (!initial.isEmpty())
        QSettings(QSettings::UserScope, "Brennmark", "Quillora4").setValue("InitialLanguage", initial);

    initApplicationLanguages();

    QCOMPARE(ApplicationSettings::instance().applicationLanguage(), expected);
    QCOMPARE(LanguageSupport::currentLanguage(), expected);
    // The chosen language is moved to the front rather than added, so the count stays that of the
    // installed files.
    QCOMPARE(LanguageSupport::availableLanguages().value(0), expected);
    QCOMPARE(LanguageSupport::availableLanguages().size(), installed.size());
    // Read once: the key is gone afterwards, whether it was used or not.
    QVERIFY(!QSettings(QSettings::UserScope, "Brennmark", "Quillora4").contains("InitialLanguage"));
    // The ending tells the pages apart, since "help_fr.html" doesn't end with "help.html".
    QVERIFY(applicationLink("faq").endsWith(faq));
}

void tst_Application::languagesOfBothFoldersListedOnce()
{
    const QString translations = ApplicationSettings::instance().translationsFolder();
    addTranslations(m_work + "install/datas/languages/", "app_", {"en", "fr"});
    addTranslations(translations, "app_", {"fr", "it"});
    ApplicationSettings::instance().setApplicationLanguage("it");

    initApplicationLanguages();

    // "fr" lies in both folders and appears once; "it", found only in the data folder, comes first
    // because it is the chosen one.
    QCOMPARE(LanguageSupport::availableLanguages(), QStringList({"it", "en", "fr"}));
}

void tst_Application::translatorsOfTheStartLanguageAreInstalled()
{
    // The data folder's translations win over the installation's.
    addTranslations(m_work + "install/datas/languages/", "app_", {"en", "fr"}, "installed");
    addTranslations(ApplicationSettings::instance().translationsFolder(), "app_", {"fr"}, "own");
    // A web-message language without an interface translation is loaded
    // for the generated pages only.
    addTranslations(m_work + "install/datas/languages/", "web_", {"de"}, "web");
    ApplicationSettings::instance().setApplicationLanguage("fr");

    initApplicationLanguages();

    QCOMPARE(QCoreApplication::translate("tst_Application", "greeting"), QStringLiteral("own fr"));
    // translateIn() asks for a language by code, so English and German can be checked while French
    // is current.
    QCOMPARE(LanguageSupport::translateIn("tst_Application", "greeting", "en"),
             QStringLiteral("installed en"));
    QCOMPARE(LanguageSupport::translateIn("tst_Application", "greeting", "de"),
             QStringLiteral("web de"));

    // Switching replaces the installed translators.
    LanguageSupport::setCurrentLanguage("en");
    // If the French translator were still in place, this could give "own fr" instead.
    QCOMPARE(QCoreApplication::translate("tst_Application", "greeting"),
             QStringLiteral("installed en"));
}

void tst_Application::userFolderWinsForAnInstalledLanguage()
{
    const QString installed = m_work + "install/datas/languages/";
    const QString own = ApplicationSettings::instance().translationsFolder();
    addTranslations(installed, "app_", {"fr", "de", "en"});
    addTranslations(own, "app_", {"fr"}, "own");
    ApplicationSettings::instance().setApplicationLanguage("fr");

    initApplicationLanguages();

    // Installed languages by file name, then the user's; the chosen first.
    QCOMPARE(LanguageSupport::availableLanguages(), QStringList({"fr", "de", "en"}));
    QStringList frenchFiles;
    // Loaded translators are children of the application object and named after their file, so the
    // names show which of the two French files was taken.
    for (const QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        if (translator->objectName().endsWith("app_fr.qm"))
            frenchFiles << translator->objectName();
    }
    QVERIFY2(frenchFiles.contains(own + "app_fr.qm"), qPrintable(frenchFiles.join(',')));
    QVERIFY(!frenchFiles.contains(installed + "app_fr.qm"));
    // The names alone don't prove that the translator is in use; the translated text does.
    QCOMPARE(QCoreApplication::translate("tst_Application", "greeting"), QStringLiteral("own fr"));
}

void tst_Application::toolkitTextsFollowTheInterfaceLanguage()
{
    // Only the application's own German file is installed; the toolkit's
    // German texts come from the system's Qt translations.
    addTranslations(m_work + "install/datas/languages/", "app_", {"en", "de"});
    ApplicationSettings::instance().setApplicationLanguage("de");

    initApplicationLanguages();

    QDialogButtonBox german(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // This label is not in the files written above, so it needs the German Qt translations to be
    // present on the system.
    QCOMPARE(german.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(LanguageSupport::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    LanguageSupport::setCurrentLanguage("en");
    // A new box is built after the switch, so its label is looked up in the language now current.
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

QUILLORA_TEST_MAIN(tst_Application)
#include "tst_application.moc"
