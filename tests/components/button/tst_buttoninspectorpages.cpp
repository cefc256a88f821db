/*
 * Drives the button pages of the page editor's inspector through a real window over a real site,
 * as a Qt Test program. Before a test function runs, init() opens a site, a window on its project
 * and a multilingual page; cleanup() drops them again. A test places a component, which also
 * brings the inspector's pages into being, then finds controls on them by object name and changes
 * them as a user would. The outcome is read in three places: the component's stored data, the
 * controls after a new selection, and the scene's undo stack. So a component has to be placed
 * before a test reaches for a control.
 */
#include "support/editorsite.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "components/button/inspectorbutton_general.h"
#include "components/button/inspectorbutton_text.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdataform.h"
#include "core/values/richtextstyle.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/panels/grouptextstylebuttonwidget.h"
#include "editor/inspector/inspectorhyperlink.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "model/resources/librariesresource.h"
#include "testpaths.h"
#include "editor/links/trelmlinkwidget.h"

#include "support/pageeditorwindow.h"
#include "support/testprogram.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QUndoStack>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

namespace {

// Keeps the row order, so comparing the result with a list checks the order of the entries as well
// as their wording.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

// The values the rows carry as item data, in row order. Data that does not convert to a number
// reads as 0.
QList<int> itemValues(const QComboBox *combo)
{
    QList<int> values;
    for (int index = 0; index < combo->count(); ++index)
        values << combo->itemData(index).toInt();
    return values;
}

// The user's choice of an entry: shown, then reported as activated.
void choose(QComboBox *combo, int value)
{
    // Entries are found by the value they carry, not by row: in the style box value 2 stands in
    // the first row and 0 in the last.
    const int index = combo->findData(value);
    // A failed check returns from this helper only. The test is marked as failed, but the function
    // that called choose() runs on.
    QVERIFY2(index >= 0, qPrintable(combo->objectName()));
    combo->setCurrentIndex(index);
    // Qt sends activated() for a user's choice only, so setCurrentIndex() alone would not reach a
    // slot connected to it. Sending it by hand also reports a choice of the entry that is already
    // current.
    emit combo->activated(index);
}

// The inner border expected of the aqua style. An alpha of 0.4 is 102 in eight bits, so rgba()
// gives 0x66ffffff for it.
QColor whiteAt40Percent()
{
    return QColor::fromRgbF(1, 1, 1, 0.4);
}

// Colours as stored: eight bits per channel.
QRgb rgba(const QColor &colour)
{
    // QColor compares its colour model and sixteen-bit channels, so two colours that look the same
    // can be unequal when one came from fractions or from lighter(). Reducing both sides to a QRgb
    // compares only what eight bits can hold.
    return colour.rgba();
}

// The smallest rectangle holding the pixels of colour (alpha ignored).
QRect colourExtent(const QImage &image, const QColor &colour, int tolerance = 6)
{
    // Starts as a null rectangle, which a union ignores: the first match sets the extent, and it
    // stays empty when no pixel matches.
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Wholly transparent pixels still carry red, green and blue values, and those could
            // match a dark colour by chance.
            if (pixel.alpha() == 0)
                continue;
            // Each channel is judged by itself. For 0x5c (92) and a tolerance of 10, values from
            // 82 to 102 match.
            if (qAbs(pixel.red() - colour.red()) <= tolerance
                && qAbs(pixel.green() - colour.green()) <= tolerance
                && qAbs(pixel.blue() - colour.blue()) <= tolerance)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

} // namespace

// Buttons placed in the page editor over a real site: how they are drawn,
// which inspector pages they get, and what those pages show and write.
class tst_ButtonInspectorPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void placedBlogButtonIsDrawn();
    void pictogramsFollowTheButton();
    void buttonGetsFourPages();

    void generalEntries_data();
    void generalEntries();
    void boundValuesAreShown();
    void formButtonsHaveNoImagesNorActiveTab();
    void everyHolderShowsWhatItsButtonHas_data();
    void everyHolderShowsWhatItsButtonHas();
    void gradientColoursFollowTheStyle();
    void chainedBackgroundColour_data();
    void chainedBackgroundColour();
    void checkingTheChainDerivesAtOnce();
    void styleChangeRederivesChainedStates();
    void unboundPageDoesNothing();

