/*
 * Checks where the application keeps its data, how settings.xml is read and written, the cache of
 * web space records, and the small grid and image settings objects. The tests share one
 * ApplicationSettings instance and one temporary folder, in which most of them pick a subfolder of
 * their own through useDataFolder(). init() resets just the working directory and the chosen data
 * folder, so a test that changes another setting puts it back itself. initTestCase() must run
 * first, since it points the home and configuration folders into the temporary one.
 */
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Writes the whole file, making its folder first.
bool writeFile(const QString &path, const QByteArray &content)
{
    // mkpath() also succeeds for a folder that is already there; if it fails, no write is tried.
    return QDir().mkpath(QFileInfo(path).path()) && TestFiles::writeText(path, content);
}

// A file that cannot be opened or parsed gives a null element. Its tag name and child list are
// then empty, so the caller's comparison fails instead of the program.
QDomElement rootOf(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QDomElement();
    return document.documentElement();
}

// Lists direct children in document order, so the comparisons also fix the order in which keys are
// written.
QStringList childNames(const QDomElement &parent)
{
    QStringList names;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// The children are pasted in as they are, so they must be well-formed XML.
QByteArray settingsFile(const QByteArray &root, const QByteArray &children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + children + "</" + root
           + ">\n";
}

} // namespace

class TestApplicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void generatedFilesPattern_data();
    void generatedFilesPattern();
    void portableInstallation_data();
    void portableInstallation();
    void customDataFolder_data();
    void customDataFolder();
    void foldersUnderTheDataFolder();

    void firstSaveWritesEveryKeyButAnEmptyBrowser();
    void browserIsWrittenWhenSet();
    void downloadHostIsWrittenWhenChanged();
    void foreignRootIsNotRead();
    void missingKeysKeepTheirValues();
    void carriedValuesSurvive();
    void zOrderDiagnosticFollowsTheFile();
    void ensureSettingsFile();
    void saveFailsWhereTheFolderCannotBeMade();

    void webSpaceNames();
    void cacheBelongsToOneDataFolder();
    void forgottenWebSpaceIsReadAgain();
    void renamingInTheCache();

    void gridDefaultsWhenMissing();
    void disabledGridKeepsItsValues();
    void attractionIsNeverStored();
    void imageSettingsForm();

    void imageFormats();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    void useDataFolder(const QString &relative);

    // Lives as long as the test object and is removed with it. Files stay from one test to the
    // next, hence the different subfolder names.
    QTemporaryDir m_dir;
};

void TestApplicationSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The user's own settings, documents and configuration stay untouched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
    // The default data folder is expected under this home, as customDataFolder() checks.
    qputenv("HOME", path("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("home/.config").toLocal8Bit());
    QVERIFY(QDir().mkpath(path("home/.config")));
    QVERIFY(QDir().mkpath(path("work")));
    // The working directory decides whether an installation counts as portable, so the tests start
    // from a folder that has no such marker.
    QVERIFY(QDir::setCurrent(path("work")));
}

// Runs before each test function and each data row. portableInstallation() leaves the working
// directory inside a portable folder, and without the reset the following tests would get that
// folder's data path.
void TestApplicationSettings::init()
{
    QVERIFY(QDir::setCurrent(path("work")));
    ApplicationSettings::instance().setCustomDataFolder(QString());
}

// A failed QCOMPARE in here returns from this helper alone; the calling test goes on, though it is
// recorded as failed.
void TestApplicationSettings::useDataFolder(const QString &relative)
{
    ApplicationSettings::instance().setCustomDataFolder(path(relative));
    QCOMPARE(ApplicationSettings::instance().dataFolder(), path(relative) + "/");
}

void TestApplicationSettings::generatedFilesPattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("generated");
    QTest::newRow("global style") << "zu_global_style.css" << true;
    QTest::newRow("page") << "trelm_index.html" << true;
    QTest::newRow("site map of a language") << "sitemap_en.xml" << true;
    QTest::newRow("image") << "photo.jpg" << true;
    QTest::newRow("local access file") << "_.htaccess" << true;
    QTest::newRow("script library") << "jquery.js" << true;
    QTest::newRow("php helper") << "zuCommonFunction.php" << true;
    QTest::newRow("user's page") << "index.html" << false;
    QTest::newRow("letter case counts") << "photo.JPG" << false;
    // The row holds the bare folder name, without a file in it, and must not match.
    QTest::newRow("support folder alone") << "zu_files" << false;
    QTest::newRow("dot is not a wildcard") << "jqueryXjs" << false;
    QTest::newRow("real access file") << ".htaccess" << false;
}

