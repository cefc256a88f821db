/*
 * Drives the colour settings dialog against a real site on disk and checks what Ok and Cancel each
 * leave behind. OpenSite writes a minimal project into a temporary folder, loads it and makes it
 * the current project, which is how the dialog finds it, since its constructor gets no project.
 * Each test then changes a picker, presses a button and compares the palette, the modification ids
 * and the number of save signals with what is expected.
 */
#include "app/uiwebuisettings.h"

#include "generation/siteglobalsettingsresource.h"
#include "model/webproject.h"
#include "widgets/pickercolorwidget.h"

#include "support/testfiles.h"
#include "support/xmltestutils.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An open site, current while it lives.
struct OpenSite
{
    OpenSite()
    {
        root = folder.path() + QStringLiteral("/site/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page/>\n");
        TestFiles::writeText(root + QStringLiteral("web_project.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                             "  <project_context><home_page><ref val=\"index.wpml\"/>"
                             "</home_page></project_context>\n</web_project>\n");
        // The result is kept for the test to verify: a QVERIFY here would leave only the
        // constructor, not the test.
        opened = project.load(root, false);
        WebProject::setCurrent(&project);
    }
    // Runs before the members are destroyed, so the current project is cleared while project still
    // exists; the temporary folder, declared first, goes last.
    ~OpenSite() { WebProject::setCurrent(nullptr); }

    SiteGlobalSettingsResource *settings()
    {
        return dynamic_cast<SiteGlobalSettingsResource *>(project.globalSettingsContainer());
    }

    QTemporaryDir folder;
    QString root;
    WebProject project;
    bool opened = false;
};

void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    // click() acts at once, so the outcome can be checked right after this returns.
    dialog.findChild<QDialogButtonBox *>()->button(which)->click();
}

} // namespace

class tst_UIWebUISettings : public QObject
{
    Q_OBJECT

private slots:
    void okStoresTouchesAndSaves();
    void cancelKeepsTheSite();
};

void tst_UIWebUISettings::okStoresTouchesAndSaves()
{
    OpenSite site;
    QVERIFY(site.opened);
    SiteGlobalSettingsResource *settings = site.settings();
    QVERIFY(settings);
    const QString settingsId = settings->modificationId();
    GenerationResource *style = site.project.globalResource(QStringLiteral("zu_global_style.css"));
    QVERIFY(style);
    const QString styleId = style->modificationId();
    QSignalSpy saved(&site.project, &WebProject::sig_project_saved);

    UIWebUISettings dialog(nullptr);
    const QList<PickerColorWidget *> pickers = dialog.findChildren<PickerColorWidget *>();
    QCOMPARE(pickers.size(), 13);
    auto *overlay = dialog.findChild<PickerColorWidget *>(QStringLiteral("color_overlay_popup"));
    QVERIFY(overlay);
    // The overlay is half transparent: the button lets the user keep that.
    QVERIFY(overlay->hasAlphaChoice());
    overlay->setColor(QColor(10, 20, 30, 100));
    // Setting the picker alone must leave the palette untouched; only Ok carries the colour over.
    QVERIFY(settings->uiPalette().color_overlay_popup.color() != QColor(10, 20, 30, 100));

    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(settings->uiPalette().color_overlay_popup.color(), QColor(10, 20, 30, 100));
    QVERIFY(settings->modificationId() != settingsId);
    QVERIFY(style->modificationId() != styleId);
    QCOMPARE(saved.count(), 1);
    // The colour set above in hexadecimal, alpha last: 10, 20, 30, 100 are 0a, 14, 1e, 64. Finding
    // it in the file shows that the save wrote the new palette.
    QVERIFY(TestFiles::readText(site.root + QStringLiteral("web_project.xml"))
                .contains("0a141e64"));
}

void tst_UIWebUISettings::cancelKeepsTheSite()
{
    OpenSite site;
    QVERIFY(site.opened);
    SiteGlobalSettingsResource *settings = site.settings();
    // Comparing the palette as XML text covers more than the one colour changed below.
    const QString before = settings->uiPalette().toXmlString(QStringLiteral("dump"), false);
    const QString settingsId = settings->modificationId();
    QSignalSpy saved(&site.project, &WebProject::sig_project_saved);

    UIWebUISettings dialog(nullptr);
    dialog.findChild<PickerColorWidget *>(QStringLiteral("color_text"))
        ->setColor(QColor(Qt::red));
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(settings->uiPalette().toXmlString(QStringLiteral("dump"), false), before);
    QCOMPARE(settings->modificationId(), settingsId);
    QCOMPARE(saved.count(), 0);
}

QTEST_MAIN(tst_UIWebUISettings)
#include "tst_uiwebuisettings.moc"