    void textPageHasNoUnderline();
    void labelFollowsTheEditedLanguage();
    void fontControlsReachTheLook();
    void severalButtonsTakeEveryChange();
    void englishTexts();

private:
    WysiwygComponent *place(const QString &typeName = QStringLiteral("TrelmDataButton"));
    void selectOnly(const QList<WysiwygComponent *> &items);
    static TrelmDataButton *stored(WysiwygComponent *item)
    {
        // Gives null both for a null item and for a component whose data is not a button, such as
        // a contact form.
        return item ? dynamic_cast<TrelmDataButton *>(item->componentData()) : nullptr;
    }
    WysiwygInspector *inspector() const { return view->inspector(); }
    // Looks the page up anew at each call, by class name. The result is null as long as the
    // inspector has no such page.
    InspectorButton_general *generalPage() const
    {
        return qobject_cast<InspectorButton_general *>(
            inspector()->sheetByClassName(QStringLiteral("InspectorButton_general")));
    }
    InspectorButton_text *textPage() const
    {
        return qobject_cast<InspectorButton_text *>(
            inspector()->sheetByClassName(QStringLiteral("InspectorButton_text")));
    }
    template<class T>
    T *general(const char *name) const
    {
        // Searches the whole widget tree below the page. A wrong name or a type that does not fit
        // gives null, while a page that does not exist yet would be dereferenced, so place a
        // component first.
        return generalPage()->findChild<T *>(QLatin1String(name));
    }
    template<class T>
    T *text(const char *name) const
    {
        // Same rule as general(): the text page must exist before this is called.
        return textPage()->findChild<T *>(QLatin1String(name));
    }
    QUndoStack &undoStack() const { return *view->scene()->undoStack(); }

    // Declared before window because the window is built on this site's project; members are
    // destroyed in reverse order, so the window goes first here too.
    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    // Borrowed from window and set again in init(); it must not be used once window is reset.
    WysiwygTrelmaticView *view = nullptr;
    // The folder that was current before the tests changed it. The current folder belongs to the
    // whole process, so cleanupTestCase() puts it back.
    QString m_workingFolder;
};

void tst_ButtonInspectorPages::initTestCase()
{
    // The editor script, the skin's images and the page libraries lie in
    // the build's installation data.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_ButtonInspectorPages::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

// Runs before each test function and again for each row of a data table, so no test sees the
// components or undo steps of another. If a check fails here, Qt Test does not run the test
// function.
void tst_ButtonInspectorPages::init()
{
    site = std::make_unique<EditorSite>();
    QVERIFY(site->opened);
    // The static files are rebuilt before the window exists and the page is opened, so the editor
    // starts with them in place.
    site->project.staticFiles()->rebuild();
    window = std::make_unique<PageEditorWindow>(site->project);
    view = window->view();
    QVERIFY(window->show());
    // A multilingual page: the buttons keep a label per language.
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
    // The inspector makes the button's pages when a button is first placed.
}

void tst_ButtonInspectorPages::cleanup()
{
    // The window holds on to the project inside site, so it has to go first.
    window.reset();
    site.reset();
}

WysiwygComponent *tst_ButtonInspectorPages::place(const QString &typeName)
{
    // As the insertion menu does: the new component is selected.
    return window->place(typeName);
}

// Tests call this with an empty list and then with the item again to have the pages filled from
// the stored data rather than from what was just typed.
void tst_ButtonInspectorPages::selectOnly(const QList<WysiwygComponent *> &items)
{
    window->selectOnly(items);
}

// Drawing

void tst_ButtonInspectorPages::placedBlogButtonIsDrawn()
{
    // A blog is placed as a button that leads to it.
    WysiwygComponent *item = place(QStringLiteral("TrelmDataBlog"));
    TrelmDataButton *button = stored(item);
    QVERIFY(button);
    QVERIFY(button->graphic_props.link.isBlogLink());
    // Labelled in the edited language only.
    QCOMPARE(button->lang_datas.count(), 1);
    // The record can be null when the button has nothing for the language, so it is checked before
    // its label is read. The failure message may use at(0) because the count was compared with 1
    // above.
    const TrelmLanguageDataButton *record = button->languageData(QStringLiteral("en"), false);
    QVERIFY2(record, qPrintable(button->lang_datas.at(0)->lang));
    QCOMPARE(record->label, QStringLiteral("Sample % comments"));

    auto *module = qobject_cast<TrelmModuleGeneric *>(item->module());
    QVERIFY(module);
    // Placing asked for a rendering; it has arrived once the label is there.
    // Its spaces are written as non-breaking ones.
    const QString shown = QStringLiteral("Sample\u00a0%\u00a0comments");
    // Rendering finishes later, in the event loop. QTRY_VERIFY keeps that loop running and repeats
    // the test until it holds or time runs out; a plain QVERIFY would look too early.
    QTRY_VERIFY(module->rendererPage()
                && module->rendererPage()->mainFrame()->toPlainText().contains(shown));
    // The spy is set up before the reload is asked for, so the signal is caught even if it comes
    // at once.
    QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
    module->reloadWebKitRenderer();
    QTRY_VERIFY(!loaded.isEmpty());
    // The page is asked for again after the reload instead of being kept from before it.
    QWebPage *renderer = module->rendererPage();
    QVERIFY(renderer);
    QCOMPARE(renderer->mainFrame()->evaluateJavaScript(
                 QStringLiteral("document.querySelector('.zu-but-txt').textContent"))
                 .toString(),
             shown);

    // The item shows the rendering: the dark grey of the normal look fills
    // the inside of the button's 130 × 30 box.
    QImage painted(200, 100, QImage::Format_ARGB32);
    // A new QImage has undefined contents. Filling it with transparency lets colourExtent() pass
    // over whatever the component leaves unpainted.
    painted.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read. The shift by 20 leaves a
        // margin on all sides, so paint that runs over the left or top edge would be seen too.
        QPainter painter(&painted);
        painter.translate(20, 20);
        module->paintComponent(&painter);
    }
    const QRect grey = colourExtent(painted, QColor(0x5c, 0x5c, 0x5c), 10);
    QVERIFY2(!grey.isEmpty(), "the button's background is not drawn");
    // The box covers x from 20 to 149 and y from 20 to 49; grey outside it means the button was
    // drawn too large or in the wrong place.
    QVERIFY2(QRect(20, 20, 130, 30).contains(grey), qPrintable(QStringLiteral("%1 %2 %3 %4")
        .arg(grey.x()).arg(grey.y()).arg(grey.width()).arg(grey.height())));
    // Containment alone would hold for a single grey pixel, so the grey must also span nearly half
    // of the 130 pixels.
    QVERIFY(grey.width() > 60);
}