void TestApplicationSettings::generatedFilesPattern()
{
    QFETCH(QString, name);
    // Anchored, so the whole name must match; otherwise a name merely containing a generated one
    // would pass.
    const QRegularExpression expression(
        QRegularExpression::anchoredPattern(ApplicationSettings::generatedFilesPattern()));
    // An invalid expression matches nothing, so the rows expecting false would pass without
    // testing anything.
    QVERIFY(expression.isValid());
    QTEST(expression.match(name).hasMatch(), "generated");
}

// An empty root stands for an installation that is not portable.
void TestApplicationSettings::portableInstallation_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("root");
    QTest::newRow("inside the portable folder")
        << QStringList({"p1/portable_zu4/bin"}) << "p1/portable_zu4/bin" << "p1/portable_zu4/";
    QTest::newRow("letter case counts") << QStringList({"p2/Portable_ZU4/bin"})
                                        << "p2/Portable_ZU4/bin" << QString();
    // The name begins with the marker, but no folder of exactly the marker's name exists in p3, so
    // nothing is found.
    QTest::newRow("longer name without the folder")
        << QStringList({"p3/portable_zu4_old/bin"}) << "p3/portable_zu4_old/bin" << QString();
    // The same working directory as in the row above, except that "portable_zu4" now exists beside
    // it and is taken as the root, although the program runs from the longer name.
    QTest::newRow("longer name beside the folder")
        << QStringList({"p4/portable_zu4_old/bin", "p4/portable_zu4"}) << "p4/portable_zu4_old/bin"
        << "p4/portable_zu4/";
    QTest::newRow("no marker") << QStringList({"p5/apps/bin"}) << "p5/apps/bin" << QString();
}

void TestApplicationSettings::portableInstallation()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, current);
    QFETCH(QString, root);
    // The folders must exist before the working directory can move into one of them.
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(path(folder)));
    // Set in all rows, so that the data folder shows which of the two wins, the portable one or
    // the chosen one.
    ApplicationSettings::instance().setCustomDataFolder(path("custom"));
    QVERIFY(QDir::setCurrent(path(current)));

    // Filled beforehand to show that the function clears both strings when it finds nothing.
    QString foundRoot = "stale";
    QString programFolder = "stale";
    QCOMPARE(portableInstallationFolder(foundRoot, programFolder), !root.isEmpty());
    if (root.isEmpty()) {
        QVERIFY(foundRoot.isEmpty() && programFolder.isEmpty());
        QCOMPARE(ApplicationSettings::instance().dataFolder(), path("custom") + "/");
        return;
    }
    QCOMPARE(foundRoot, path(root));
    QCOMPARE(programFolder, path(root) + "bin/");
    // The chosen folder is not consulted in a portable installation.
    QCOMPARE(ApplicationSettings::instance().dataFolder(),
             path(root) + "Documents/Quillora_4/");
}

// The stored text is kept as given, while the folder read back is cleaned and ends with "/":
// "/srv/Sites/../Other" gives "/srv/Other/".
void TestApplicationSettings::customDataFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/srv/Sites" << "/srv/Sites/";
    QTest::newRow("ending with /") << "/srv/Sites/" << "/srv/Sites/";
    QTest::newRow("dot segment") << "/srv/Sites/./" << "/srv/Sites/";
    QTest::newRow("dot-dot segment") << "/srv/Sites/../Other" << "/srv/Other/";
    QTest::newRow("none") << "" << "";
}

