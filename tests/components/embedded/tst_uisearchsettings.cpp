/*
 * Drives the search settings dialog and checks what it shows and what OK and Cancel leave behind.
 * The dialog is given no site, so a test that needs one opens an OpenedSite first and only then
 * constructs the dialog. Widgets are found by object name and buttons are clicked for real.
 * Outcomes are read from the settings in memory, from web_project.xml parsed again from disk, and
 * from the search index's modification id.
 */
#include "model/search/searchindexationsettings.h"
#include "model/search/searchindexresource.h"
#include "components/embedded/uisearchsettings.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include "support/openedsite.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"
#include "testpaths.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Parses the file anew at each call, so a value that only reached memory does not pass. An absent
// element ends in an empty string, which differs from both "true" and "false". The root must end
// with a slash, because the file name is appended directly.
QString savedSwitch(const QString &root, const QString &name)
{
    return XmlTestUtils::parseRoot(TestFiles::readText(root + QStringLiteral("web_project.xml")))
        .firstChildElement(QStringLiteral("general_settings"))
        .firstChildElement(QStringLiteral("search_indexation_settings"))
        .firstChildElement(name)
        .attribute(QStringLiteral("val"));
}

// Aborts the whole run on an unknown name, so callers use the pointer unchecked. QVERIFY would not
// do here: it leaves by a plain return, which a function with a result cannot use.
template<class T>
T *child(QDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Clicking the box's own button runs the dialog's connections without show() or exec(), so
// result() can be read right after.
void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, "dbbButtons")->button(which)->click();
}

} // namespace

// Sites and dialogs are locals of their test; the dialog, declared later, is destroyed before its
// site.
class TestUISearchSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newSiteShowsDefaults();
    void shownSwitches();
    void okStoresAndSaves();
    void okWithoutChangeRenewsTheIndex();
    void cancelChangesNothing();
    void withoutSite();

private:
    // A member because installTranslator() takes no ownership: the translator has to outlive the
    // tests that compare shown texts.
    QTranslator m_translator;
};

void TestUISearchSettings::initTestCase()
{
    // A failure here makes Qt Test skip the remaining tests.
    QVERIFY(m_translator.load(QString::fromUtf8(TestPaths::DatasDir)
                              + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void TestUISearchSettings::newSiteShowsDefaults()
{
    OpenedSite site(SiteFiles::generalSettings(QString()));
    QVERIFY(site.isOpen());
    UISearchSettings dialog;
    auto *images = child<QGroupBox>(dialog, "gbImagesIndexation");
    auto *fileNames = child<QCheckBox>(dialog, "cbImagesFileNameIndexation");
    QVERIFY(!images->isChecked());
    QVERIFY(!fileNames->isChecked());
    QVERIFY(!fileNames->isEnabled());
    QVERIFY(child<QCheckBox>(dialog, "cb_index_meta_titles")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "cb_index_meta_keywords")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "cb_index_meta_description")->isChecked());
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.size(), QSize(551, 279));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // The interface shows texts, never the title's key.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Search settings"));

    // File names are only indexed together with the images.
    images->setChecked(true);
    QVERIFY(fileNames->isEnabled());
}

void TestUISearchSettings::shownSwitches()
{
    // Titles and description are left out on purpose: they must show as checked, while the stored
    // "false" unchecks the keywords.
    OpenedSite site(SiteFiles::generalSettings(
        QStringLiteral("<search_indexation_settings>"
                       "<enable_image_indexation val=\"true\"/>"
                       "<enable_image_filename_indexation val=\"true\"/>"
                       "<index_meta_page_keywords val=\"false\"/>"
                       "</search_indexation_settings>")));
    QVERIFY(site.isOpen());
    UISearchSettings dialog;
    QVERIFY(child<QGroupBox>(dialog, "gbImagesIndexation")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "cbImagesFileNameIndexation")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "cb_index_meta_titles")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog, "cb_index_meta_keywords")->isChecked());
    QVERIFY(child<QCheckBox>(dialog, "cb_index_meta_description")->isChecked());
}