void tst_ButtonInspectorPages::pictogramsFollowTheButton()
{
    WysiwygComponent *item = place();
    TrelmDataButton *button = stored(item);
    QVERIFY(button);
    QCOMPARE(button->geometry.size, QSize(130, 30));

    // The pictogram size chosen for every state on the look page.
    for (const char *name : {"state_normal_cb_size_picto", "state_over_cb_size_picto",
                             "state_active_cb_size_picto"})
        choose(general<QComboBox>(name), 50);
    // One state is read back as a sample; the loop further down checks the result for the three of
    // them.
    QCOMPARE(button->graphic_props.state_over.picto_percent_size, 50);

    // Moving the button, without resizing it, refits the pictograms.
    view->scene()->moveSelectionBy(QPointF(15, 5));
    for (int index = 0; index < 3; ++index) {
        const ButtonStateProperties *state = button->graphic_props.state(index);
        // 50 % of the 130 × 30 box is 65 × 15. The placed button's 60 % would give 78 × 18, so
        // this also shows that the chosen size was used. The background image keeps the full box.
        QCOMPARE(state->picto.transformation().size(), QSize(65, 15));
        QVERIFY(state->picto.transformation().keepRatio());
        QCOMPARE(state->bg.image.transformation().size(), QSize(130, 30));
    }
}

void tst_ButtonInspectorPages::buttonGetsFourPages()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    QStringList offered;
    for (QWidget *page : inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(page->metaObject()->className());
    // Compared as a list, so the order in which the pages are offered matters as well.
    QCOMPARE(offered, QStringList({"InspectorButton_general", "InspectorButton_text",
                                   "InspectorHyperlink", "InspectorGeometry"}));
    QCOMPARE(inspector()->windowTitle(), QStringLiteral("Button properties"));

    // The link page offers every link kind for a button, the blog among
    // them, and "No link".
    auto *links = qobject_cast<InspectorHyperlink *>(
        inspector()->sheetByClassName(QStringLiteral("InspectorHyperlink")));
    QVERIFY(links);
    QCOMPARE(links->lwLink->options(), 0x1EF);
}

// The look page

void tst_ButtonInspectorPages::generalEntries_data()
{
    // The column names must be the same as the variable names in QFETCH, which looks the data up
    // by them.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("values");

    // Eleven entries: 0 with a text of its own, then 10 to 100 in tens. These texts have a space
    // before the percent sign, while the pictogram sizes below have none.
    QStringList corners{"No corner"};
    QList<int> cornerValues{0};
    for (int n = 10; n <= 100; n += 10) {
        corners << QStringLiteral("%1 %").arg(n);
        cornerValues << n;
    }
    QTest::newRow("corner") << "cb_corner_button" << corners << cornerValues;
    QTest::newRow("style") << "cb_style_button"
                           << QStringList{"Aqua button", "Gradient button", "Uniform button"}
                           << QList<int>{2, 1, 0};
    // Twenty entries from 5 to 100. There is no 0 here, unlike in the corner box.
    QStringList sizes;
    QList<int> sizeValues;
    for (int n = 5; n <= 100; n += 5) {
        sizes << QStringLiteral("%1%").arg(n);
        sizeValues << n;
    }
    // A row for each state's box, so a failure names the box that is wrong.
    for (const char *name : {"state_normal_cb_size_picto", "state_over_cb_size_picto",
                             "state_active_cb_size_picto"})
        QTest::newRow(name) << name << sizes << sizeValues;
}

void tst_ButtonInspectorPages::generalEntries()
{
    QFETCH(QString, combo);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, values);
    // The page exists once a button was placed.
    QVERIFY(place());
    auto *box = general<QComboBox>(qPrintable(combo));
    QVERIFY(box);
    QCOMPARE(itemTexts(box), texts);
    QCOMPARE(itemValues(box), values);
}