void TestApplicationSettings::customDataFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, folder);
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setCustomDataFolder(stored);
    QCOMPARE(settings.customDataFolder(), folder);
    // With no chosen folder the data folder falls back to the default under the home folder set in
    // initTestCase().
    const QString expected = folder.isEmpty() ? path("home/Documents/Quillora_4/") : folder;
    QCOMPARE(settings.dataFolder(), expected);
    QCOMPARE(settings.defaultDataFolder(), path("home/Documents/Quillora_4/"));
    // Kept by the platform's settings store, not in "settings.xml".
    QCOMPARE(QSettings("Brennmark", "Quillora4").value("custom_data_folder").toString(), stored);
}

void TestApplicationSettings::foldersUnderTheDataFolder()
{
    useDataFolder("data");
    const ApplicationSettings &settings = ApplicationSettings::instance();
    QCOMPARE(settings.internalFolder(), path("data/~internal/"));
    QCOMPARE(settings.translationsFolder(), path("data/~internal/translations/"));
    QCOMPARE(settings.settingsFilePath(), path("data/settings.xml"));
    // Static and relative, so the chosen data folder has no part in it.
    QCOMPARE(ApplicationSettings::siteModelsFolder(),
             QStringLiteral("datas/library_project/biblio_sites/projects/"));
}

void TestApplicationSettings::firstSaveWritesEveryKeyButAnEmptyBrowser()
{
    useDataFolder("first/data");
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setInternetBrowser(QString());
    // Neither "first" nor "first/data" exists yet, so save() has to make both levels.
    QVERIFY(!QFileInfo::exists(path("first")));
    QVERIFY(settings.save());

    const QDomElement root = rootOf(path("first/data/settings.xml"));
    // "undefined" is the literal root name of the format; foreignRootIsNotRead() shows that a file
    // with another root is not read.
    QCOMPARE(root.tagName(), QStringLiteral("undefined"));
    // The complete list in order. The browser and the download host are absent, since both are
    // written only when they differ from their default.
    QCOMPARE(childNames(root),
             QStringList({"recent_user", "app_window_geo", "app_window_state",
                          "page_selector_splitter_state", "enable_spellchecker",
                          "font_combobox_display", "application_language", "application_style",
                          "last_successfull_checking_update", "last_update_webfont",
                          "global_ftp_timeout", "image_settings", "framework_component_settings",
                          "debug_z_index", "inspector_position",
                          "show_welcome_dialog_at_startup", "disable_html_preview"}));
    // Expects the default timeout. Test slots run in the order they are declared, and no test
    // before this one calls load(), so a move behind carriedValuesSurvive(), whose file says 30,
    // could break it.
    QCOMPARE(root.firstChildElement("global_ftp_timeout").attribute("val"), QStringLiteral("12"));
    QCOMPARE(root.firstChildElement("show_welcome_dialog_at_startup").attribute("val"),
             QStringLiteral("true"));
}

void TestApplicationSettings::browserIsWrittenWhenSet()
{
    useDataFolder("browser");
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setInternetBrowser("/usr/bin/firefox");
    QVERIFY(settings.save());
    // Emptied in memory before the load, so the path read back can only come from the file.
    settings.setInternetBrowser(QString());

    const QStringList names = childNames(rootOf(path("browser/settings.xml")));
    // The key has a fixed place, straight after the timeout, when it is written.
    QCOMPARE(names.indexOf("internet_browser"), names.indexOf("global_ftp_timeout") + 1);
    settings.load();
    QCOMPARE(settings.internetBrowser(), QStringLiteral("/usr/bin/firefox"));
    // Put back for the tests that follow, as init() does not touch the browser.
    settings.setInternetBrowser(QString());
}

