/*
 * Drives the gallery settings dialog through its child widgets and checks what it shows, stores
 * and saves. Most tests open a site whose project file holds a chosen settings fragment, build the
 * dialog on it, and press a button without running an event loop. Results are then read from the
 * project in memory and from web_project.xml on disk. The site has to be open before the dialog is
 * built, since the dialog takes its values from the current project. Values it does not offer are
 * replaced by ones it does, and OK writes those back.
 */
#include "widgets/editors/fancyboxsettingsdialog.h"

#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "support/openedsite.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "testpaths.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Builds the fragment the way the project file stores it. The values go in unescaped, so they must
// be plain text. Passing all of them to one arg() call keeps a percent sign in a value from being
// taken for a place marker.
QString fancyBoxXml(const QString &size, const QString &in, const QString &out,
                    const QString &title, bool cyclic)
{
    return QStringLiteral("<fancybox_settings><sizemax_images val=\"%1\"/>"
                          "<transitionIn val=\"%2\"/><transitionOut val=\"%3\"/>"
                          "<title_position val=\"%4\"/><cyclic_mode val=\"%5\"/>"
                          "</fancybox_settings>")
        .arg(size, in, out, title, cyclic ? QStringLiteral("true") : QStringLiteral("false"));
}

// Reads the file anew, so it shows what was really written. The root must end in a slash. If the
// file or an element is missing, the result is a null element.
QDomElement savedFancyBox(const QString &root)
{
    return XmlTestUtils::parseRoot(TestFiles::readText(root + QStringLiteral("web_project.xml")))
        .firstChildElement(QStringLiteral("general_settings"))
        .firstChildElement(QStringLiteral("fancybox_settings"));
}

// Gives an empty string for a null element or a missing attribute, so an unsaved value fails the
// comparison and does not crash.
QString savedValue(const QDomElement &settings, const QString &name)
{
    return settings.firstChildElement(name).attribute(QStringLiteral("val"));
}

// The name is the object name set in the dialog, and the type has to match too; findChild()
// returns null otherwise.
template<class T>
T *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// click() runs the connected slots before it returns, so the result of the dialog can be read
// right after.
void pressButton(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

} // namespace

class tst_FancyBoxSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownSettings_data();
    void shownSettings();
    void offeredEntries();
    void okStoresAndSaves();
    void transitionsStayApart();
    void cancelWritesNothing();
    void withoutSite();

private:
    // A member, because an installed translator must live as long as it is in use.
    QTranslator m_translator;
};