void tst_ButtonInspectorPages::boundValuesAreShown()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    // A placed button: aqua, the default corner and pictogram size.
    QCOMPARE(general<QComboBox>("cb_style_button")->currentText(), QStringLiteral("Aqua button"));
    // These are the values a newly placed button brings along; other tests rely on them, for
    // instance on the 30 % corner being something other than 0.
    QCOMPARE(general<QComboBox>("cb_corner_button")->currentText(), QStringLiteral("30 %"));
    QCOMPARE(general<QComboBox>("state_normal_cb_size_picto")->currentText(),
             QStringLiteral("60%"));
    QCOMPARE(general<QTabWidget>("tab_button")->count(), 3);
    QCOMPARE(general<QTabWidget>("tab_button")->currentIndex(), 0);
    QVERIFY(general<QGroupBox>("state_over_enabled")->isChecked());
    QCOMPARE(general<ColorControlPicker>("state_normal_bt_bg_color")->color(), QColor("#5c5c5c"));
    QCOMPARE(general<ColorControlPicker>("state_active_bt_bg_color")->color(), QColor("#3d3d3d"));
    // Compared through rgba() because the expected colour is built from fractions.
    QCOMPARE(rgba(general<ColorControlPicker>("state_over_inner_border_color")->color()),
             rgba(whiteAt40Percent()));
    // Showing values records nothing: placing the button is the only step.
    const int placed = undoStack().count();
    selectOnly({});
    selectOnly({item});
    QCOMPARE(undoStack().count(), placed);

    // No corner at all.
    choose(general<QComboBox>("cb_corner_button"), 0);
    // 0 is a real value and not "unset": after the new selection the box must show "No corner" and
    // not fall back to 30 %.
    QCOMPARE(stored(item)->graphic_props.corner, 0);
    selectOnly({});
    selectOnly({item});
    QCOMPARE(general<QComboBox>("cb_corner_button")->currentText(), QStringLiteral("No corner"));
}

void tst_ButtonInspectorPages::formButtonsHaveNoImagesNorActiveTab()
{
    // True only if the four widgets exist and match the wanted state; a missing widget fails
    // either way. isHidden() is asked because it tells whether the widget itself was hidden, even
    // when its tab is not in front.
    const auto imagesShown = [this](bool shown) {
        for (const char *name : {"state_normal_bt_bg_img", "state_over_bt_bg_img",
                                 "groupBox_normal_picto", "state_over_picto_personalized"}) {
            QWidget *widget = general<QWidget>(name);
            if (!widget || widget->isHidden() == shown)
                return false;
        }
        return true;
    };
    WysiwygComponent *form = place(QStringLiteral("TrelmDataContactForm"));
    QVERIFY(form);
    // This pointer is used again after a button is placed: the same page serves both kinds and
    // changes its tabs, it is not built anew.
    auto *tabs = general<QTabWidget>("tab_button");
    QCOMPARE(tabs->count(), 2);
    QVERIFY(imagesShown(false));
    // The form's reset and submit buttons are what the page edits.
    QCOMPARE(general<QComboBox>("cb_style_button")->currentText(), QStringLiteral("Uniform button"));
    choose(general<QComboBox>("cb_corner_button"), 0);
    QCOMPARE(dynamic_cast<TrelmDataContactForm *>(form->componentData())->form_button_props.corner,
             0);

    WysiwygComponent *button = place();
    QVERIFY(button);
    QCOMPARE(tabs->count(), 3);
    // The tab has to come back in its old place, last, and not merely raise the count to 3.
    QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("tab_3"));
    QVERIFY(imagesShown(true));
}

// A row names a component kind and the parts its button has. Of the four, only the plain button
// has the third tab and images; the search box has pictograms and texts but no images.
void tst_ButtonInspectorPages::everyHolderShowsWhatItsButtonHas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("images");
    QTest::addColumn<bool>("pictograms");
    QTest::addColumn<bool>("texts");

    QTest::newRow("button") << "TrelmDataButton" << 3 << true << true << true;
    QTest::newRow("search box") << "TrelmDataSearchEngine" << 2 << false << true << true;
    QTest::newRow("contact form") << "TrelmDataContactForm" << 2 << false << false << false;
    QTest::newRow("older form") << "TrelmDataForm" << 2 << false << false << false;
}