void TestApplicationSettings::downloadHostIsWrittenWhenChanged()
{
    useDataFolder("download");
    ApplicationSettings &settings = ApplicationSettings::instance();
    QCOMPARE(settings.prestaShopDownloadHost(), ApplicationSettings::defaultPrestaShopDownloadHost());
    QVERIFY(settings.save());
    // The default host leaves no key in the file.
    QVERIFY(!childNames(rootOf(path("download/settings.xml"))).contains("prestashop_download_host"));

    settings.setPrestaShopDownloadHost("mirror.example");
    QVERIFY(settings.save());
    // Back to the default first, so that "mirror.example" below proves the file was read.
    settings.setPrestaShopDownloadHost(ApplicationSettings::defaultPrestaShopDownloadHost());
    settings.load();
    QCOMPARE(settings.prestaShopDownloadHost(), QStringLiteral("mirror.example"));
    settings.setPrestaShopDownloadHost(ApplicationSettings::defaultPrestaShopDownloadHost());
}

void TestApplicationSettings::foreignRootIsNotRead()
{
    useDataFolder("foreign");
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setRecentUser("kept");
    QVERIFY(writeFile(path("foreign/settings.xml"),
                                 settingsFile("application_settings",
                                              "<recent_user val=\"other\"/>")));
    // The message is required as well as silenced: QtTest fails the test if it does not arrive.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("error reading xml file:"));
    // load() reports success although it took nothing from the file; the check of the recent user
    // shows that the old value stands.
    QVERIFY(settings.load());
    QCOMPARE(settings.recentUser(), QStringLiteral("kept"));

    // Saving replaces the foreign file with one of the expected root.
    QVERIFY(settings.save());
    QCOMPARE(rootOf(path("foreign/settings.xml")).tagName(), QStringLiteral("undefined"));
}

void TestApplicationSettings::missingKeysKeepTheirValues()
{
    useDataFolder("partial");
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setApplicationLanguage("fr");
    // Given in UTC, so the comparison does not depend on the machine's time zone.
    const QDateTime checked(QDate(2013, 1, 5), QTime(10, 30), Qt::UTC);
    settings.setLastSuccessfulCheckingUpdate(checked);
    QVERIFY(writeFile(path("partial/settings.xml"),
                                 settingsFile("undefined", "<recent_user val=\"alpha\"/>")));
    // The file holds the recent user alone. That value changes, while language and date keep what
    // was set in memory and the grid step is at its default of 20.
    QVERIFY(settings.load());
    QCOMPARE(settings.recentUser(), QStringLiteral("alpha"));
    QCOMPARE(settings.applicationLanguage(), QStringLiteral("fr"));
    QCOMPARE(settings.lastSuccessfulCheckingUpdate(), checked);
    QCOMPARE(settings.frameworkComponentSettings()->magneticGridStep(), 20);
    settings.setApplicationLanguage(QString());
    settings.setLastSuccessfulCheckingUpdate(QDateTime());
}

// Values the program does not act on must still pass from the loaded file to the saved one.
void TestApplicationSettings::carriedValuesSurvive()
{
    useDataFolder("carried");
    ApplicationSettings &settings = ApplicationSettings::instance();
    QVERIFY(writeFile(
        path("carried/settings.xml"),
        settingsFile("undefined", "<enable_spellchecker val=\"false\"/>"
                                  "<font_combobox_display val=\"2\"/>"
                                  "<application_style val=\"x\"/>"
                                  "<global_ftp_timeout val=\"30\"/>"
                                  "<inspector_position x=\"12\" y=\"-4\"/>")));
    QVERIFY(settings.load());
    QVERIFY(!settings.enableSpellchecker());
    // The getter answers 0 although the file says 2, yet the save below must write 2 again. The
    // value read is thus kept apart from the value reported.
    QCOMPARE(settings.fontComboBoxDisplay(), 0);
    // A point is stored in the attributes x and y, not in val, and may be negative.
    QCOMPARE(settings.inspectorPosition, QPoint(12, -4));

    QVERIFY(settings.save());
    const QDomElement root = rootOf(path("carried/settings.xml"));
    QCOMPARE(root.firstChildElement("enable_spellchecker").attribute("val"),
             QStringLiteral("false"));
    QCOMPARE(root.firstChildElement("font_combobox_display").attribute("val"),
             QStringLiteral("2"));
    QCOMPARE(root.firstChildElement("application_style").attribute("val"), QStringLiteral("x"));
    QCOMPARE(root.firstChildElement("global_ftp_timeout").attribute("val"), QStringLiteral("30"));
}

