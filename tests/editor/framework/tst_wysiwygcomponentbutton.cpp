/*
 * Exercises WysiwygComponentButton: its state when new, its background and icon, and what a mouse
 * release on it does. The drawing tests use a button with neither module nor action and paint it
 * straight into an image or ask for its pixmap. The click tests need more: the scene is attached
 * to a visible view, and mouse events go to its viewport so that they reach the button by Qt's
 * normal route. Their effect is read from the scene and its undo stack, or from a counter in the
 * module.
 */
#include "support/imageprobe.h"
#include "support/pageviewstandin.h"
#include "support/testprogram.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scenetestkinds.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

const QString Button = QStringLiteral("TestsDataButton");

// An editor object that counts the calls of its action.
class CountingModule : public TestsModule
{
    Q_OBJECT

public slots:
    void poke() { ++pokes; }

public:
    int pokes = 0;
};

QPixmap filled(int side, const QColor &colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class tst_WysiwygComponentButton : public QObject
{
    Q_OBJECT

private:
    // Always editable, and the first component made in a fresh scene gets the id "Button0", which
    // the removal test relies on.
    WysiwygComponent *add(const QPoint &pos = {})
    {
        return m_scene->componentById(m_scene->createComponent(
            Button, buttonDump(QStringLiteral("A"), pos), true, QString(), false));
    }

    std::unique_ptr<WysiwygScene> m_scene;

private slots:
    void init() { m_scene = std::make_unique<WysiwygScene>(); }
    void cleanup() { m_scene.reset(); }

    void newButtonIsHiddenBlueAndOnTop()
    {
        WysiwygComponent *item = add();
        WysiwygComponentButton button(item->module(), &WysiwygModuleGeneric::action_remove);
        QVERIFY(!button.isVisible());
        QCOMPARE(button.state(), 1);
        QCOMPARE(button.rect(), QRectF(0, 0, 23, 23));
        QCOMPARE(button.zValue(), 1000000.0);
        QCOMPARE(button.type(), 65539);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(button.acceptHoverEvents());
        // In the component's scene, but not carried by the component.
        QCOMPARE(button.scene(), m_scene.get());
        // Having no parent, the button is placed in scene coordinates and neither moves nor turns
        // with its component.
        QVERIFY(!button.parentItem());
    }

    void backgroundFollowsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("picture");

        QTest::newRow("red") << 0 << ":/inspectors/theme-button-component/red.png";
        QTest::newRow("blue") << 1 << ":/inspectors/theme-button-component/blue.png";
        // A state without a picture gives a null pixmap, which the icon test uses to paint without
        // a background.
        QTest::newRow("none") << 5 << QString();
    }

    void backgroundFollowsState()
    {
        QFETCH(int, state);
        QFETCH(QString, picture);

        WysiwygComponentButton button(nullptr, nullptr);
        button.setState(state);
        const QPixmap background = button.backgroundPixmap();
        if (picture.isEmpty()) {
            QVERIFY(background.isNull());
            return;
        }
        QCOMPARE(background.size(), QSize(23, 23));
        QCOMPARE(background.toImage(), QPixmap(picture).toImage());
        // Shared: the second look-up gives the same pixmap.
        QCOMPARE(button.backgroundPixmap().cacheKey(), background.cacheKey());
    }

    void iconGrowsUnderTheMouse_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QRect>("expected");

        // The icon stays centred in the 23 x 23 button: (23 - 19) / 2 = 2 for the normal size and
        // (23 - 21) / 2 = 1 for the larger one.
        QTest::newRow("normal") << false << QRect(2, 2, 19, 19);
        QTest::newRow("hovered") << true << QRect(1, 1, 21, 21);
    }

    void iconGrowsUnderTheMouse()
    {
        QFETCH(bool, hovered);
        QFETCH(QRect, expected);

        // The two pictures in distinct colours show which one is drawn.
        QIcon icon;
        icon.addPixmap(filled(19, Qt::green), QIcon::Normal, QIcon::Off);
        icon.addPixmap(filled(21, Qt::magenta), QIcon::Normal, QIcon::Off);
        WysiwygComponentButton button(nullptr, nullptr);
        // This state has no background picture, so the image holds nothing but the icon on
        // transparent pixels.
        button.setState(5);
        button.setIcon(icon);

        QImage image(23, 23, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QStyleOptionGraphicsItem option;
        // Hovering is read from the style option, so no view and no real mouse position are
        // needed.
        if (hovered)
            option.state |= QStyle::State_MouseOver;
        QPainter painter(&image);
        button.paint(&painter, &option, nullptr);
        painter.end();

        const QColor shown = hovered ? QColor(Qt::magenta) : QColor(Qt::green);
        const QColor hidden = hovered ? QColor(Qt::green) : QColor(Qt::magenta);
        // The extent of the shown colour gives both place and size of the icon; the other colour
        // must be absent, or the wrong picture was drawn or scaled.
        QCOMPARE(colourExtent(image, shown), expected);
        QVERIFY(colourExtent(image, hidden).isNull());
    }

    void anyMouseButtonReleaseCallsTheSlot_data()
    {
        QTest::addColumn<int>("mouseButton");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }

    void anyMouseButtonReleaseCallsTheSlot()
    {
        QFETCH(int, mouseButton);
        const auto button = Qt::MouseButton(mouseButton);

        PageViewStandIn view;
        view.attachScene(m_scene.get());
        view.resize(600, 400);
        view.show();
        // Until the window is exposed, layout and event delivery are not settled and the click
        // could miss the button.
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        TestsModule::withButtons = true;
        WysiwygComponent *item = add({10, 10});
        TestsModule::withButtons = false;
        item->setSelected(true);
        WysiwygComponentButton *remove = item->actionButtons().first();
        QVERIFY(remove->isVisible());

        // mapFromScene() gives viewport coordinates, which is why the events are sent to the
        // viewport and not to the view itself.
        const QPoint at = view.mapFromScene(remove->sceneBoundingRect().center());
        QTest::mousePress(view.viewport(), button, {}, at);
        QTest::mouseRelease(view.viewport(), button, {}, at);
        // The release has removed the component, so the item and button pointers are not used from
        // here on. The single undo entry also shows that creating the component recorded none.
        QVERIFY(!m_scene->componentById(QStringLiteral("Button0")));
        QCOMPARE(m_scene->undoStack()->count(), 1);
    }

    void releaseRunsTheActionIfAny_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<int>("pokes");

        // Without an action the button holds an empty std::function. Calling one throws
        // std::bad_function_call, so the release has to check for it first.
        QTest::newRow("own action") << true << 1;
        QTest::newRow("no action") << false << 0;
    }

    void releaseRunsTheActionIfAny()
    {
        QFETCH(bool, withAction);
        QFETCH(int, pokes);

        PageViewStandIn view;
        view.attachScene(m_scene.get());
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        WysiwygComponent *item = add();
        CountingModule module;
        // Ties the module to a component in the scene, since the button gets its own scene by way
        // of the module.
        module.setItem(item);
        auto *button = withAction ? new WysiwygComponentButton(&module, &CountingModule::poke)
                                  : new WysiwygComponentButton(&module, std::function<void()>());
        // Well away from the component at the origin, so the click meets the button alone. It has
        // to be shown explicitly because a new button is hidden and hidden items get no mouse
        // events.
        button->setPos(300, 200);
        button->show();

        const QPoint at = view.mapFromScene(button->sceneBoundingRect().center());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(module.pokes, pokes);
        // Nothing under the button was selected by the press.
        QVERIFY(m_scene->selectedItems().isEmpty());
        // Deleted before the local module it refers to goes out of scope; Qt takes the item out of
        // the scene on deletion.
        delete button;
    }
};

// Both Q_OBJECT classes are declared in this .cpp, so the moc output has to be included here for
// their meta-objects to be built.
QUILLORA_TEST_MAIN(tst_WysiwygComponentButton)
#include "tst_wysiwygcomponentbutton.moc"