// Each kind that holds a button look gets the look page bound to its own
// look, showing the parts its button has, and the text page where its button
// has texts of its own; after another kind the page shows what this one
// has again.
void tst_ButtonInspectorPages::everyHolderShowsWhatItsButtonHas()
{
    QFETCH(QString, kind);
    QFETCH(int, tabs);
    QFETCH(bool, images);
    QFETCH(bool, pictograms);
    QFETCH(bool, texts);

    // The four kinds keep their look in differently named members, so the type is tried out one by
    // one. Any other type gives null, and the calls below dereference the result, so a new row
    // needs a branch here as well.
    const auto ownLook = [](WysiwygDataGeneric *data) -> ButtonGraphicProperties * {
        if (auto *button = dynamic_cast<TrelmDataButton *>(data))
            return &button->graphic_props;
        if (auto *search = dynamic_cast<TrelmDataSearchEngine *>(data))
            return &search->button_graphics;
        if (auto *contact = dynamic_cast<TrelmDataContactForm *>(data))
            return &contact->form_button_props;
        if (auto *form = dynamic_cast<TrelmDataForm *>(data))
            return &form->form_button_props;
        return nullptr;
    };
    // Another kind first, so that the page changes to this one.
    QVERIFY(place(kind == QLatin1String("TrelmDataButton") ? QStringLiteral("TrelmDataContactForm")
                                                           : QStringLiteral("TrelmDataButton")));
    WysiwygComponent *item = place(kind);
    QVERIFY(item);
    QStringList offered;
    for (QWidget *page : inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(page->metaObject()->className());
    QVERIFY(offered.contains(QStringLiteral("InspectorButton_general")));
    QCOMPARE(offered.contains(QStringLiteral("InspectorButton_text")), texts);

    QCOMPARE(general<QTabWidget>("tab_button")->count(), tabs);
    for (const char *name : {"state_normal_bt_bg_img", "state_over_bt_bg_img"})
        QCOMPARE(!general<QWidget>(name)->isHidden(), images);
    for (const char *name : {"groupBox_normal_picto", "state_over_picto_personalized"})
        QCOMPARE(!general<QWidget>(name)->isHidden(), pictograms);
    // Reading 20 back from this component's own look shows that the page was bound to it and not
    // left on the component placed before it.
    choose(general<QComboBox>("cb_corner_button"), 20);
    QCOMPARE(ownLook(item->componentData())->corner, 20);
    if (!texts)
        return;
    text<QLineEdit>("edit_button_label")->setText(QStringLiteral("Go"));
    choose(text<QComboBox>("comboSize"), 20);
    QCOMPARE(int(ownLook(item->componentData())->textStyle().fontSize()), 20);
    // Selecting again fills the field from the stored record, so the comparison does not merely
    // read back what was typed.
    selectOnly({item});
    QCOMPARE(text<QLineEdit>("edit_button_label")->text(), QStringLiteral("Go"));
}

void tst_ButtonInspectorPages::gradientColoursFollowTheStyle()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    // The gradient colour controls of the three states. They are switched by the style of the
    // whole button, so the count is expected to be 3 or 0.
    const char *const gradients[] = {"state_normal_glow_color", "state_over_glow_color",
                                     "state_active_glow_color"};
    const auto enabled = [&]() {
        int count = 0;
        for (const char *name : gradients)
            count += general<QWidget>(name)->isEnabled() ? 1 : 0;
        return count;
    };
    QCOMPARE(enabled(), 3);
    auto *style = general<QComboBox>("cb_style_button");
    choose(style, 0);
    QCOMPARE(stored(item)->graphic_props.button_style, 0);
    QCOMPARE(enabled(), 0);
    choose(style, 1);
    QCOMPARE(enabled(), 3);
    // Back to uniform after the gradient style, so that the new selection below has to disable
    // controls that depend on the stored 0.
    choose(style, 0);

    // Bound again from the stored uniform style.
    selectOnly({});
    selectOnly({item});
    QCOMPARE(style->currentText(), QStringLiteral("Uniform button"));
    QCOMPARE(enabled(), 0);
}

// The state column is the index used for graphic_props.state() and for the name tables in the
// test: 0 normal, 1 over, 2 active.
void tst_ButtonInspectorPages::chainedBackgroundColour_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("chained");
    QTest::newRow("normal, chained") << 0 << true;
    QTest::newRow("over, chained") << 1 << true;
    QTest::newRow("active, chained") << 2 << true;
    QTest::newRow("normal, not chained") << 0 << false;
    QTest::newRow("over, not chained") << 1 << false;
}