void tst_FancyBoxSettingsDialog::initTestCase()
{
    // The dialog's words are looked up by key; without this file the entries would show the keys
    // themselves.
    QVERIFY(m_translator.load(QString::fromUtf8(TestPaths::DatasDir)
                              + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void tst_FancyBoxSettingsDialog::shownSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("animation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("cyclic");

    // An empty fragment means the project file has no such element, and the defaults appear.
    QTest::newRow("saved before the setting existed") << QString() << 800 << "elastic" << "inside"
                                                      << false;
    QTest::newRow("stored values")
        << fancyBoxXml("1100", "elastic_1", "elastic_1", "over", true) << 1100 << "elastic_1"
        << "over" << true;
    // 750 is not in the list, so the box shows 200, its smallest entry, and not the nearest size.
    QTest::newRow("size not offered") << fancyBoxXml("750", "none", "none", "float", false) << 200
                                      << "none" << "float" << false;
    // The transition "Fade" ends up as "fade", and the unknown title position "nowhere" as
    // "float".
    QTest::newRow("transition not offered")
        << fancyBoxXml("300", "Fade", "Fade", "nowhere", false) << 300 << "fade" << "float" << false;
    // The two transitions differ, but there is one box for both; it shows the opening one.
    QTest::newRow("opening transition shown")
        << fancyBoxXml("400", "fade", "elastic", "inside", false) << 400 << "fade" << "inside"
        << false;
}

void tst_FancyBoxSettingsDialog::shownSettings()
{
    QFETCH(QString, stored);
    QFETCH(int, size);
    QFETCH(QString, animation);
    QFETCH(QString, title);
    QFETCH(bool, cyclic);

    OpenedSite site(SiteFiles::generalSettings(stored));
    QVERIFY(site.isOpen());

    FancyBoxSettingsDialog dialog;
    QCOMPARE(child<QComboBox>(dialog, "cbImageSize")->currentData().toInt(), size);
    QCOMPARE(child<QComboBox>(dialog, "cbAnimationType")->currentData().toString(), animation);
    QCOMPARE(child<QComboBox>(dialog, "cbTitlePosition")->currentData().toString(), title);
    QCOMPARE(child<QCheckBox>(dialog, "cb_enable_cyclic_mode")->isChecked(), cyclic);
    // Equal limits mean the dialog has a fixed size.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void tst_FancyBoxSettingsDialog::offeredEntries()
{
    // No site is needed to see what the lists offer.
    FancyBoxSettingsDialog dialog;
    auto *sizes = child<QComboBox>(dialog, "cbImageSize");
    // Eleven entries run from 200 at index 0 to 1200 at index 10.
    QCOMPARE(sizes->count(), 11);
    QCOMPARE(sizes->itemText(0), QStringLiteral("200 x 200"));
    QCOMPARE(sizes->itemData(10).toInt(), 1200);
    // The words come from the translation.
    auto *animations = child<QComboBox>(dialog, "cbAnimationType");
    QCOMPARE(animations->count(), 4);
    QVERIFY(!animations->itemText(0).startsWith(QLatin1String("fancybox_")));
}

void tst_FancyBoxSettingsDialog::okStoresAndSaves()
{
    // 750 is not offered and the two transitions differ, so what is shown is not what is stored.
    // Pressing OK untouched therefore changes the settings.
    OpenedSite site(SiteFiles::generalSettings(fancyBoxXml("750", "fade", "none", "over", true)));
    QVERIFY(site.isOpen());
    WebProject &project = site.project();
    const QString root = site.root();
    // Nothing is changed in the dialog: OK still stores what it shows and
    // saves the site.
    QVERIFY(QFile::remove(root + QStringLiteral("web_project.xml")));

    // The file is gone at this point, so whatever is read from it below was written by OK.
    FancyBoxSettingsDialog dialog;
    pressButton(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const FancyBoxSettings &settings = project.generalSettings()->fancybox_settings;
    QCOMPARE(settings.sizemax_images, 200);
    QCOMPARE(settings.transitionIn, QStringLiteral("fade"));
    // The stored "none" is lost: the one animation shown is written to both transitions.
    QCOMPARE(settings.transitionOut, QStringLiteral("fade"));
    QCOMPARE(settings.title_position, QStringLiteral("over"));
    QVERIFY(settings.cyclic_mode);

    const QDomElement saved = savedFancyBox(root);
    QCOMPARE(savedValue(saved, QStringLiteral("sizemax_images")), QStringLiteral("200"));
    QCOMPARE(savedValue(saved, QStringLiteral("transitionOut")), QStringLiteral("fade"));
    QCOMPARE(savedValue(saved, QStringLiteral("cyclic_mode")), QStringLiteral("true"));
}

// Picks one animation and finds it under both transitionIn and transitionOut in the saved file.
void tst_FancyBoxSettingsDialog::transitionsStayApart()
{
    OpenedSite site(SiteFiles::generalSettings(QString()));
    QVERIFY(site.isOpen());
    const QString root = site.root();

    FancyBoxSettingsDialog dialog;
    auto *animations = child<QComboBox>(dialog, "cbAnimationType");
    animations->setCurrentIndex(animations->findData(QStringLiteral("elastic_1")));
    // Index 3 is the entry for 500.
    child<QComboBox>(dialog, "cbImageSize")->setCurrentIndex(3);
    pressButton(dialog, QDialogButtonBox::Ok);

    const QDomElement saved = savedFancyBox(root);
    QCOMPARE(savedValue(saved, QStringLiteral("transitionIn")), QStringLiteral("elastic_1"));
    QCOMPARE(savedValue(saved, QStringLiteral("transitionOut")), QStringLiteral("elastic_1"));
    QCOMPARE(savedValue(saved, QStringLiteral("sizemax_images")), QStringLiteral("500"));
}

void tst_FancyBoxSettingsDialog::cancelWritesNothing()
{
    OpenedSite site(SiteFiles::generalSettings(fancyBoxXml("750", "fade", "none", "over", true)));
    QVERIFY(site.isOpen());
    WebProject &project = site.project();
    const QString root = site.root();
    // With the file removed, any save by Cancel would show as a new file.
    QVERIFY(QFile::remove(root + QStringLiteral("web_project.xml")));

    FancyBoxSettingsDialog dialog;
    // Both edits differ from the stored values, so settings stored in spite of Cancel would be
    // noticed below.
    child<QComboBox>(dialog, "cbImageSize")->setCurrentIndex(5);
    child<QCheckBox>(dialog, "cb_enable_cyclic_mode")->setChecked(false);
    pressButton(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    QVERIFY(!QFileInfo::exists(root + QStringLiteral("web_project.xml")));
    // 750 and "none" survive because the replacement shown in the dialog stays in its widgets
    // until OK.
    QCOMPARE(project.generalSettings()->fancybox_settings.sizemax_images, 750);
    QCOMPARE(project.generalSettings()->fancybox_settings.transitionOut, QStringLiteral("none"));
    QVERIFY(project.generalSettings()->fancybox_settings.cyclic_mode);
}

void tst_FancyBoxSettingsDialog::withoutSite()
{
    // The sites opened by earlier tests are closed when their functions end, so none is current
    // here.
    QVERIFY(!WebProject::current());
    FancyBoxSettingsDialog dialog;
    QCOMPARE(child<QComboBox>(dialog, "cbImageSize")->currentData().toInt(), 800);
    // With no project to store into, OK still closes the dialog as accepted.
    pressButton(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QUILLORA_TEST_MAIN(tst_FancyBoxSettingsDialog)
#include "tst_fancyboxsettingsdialog.moc"
