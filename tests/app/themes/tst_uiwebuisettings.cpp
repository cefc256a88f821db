/*
 * Drives the dialog that sets the colours of a site's own dialogs, and checks which edits reach
 * the site settings, the project file and the page editor. The dialog edits a palette of its own,
 * read with dialog.palette(); the site's uiPalette() takes it over when OK is pressed. OpenedSite
 * therefore has to exist before the dialog is built, or the dialog starts from the default
 * colours. Most tests never show the dialog: they set colours on its picker buttons and end it
 * with press().
 */
#include "app/themes/uiwebuisettings.h"

#include "app/shell/mainwindow.h"
#include "widgets/colors/colorctrlframe.h"
#include "widgets/colors/colorgradientframe.h"
#include "core/theme/colorpalette.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/webproject.h"
#include "widgets/editors/pickercolorwidget.h"

#include "support/openedsite.h"
#include "support/pageviewstandin.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

namespace {

// click() runs the connected slots before it returns, so result() can be read on the next line
// although the dialog was neither shown nor executed.
void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox *>()->button(which)->click();
}

// Gives null when no picker has that object name.
PickerColorWidget *button(const QDialog &dialog, const char *name)
{
    return dialog.findChild<PickerColorWidget *>(QLatin1String(name));
}

// Pixels inside a colour button's swatch (its frame left out) that are
// nearly black.
int darkSwatchPixels(const QImage &image)
{
    // For an image 60 pixels wide the rectangle runs from 3 to 55 and the loops visit 4 to 54,
    // which leaves out four pixels on the left and five on the right.
    const QRect swatch(3, 3, image.width() - 7, image.height() - 7);
    // lightness() runs from 0 to 255. The swatch colour #feaf3f has about 158, well over the limit
    // of 100, so a plain swatch counts nothing.
    int dark = 0;
    for (int y = swatch.top() + 1; y < swatch.bottom(); ++y) {
        for (int x = swatch.left() + 1; x < swatch.right(); ++x)
            dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    }
    return dark;
}

// The page editor's view as the dialog reaches it through the main window,
// which asks it by name to show the new colours.
class EditorView : public PageViewStandIn
{
    Q_OBJECT

public:
    using PageViewStandIn::PageViewStandIn;

    // Counts the request instead of loading a page, so a test can tell one reload from none or
    // two.
    void reloadCurrentPageOrTemplate() override { ++reloads; }
    int reloads = 0;
};

} // namespace

class tst_UIWebUISettings : public QObject
{
    Q_OBJECT

private slots:
    void okStoresTouchesAndSaves();
    void cancelKeepsTheSite();
    void previewOfTheColours();
    void alphaRuleKeepsThemeColours();
    void restoreDefaults();
    void okRefreshesThePageEditor();
    void noSiteStoresNothing();
    void themeSwatchThroughTheChooser_data();
    void themeSwatchThroughTheChooser();
};

void tst_UIWebUISettings::okStoresTouchesAndSaves()
{
    OpenedSite site;
    QVERIFY(site.isOpen());
    SiteGlobalSettingsResource *settings = site.globalSettings();
    QVERIFY(settings);
    const QString settingsId = settings->modificationId();
    GenerationResource *style =
        site.project().globalResource(QStringLiteral("zu_global_style.css"));
    QVERIFY(style);
    const QString styleId = style->modificationId();
    QSignalSpy saved(&site.project(), &WebProject::sig_project_saved);

    UIWebUISettings dialog(nullptr);
    const QList<PickerColorWidget *> pickers = dialog.findChildren<PickerColorWidget *>();
    // A colour added to the dialog or taken from it changes this number.
    QCOMPARE(pickers.size(), 10);
    auto *overlay = button(dialog, "bt_dialog_background_color");
    QVERIFY(overlay);
    // The overlay is half transparent: the button lets the user keep that.
    QVERIFY(overlay->hasAlphaChoice());
    overlay->setColor(QColor(10, 20, 30, 100));
    // Until OK the new colour lives in the dialog alone.
    QVERIFY(settings->uiPalette().color_overlay_popup.color() != QColor(10, 20, 30, 100));

    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(settings->uiPalette().color_overlay_popup.color(), QColor(10, 20, 30, 100));
    QVERIFY(settings->modificationId() != settingsId);
    // The style sheet is marked as changed together with the settings, so both ids have to move.
    QVERIFY(style->modificationId() != styleId);
    QCOMPARE(saved.count(), 1);
    // The colour is stored as red, green, blue and alpha in hexadecimal: 10, 20, 30 and 100 give
    // 0a, 14, 1e and 64.
    QVERIFY(TestFiles::readText(site.root() + QStringLiteral("web_project.xml"))
                .contains("0a141e64"));
}