void tst_ButtonInspectorPages::chainedBackgroundColour()
{
    QFETCH(int, state);
    QFETCH(bool, chained);
    static const char *const prefixes[] = {"state_normal_", "state_over_", "state_active_"};
    static const char *const chains[] = {"bt_normal_chain_bt_colors", "bt_over_chain_bt_colors",
                                         "bt_active_chain_bt_colors"};
    // Being a QByteArray, it can be joined with the rest of a control's name. The joined text
    // lives until the end of the full expression, which is long enough for the lookup in
    // general().
    const QByteArray prefix(prefixes[state]);

    WysiwygComponent *item = place();
    QVERIFY(item);
    if (!chained) {
        // click() flips the box, so the check that follows holds only if a placed button starts
        // out chained.
        general<QCheckBox>(chains[state])->click();
        QVERIFY(!stored(item)->graphic_props.state(state)->chain_colors);
    }
    // A copy and not a pointer: the stored state is about to change, and the old colours are
    // needed for the comparisons after the change and after the undo.
    const ButtonStateProperties before = *stored(item)->graphic_props.state(state);
    // Taken after the click on the chain box, so a step of its own for that click is not counted.
    const int commands = undoStack().count();

    // What the colour button reports when its dialog closes.
    const QColor chosen(40, 120, 200);
    // The picker's slot is called directly, which reports the colour without opening a dialog.
    general<ColorControlPicker>(prefix + "bt_bg_color")->onColorChanged(chosen);

    const ButtonStateProperties *after = stored(item)->graphic_props.state(state);
    QCOMPARE(after->bg.color.color(), chosen);
    if (chained) {
        // The aqua look: border of the background colour, white inner
        // border at 40 %, a lighter gradient; shown and stored.
        QCOMPARE(rgba(after->border_color.color()), rgba(chosen));
        QCOMPARE(rgba(after->inner_border_color.color()), rgba(whiteAt40Percent()));
        // lighter(150) multiplies the HSV value by 1.5. For (40, 120, 200) that is 300, above the
        // limit of 255, so Qt caps the value and takes the excess off the saturation: the result
        // is about (96, 176, 255), not each channel times 1.5.
        QCOMPARE(rgba(after->bg_3d_color.color()), rgba(chosen.lighter(150)));
        QCOMPARE(general<ColorControlPicker>(prefix + "glow_color")->color(), chosen.lighter(150));
        QCOMPARE(general<ColorControlPicker>(prefix + "border_color")->color(), chosen);
    } else {
        QCOMPARE(rgba(after->border_color.color()), rgba(before.border_color.color()));
        QCOMPARE(rgba(after->inner_border_color.color()), rgba(before.inner_border_color.color()));
        QCOMPARE(rgba(after->bg_3d_color.color()), rgba(before.bg_3d_color.color()));
    }
    // The colour and the colours that follow it are one step.
    if (chained)
        QCOMPARE(undoStack().count(), commands + 1);
    // One undo has to bring back the background and, when chained, the colours derived from it.
    // Otherwise the user could be left with a border that no longer belongs to the background.
    undoStack().undo();
    const ButtonStateProperties *undone = stored(item)->graphic_props.state(state);
    QCOMPARE(undone->bg.color.color(), before.bg.color.color());
    QCOMPARE(rgba(undone->bg_3d_color.color()), rgba(before.bg_3d_color.color()));
    QCOMPARE(rgba(undone->border_color.color()), rgba(before.border_color.color()));
}

void tst_ButtonInspectorPages::checkingTheChainDerivesAtOnce()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    auto *chain = general<QCheckBox>("bt_over_chain_bt_colors");
    // A placed button is chained, so this first click releases the colours.
    chain->click();
    // Unchained colours are the user's.
    general<ColorControlPicker>("state_over_border_color")->onColorChanged(QColor(Qt::red));
    general<ColorControlPicker>("state_over_bt_bg_color")->onColorChanged(QColor(Qt::blue));
    // A reference into the stored record, so the later checks read current values. This test
    // neither undoes nor removes the item while it is in use.
    const ButtonStateProperties &over = stored(item)->graphic_props.state_over;
    QCOMPARE(rgba(over.border_color.color()), rgba(QColor(Qt::red)));

    // Chaining again must derive from the present background without waiting for the next colour
    // change: the red border turns blue, and the gradient becomes about (127, 127, 255).
    chain->click();
    QVERIFY(over.chain_colors);
    QCOMPARE(rgba(over.border_color.color()), rgba(QColor(Qt::blue)));
    QCOMPARE(rgba(over.bg_3d_color.color()), rgba(QColor(Qt::blue).lighter(150)));
    // Unchecking keeps them.
    chain->click();
    // Releasing the chain does not bring the earlier red back; the derived colours become the
    // starting point for the user's own.
    QCOMPARE(rgba(over.border_color.color()), rgba(QColor(Qt::blue)));
    QCOMPARE(rgba(over.bg_3d_color.color()), rgba(QColor(Qt::blue).lighter(150)));
}

void tst_ButtonInspectorPages::styleChangeRederivesChainedStates()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    // The active state is left to the user.
    general<QCheckBox>("bt_active_chain_bt_colors")->click();
    // Copied by value, so it still holds the old colour after the style has changed.
    const QColor activeGradient = stored(item)->graphic_props.state_active.bg_3d_color.color();

    choose(general<QComboBox>("cb_style_button"), 1);
    const ButtonGraphicProperties &look = stored(item)->graphic_props;
    QCOMPARE(look.button_style, 1);
    // The gradient style derives differently from the aqua one: a darker border, a slightly
    // lighter inner border and a darker gradient. For the normal background 0x5c (92), darker(150)
    // gives 61 and lighter(120) gives 110.
    for (const ButtonStateProperties *state : {&look.state_normal, &look.state_over}) {
        const QColor background = state->bg.color.color();
        QCOMPARE(rgba(state->border_color.color()), rgba(background.darker(150)));
        QCOMPARE(rgba(state->inner_border_color.color()), rgba(background.lighter(120)));
        QCOMPARE(rgba(state->bg_3d_color.color()), rgba(background.darker(150)));
    }
    // The released active state keeps its gradient although the style belongs to the whole button.
    QCOMPARE(rgba(look.state_active.bg_3d_color.color()), rgba(activeGradient));

    // Back to aqua. The colours are derived from the untouched background and not from the
    // previous derived ones, so nothing adds up over style changes: 92 × 1.5 gives 138 again.
    choose(general<QComboBox>("cb_style_button"), 2);
    QCOMPARE(rgba(look.state_normal.inner_border_color.color()), rgba(whiteAt40Percent()));
    QCOMPARE(rgba(look.state_normal.bg_3d_color.color()), rgba(QColor("#5c5c5c").lighter(150)));
}