void TestApplicationSettings::zOrderDiagnosticFollowsTheFile()
{
    useDataFolder("zorder");
    ApplicationSettings &settings = ApplicationSettings::instance();
    // A static switch, so it can be asked without the instance; load() is what changes it.
    QVERIFY(!ApplicationSettings::isZOrderDiagnosticOn());
    QVERIFY(writeFile(path("zorder/settings.xml"),
                                 settingsFile("undefined", "<debug_z_index val=\"true\"/>")));
    settings.load();
    QVERIFY(ApplicationSettings::isZOrderDiagnosticOn());
    // States false outright instead of leaving the key out, as a missing key follows another rule.
    QVERIFY(writeFile(path("zorder/settings.xml"),
                                 settingsFile("undefined", "<debug_z_index val=\"false\"/>")));
    settings.load();
    QVERIFY(!ApplicationSettings::isZOrderDiagnosticOn());
}

void TestApplicationSettings::ensureSettingsFile()
{
    useDataFolder("ensure");
    ApplicationSettings &settings = ApplicationSettings::instance();
    // The folder is new, so the first call has to create the file.
    QVERIFY(settings.ensureSettingsFile());
    QVERIFY(QFileInfo::exists(path("ensure/settings.xml")));

    // An existing file is left as it is.
    const QByteArray own = settingsFile("undefined", "<recent_user val=\"mine\"/>");
    QVERIFY(writeFile(path("ensure/settings.xml"), own));
    QVERIFY(settings.ensureSettingsFile());
    // Compared byte for byte: loading the file and saving it again would add the other keys and
    // fail here.
    QCOMPARE(TestFiles::readText(path("ensure/settings.xml")), own);
}

void TestApplicationSettings::saveFailsWhereTheFolderCannotBeMade()
{
    // A file stands where the data folder should be.
    QVERIFY(writeFile(path("blocked"), "not a folder"));
    ApplicationSettings::instance().setCustomDataFolder(path("blocked/data"));
    QVERIFY(!ApplicationSettings::instance().save());
    QVERIFY(!ApplicationSettings::instance().ensureSettingsFile());
}

void TestApplicationSettings::webSpaceNames()
{
    useDataFolder("spaces");
    // Folders beginning with "~", "#" or "." are not web spaces. "gamma/nested" adds "gamma"
    // alone, because deeper levels are not listed.
    for (const char *folder : {"alpha", "Beta", "~internal", "~removed_x_2013-01-05", "#tmp",
                               ".hidden", "gamma/nested"})
        QVERIFY(QDir().mkpath(path("spaces/") + folder));
    QVERIFY(writeFile(path("spaces/settings.xml"), "<undefined/>"));
    // Sorted without regard to case, as plain character order would put "Beta" before "alpha". The
    // settings file is not a folder and stays out.
    QCOMPARE(ApplicationSettings::instance().webSpaceNames(),
             QStringList({"alpha", "Beta", "gamma"}));
}

void TestApplicationSettings::cacheBelongsToOneDataFolder()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    useDataFolder("one");
    UserSettings written("shared");
    written.setRecentWebsiteIndex(1);
    // Saved by an object outside the cache, so the settings must read the value 1 from disk on
    // first use.
    QVERIFY(written.save());
    QCOMPARE(settings.userSettings("shared", false)->recentWebsiteIndex(), 1);

    // Reading this folder's settings again keeps the records.
    UserSettings *cached = settings.userSettings("shared", false);
    // Changed in the cached record but not saved: the file still says 1, so reading 5 after load()
    // proves that the record was kept.
    cached->setRecentWebsiteIndex(5);
    settings.load();
    QCOMPARE(settings.userSettings("shared", false)->recentWebsiteIndex(), 5);

    useDataFolder("two");
    UserSettings other("shared");
    other.setRecentWebsiteIndex(2);
    QVERIFY(other.save());
    settings.load();
    // A record left over from folder "one" would answer 5. The 2 shows that the switch makes the
    // cache read the new folder; the earlier pointer is not used after it.
    QCOMPARE(settings.userSettings("shared", false)->recentWebsiteIndex(), 2);
}