void tst_UIWebUISettings::cancelKeepsTheSite()
{
    OpenedSite site;
    QVERIFY(site.isOpen());
    SiteGlobalSettingsResource *settings = site.globalSettings();
    // The text covers the whole palette, so a change to some other field than the edited one would
    // show too.
    const QString before = settings->uiPalette().toXmlString(QStringLiteral("dump"), false);
    const QString settingsId = settings->modificationId();
    QSignalSpy saved(&site.project(), &WebProject::sig_project_saved);

    UIWebUISettings dialog(nullptr);
    button(dialog, "ccpColorText")->setColor(QColor(Qt::red));
    // The edit did arrive in the dialog; without this check the test would also pass if setColor()
    // had no effect.
    QCOMPARE(dialog.palette().color_text.color(), QColor(Qt::red));
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(settings->uiPalette().toXmlString(QStringLiteral("dump"), false), before);
    QCOMPARE(settings->modificationId(), settingsId);
    QCOMPARE(saved.count(), 0);
}

void tst_UIWebUISettings::previewOfTheColours()
{
    UIWebUISettings dialog(nullptr);
    const QString html = dialog.previewHtml();
    QVERIFY(html.startsWith("<html><body style='background-color:rgba(0,0,0,0.5);'>"));
    QVERIFY(html.contains("background-color:#ffffff;color:#000000;'>"));
    QVERIFY(html.contains("left:10px;top:10px;width:280px;height:230px;"));
    QVERIFY(html.contains("<span style='color:#db007d;'>12 EUR</span>"));
    for (const char *button : {"left:55px;top:200px;", "left:145px;top:200px;"})
        QVERIFY2(html.contains(QLatin1String(button)), button);
    QVERIFY(html.contains("background:#6d6e70;"));
    // The sample buttons come from the button writer, with the palette's
    // button colours and no inner border.
    QCOMPARE(html.count(QLatin1String("<button type=\"button\" class=\"zu-button ")), 2);
    QCOMPARE(html.count(QLatin1String("title=\"tooltip\"")), 2);
    QVERIFY(html.contains(QLatin1String(">Button1</span>")));
    QVERIFY(html.contains(QLatin1String(">Button2</span>")));
    QVERIFY(!html.contains(QLatin1String("zuButInner")));
    const GlobalUIPalette &palette = dialog.palette();
    QVERIFY(html.contains(QLatin1String("border(")
                          + HtmlCssHelpers::rgbaText(palette.color_button_border.color())
                          + QLatin1String(") ")));

    // The first preview is drawn once the event loop runs; every change
    // draws it again.
    auto *view = dialog.findChild<QWebView *>(QStringLiteral("label_ui_settings_preview"));
    QVERIFY(view);
    QCOMPARE(view->size(), QSize(300, 250));
    QTRY_VERIFY(view->page()->mainFrame()->toHtml().contains("12 EUR"));
    button(dialog, "ccpColorText2")->setColor(QColor(0, 0, 255));
    // previewHtml() follows the change at once, while the view is drawn later and has to be waited
    // for.
    QVERIFY(dialog.previewHtml().contains("<span style='color:#0000ff;'>12 EUR</span>"));
    // The web view may hand the style back in either notation, so both are accepted.
    QTRY_VERIFY(view->page()->mainFrame()->toHtml().contains("rgb(0, 0, 255)")
                || view->page()->mainFrame()->toHtml().contains("#0000ff"));
}