void tst_ButtonInspectorPages::unboundPageDoesNothing()
{
    // The page exists once a button was placed.
    QVERIFY(place());
    const int steps = undoStack().count();
    InspectorButton_general *page = generalPage();
    // After these two calls the page has no record behind it, while its controls still exist and
    // can still send signals.
    page->clearProperties();
    page->initMapProperties(nullptr, nullptr);
    // Reports of an unbound page reach no record and no crash.
    page->applyChainColors(0, QColor(Qt::red));
    page->onButtonStyleChanged(0);
    // The same again, but coming from the controls: the picker's slot and the check box reach the
    // page through their signals. toggle() sends toggled() but not clicked().
    general<ColorControlPicker>("state_normal_bt_bg_color")->onColorChanged(QColor(Qt::red));
    general<QCheckBox>("bt_normal_chain_bt_colors")->toggle();
    QCOMPARE(undoStack().count(), steps);
}

// The text page

void tst_ButtonInspectorPages::textPageHasNoUnderline()
{
    QVERIFY(place());
    auto *styles = text<GroupTextStyleButtonWidget>("group_text_style");
    QVERIFY(styles);
    QStringList shown;
    for (QAbstractButton *button : styles->findChildren<QAbstractButton *>()) {
        // Asks whether the button would be seen if the text page were shown, so the result does
        // not depend on which page is in front. Hidden buttons are still children and would
        // otherwise be listed.
        if (button->isVisibleTo(textPage()))
            shown << button->toolTip();
    }
    QCOMPARE(shown, QStringList({"Bold", "Italic"}));
    QStringList margins;
    // Eleven entries from 0% to 50%, written without a space before the percent sign.
    for (int n = 0; n <= 50; n += 5)
        margins << QStringLiteral("%1%").arg(n);
    QCOMPARE(itemTexts(text<QComboBox>("cb_text_margin")), margins);
}

void tst_ButtonInspectorPages::labelFollowsTheEditedLanguage()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    auto *label = text<QLineEdit>("edit_button_label");
    auto *tooltip = text<QLineEdit>("edit_tooltip");
    QCOMPARE(label->text(), QStringLiteral("Sample text"));
    // Qt treats a null and an empty QString as equal, so this passes for any field without text.
    QCOMPARE(tooltip->text(), QString());

    // setText() sends textChanged(), which is enough for the text to be stored; no Enter key or
    // loss of focus is needed.
    label->setText(QStringLiteral("Order"));
    tooltip->setText(QStringLiteral("Opens the order form"));
    QCOMPARE(stored(item)->languageData(QStringLiteral("en"), false)->label, QStringLiteral("Order"));
    QCOMPARE(stored(item)->languageData(QStringLiteral("en"), false)->tooltip,
             QStringLiteral("Opens the order form"));

    // Another language: its own, still empty, texts.
    window->setLanguage(QStringLiteral("fr"));
    // The window's language is set first, then the view takes it over, and only the new selection
    // fills the fields with that language's texts. Without the last step the fields would not be
    // shown to follow.
    view->changeLanguage();
    selectOnly({item});
    // A language without texts shows empty fields; the English label must not appear here, or it
    // could pass for the French one.
    QCOMPARE(label->text(), QString());
    QCOMPARE(tooltip->text(), QString());
    label->setText(QStringLiteral("Commander"));
    QCOMPARE(stored(item)->languageData(QStringLiteral("fr"), false)->label,
             QStringLiteral("Commander"));
    // Typing the French label has to leave the English record alone.
    QCOMPARE(stored(item)->languageData(QStringLiteral("en"), false)->label, QStringLiteral("Order"));

    window->setLanguage(QStringLiteral("en"));
    view->changeLanguage();
    selectOnly({item});
    QCOMPARE(label->text(), QStringLiteral("Order"));
    QCOMPARE(tooltip->text(), QStringLiteral("Opens the order form"));
}

void tst_ButtonInspectorPages::fontControlsReachTheLook()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    choose(text<QComboBox>("comboSize"), 20);
    choose(text<QComboBox>("cb_text_margin"), 15);
    auto *styles = text<GroupTextStyleButtonWidget>("group_text_style");
    // The button is found by its tooltip, so changing that text would leave bold switched off and
    // fail the check below.
    for (QAbstractButton *button : styles->findChildren<QAbstractButton *>()) {
        if (button->toolTip() == QLatin1String("Bold"))
            button->click();
    }
    const ButtonGraphicProperties &look = stored(item)->graphic_props;
    QCOMPARE(int(look.textStyle().fontSize()), 20);
    QCOMPARE(look.text_margin, 15);
    QVERIFY(look.textStyle().isBold());
    // Guards against one style button changing the flag of another.
    QVERIFY(!look.textStyle().isItalic());

    // Shown again from the stored look.
    selectOnly({});
    selectOnly({item});
    QCOMPARE(text<QComboBox>("comboSize")->currentText(), QStringLiteral("20"));
    QCOMPARE(text<QComboBox>("cb_text_margin")->currentText(), QStringLiteral("15%"));
    QVERIFY(styles->style().testFlag(GroupTextStyleButtonWidget::Bold));
}

