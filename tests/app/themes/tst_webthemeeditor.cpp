/*
 * Works the theme editor through its own controls and compares the harmony it returns, the colours
 * on its buttons and the favourites file with what ColorWheel computes or an earlier step stored.
 * init() sets the process-wide palette and deletes the favourites file, and must come before
 * newEditor(), as an editor takes both in when it is built. The controls depend on each other: the
 * rule decides which sliders show, the sliders and the reference colour feed the palette, and the
 * palette fills the five buttons. Button 2 stands for the reference colour, which is why the tests
 * treat it apart.
 */
#include "model/settings/applicationsettings.h"
#include "widgets/colors/colorctrlframe.h"
#include "widgets/colors/colorgradientframe.h"
#include "core/theme/colorharmony.h"
#include "core/theme/colorpalette.h"
#include "app/themes/colorwheel.h"
#include "app/themes/harmonybundle.h"
#include "app/themes/harmonycirclewidget.h"
#include "app/themes/webthemeeditor.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/editors/pickercolorwidget.h"
#include "widgets/styled/stylizedbutton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Keeps the cyan, magenta and yellow parts and replaces black, with full opacity. The result stays
// a CMYK colour, and QColor compares the colour model too, so it is not equal to an RGB colour
// that looks the same; tests that mix the two compare rgba().
QColor withBlack(const QColor &colour, double black)
{
    QColor result;
    result.setCmykF(colour.cyanF(), colour.magentaF(), colour.yellowF(), black, 1.0);
    return result;
}

ColorPalette editorPaletteOf(const QList<QColor> &colours)
{
    ColorPalette palette;
    palette.setColors(colours);
    return palette;
}

ColorPalette defaultPalette()
{
    ColorPalette palette;
    palette.resetToDefaults();
    return palette;
}

} // namespace