void TestApplicationSettings::forgottenWebSpaceIsReadAgain()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    useDataFolder("forget");
    // With true a missing record is made; with false, as below, the answer is null when there is
    // none.
    UserSettings *created = settings.userSettings("gone", true);
    QVERIFY(created);
    created->setRecentWebsiteIndex(7);
    // The 7 was never saved, so it goes with the record. The pointer must not be used after this
    // call.
    settings.forgetUserSettings("gone");
    // A new web space of the same name starts from its defaults.
    QVERIFY(!settings.userSettings("gone", false));
    // -1 is the default index, so nothing of the forgotten record has come back.
    QCOMPARE(settings.userSettings("gone", true)->recentWebsiteIndex(), -1);
}

void TestApplicationSettings::renamingInTheCache()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    useDataFolder("rename");
    UserSettings *a = settings.userSettings("a", true);
    UserSettings *b = settings.userSettings("b", true);

    // Onto a name already cached: refused, and said to the caller (the
    // settings show nothing); both entries stay.
    QString shown;
    // A modal message box would block the test. The timer keeps running inside the box's own event
    // loop, notes the class of the box and closes it, so the test fails with a name instead of
    // hanging.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            shown = box->metaObject()->className();
            box->close();
        }
    });
    closer.start(10);
    QVERIFY(!settings.changeNameInCache("a", "b"));
    // Gives the timer time for a few more ticks, in case a box is opened without blocking the
    // call.
    QTest::qWait(30);
    closer.stop();
    QCOMPARE(shown, QString());
    // Pointers are compared, not values: the refused renaming must leave the very same records
    // under their names.
    QCOMPARE(settings.userSettings("a", false), a);
    QCOMPARE(settings.userSettings("b", false), b);

    // The record itself renames its entry.
    a->setName("c");
    QCOMPARE(a->name(), QStringLiteral("c"));
    QCOMPARE(settings.userSettings("c", false), a);
    QVERIFY(!settings.userSettings("a", false));
    QCOMPARE(a->folder(), path("rename/c/"));
}

void TestApplicationSettings::gridDefaultsWhenMissing()
{
    useDataFolder("grid");
    ApplicationSettings &settings = ApplicationSettings::instance();
    MagneticGridSettings changed;
    changed.setMagneticGrid(false, 8, 2);
    changed.setInterComponentAttraction(false);
    settings.setFrameworkComponentSettings(changed);
    // The step was set to 8, but a disabled grid reports -1.
    QCOMPARE(settings.frameworkComponentSettings()->magneticGridStep(), -1);
    // Defaults are put back before the load, so the check below is that a file without grid
    // settings leaves them at 20 and 5 with attraction on.
    settings.setFrameworkComponentSettings(MagneticGridSettings());

    QVERIFY(writeFile(path("grid/settings.xml"), settingsFile("undefined", "")));
    settings.load();
    const MagneticGridSettings *grid = settings.frameworkComponentSettings();
    QVERIFY(grid->isMagneticGridEnabled());
    QCOMPARE(grid->magneticGridStep(), 20);
    QCOMPARE(grid->magneticGridSensibility(), 5);
    QVERIFY(grid->interComponentAttraction());
}