void tst_ButtonInspectorPages::severalButtonsTakeEveryChange()
{
    // Placing selects the new component, so after the second call only the second button is
    // selected, and the label typed below goes to it alone.
    WysiwygComponent *first = place();
    WysiwygComponent *second = place();
    QVERIFY(first && second);
    auto *label = text<QLineEdit>("edit_button_label");
    label->setText(QStringLiteral("Second"));
    selectOnly({first, second});
    // With two buttons selected, both pages must stay bound and not be taken away.
    QVERIFY(generalPage()->mShown);
    QVERIFY(textPage()->mShown);
    // Different labels show none; the field stays open for typing.
    QCOMPARE(label->text(), QString());
    QVERIFY(label->isEnabled());

    // From here three controls are changed, for two buttons at a time. The colour also derives a
    // new gradient in both, since they are chained.
    const int commands = undoStack().count();
    label->setText(QStringLiteral("Both"));
    text<QLineEdit>("edit_tooltip")->setText(QStringLiteral("Tip"));
    general<ColorControlPicker>("state_normal_bt_bg_color")->onColorChanged(QColor(Qt::darkGreen));
    for (WysiwygComponent *item : {first, second}) {
        const TrelmLanguageDataButton *record = stored(item)->languageData(QStringLiteral("en"), false);
        QCOMPARE(record->label, QStringLiteral("Both"));
        QCOMPARE(record->tooltip, QStringLiteral("Tip"));
        const ButtonStateProperties &normal = stored(item)->graphic_props.state_normal;
        QCOMPARE(normal.bg.color.color(), QColor(Qt::darkGreen));
        // For dark green (0, 128, 0) the lighter gradient is (0, 192, 0).
        QCOMPARE(rgba(normal.bg_3d_color.color()), rgba(QColor(Qt::darkGreen).lighter(150)));
    }
    // Typed into both at once: one step takes it back from both.
    QCOMPARE(undoStack().count(), commands + 1);
    // The undo has to restore what each button had before, and not one common value: the labels
    // differ again, "Sample text" and "Second".
    undoStack().undo();
    QCOMPARE(stored(first)->languageData(QStringLiteral("en"), false)->label,
             QStringLiteral("Sample text"));
    QCOMPARE(stored(second)->languageData(QStringLiteral("en"), false)->label,
             QStringLiteral("Second"));
    QCOMPARE(stored(second)->graphic_props.state_normal.bg.color.color(), QColor("#5c5c5c"));
}

void tst_ButtonInspectorPages::englishTexts()
{
    // The translator is asked directly and never installed, so the widgets in the other tests keep
    // their texts.
    QTranslator translator;
    QVERIFY(translator.load(QString::fromUtf8(TestPaths::DatasDir)
                            + QStringLiteral("/languages/app_en.qm")));
    const auto english = [&](const char *context, const char *key) {
        return translator.translate(context, key);
    };
    QCOMPARE(english("inspect_button_generalClass", "inspect_button_generalClass"),
             QStringLiteral("Button look"));
    QCOMPARE(english("inspect_button_textClass", "inspect_button_textClass"),
             QStringLiteral("Button text"));
    // These are lookup keys and have to match the source texts letter by letter, unusual spellings
    // included. An unknown key gives an empty string, which is what the check detects; the message
    // then names the key.
    for (const char *key : {"Button apparence", "Button style", "Corner", "Normal", "Over", "Active",
                            "Overed effect enabled", "Active effect enabled", "Color", "Background",
                            "Border", "Gradient", "Text properties", "Underlined", "Pictogramm"})
        QVERIFY2(!english("inspect_button_generalClass", key).isEmpty(), key);
    // These entries are looked up under another context than the labels above; a key asked for in
    // the wrong context counts as not translated.
    for (const char *key : {"Aqua button", "Gradient button", "Uniform button", "No corner"})
        QVERIFY2(!english("InspectorButton_general", key).isEmpty(), key);
    for (const char *key : {"Button text", "Button label", "Tooltip", "Font & layout", "Inner margin"})
        QVERIFY2(!english("inspect_button_textClass", key).isEmpty(), key);
}

// The class is declared with Q_OBJECT in a .cpp file, so moc's output for it has to be included
// after the class, as done below; without it the program would not link.
QUILLORA_TEST_MAIN(tst_ButtonInspectorPages)
#include "tst_buttoninspectorpages.moc"