void TestUISearchSettings::okStoresAndSaves()
{
    OpenedSite site(SiteFiles::generalSettings(QString()));
    QVERIFY(site.isOpen());
    // No widget touched here stands for this flag. It is set first and checked after OK, to show
    // that accepting changes the switches and keeps the rest of the settings.
    site.project().generalSettings()->search_indexation_settings.unstored_flag = true;
    UISearchSettings dialog;
    child<QGroupBox>(dialog, "gbImagesIndexation")->setChecked(true);
    child<QCheckBox>(dialog, "cbImagesFileNameIndexation")->setChecked(true);
    child<QCheckBox>(dialog, "cb_index_meta_description")->setChecked(false);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const SearchIndexationSettings &settings =
        site.project().generalSettings()->search_indexation_settings;
    QVERIFY(settings.enable_image_indexation);
    QVERIFY(settings.enable_image_filename_indexation);
    QVERIFY(settings.index_meta_page_title);
    QVERIFY(!settings.index_meta_page_description);
    QVERIFY(settings.unstored_flag);
    QCOMPARE(savedSwitch(site.root(), "enable_image_indexation"), QStringLiteral("true"));
    QCOMPARE(savedSwitch(site.root(), "enable_image_filename_indexation"), QStringLiteral("true"));
    QCOMPARE(savedSwitch(site.root(), "index_meta_page_description"), QStringLiteral("false"));
}

void TestUISearchSettings::okWithoutChangeRenewsTheIndex()
{
    OpenedSite site(SiteFiles::generalSettings(QString()));
    QVERIFY(site.isOpen());
    // With the file gone, reading a switch at the end proves that OK wrote it again even though
    // nothing was edited.
    QVERIFY(QFile::remove(site.root() + QStringLiteral("web_project.xml")));
    const QString id = site.project().searchIndex()->modificationId();

    UISearchSettings dialog;
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(site.project().searchIndex()->modificationId() != id);
    QCOMPARE(savedSwitch(site.root(), "index_meta_page_title"), QStringLiteral("true"));
}

void TestUISearchSettings::cancelChangesNothing()
{
    OpenedSite site(SiteFiles::generalSettings(QString()));
    QVERIFY(site.isOpen());
    // The raw bytes are compared later, so even a change of formatting would show.
    const QByteArray stored = TestFiles::readText(site.root() + QStringLiteral("web_project.xml"));
    const QString id = site.project().searchIndex()->modificationId();

    UISearchSettings dialog;
    // One switch goes on and one goes off, against the defaults, so either leaking into the
    // settings would be noticed.
    child<QGroupBox>(dialog, "gbImagesIndexation")->setChecked(true);
    child<QCheckBox>(dialog, "cb_index_meta_titles")->setChecked(false);
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    QCOMPARE(TestFiles::readText(site.root() + QStringLiteral("web_project.xml")), stored);
    QCOMPARE(site.project().searchIndex()->modificationId(), id);
    QVERIFY(!site.project().generalSettings()->search_indexation_settings.enable_image_indexation);
    QVERIFY(site.project().generalSettings()->search_indexation_settings.index_meta_page_title);
}

void TestUISearchSettings::withoutSite()
{
    // Needs the sites of other tests to be closed. Without a site the image group shows checked
    // and the other boxes unchecked, the reverse of a new site.
    QVERIFY(!WebProject::current());
    UISearchSettings dialog;
    QVERIFY(child<QGroupBox>(dialog, "gbImagesIndexation")->isChecked());
    for (const char *name : {"cbImagesFileNameIndexation", "cb_index_meta_titles",
                             "cb_index_meta_keywords", "cb_index_meta_description"})
        QVERIFY2(!child<QCheckBox>(dialog, name)->isChecked(), name);
    // OK still has to close the dialog as accepted when there is no site to store into.
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QUILLORA_TEST_MAIN(TestUISearchSettings)
#include "tst_uisearchsettings.moc"