void TestApplicationSettings::disabledGridKeepsItsValues()
{
    MagneticGridSettings grid;
    grid.setMagneticGrid(true, 12, 3);
    // While the grid is off the getters answer -1, but the 12 and 3 set before are kept inside.
    grid.setMagneticGrid(false, -1, -1);
    QCOMPARE(grid.magneticGridStep(), -1);
    QCOMPARE(grid.magneticGridSensibility(), -1);

    QDomDocument written;
    QVERIFY(written.setContent(grid.toXmlString("grid", false)));
    const QDomElement root = written.documentElement();
    QCOMPARE(childNames(root), QStringList({"enabled_magnetic_grid", "magnetic_grid_step",
                                            "magnetic_grid_sensibility"}));
    // The kept step is written, not the reported -1, so a disabled grid can be enabled after a
    // restart with its old values.
    QCOMPARE(root.firstChildElement("magnetic_grid_step").attribute("val"), QStringLiteral("12"));

    // -1 means no new value: enabling the grid this way brings back 12 and 3.
    grid.setMagneticGrid(true, -1, -1);
    QCOMPARE(grid.magneticGridStep(), 12);
    QCOMPARE(grid.magneticGridSensibility(), 3);
}

void TestApplicationSettings::attractionIsNeverStored()
{
    MagneticGridSettings off;
    off.setInterComponentAttraction(false);
    // Equality leaves the attraction out, so a change to it alone does not make two settings
    // differ.
    QVERIFY(off == MagneticGridSettings());

    MagneticGridSettings copy = off;
    QVERIFY(!copy.interComponentAttraction());
    // Reading a text leaves the attraction as it was in the object, while copying the object, just
    // above, carries it over.
    QVERIFY(copy.fromXmlString(MagneticGridSettings().toXmlString("grid", false), "grid"));
    QVERIFY(!copy.interComponentAttraction());

    MagneticGridSettings fresh;
    // The other direction: the text made from "off" does not mention the attraction, so a fresh
    // object keeps it on.
    QVERIFY(fresh.fromXmlString(off.toXmlString("grid", false), "grid"));
    QVERIFY(fresh.interComponentAttraction());
}

void TestApplicationSettings::imageSettingsForm()
{
    ImageSettings image;
    QCOMPARE(image.defaultQuality(), 80);
    QCOMPARE(image.maxImagesSizeImportation(), 1024);
    QDomDocument written;
    QVERIFY(written.setContent(image.toXmlString("image_settings", false)));
    QCOMPARE(childNames(written.documentElement()),
             QStringList({"default_quality", "max_images_size_importation",
                          "open_dialog_when_image_dragging",
                          "default_format_for_image_dragging"}));

    // An empty format falls back to "JPEG", and the quality of 55 is taken from the same text.
    QVERIFY(image.fromXmlString("<i><default_quality val=\"55\"/>"
                                "<default_format_for_image_dragging val=\"\"/></i>",
                                "i"));
    QCOMPARE(image.defaultQuality(), 55);
    QCOMPARE(image.defaultFormatForImageDragging(), QStringLiteral("JPEG"));
    image.setImageDragging(true, "PNG");
    QVERIFY(image.openDialogWhenImageDragging());
    QCOMPARE(image.defaultFormatForImageDragging(), QStringLiteral("PNG"));
}

void TestApplicationSettings::imageFormats()
{
    const QStringList formats = ApplicationSettings::supportedImageFormats();
    QVERIFY(formats.contains("png"));
    // Small letters throughout, in contrast to the names offered for dragged images, which are
    // "JPEG" and "PNG".
    for (const QString &format : formats)
        QCOMPARE(format, format.toLower());
    const int jpeg = formats.indexOf("jpeg");
    QVERIFY(jpeg >= 0);
    // The other two endings of the same format must each be there exactly once, whether or not the
    // image library lists them itself.
    QCOMPARE(formats.count("jpg"), 1);
    QCOMPARE(formats.count("jpe"), 1);
    // Joining with ";*." puts the pattern before each further name: "png" and "jpeg" give
    // "*.png;*.jpeg".
    QCOMPARE(ApplicationSettings::imageFileFilter(), "*." + formats.join(";*."));
    QCOMPARE(ApplicationSettings::draggedImageFormats(), QStringList({"JPEG", "PNG"}));
}

// renamingInTheCache() asks QApplication for a modal widget, so this program does not take the
// guiless main used by the search tests.
QUILLORA_TEST_MAIN(TestApplicationSettings)
#include "tst_applicationsettings.moc"
