/*
 * Opens the chooser from a colour button inside a shown window, drives it with mouse and key
 * events and checks what reaches the button. A choice travels from a grid, the line edit, the
 * slider or a dialog through the frame to the button, which announces a plain colour, a theme
 * binding or both. init() resets the global palette and builds window and button before each test
 * or data row; cleanup() clears the theme editor hook and destroys the window. Closed frames
 * linger until deferred deletion runs, so open() picks the visible one and some tests flush the
 * deletions themselves.
 */
#include "widgets/colors/colorcontrolpicker.h"
#include "widgets/colors/colorctrlframe.h"
#include "widgets/colors/colordisplayer.h"
#include "widgets/colors/colorgradientframe.h"
#include "core/theme/colorpalette.h"
#include "widgets/colors/transparencyslider.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

using ThemeSpy = QSignalSpy;

namespace {

// The theme editor as the main window offers it: accepts or not, and changes
// theme colour 0 when it accepts.
class ThemeEditor : public QObject
{
    Q_OBJECT

public:
    bool accept = true;
    int runs = 0;

public slots:
    // The palette is copied, changed and put back through setGlobal(); a declined run is counted
    // but leaves the palette alone.
    bool editWebTheme()
    {
        ++runs;
        if (accept) {
            ColorPalette palette = ColorPalette::global();
            palette.setColor(0, QColor("#102030"));
            ColorPalette::setGlobal(palette);
        }
        return accept;
    }
};

} // namespace

