/*
 * Drives one scenario through real main windows: a site is written to a temporary folder, a colour
 * zone is inserted, its border gets size 2 and theme colour 3 through the inspector's widgets, and
 * the site is saved. A second window opens the same folder, where the border must still refer to
 * the theme by index and not to a fixed colour. The page is then generated before and after the
 * global palette changes, and the border's CSS must follow. The zone's element id links the two
 * windows.
 */
#include "app/shell/sitesession.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/mainwindow.h"
#include "widgets/colors/colorcontrolpicker.h"
#include "widgets/colors/colorctrlframe.h"
#include "widgets/colors/colorgradientframe.h"
#include "core/theme/colorpalette.h"
#include "core/foundation/htmlcsshelpers.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/inspector/inspectorbackground.h"
#include "model/site/trelmdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the first scene item whose data carries the element id, or null when none does, so callers
// check the result before using it. Looking up by id is what finds the same zone after reopening,
// when the component objects are new ones.
WysiwygComponent *componentOf(WysiwygScene *scene, const QString &elementId)
{
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        // The type() test above is what makes this static cast valid. The data is cast dynamically
        // instead, so a component holding another kind of data gives null and is passed over.
        auto *component = static_cast<WysiwygComponent *>(item);
        auto *data = dynamic_cast<TrelmDataGeneric *>(component->componentData());
        if (data && data->elementId() == elementId)
            return component;
    }
    return nullptr;
}

} // namespace

// A colour zone's border colour picked as a theme colour in the chooser of
// the background page, kept through saving and reopening the site, and
// followed by the generated page when the theme changes.
class tst_ColorChooserInSite : public QObject
{
    Q_OBJECT

    QString generatedPage()
    {
        // A failed generation gives an empty string. A negated contains() would pass on that, so
        // the test asks for the expected border before it asks for the absence of the old one.
        const QString output = m_installation.filePath(QStringLiteral("out/"));
        GenerationRun run(WebProject::current(), output);
        if (!run.generation.generatePage(&run.global, QStringLiteral("index.wpml"), false))
            return QString();
        WebPageData *page = WebProject::current()->loadPage(QStringLiteral("index.wpml"), true);
        return QString::fromUtf8(TestFiles::readText(run.generation.outputFilePath(
            WebProject::current()->pageHtmlFileName(page, QString(), false))));
    }

private slots:
    void initTestCase()
    {
        // The config path is set before the settings object is used here, because Qt derives the
        // config location from this variable on Unix desktops.
        QVERIFY(m_installation.isValid());
        qputenv("XDG_CONFIG_HOME", m_installation.filePath("config").toLocal8Bit());
        QVERIFY(QDir::setCurrent(m_installation.path()));
        ApplicationSettings::instance().setCustomDataFolder(m_installation.path() + "/data/");
        QCoreApplication::setApplicationName("Maker");
    }

    void themeBorderColourFollowsThePalette()
    {
        const QString root = m_installation.filePath(QStringLiteral("site/"));
        QVERIFY(!SiteFiles::writeCurrentSite(root).isEmpty());

        QString zoneId;
        // Read before the palette is changed: the first page must show this colour and the last
        // page must no longer show it. NoRole asks for the colour itself, not one of its shades.
        const QColor themeColour = ColorPalette::global().color(3, QPalette::NoRole);
        {
            // The inner scope destroys this window before the second one opens, so the zone
            // examined there comes from the saved site and not from live objects.
            MainWindow window;
            window.show();
            QVERIFY(window.sites().open(root, false, false));
            auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
            QVERIFY(view);
            QTRY_VERIFY(view->page());
            auto *zone = dynamic_cast<TrelmDataGeneric *>(
                view->insertComponent(QStringLiteral("TrelmDataColorZone"), QStringLiteral("add")));
            QVERIFY(zone);
            zoneId = zone->elementId();
            WysiwygComponent *item = componentOf(view->scene(), zoneId);
            QVERIFY(item);
            // Clearing first leaves the new zone as the only selected item when the inspector page
            // is looked up and waited for.
            view->scene()->clearSelection();
            item->setSelected(true);

            auto *page = view->inspector()->findChild<InspectorBackground *>();
            QVERIFY(page);
            QTRY_VERIFY(page->mShown);
            const int border = page->cb_border_size->findText(QStringLiteral("2"));
            page->cb_border_size->setCurrentIndex(border);
            // Qt emits activated() only when a user chooses an entry, not on setCurrentIndex(), so
            // the signal is raised by hand. The border_size check further down would catch a
            // missing "2" entry.
            QMetaObject::invokeMethod(page->cb_border_size, "activated", Q_ARG(int, border));

            // The user opens the chooser and clicks theme colour 3.
            page->bt_color_border->click();
            ColorCtrlFrame *frame = nullptr;
            // The window may hold several chooser frames, and only a visible one can take the
            // click; frame stays null if none opened.
            for (ColorCtrlFrame *candidate :
                 page->bt_color_border->window()->findChildren<ColorCtrlFrame *>()) {
                if (candidate->isVisible())
                    frame = candidate;
            }
            QVERIFY(frame);
            auto *themeRow = frame->findChild<ColorGradientFrame *>(QStringLiteral("gcfThemeColorsTop"));
            QTest::mouseClick(themeRow, Qt::LeftButton, Qt::NoModifier, themeRow->cellCenter(3));
            // One click on a theme cell has to do both: close the chooser and mark the button's
            // colour as dynamic.
            QVERIFY(!frame->isVisible());
            QVERIFY(page->bt_color_border->isDynamicColor());

            auto *stored = dynamic_cast<TrelmDataGeneric *>(item->componentData());
            QVERIFY(stored);
            QCOMPARE(stored->background.border_size, 2);
            QVERIFY(stored->background.border_color.isThemeColor());
            QCOMPARE(stored->background.border_color.themeIndex(), 3);
            QCOMPARE(stored->background.border_color.paletteRole(), int(QPalette::NoRole));
            window.sites().save();
        }

        MainWindow window;
        QVERIFY(window.sites().open(root, false, false));
        auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
        QTRY_VERIFY(view->page());
        WysiwygComponent *item = componentOf(view->scene(), zoneId);
        QVERIFY(item);
        auto *reopened = dynamic_cast<TrelmDataGeneric *>(item->componentData());
        QVERIFY(reopened->background.border_color.isThemeColor());
        QCOMPARE(reopened->background.border_color.themeIndex(), 3);
        QCOMPARE(reopened->background.border_color.paletteRole(), int(QPalette::NoRole));

        QString html = generatedPage();
        QVERIFY2(html.contains(HtmlCssHelpers::borderCss(2, themeColour)), qPrintable(html.left(3000)));

        // A changed theme reaches the published border.
        ColorPalette changed = ColorPalette::global();
        // Only entry 3 of a copy changes, and the stored border is not touched between the two
        // generations. The new colour can therefore reach the page only by resolving the index
        // again.
        changed.setColor(3, QColor("#123456"));
        ColorPalette::setGlobal(changed);
        html = generatedPage();
        QVERIFY(html.contains(HtmlCssHelpers::borderCss(2, QColor("#123456"))));
        QVERIFY(!html.contains(HtmlCssHelpers::borderCss(2, themeColour)));
    }

private:
    QTemporaryDir m_installation;
};

QUILLORA_TEST_MAIN(tst_ColorChooserInSite)
#include "tst_colorchooserinsite.moc"