// The theme editor driven as the user drives it: the rule combo, the
// sliders, the wheel, the colour buttons through their chooser and the
// favourites' buttons, with the favourites in a temporary data folder.
class tst_WebThemeEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // newEditor() destroys the previous editor, so pointers got from part() hold only until the
    // next call.
    std::unique_ptr<WebThemeEditor> m_editor;

    // Finds a control by object name and type. A name that no longer fits gives null, and the
    // warning tells which one it was.
    template<class T>
    T *part(const char *name) const
    {
        T *found = m_editor->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }

    // Takes 0 to 4. The temporary byte array lives until the whole expression is done, so the
    // pointer passed to part() is valid during the search.
    PickerColorWidget *colourButton(int index) const
    {
        return part<PickerColorWidget>(QStringLiteral("bt_color%1").arg(index).toLatin1().constData());
    }

    // Reduced to 8 bits a component, so that colours made in different colour models can be
    // compared by what is shown.
    QList<QRgb> buttonColours() const
    {
        QList<QRgb> colours;
        for (int i = 0; i < 5; ++i)
            colours << colourButton(i)->color().rgba();
        return colours;
    }

    static QList<QRgb> rgbaOf(const ColorPalette &palette)
    {
        QList<QRgb> colours;
        for (const QColor &colour : palette.colors())
            colours << colour.rgba();
        return colours;
    }

    // setCurrentIndex() signals a change only when the index is a new one, so selecting the
    // current rule again would do nothing.
    void selectRule(const char *text)
    {
        auto *rules = part<QComboBox>("cb_rule_harmony");
        const int index = rules->findText(tr(text));
        QVERIFY(index >= 0);
        rules->setCurrentIndex(index);
    }

    // Opens the button's chooser with a click and clicks a cell of its
    // basic colours; returns the colour chosen.
    QColor chooseBasicColour(PickerColorWidget *button, int cell)
    {
        // Goes through real mouse clicks, so the button, its chooser and the editor's reaction are
        // tested together.
        QTest::mouseClick(button, Qt::LeftButton);
        ColorCtrlFrame *frame = nullptr;
        for (ColorCtrlFrame *candidate : m_editor->findChildren<ColorCtrlFrame *>()) {
            if (candidate->isVisible())
                frame = candidate;
        }
        if (!frame)
            return QColor();
        auto *grid = frame->findChild<ColorGradientFrame *>(QStringLiteral("gcfColors"));
        // Read before the click, as the click is expected to close the chooser.
        const QColor colour = grid->colorAtIndex(cell);
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellCenter(cell));
        // An invalid colour stands for failure, both when no chooser opened and when the click did
        // not close it, so the callers check isValid() first.
        return frame->isVisible() ? QColor() : colour;
    }

    QString favoritesFile() const
    {
        return ApplicationSettings::instance().dataFolder() + HarmonyBundle::fileName();
    }

    // Counts entries in the file and not in the combo box, so it shows what was really written.
    int storedFavorites() const
    {
        return QString::fromUtf8(TestFiles::readText(favoritesFile())).count(QStringLiteral("<OBJECT"));
    }

    // Shown and exposed before use: the tests ask controls whether they are visible and send them
    // mouse clicks.
    void newEditor()
    {
        m_editor = std::make_unique<WebThemeEditor>();
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        qputenv("XDG_CONFIG_HOME", m_data.filePath("config").toLocal8Bit());
        // Neither level of data/more/ is made here, so storing a favourite also shows that the
        // program copes with a folder that did not exist.
        ApplicationSettings::instance().setCustomDataFolder(m_data.filePath("data/more/"));
    }

    void init()
    {
        ColorPalette::setGlobal(defaultPalette());
        // The file would otherwise carry favourites from one test to the next, as the temporary
        // folder lasts for the whole run.
        QFile::remove(favoritesFile());
    }

    void cleanup() { m_editor.reset(); }

    void newDialog()
    {
        // Five colours other than the defaults, to show that a new editor starts from the
        // process-wide palette.
        ColorPalette theme = editorPaletteOf({QColor("#102030"), QColor("#405060"), QColor("#708090"),
                                        QColor("#a0b0c0"), QColor("#d0e0f0")});
        ColorPalette::setGlobal(theme);
        newEditor();
        QCOMPARE(part<QComboBox>("cb_rule_harmony")->count(), 7);
        QCOMPARE(part<QComboBox>("cb_rule_harmony")->currentText(), tr("No rule"));
        // Position and rule number are not the same thing: entry 4 carries rule 5. The number in
        // the item data is the one that a harmony stores.
        QCOMPARE(part<QComboBox>("cb_rule_harmony")->itemData(4).toInt(), 5);
        auto *circle = part<HarmonyCircleWidget>("widget_circle_harmony");
        QVERIFY(!circle->isEnabled());
        QVERIFY(circle->harmonyColors().isEmpty());
        for (const char *control : {"label_coef", "slider_coef", "label_black_coef", "slider_black"})
            QVERIFY2(!part<QWidget>(control)->isVisible(), control);
        QCOMPARE(part<QSlider>("slider_coef")->value(), 100);
        QCOMPARE(part<QSlider>("slider_black")->value(), 100);
        // The slider counts the other way round from the circle: 100 percent means black 0.0, as
        // black is 1 - value / 100.
        QCOMPARE(circle->black(), 0.0);
        QCOMPARE(buttonColours(), rgbaOf(theme));
        for (int i = 0; i < 5; ++i)
            QVERIFY(!colourButton(i)->hasAlphaChoice());
        QCOMPARE(colourButton(2)->minimumSize(), QSize(60, 60));

        const ColorHarmony result = m_editor->harmony();
        QCOMPARE(result.mRule, 0);
        QVERIFY(result.mPalette == theme);
        // The reference colour starts as red whatever the theme holds; theme colour 2 is #708090
        // here.
        QCOMPARE(result.mMainColor, QColor(Qt::red));
        QVERIFY(result.name().isEmpty());
    }

    void analogousThenTriad()
    {
        newEditor();
        selectRule("Analogous");
        for (const char *control : {"label_coef", "slider_coef", "label_black_coef", "slider_black"})
            QVERIFY2(part<QWidget>(control)->isVisible(), control);
        // Choosing Analogous moves the slider to 25, which the palette calculation below takes as
        // 0.25.
        QCOMPARE(part<QSlider>("slider_coef")->value(), 25);
        auto *circle = part<HarmonyCircleWidget>("widget_circle_harmony");
        QVERIFY(circle->isEnabled());
        const ColorPalette analogous = ColorWheel::harmonyPalette(1, QColor(Qt::red), 0.25);
        QVERIFY(m_editor->harmony().mPalette == analogous);
        QCOMPARE(m_editor->harmony().mRule, 1);
        QCOMPARE(buttonColours(), rgbaOf(analogous));
        QCOMPARE(colourButton(2)->color().rgba(), QColor(Qt::red).rgba());
        // Four markers: every colour but the reference one.
        QCOMPARE(circle->harmonyColors().size(), 4);
        // The reference colour has no marker among these, since it is the colour the circle itself
        // is set to.
        QVERIFY(!circle->harmonyColors().contains(analogous.colorAt(2)));

        // A wider coefficient spreads the hues.
        part<QSlider>("slider_coef")->setValue(50);
        QVERIFY(m_editor->harmony().mPalette == ColorWheel::harmonyPalette(1, QColor(Qt::red), 0.5));

        selectRule("Triad");
        QVERIFY(!part<QWidget>("label_coef")->isVisible());
        QVERIFY(!part<QWidget>("slider_coef")->isVisible());
        QVERIFY(part<QWidget>("slider_black")->isVisible());
        // Triad has no spread to adjust, so its coefficient goes back to 100 while the slider is
        // hidden. The 50 set for Analogous must not leak into the new palette.
        QCOMPARE(part<QSlider>("slider_coef")->value(), 100);
        QVERIFY(m_editor->harmony().mPalette == ColorWheel::harmonyPalette(3, QColor(Qt::red), 1.0));
        QCOMPARE(m_editor->harmony().mRule, 3);
    }

    void editingAnotherColourLeavesTheRule()
    {
        newEditor();
        selectRule("Triad");
        const QList<QRgb> before = buttonColours();
        // Button 0 is not the reference, so the colour chosen there no longer fits the rule and
        // the editor falls back to "No rule".
        const QColor chosen = chooseBasicColour(colourButton(0), 0);
        QVERIFY(chosen.isValid());
        QCOMPARE(part<QComboBox>("cb_rule_harmony")->currentText(), tr("No rule"));
        auto *circle = part<HarmonyCircleWidget>("widget_circle_harmony");
        QVERIFY(!circle->isEnabled());
        QVERIFY(circle->harmonyColors().isEmpty());
        QVERIFY(!part<QWidget>("slider_black")->isVisible());

        // The four other buttons keep the colours of the triad; only the edited one differs.
        QList<QRgb> expected = before;
        expected[0] = chosen.rgba();
        QCOMPARE(buttonColours(), expected);
        const ColorHarmony result = m_editor->harmony();
        QCOMPARE(result.mRule, 0);
        QCOMPARE(rgbaOf(result.mPalette), expected);
    }

    void referenceUnderNoRule()
    {
        newEditor();
        const QList<QRgb> before = buttonColours();
        const QColor chosen = chooseBasicColour(colourButton(2), 40);
        QVERIFY(chosen.isValid());
        // If the chosen cell were red, the checks below could not tell whether the reference
        // colour had been replaced.
        QVERIFY(chosen.rgba() != QColor(Qt::red).rgba());
        QList<QRgb> expected = before;
        expected[2] = chosen.rgba();
        QCOMPARE(rgbaOf(m_editor->harmony().mPalette), expected);
        // With no rule, button 2 is a plain palette entry: its colour goes into the palette and
        // the reference colour stays red.
        QCOMPARE(m_editor->harmony().mMainColor, QColor(Qt::red));
        QCOMPARE(part<QComboBox>("cb_rule_harmony")->currentText(), tr("No rule"));

        // The rule starts from the reference colour the editor had.
        selectRule("Triad");
        QVERIFY(m_editor->harmony().mPalette == ColorWheel::harmonyPalette(3, QColor(Qt::red), 1.0));

        // Under a rule the reference button leads the harmony.
        // Its black goes to the slider, and the reference colour takes the
        // slider's whole percent.
        const QColor reference = chooseBasicColour(colourButton(2), 100);
        QVERIFY(reference.isValid());
        // The percent is cut, not rounded. A highest component of 200 gives black 1 - 200 / 255 =
        // 0.216, so the slider gets int(78.4) = 78 and the reference colour is rebuilt with black
        // 0.22.
        const int black = int((1.0 - reference.blackF()) * 100);
        // Makes sure the cell has some black, so that the slider really moves and the cut to whole
        // percent is put to use.
        QVERIFY(black < 100);
        QCOMPARE(part<QSlider>("slider_black")->value(), black);
        const ColorHarmony result = m_editor->harmony();
        QCOMPARE(result.mMainColor, withBlack(reference, 1.0 - black / 100.0));
        QCOMPARE(result.mRule, 3);
        QVERIFY(result.mPalette == ColorWheel::harmonyPalette(3, result.mMainColor, 1.0));
        QCOMPARE(part<HarmonyCircleWidget>("widget_circle_harmony")->color(), result.mMainColor);
    }

    void blackSlider()
    {
        newEditor();
        selectRule("Triad");
        part<QSlider>("slider_black")->setValue(5);
        const ColorHarmony result = m_editor->harmony();
        // A slider at 5 means black 0.95. QColor keeps 16 bits a component, so the value comes
        // back with a small error; the circle holds a double and is held to a tighter limit.
        QVERIFY(qAbs(result.mMainColor.blackF() - 0.95) < 1e-4);
        QCOMPARE(result.mMainColor.alphaF(), 1.0);
        auto *circle = part<HarmonyCircleWidget>("widget_circle_harmony");
        QVERIFY(qAbs(circle->black() - 0.95) < 1e-9);
        QVERIFY(result.mPalette == ColorWheel::harmonyPalette(3, withBlack(Qt::red, 0.95), 1.0));
        QCOMPARE(buttonColours(), rgbaOf(result.mPalette));
    }

    void wheelPickRegenerates()
    {
        newEditor();
        selectRule("Complementary");
        // Leaves black at 0.2, which the colour picked on the wheel has to take over.
        part<QSlider>("slider_black")->setValue(80);
        auto *circle = part<HarmonyCircleWidget>("widget_circle_harmony");
        // Straight up at the rim: hue 47 at full saturation, given the
        // slider's black.
        const QPoint rim = (circle->center() + QPointF(0, -circle->radius())).toPoint();
        QTest::mouseClick(circle, Qt::LeftButton, Qt::NoModifier, rim);
        const ColorHarmony result = m_editor->harmony();
        QCOMPARE(result.mMainColor.hsvHue(), 47);
        QVERIFY(qAbs(result.mMainColor.blackF() - 0.2) < 1e-4);
        // The picked point gives hue and saturation only, so the black slider stays where the user
        // put it.
        QCOMPARE(part<QSlider>("slider_black")->value(), 80);
        QVERIFY(result.mPalette == ColorWheel::harmonyPalette(5, result.mMainColor, 1.0));
        QCOMPARE(colourButton(2)->color().rgba(), result.mMainColor.rgba());
        QVERIFY(qAbs(circle->black() - 0.2) < 1e-9);
    }

    void loadHarmony_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QColor>("main");
        QTest::addColumn<int>("black");
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<bool>("regenerated");
        // A reference colour without black moves no slider, so the stored
        // palette is shown as it is; one with black remakes it.
        QTest::newRow("triad, no black") << 3 << QColor(255, 128, 0) << 100 << 100 << false;
        // The highest component is 128, and 128 / 255 is 0.502, so the slider reads 50. Its move
        // from 100 to 50 is what remakes the palette.
        QTest::newRow("triad, black") << 3 << QColor(128, 64, 0) << 50 << 100 << true;
        // The coefficient goes to 25 along with the rule, and still the stored palette is kept.
        QTest::newRow("analogous") << 1 << QColor(0, 255, 0) << 100 << 25 << false;
        // The slider moves here as well, but without a rule there is nothing to remake the palette
        // from.
        QTest::newRow("no rule, black") << 0 << QColor(128, 64, 0) << 50 << 100 << false;
    }

    void loadHarmony()
    {
        QFETCH(int, rule);
        QFETCH(QColor, main);
        QFETCH(int, black);
        QFETCH(int, coefficient);
        QFETCH(bool, regenerated);
        newEditor();
        ColorHarmony harmony;
        harmony.mRule = rule;
        harmony.mMainColor = main;
        // Stored colours that have nothing to do with the main colour make it plain whether the
        // editor kept them or computed new ones.
        harmony.mPalette = editorPaletteOf({QColor("#010203"), QColor("#040506"), QColor("#070809"),
                                      QColor("#0a0b0c"), QColor("#0d0e0f")});
        harmony.mPalette.setName(QStringLiteral("stored"));
        harmony.mName = QStringLiteral("Autumn");
        m_editor->setHarmony(harmony);

        const int index = part<QComboBox>("cb_rule_harmony")->currentIndex();
        QCOMPARE(part<QComboBox>("cb_rule_harmony")->itemData(index).toInt(), rule);
        QCOMPARE(part<HarmonyCircleWidget>("widget_circle_harmony")->isEnabled(), rule != 0);
        QCOMPARE(part<QSlider>("slider_black")->value(), black);
        QCOMPARE(part<QSlider>("slider_coef")->value(), coefficient);
        const ColorHarmony result = m_editor->harmony();
        // The name "Autumn" given above does not come back: the editor returns a harmony without a
        // name.
        QVERIFY(result.name().isEmpty());
        QCOMPARE(result.mRule, rule);
        // The slider's 50 replaces the exact black of 0.498 by 0.5, also in the row without a
        // rule.
        const QColor reference = black == 100 ? main : withBlack(main, 0.5);
        QCOMPARE(result.mMainColor.rgba(), reference.rgba());
        // The one row that is remade uses Triad, whose coefficient is 100 percent, hence the 1.0.
        const ColorPalette expected = regenerated
            ? ColorWheel::harmonyPalette(rule, result.mMainColor, 1.0)
            : harmony.mPalette;
        QVERIFY(result.mPalette == expected);
        QCOMPARE(buttonColours(), rgbaOf(expected));
        QCOMPARE(part<HarmonyCircleWidget>("widget_circle_harmony")->harmonyColors().size(),
                 rule == 0 ? 0 : 4);
    }

    void siteWithoutReferenceColour()
    {
        // A new site's harmony: no rule, no reference colour, the default
        // theme colours.
        newEditor();
        // Its reference colour is left unset, so the rule chosen later has to find a starting
        // colour elsewhere.
        ColorHarmony harmony;
        harmony.mPalette = defaultPalette();
        m_editor->setHarmony(harmony);
        QCOMPARE(buttonColours(), rgbaOf(defaultPalette()));
        selectRule("Triad");
        const ColorHarmony result = m_editor->harmony();
        // Theme colour 2 has a little black (its highest component is 254),
        // which the black slider takes in whole percent.
        QCOMPARE(part<QSlider>("slider_black")->value(), 99);
        // 254 / 255 is 0.996, cut to 99 percent, which makes black 1 - 0.99 = 0.01. The other
        // three parts come from theme colour 2 unchanged.
        QCOMPARE(result.mMainColor, withBlack(QColor("#feaf3f"), 0.01));
        QCOMPARE(result.mPalette.count(), 5);
        for (const QColor &colour : result.mPalette.colors())
            QVERIFY(colour.isValid());
        QVERIFY(result.mPalette == ColorWheel::harmonyPalette(3, result.mMainColor, 1.0));
    }

    void shortPalette()
    {
        newEditor();
        ColorHarmony harmony;
        harmony.mMainColor = QColor(Qt::blue);
        harmony.mPalette = editorPaletteOf({QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)});
        m_editor->setHarmony(harmony);
        // A palette of three fills buttons 0 to 2; the buttons beyond its end show black.
        QCOMPARE(colourButton(3)->color(), QColor(Qt::black));
        QCOMPARE(colourButton(4)->color(), QColor(Qt::black));
        QVERIFY(chooseBasicColour(colourButton(4), 5).isValid());
        // Choosing a colour for a button that has no palette entry neither lengthens the palette
        // nor changes it.
        QVERIFY(m_editor->harmony().mPalette == harmony.mPalette);
    }

    void noFavoritesFile()
    {
        newEditor();
        QVERIFY(!part<QComboBox>("cb_predefined_palettes")->isVisible());
        // The editor found no file when it was built, so there is nothing to choose or remove,
        // while adding is possible from the start.
        QVERIFY(!part<StylizedButton>("bt_remove_harmony")->isEnabled());
        QVERIFY(part<StylizedButton>("bt_add_harmony")->isEnabled());
        QCOMPARE(part<StylizedButton>("bt_add_harmony")->toolTip(), tr("Add harmony"));
        QCOMPARE(part<StylizedButton>("bt_remove_harmony")->toolTip(), tr("Delete the menu"));
    }

    void addFavorites()
    {
        newEditor();
        selectRule("Triad");
        auto *add = part<StylizedButton>("bt_add_harmony");
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(favoritesFile()));
        QCOMPARE(storedFavorites(), 1);
        const QString file = QString::fromUtf8(TestFiles::readText(favoritesFile()));
        QVERIFY(file.contains(QStringLiteral("<harmony_bundle")));
        QVERIFY(file.contains(QStringLiteral("<rule_harmony val=\"3\"")));

        auto *favorites = part<QComboBox>("cb_predefined_palettes");
        QVERIFY(favorites->isVisible());
        // The prompt takes entry 0, so the count is one more than the number of favourites.
        QCOMPARE(favorites->count(), 2);
        // Adding does not select the new favourite; the prompt stays current.
        QCOMPARE(favorites->currentIndex(), 0);
        QCOMPARE(favorites->itemText(0), tr("Choose Harmony..."));
        QVERIFY(favorites->itemText(1).isEmpty());
        QVERIFY(!favorites->itemIcon(1).isNull());
        QCOMPARE(favorites->iconSize(), QSize(104, 20));
        QVERIFY(part<StylizedButton>("bt_remove_harmony")->isEnabled());

        // The same harmony a second time is not stored again: file and combo box keep their
        // counts.
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(storedFavorites(), 1);
        QCOMPARE(favorites->count(), 2);

        // Another rule is another favourite.
        selectRule("Shades");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(storedFavorites(), 2);
        QCOMPARE(favorites->count(), 3);
    }

    void chooseAndRemoveFavorites()
    {
        newEditor();
        selectRule("Triad");
        // Kept now, because the editor moves on to Shades before the favourite is loaded again.
        const ColorPalette triad = m_editor->harmony().mPalette;
        auto *add = part<StylizedButton>("bt_add_harmony");
        auto *remove = part<StylizedButton>("bt_remove_harmony");
        QTest::mouseClick(add, Qt::LeftButton);
        selectRule("Shades");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(storedFavorites(), 2);
        // The exact bytes show whether a click that should do nothing wrote the file after all.
        const QByteArray stored = TestFiles::readText(favoritesFile());

        // The prompt entry is current: nothing to remove.
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(TestFiles::readText(favoritesFile()), stored);

        // Picking the first favourite loads it.
        auto *favorites = part<QComboBox>("cb_predefined_palettes");
        // Favourites keep the order in which they were added: entry 1 is Triad and entry 2 is
        // Shades.
        favorites->setCurrentIndex(1);
        QCOMPARE(favorites->currentIndex(), 1);
        // As the file keeps colours: eight bits a component.
        QCOMPARE(m_editor->harmony().mRule, 3);
        QCOMPARE(rgbaOf(m_editor->harmony().mPalette), rgbaOf(triad));
        QCOMPARE(buttonColours(), rgbaOf(triad));

        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(storedFavorites(), 1);
        QVERIFY(!TestFiles::readText(favoritesFile()).contains("<rule_harmony val=\"3\""));
        // The prompt and the Shades favourite are left, and the prompt is current again, so
        // another click on remove would do nothing.
        QCOMPARE(favorites->count(), 2);
        QCOMPARE(favorites->currentIndex(), 0);
        QVERIFY(favorites->isVisible());

        // Shades has moved up to entry 1. Removing it empties the list, which hides the combo box
        // and disables the button as if there had never been a file.
        favorites->setCurrentIndex(1);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(storedFavorites(), 0);
        QVERIFY(!favorites->isVisible());
        QVERIFY(!remove->isEnabled());
    }

    void emptyPaletteIsNoFavorite()
    {
        newEditor();
        // Has a reference colour but not a single palette colour, so the click on add must store
        // nothing.
        ColorHarmony empty;
        empty.mMainColor = QColor(Qt::blue);
        m_editor->setHarmony(empty);
        QTest::mouseClick(part<StylizedButton>("bt_add_harmony"), Qt::LeftButton);
        QCOMPARE(storedFavorites(), 0);
        QVERIFY(!part<QComboBox>("cb_predefined_palettes")->isVisible());
    }

    void okAndCancel()
    {
        newEditor();
        auto *buttons = part<QDialogButtonBox>("buttonBox");
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(m_editor->result(), int(QDialog::Accepted));
        newEditor();
        // Looked up again, since the box found before was destroyed with the first editor.
        buttons = part<QDialogButtonBox>("buttonBox");
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(m_editor->result(), int(QDialog::Rejected));
    }

    // The texts whose source keys are kept as they stand read right in
    // English.
    void englishTexts()
    {
        QTranslator english;
        QVERIFY(english.load(QLatin1String(TestPaths::BinaryDir)
                             + QStringLiteral("/datas/languages/app_en.qm")));
        // Installed only while the editor is built, which is when it looks up its texts. Removed
        // before the checks, so a failing one cannot leave English texts to the tests after it.
        QCoreApplication::installTranslator(&english);
        newEditor();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(part<QLabel>("label")->text(),
                 QStringLiteral("You can generate a color harmony by choosing a rule and a "
                                "reference color."));
        // noFavoritesFile() checks the same tooltip through its source key, "Delete the menu"; the
        // translation file turns it into the text meant for the user.
        QCOMPARE(part<StylizedButton>("bt_remove_harmony")->toolTip(),
                 QStringLiteral("Remove the harmony"));
        QCOMPARE(part<QComboBox>("cb_rule_harmony")->itemText(6), QStringLiteral("Shades"));
    }
};

QUILLORA_TEST_MAIN(tst_WebThemeEditor)
#include "tst_webthemeeditor.moc"