void tst_UIWebUISettings::alphaRuleKeepsThemeColours()
{
    OpenedSite site;
    QVERIFY(site.isOpen());
    // Set before the dialog is built, because the dialog takes over the site's palette as it
    // stands then.
    site.globalSettings()->uiPalette().color_text.setThemeColor(2, QPalette::Light, 100);

    UIWebUISettings dialog(nullptr);
    for (PickerColorWidget *picker : dialog.findChildren<PickerColorWidget *>()) {
        // The overlay's button is the one that offers transparency.
        const bool overlay = picker->objectName() == QLatin1String("bt_dialog_background_color");
        QCOMPARE(picker->hasAlphaChoice(), overlay);
        QVERIFY(picker->text().isEmpty());
    }
    // The colour stays bound to the theme.
    QVERIFY(button(dialog, "ccpColorText")->isDynamicColor());
    QVERIFY(dialog.palette().color_text.isThemeColor());
    // A translucent choice on an opaque-only button is stored opaque.
    button(dialog, "ccpColor0")->onColorChanged(QColor(1, 2, 3, 40));
    // QColor(1, 2, 3) has alpha 255, and comparing colours includes alpha, so equality shows that
    // the 40 was dropped.
    QCOMPARE(dialog.palette().color_bg.color(), QColor(1, 2, 3));
}

void tst_UIWebUISettings::restoreDefaults()
{
    OpenedSite site;
    QVERIFY(site.isOpen());
    SiteGlobalSettingsResource *settings = site.globalSettings();
    // One plain colour and one theme binding differ from the defaults, so restoring has both kinds
    // to undo.
    settings->uiPalette().color_1 = TrelmColor(QColor(Qt::green));
    settings->uiPalette().color_text.setThemeColor(1, QPalette::Dark, 100);
    const QString before = settings->uiPalette().toXmlString(QStringLiteral("dump"), false);

    {
        UIWebUISettings dialog(nullptr);
        press(dialog, QDialogButtonBox::RestoreDefaults);
        // An accepting button would have made this 1; restoring only refills the fields.
        QCOMPARE(dialog.result(), 0);
        QVERIFY(!button(dialog, "ccpColorText")->isDynamicColor());
        QCOMPARE(button(dialog, "ccpColorText")->color(), QColor(Qt::black));
        press(dialog, QDialogButtonBox::Cancel);
    }
    // Restored defaults are an edit like any other, so Cancel drops them and the site keeps its
    // green and its theme binding.
    QCOMPARE(settings->uiPalette().toXmlString(QStringLiteral("dump"), false), before);

    UIWebUISettings dialog(nullptr);
    press(dialog, QDialogButtonBox::RestoreDefaults);
    press(dialog, QDialogButtonBox::Ok);
    const GlobalUIPalette defaults;
    QCOMPARE(settings->uiPalette().toXmlString(QStringLiteral("dump"), false),
             defaults.toXmlString(QStringLiteral("dump"), false));
    QVERIFY(!settings->uiPalette().color_text.isThemeColor());
}