// The chooser as a colour button opens it, driven with mouse and key events.
class tst_ColorCtrlFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // A child of m_window, destroyed along with it; init() sets it anew, so the pointer is good
    // only between init() and cleanup().
    ColorControlPicker *m_button = nullptr;

    // Opens the chooser of the button, as a click on it does.
    ColorCtrlFrame *open()
    {
        m_button->click();
        const QList<ColorCtrlFrame *> frames = m_window->findChildren<ColorCtrlFrame *>();
        // A frame closed earlier in the same test can still be a child here, hidden and awaiting
        // deletion; taking the first one found could return that.
        for (ColorCtrlFrame *frame : frames) {
            if (frame->isVisible())
                return frame;
        }
        return nullptr;
    }

    template<class T>
    static T *part(ColorCtrlFrame *frame, const char *name)
    {
        // The names are the object names of the chooser's parts, so renaming one there means
        // changing it here; a wrong name or type gives null.
        return frame->findChild<T *>(QLatin1String(name));
    }

    static void clickCell(ColorCtrlFrame *frame, const char *grid, int index)
    {
        auto *field = part<ColorGradientFrame>(frame, grid);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->cellCenter(index));
    }

    // deleteLater() waits for the event loop, to which a test does not return before it ends;
    // sending the DeferredDelete events by hand makes the deletion happen now.
    static void deleteClosedFrames() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void initTestCase() { qRegisterMetaType<QPalette::ColorRole>(); }

    void init()
    {
        ColorPalette defaults;
        defaults.resetToDefaults();
        ColorPalette::setGlobal(defaults);
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 200);
        m_button = new ColorControlPicker(m_window.get());
        m_button->setGeometry(10, 10, 22, 22);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The hook is static and would otherwise carry over into the next test.
        ColorCtrlFrame::clearThemeEditorHook();
        m_window.reset();
    }

    void form()
    {
        // Alpha 128 of 255 is 50.2 percent, which the slider shows as 50; the line edit leaves
        // alpha out and the preview keeps it.
        m_button->setColor(QColor(255, 0, 0, 128));
        ColorCtrlFrame *frame = open();
        QVERIFY(frame);
        QCOMPARE(frame->objectName(), QStringLiteral("color_frameClass"));
        QCOMPARE(frame->size(), QSize(271, 220));
        QVERIFY(frame->windowFlags() & Qt::Popup);
        QCOMPARE(part<QLineEdit>(frame, "edit_rgb")->text(), QStringLiteral("#ff0000"));
        QCOMPARE(part<TransparencySlider>(frame, "slider_opacity")->value(), 50);
        QCOMPARE(part<ColorDisplayer>(frame, "color_preview")->color(), QColor(255, 0, 0, 128));
        // 27 by 9 cells on 271 by 91 pixels: ten pixels per cell and one left over.
        QCOMPARE(part<ColorGradientFrame>(frame, "gcfColors")->gridSize(), QSize(27, 9));
        QCOMPARE(part<ColorGradientFrame>(frame, "gcfColors")->size(), QSize(271, 91));
        QCOMPARE(part<ColorGradientFrame>(frame, "gcfThemeColorsTop")->image().size(), QSize(201, 11));
        QCOMPARE(part<ColorGradientFrame>(frame, "gcfThemeColorsBottom")->gridSize(), QSize(20, 1));
        QCOMPARE(part<ColorGradientFrame>(frame, "gcfCustomColors")->gridSize(), QSize(20, 3));
        // Every grid marks the colour being edited.
        QCOMPARE(part<ColorGradientFrame>(frame, "gcfThemeColorsTop")->initialColor(),
                 QColor(255, 0, 0, 128));
        QVERIFY(!part<StylizedButtonV2>(frame, "bt_theme")->isVisibleTo(frame));
        QVERIFY(part<StylizedButtonV2>(frame, "butTransparent")->isVisibleTo(frame));
        frame->close();
    }

    void typedEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Short entries are filled with zeros on the right up to six digits, so "abc" is #abc000
        // and not the CSS short form #aabbcc; the hash is optional.
        QTest::newRow("#abc") << "#abc" << "#abc000";
        QTest::newRow("abc") << "abc" << "#abc000";
        QTest::newRow("7f") << "7f" << "#7f0000";
        QTest::newRow("#12345") << "#12345" << "#123450";
        // Not a colour yet: the current colour stays shown.
        QTest::newRow("#") << "#" << "#336699";
    }

    void typedEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        m_button->setColor(QColor("#336699"));
        ColorCtrlFrame *frame = open();
        QSignalSpy chosen(frame, &ColorCtrlFrame::colorChanged);
        auto *entry = part<QLineEdit>(frame, "edit_rgb");
        entry->selectAll();
        // Typing updates the preview only: the entry's text is not rewritten, and colorChanged
        // waits for a confirmation.
        QTest::keyClicks(entry, typed);
        QCOMPARE(entry->text(), typed);
        QCOMPARE(part<ColorDisplayer>(frame, "color_preview")->color().name(), shown);
        QCOMPARE(chosen.count(), 0);
        frame->close();
    }

    void enterConfirmsTheTypedColourOnce()
    {
        m_button->setColor(QColor("#336699"));
        QSignalSpy plain(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        QPointer<ColorCtrlFrame> frame = open();
        // The opacity set here has to be joined to the colour typed later: 50 percent of 255 is
        // 127.5, hence the 128 expected below. The slider's own announcements are cleared before
        // typing.
        part<TransparencySlider>(frame, "slider_opacity")->slider()->setValue(50);
        QVERIFY(frame->isVisible());
        plain.clear();

        auto *entry = part<QLineEdit>(frame, "edit_rgb");
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(entry->hasFocus());
        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("204060"));
        QCOMPARE(plain.count(), 0);
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(!frame->isVisible());
        // QLineEdit can report the end of editing on Return and again on losing focus; closing the
        // frame must not announce the colour a second time.
        QCOMPARE(plain.count(), 1);
        QCOMPARE(plain.at(0).at(0).value<QColor>(), QColor(0x20, 0x40, 0x60, 128));
        QCOMPARE(m_button->color(), QColor(0x20, 0x40, 0x60, 128));
        // A closed frame goes once its handler has returned.
        deleteClosedFrames();
        QVERIFY(frame.isNull());
    }

    void themeSwatchBinds_data()
    {
        QTest::addColumn<QByteArray>("grid");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QTest::newRow("theme colour 3") << QByteArray("gcfThemeColorsTop") << 3 << 3 << 17;
        QTest::newRow("first equal theme colour") << QByteArray("gcfThemeColorsTop") << 4 << 1 << 17;
        // The bottom grid has 20 cells, and both of its rows here fit four shades to a theme
        // colour: 8 is 2*4 + 0, the Light shade of colour 2, and 15 is 3*4 + 3, the Mid shade of
        // colour 3.
        QTest::newRow("light shade of 2") << QByteArray("gcfThemeColorsBottom") << 8 << 2 << 2;
        QTest::newRow("mid shade of 3") << QByteArray("gcfThemeColorsBottom") << 15 << 3 << 5;
        // A cell outside the theme grids expects index -1, no binding; the test then returns
        // before it looks at the role.
        QTest::newRow("basic colour") << QByteArray("gcfColors") << 30 << -1 << 17;
        QTest::newRow("custom colour") << QByteArray("gcfCustomColors") << 0 << -1 << 17;
    }

    void themeSwatchBinds()
    {
        QFETCH(QByteArray, grid);
        QFETCH(int, cell);
        QFETCH(int, index);
        QFETCH(int, role);
        // Theme colours 1 and 4 are equal: the lower index wins.
        ColorPalette palette = ColorPalette::global();
        palette.setColor(4, palette.colorAt(1));
        ColorPalette::setGlobal(palette);
        QColorDialog::setCustomColor(0, QColor(1, 2, 3));

        m_button->enableDynamicColorManagement(true);
        m_button->setColor(Qt::white);
        QSignalSpy plain(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        ThemeSpy theme(m_button, qOverload<int, QPalette::ColorRole, int>(
                                     &ColorControlPicker::colorChanged));
        ColorCtrlFrame *frame = open();
        clickCell(frame, grid, cell);
        QVERIFY(!frame->isVisible());
        // A theme swatch announces the plain colour as well as the binding, and the button has to
        // end up bound all the same.
        QCOMPARE(plain.count(), 1);
        QCOMPARE(m_button->isDynamicColor(), index >= 0);
        if (index < 0) {
            QCOMPARE(theme.count(), 0);
            return;
        }
        QCOMPARE(theme.count(), 1);
        QCOMPARE(theme.at(0).at(0).toInt(), index);
        QCOMPARE(theme.at(0).at(1).toInt(), role);
        QCOMPARE(theme.at(0).at(2).toInt(), 100);
        QCOMPARE(m_button->color(), palette.color(index, role));
    }

    // The button starts bound to colour 0, so the click also shows that a cell without a theme
    // colour ends the binding. The cell counts as white and is announced once, as a plain colour
    // only.
    void unmatchedThemeCellIsAPlainColour()
    {
        ColorPalette shortPalette;
        shortPalette.setColors({Qt::red, Qt::green, Qt::blue});
        ColorPalette::setGlobal(shortPalette);
        m_button->enableDynamicColorManagement(true);
        m_button->setDynamicColor(0, QPalette::NoRole, 100);
        QSignalSpy plain(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        ThemeSpy theme(m_button, qOverload<int, QPalette::ColorRole, int>(
                                     &ColorControlPicker::colorChanged));
        ColorCtrlFrame *frame = open();
        // The empty cell of a palette of three colours.
        clickCell(frame, "gcfThemeColorsTop", 4);
        QCOMPARE(plain.count(), 1);
        QCOMPARE(plain.at(0).at(0).value<QColor>(), QColor(Qt::white));
        QCOMPARE(theme.count(), 0);
        QVERIFY(!m_button->isDynamicColor());
        QCOMPARE(m_button->color(), QColor(Qt::white));
    }

    // The entry has the focus but its text is unchanged; leaving it for a swatch must neither add
    // a second plain announcement nor undo the binding.
    void themeSwatchAfterAClickIntoTheEntry()
    {
        m_button->enableDynamicColorManagement(true);
        m_button->setColor(QColor("#336699"));
        QSignalSpy plain(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        ThemeSpy theme(m_button, qOverload<int, QPalette::ColorRole, int>(
                                     &ColorControlPicker::colorChanged));
        ColorCtrlFrame *frame = open();
        auto *entry = part<QLineEdit>(frame, "edit_rgb");
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(entry->hasFocus());
        clickCell(frame, "gcfThemeColorsTop", 2);
        QVERIFY(!frame->isVisible());
        QCOMPARE(theme.count(), 1);
        QCOMPARE(plain.count(), 1);
        QVERIFY(m_button->isDynamicColor());
        int index = -1;
        m_button->dynamicColor(&index, nullptr, nullptr);
        QCOMPARE(index, 2);
    }

    // Escape does not discard the entry: closing the chooser confirms the typed colour, once.
    void typedColourBeforeClosingIsConfirmed()
    {
        m_button->setColor(QColor("#336699"));
        QSignalSpy plain(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        ColorCtrlFrame *frame = open();
        auto *entry = part<QLineEdit>(frame, "edit_rgb");
        QTest::mouseClick(entry, Qt::LeftButton);
        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("abcdef"));
        QTest::keyClick(frame, Qt::Key_Escape);
        QVERIFY(!frame->isVisible());
        QCOMPARE(plain.count(), 1);
        QCOMPARE(plain.at(0).at(0).value<QColor>().name(), QStringLiteral("#abcdef"));
    }

    // On a bound button the slider changes only the opacity of the binding: the frame's own
    // colorChanged stays silent, and index and role survive. 40 percent of 255 is 102.
    void sliderOnABoundButtonChangesTheBindingsAlpha()
    {
        m_button->enableDynamicColorManagement(true);
        m_button->setDynamicColor(2, QPalette::NoRole, 100);
        ThemeSpy theme(m_button, qOverload<int, QPalette::ColorRole, int>(
                                     &ColorControlPicker::colorChanged));
        ColorCtrlFrame *frame = open();
        QSignalSpy chosen(frame, &ColorCtrlFrame::colorChanged);
        part<TransparencySlider>(frame, "slider_opacity")->slider()->setValue(40);
        QVERIFY(frame->isVisible());
        QCOMPARE(chosen.count(), 0);
        // Only the last announcement is checked, so a slider move may make more than one.
        QVERIFY(!theme.isEmpty());
        QCOMPARE(theme.last().at(0).toInt(), 2);
        QCOMPARE(theme.last().at(1).toInt(), 17);
        QCOMPARE(theme.last().at(2).toInt(), 40);
        QVERIFY(m_button->isDynamicColor());
        QCOMPARE(m_button->color().alpha(), 102);
        frame->close();
    }

    void sliderOnAPlainButtonEmitsTheColour()
    {
        m_button->setColor(QColor("#336699"));
        ColorCtrlFrame *frame = open();
        QSignalSpy chosen(frame, &ColorCtrlFrame::colorChanged);
        part<TransparencySlider>(frame, "slider_opacity")->slider()->setValue(40);
        QVERIFY(frame->isVisible());
        QVERIFY(!chosen.isEmpty());
        for (const QList<QVariant> &arguments : qAsConst(chosen))
            QCOMPARE(arguments.at(0).value<QColor>(), QColor(0x33, 0x66, 0x99, 102));
        frame->close();
    }

    void transparentButton()
    {
        m_button->setColor(QColor("#336699"));
        QSignalSpy plain(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        ColorCtrlFrame *frame = open();
        QTest::mouseClick(part<StylizedButtonV2>(frame, "butTransparent"), Qt::LeftButton);
        QVERIFY(!frame->isVisible());
        QCOMPARE(plain.count(), 1);
        // Transparent here means alpha 0 with red, green and blue kept, not the invalid colour
        // that the button also treats as transparent.
        QCOMPARE(plain.at(0).at(0).value<QColor>(), QColor(0x33, 0x66, 0x99, 0));

        // Without alpha the chooser offers neither transparency nor opacity.
        m_button->setHasAlphaChoice(false);
        frame = open();
        QVERIFY(!part<StylizedButtonV2>(frame, "butTransparent")->isVisibleTo(frame));
        QVERIFY(!part<TransparencySlider>(frame, "slider_opacity")->isVisibleTo(frame));
        frame->close();
    }

    void toolkitDialog_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("accept");
        QTest::newRow("with alpha, chosen") << true << true;
        QTest::newRow("without alpha, cancelled") << false << false;
    }

    void toolkitDialog()
    {
        QFETCH(bool, alpha);
        QFETCH(bool, accept);
        m_button->setHasAlphaChoice(alpha);
        QSignalSpy plain(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged));
        QPointer<ColorCtrlFrame> frame = open();
        QColor start;
        // Starts as the wrong answer, so the check below fails if the timer finds no dialog.
        bool alphaOffered = !alpha;
        bool parentIsFrame = false;
        // The click below does not return until the dialog has closed, so the dialog is handled
        // from a timer that fires in its event loop. The locals captured by reference are still
        // alive then for the same reason.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            start = dialog->currentColor();
            alphaOffered = dialog->testOption(QColorDialog::ShowAlphaChannel);
            parentIsFrame = dialog->parentWidget() == frame.data();
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->setCurrentColor(QColor(0x20, 0x40, 0x60));
            dialog->accept();
        });
        QTest::mouseClick(part<StylizedButtonV2>(frame, "butCustom"), Qt::LeftButton);
        // The owner holds no colour: the dialog starts at white.
        QCOMPARE(start, QColor(Qt::white));
        QCOMPARE(alphaOffered, alpha);
        QVERIFY(parentIsFrame);
        // The frame is the dialog's parent and its click handler runs for as long as the dialog is
        // open, so it may only be hidden at this point; the flush below deletes it.
        QVERIFY(!frame.isNull());
        QVERIFY(!frame->isVisible());
        QCOMPARE(plain.count(), accept ? 1 : 0);
        if (accept)
            QCOMPARE(plain.at(0).at(0).value<QColor>(), QColor(0x20, 0x40, 0x60));
        deleteClosedFrames();
        QVERIFY(frame.isNull());
    }

    void themeEditorButton()
    {
        ColorCtrlFrame *frame = open();
        QVERIFY(!part<StylizedButtonV2>(frame, "bt_theme")->isVisibleTo(frame));
        frame->close();

        auto editor = std::make_unique<ThemeEditor>();
        ColorCtrlFrame::setThemeEditorHook(editor.get(), &ThemeEditor::editWebTheme);
        frame = open();
        auto *button = part<StylizedButtonV2>(frame, "bt_theme");
        QVERIFY(button->isVisibleTo(frame));
        auto *themeRow = part<ColorGradientFrame>(frame, "gcfThemeColorsTop");

        editor->accept = false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(editor->runs, 1);
        QCOMPARE(themeRow->colorAtIndex(0), QColor("#71a434"));

        editor->accept = true;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(editor->runs, 2);
        // The open chooser takes over the new palette without being closed and opened again.
        QCOMPARE(themeRow->colorAtIndex(0), QColor("#102030"));
        QVERIFY(frame->isVisible());

        // The registration lapses with its object.
        editor.reset();
        // Clicked with the editor already destroyed: the hook must not call into it, and the next
        // chooser hides the button.
        QTest::mouseClick(button, Qt::LeftButton);
        frame->close();
        frame = open();
        QVERIFY(!part<StylizedButtonV2>(frame, "bt_theme")->isVisibleTo(frame));
        frame->close();
    }

    void closeButtonAndPlacement()
    {
        // A button in the lower-right corner of the screen.
        const QRect screen = m_window->screen()->geometry();
        // QRect::right() is x + width - 1: on a screen 800 pixels wide, 799 - 299 gives x 500, and
        // 500 + 300 ends flush at 800.
        m_window->setGeometry(screen.right() - 299, screen.bottom() - 199, 300, 200);
        m_button->move(300 - 22, 200 - 22);
        QCoreApplication::processEvents();
        const QPoint corner = m_button->mapToGlobal(QPoint(0, 0));
        ColorCtrlFrame *frame = open();
        // Flush with the screen's right edge, its last row just above the
        // button. (The offscreen platform adds a frame even to pop-ups.)
        const QPoint placed = frame->pos()
            - QPoint(frame->windowHandle()->frameMargins().left(),
                     frame->windowHandle()->frameMargins().top());
        // On an 800 by 600 screen the button's top is at 578, so the 271 by 220 chooser sits at x
        // 529 and y 358, filling rows 358 to 577.
        QCOMPARE(placed.x() + frame->width(), screen.x() + screen.width());
        QCOMPARE(placed.y() + frame->height(), corner.y());

        QPointer<ColorCtrlFrame> closing = frame;
        QTest::mouseClick(part<QPushButton>(frame, "bt_close"), Qt::LeftButton);
        QVERIFY(!closing->isVisible());
        deleteClosedFrames();
        QVERIFY(closing.isNull());

        // Elsewhere it opens on the button's bottom-left pixel.
        m_window->move(screen.topLeft() + QPoint(20, 20));
        m_button->move(10, 10);
        QCoreApplication::processEvents();
        frame = open();
        // Row 21 is the last of the button's 22, so the chooser overlaps the button by one row.
        // The margins are taken off because pos() includes the window frame.
        QCOMPARE(frame->pos()
                     - QPoint(frame->windowHandle()->frameMargins().left(),
                              frame->windowHandle()->frameMargins().top()),
                 m_button->mapToGlobal(QPoint(0, 22 - 1)));
        frame->close();
    }
};

QUILLORA_TEST_MAIN(tst_ColorCtrlFrame)
#include "tst_colorctrlframe.moc"