void tst_UIWebUISettings::okRefreshesThePageEditor()
{
    MainWindow window;
    // Opened after the main window, which makes its own project current.
    OpenedSite site;
    QVERIFY(site.isOpen());
    auto *view = new EditorView(&window);
    window.setView(view);

    // The main window is handed over here, while the other tests pass only a null pointer. Through
    // it the dialog finds the view that has to be reloaded.
    UIWebUISettings dialog(&window, &window);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(view->reloads, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_UIWebUISettings::noSiteStoresNothing()
{
    UIWebUISettings dialog(nullptr);
    QCOMPARE(dialog.palette().toXmlString(QStringLiteral("dump"), false),
             GlobalUIPalette().toXmlString(QStringLiteral("dump"), false));
    // With no project to store into, OK still has to close the dialog as accepted.
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_UIWebUISettings::themeSwatchThroughTheChooser_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// The user opens the text colour's chooser and clicks theme colour 2: the
// button shows the theme mark, and OK stores the field bound to the theme;
// Cancel leaves the project file as it was, byte for byte.
void tst_UIWebUISettings::themeSwatchThroughTheChooser()
{
    QFETCH(bool, accept);
    // The colour #feaf3f expected below is theme colour 2 of the default palette, so the
    // process-wide palette has to be set first.
    ColorPalette defaults;
    defaults.resetToDefaults();
    ColorPalette::setGlobal(defaults);
    OpenedSite site;
    QVERIFY(site.isOpen());
    // Saved first, so the bytes read next are in the form the program itself writes, and a later
    // difference comes from the dialog.
    QVERIFY(site.project().save());
    const QString projectFile = site.root() + QStringLiteral("web_project.xml");
    const QByteArray before = TestFiles::readText(projectFile);

    UIWebUISettings dialog(nullptr);
    // Shown, unlike in the other tests: the mouse clicks need a real window, and the chooser
    // counts as visible only inside a visible dialog.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PickerColorWidget *text = button(dialog, "ccpColorText");
    QTest::mouseClick(text, Qt::LeftButton);
    ColorCtrlFrame *frame = nullptr;
    // The dialog may hold several choosers; the one on screen belongs to the button just clicked.
    for (ColorCtrlFrame *candidate : dialog.findChildren<ColorCtrlFrame *>()) {
        if (candidate->isVisible())
            frame = candidate;
    }
    QVERIFY(frame);
    auto *themeRow = frame->findChild<ColorGradientFrame *>(QStringLiteral("gcfThemeColorsTop"));
    QVERIFY(themeRow);
    QTest::mouseClick(themeRow, Qt::LeftButton, Qt::NoModifier, themeRow->cellCenter(2));
    // A click on a cell both chooses the colour and closes the chooser.
    QVERIFY(!frame->isVisible());

    QVERIFY(text->isDynamicColor());
    // rgb() leaves alpha out, so the comparison is on the three colour components.
    QCOMPARE(text->color().rgb(), QColor("#feaf3f").rgb());
    // The theme mark "D" is drawn in black over the swatch, which a plain
    // colour leaves clear.
    PickerColorWidget plain;
    // Same size and same colour as the tested button, so the theme mark is the one thing that can
    // add dark pixels.
    plain.resize(text->size());
    plain.setColor(text->color(), true);
    QVERIFY(darkSwatchPixels(text->grab().toImage()) > 0);
    QCOMPARE(darkSwatchPixels(plain.grab().toImage()), 0);
    QVERIFY(dialog.palette().color_text.isThemeColor());

    press(dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    // Refers to the field inside the site settings, so the checks below read what the site holds
    // after the press.
    const TrelmColor &stored = site.globalSettings()->uiPalette().color_text;
    if (!accept) {
        QVERIFY(!stored.isThemeColor());
        // Comparing bytes shows that Cancel neither changed the file nor saved it with different
        // contents.
        QCOMPARE(TestFiles::readText(projectFile), before);
        return;
    }
    QVERIFY(stored.isThemeColor());
    QCOMPARE(stored.themeIndex(), 2);
    // The clicked row offers the theme colours themselves, so no lighter or darker role is stored
    // with the index.
    QCOMPARE(stored.paletteRole(), int(QPalette::NoRole));
    QCOMPARE(stored.alphaPercent(), 100);
    QVERIFY(TestFiles::readText(projectFile) != before);
}

QUILLORA_TEST_MAIN(tst_UIWebUISettings)
#include "tst_uiwebuisettings.moc"
