/*
 * Tests a bar of three checkable buttons whose ids are the bits of a style: 1, 2 and 4. A click, a
 * shortcut or a call to setStyle or setValue changes the checked buttons, and the bar then reports
 * the whole style, the flags and the plain number, in that order. SignalLog writes these signals
 * down as text so that their order can be compared too. It hears only what comes after its
 * creation, so tests that need a starting state set it first.
 */
#include "editor/panels/grouptextstylebuttonwidget.h"

#include "widgets/styled/stylizedbuttonv2.h"

#include "support/testprogram.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>


namespace {

using Bar = GroupTextStyleButtonWidget;

// Every signal of the bar, in the order it came, as "style:3",
// "flag:1=true" or "value:3".
class SignalLog : public QObject
{
public:
    explicit SignalLog(Bar *bar)
    {
        // The log is the context object of each connection, so the connections end with it and a
        // bar that lives longer does not call into a dead log.
        connect(bar, &Bar::styleChanged, this,
                [this](Bar::Style style) { entries << QStringLiteral("style:%1").arg(int(style)); });
        connect(bar, &Bar::styleFlagChanged, this, [this](Bar::StyleFlag flag, bool set) {
            entries << QStringLiteral("flag:%1=%2").arg(int(flag)).arg(set ? "true" : "false");
        });
        connect(bar, &Bar::valueChanged, this,
                [this](int value) { entries << QStringLiteral("value:%1").arg(value); });
    }

    QStringList entries;
};

// The id is the flag's value and not the position in the bar. An id that is no single flag, such
// as 3, has no button and gives null.
QAbstractButton *button(const Bar &bar, int id)
{
    return bar.findChild<QButtonGroup *>()->button(id);
}

} // namespace

// The Bold / Italic / Underline bar: its buttons, what it reports for
// clicks, shortcuts and shown styles, and its minimum size.
class tst_GroupTextStyleButtonWidget : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void typesAreKnownToTheMetaObjectSystem();
    void clicksReportTheWholeStyleAndTheFlag();
    void setStyle_data();
    void setStyle();
    void shortcutTogglesLikeAClick_data();
    void shortcutTogglesLikeAClick();
    void hidingButtons();
    void minimumSizeCountsTheVisibleButtons();
    void iconsAreGivenAgainOnLanguageChange();
};

void tst_GroupTextStyleButtonWidget::buttons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("icon");

    // The id and the position differ because ids are bits: 1, 2 and 4 sit at positions 0, 1 and 2.
    QTest::newRow("bold") << 1 << 0 << "Bold" << QKeySequence(Qt::CTRL | Qt::Key_B) << ":/text/bold.png";
    QTest::newRow("italic") << 2 << 1 << "Italic" << QKeySequence(Qt::CTRL | Qt::Key_I)
                            << ":/text/italic.png";
    QTest::newRow("underline") << 4 << 2 << "Underline" << QKeySequence(Qt::CTRL | Qt::Key_U)
                               << ":/text/underline.png";
}

void tst_GroupTextStyleButtonWidget::buttons()
{
    QFETCH(int, id);
    QFETCH(int, position);
    QFETCH(QString, toolTip);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, icon);

    Bar bar;
    auto *group = bar.findChild<QButtonGroup *>();
    QVERIFY(group);
    // The group must not be exclusive, or checking Italic would uncheck Bold and styles could not
    // be combined.
    QVERIFY(!group->exclusive());
    QCOMPARE(group->buttons().size(), 3);
    auto *shown = qobject_cast<StylizedButtonV2 *>(group->button(id));
    QVERIFY(shown);
    QCOMPARE(shown->parentWidget(), &bar);
    QCOMPARE(shown->toolTip(), toolTip);
    QCOMPARE(shown->shortcut(), shortcut);
    QVERIFY(shown->isCheckable());
    QVERIFY(!shown->isChecked());
    QCOMPARE(shown->themePath(), QStringLiteral(":/inspectors/theme-button-generic-gray"));
    // Makes sure the image exists, since two missing icons would give equal empty images and the
    // comparisons below would pass without proving anything.
    QVERIFY(QFile::exists(icon));
    QCOMPARE(shown->icon().cacheKey() != 0, true);
    // Compares the drawn pixels, because two icons built separately from one file do not share a
    // cache key.
    QCOMPARE(shown->icon().pixmap(16).toImage(), QIcon(icon).pixmap(16).toImage());
    QCOMPARE(Bar::iconForFlag(id).pixmap(16).toImage(), QIcon(icon).pixmap(16).toImage());

    auto *layout = qobject_cast<QHBoxLayout *>(bar.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->itemAt(position)->widget(), shown);
    // The stretch after the buttons keeps them to the left.
    QVERIFY(layout->itemAt(3)->spacerItem());
    // Three buttons and the stretch make four items.
    QCOMPARE(layout->count(), 4);
    QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(bar.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
}

void tst_GroupTextStyleButtonWidget::typesAreKnownToTheMetaObjectSystem()
{
    const QMetaEnum flag = QMetaEnum::fromType<Bar::StyleFlag>();
    QCOMPARE(flag.keyCount(), 4);
    QCOMPARE(flag.keyToValue("Underline"), 4);
    const QMetaEnum style = QMetaEnum::fromType<Bar::Style>();
    QVERIFY(style.isFlag());
    // 5 is 1 | 4, so the names joined are Bold and Underline.
    QCOMPARE(style.valueToKeys(5), QByteArray("Bold|Underline"));
    QVERIFY(Bar::iconForFlag(0).isNull());
    // 3 is Bold and Italic together. Icons exist for single flags only, so a combination gives a
    // null icon just as 0 does.
    QVERIFY(Bar::iconForFlag(3).isNull());
}

void tst_GroupTextStyleButtonWidget::clicksReportTheWholeStyleAndTheFlag()
{
    Bar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    SignalLog log(&bar);

    QTest::mouseClick(button(bar, Bar::Bold), Qt::LeftButton);
    QTest::mouseClick(button(bar, Bar::Underline), Qt::LeftButton);
    // Each click gives three entries. Bold makes the style 1, then Underline makes it 1 | 4 = 5;
    // the flag entry names only the button that was clicked.
    QCOMPARE(log.entries, (QStringList{"style:1", "flag:1=true", "value:1", "style:5",
                                       "flag:4=true", "value:5"}));
    log.entries.clear();
    QTest::mouseClick(button(bar, Bar::Bold), Qt::LeftButton);
    // Clicking Bold again takes its bit out: 5 becomes 4, and the flag is reported as false.
    QCOMPARE(log.entries, (QStringList{"style:4", "flag:1=false", "value:4"}));
    QCOMPARE(bar.style(), Bar::Style(Bar::Underline));
}

void tst_GroupTextStyleButtonWidget::setStyle_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QStringList>("reported");

    // Unlike a click, setting a style reports all three flags, even those that did not change:
    // Underline appears as false although it was never set.
    const QStringList boldItalic{"style:3", "flag:1=true", "flag:2=true", "flag:4=false", "value:3"};
    QTest::newRow("bold and italic") << 0 << 3 << 3 << boldItalic;
    // Setting the style that is already shown reports nothing at all.
    QTest::newRow("already shown") << 3 << 3 << 3 << QStringList();
    QTest::newRow("nothing on bold") << 1 << 0 << 0
                                    << QStringList{"style:0", "flag:1=false", "flag:2=false",
                                                   "flag:4=false", "value:0"};
    // Bit 8 belongs to no button and is dropped, which leaves 0. The signals still come although
    // no button changes, because the value asked for differs from the one shown.
    QTest::newRow("unknown bit only") << 0 << 8 << 0
                                     << QStringList{"style:0", "flag:1=false", "flag:2=false",
                                                    "flag:4=false", "value:0"};
    // 12 is 8 | 4; the 8 is dropped and Underline remains.
    QTest::newRow("unknown bit with underline")
        << 0 << 12 << 4
        << QStringList{"style:4", "flag:1=false", "flag:2=false", "flag:4=true", "value:4"};
}

void tst_GroupTextStyleButtonWidget::setStyle()
{
    QFETCH(int, before);
    QFETCH(int, shown);
    QFETCH(int, checked);
    QFETCH(QStringList, reported);

    Bar bar;
    // Done before the log and the spy exist, so the signals of the starting state are not
    // recorded.
    bar.setValue(before);
    QSignalSpy clicks(bar.findChild<QButtonGroup *>(), &QButtonGroup::idClicked);
    SignalLog log(&bar);

    bar.setValue(shown);
    QCOMPARE(int(bar.style()), checked);
    QCOMPARE(log.entries, reported);
    // Checking buttons from code does not count as a click for the group, so idClicked stays
    // silent while the bar's own signals are sent.
    QCOMPARE(clicks.count(), 0);

    // setStyle and setValue are the same.
    Bar other;
    other.setStyle(Bar::Style(before));
    SignalLog otherLog(&other);
    other.setStyle(Bar::Style(shown));
    QCOMPARE(otherLog.entries, reported);
}

void tst_GroupTextStyleButtonWidget::shortcutTogglesLikeAClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("flag");

    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Bar::Bold);
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << int(Bar::Italic);
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << int(Bar::Underline);
}

void tst_GroupTextStyleButtonWidget::shortcutTogglesLikeAClick()
{
    QFETCH(int, key);
    QFETCH(int, flag);

    QWidget window;
    auto *bar = new Bar(&window);
    window.show();
    // Shortcuts work only in the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    SignalLog log(bar);

    // The key is sent to the window and not to the bar: the shortcut has to work wherever the
    // focus is within the window.
    QTest::keyClick(&window, Qt::Key(key), Qt::ControlModifier);
    QTRY_COMPARE(log.entries.size(), 3);
    QCOMPARE(log.entries, (QStringList{QStringLiteral("style:%1").arg(flag),
                                       QStringLiteral("flag:%1=true").arg(flag),
                                       QStringLiteral("value:%1").arg(flag)}));
    QVERIFY(button(*bar, flag)->isChecked());

    QTest::keyClick(&window, Qt::Key(key), Qt::ControlModifier);
    // The log is not cleared between the two presses, so the second one brings it from three
    // entries to six.
    QTRY_COMPARE(log.entries.size(), 6);
    QCOMPARE(int(bar->style()), 0);
}

void tst_GroupTextStyleButtonWidget::hidingButtons()
{
    Bar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QPoint bold = button(bar, Bar::Bold)->pos();
    const QPoint italic = button(bar, Bar::Italic)->pos();

    bar.setButtonEnabled(Bar::Underline, false);
    QVERIFY(!button(bar, Bar::Underline)->isVisible());
    QVERIFY(button(bar, Bar::Bold)->isVisible());
    QVERIFY(button(bar, Bar::Italic)->isVisible());
    // Lets the pending layout request run first; otherwise the positions would be compared before
    // the layout has reacted to the hidden button.
    QTest::qWait(0);
    QCOMPARE(button(bar, Bar::Bold)->pos(), bold);
    QCOMPARE(button(bar, Bar::Italic)->pos(), italic);

    bar.setButtonEnabled(Bar::Underline);
    QVERIFY(button(bar, Bar::Underline)->isVisible());

    // A flag without a button of its own changes nothing.
    bar.setButtonEnabled(Bar::None, false);
    // Bold | Italic is 3, an id no button has, so neither of the two may be hidden.
    bar.setButtonEnabled(Bar::StyleFlag(int(Bar::Bold | Bar::Italic)), false);
    for (int id : {1, 2, 4})
        QVERIFY(button(bar, id)->isVisible());
}

void tst_GroupTextStyleButtonWidget::minimumSizeCountsTheVisibleButtons()
{
    Bar bar;
    // Nothing is visible before the bar is shown.
    QCOMPARE(bar.minimumSizeHint(), QSize(-1, -1));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    const QSize one = button(bar, Bar::Bold)->minimumSizeHint();
    QVERIFY(one.width() > 0 && one.height() > 0);
    int widths = 0;
    int height = 0;
    for (int id : {1, 2, 4}) {
        widths += button(bar, id)->minimumSizeHint().width();
        // The buttons stand side by side, so their widths add up while the tallest one sets the
        // height.
        height = std::max(height, button(bar, id)->minimumSizeHint().height());
    }
    // One pixel is added for each gap between visible buttons: 2 for three buttons, 1 for two and
    // none for one.
    QCOMPARE(bar.minimumSizeHint(), QSize(widths + 2, height));

    bar.setButtonEnabled(Bar::Underline, false);
    QCOMPARE(bar.minimumSizeHint().width(),
             widths - button(bar, Bar::Underline)->minimumSizeHint().width() + 1);
    bar.setButtonEnabled(Bar::Italic, false);
    QCOMPARE(bar.minimumSizeHint(), one);
    bar.setButtonEnabled(Bar::Bold, false);
    // With every button hidden the hint is the same invalid size as before the bar was shown.
    QCOMPARE(bar.minimumSizeHint(), QSize(-1, -1));
}

void tst_GroupTextStyleButtonWidget::iconsAreGivenAgainOnLanguageChange()
{
    Bar bar;
    // The icons are removed first, so finding them again below proves that the event set them.
    for (int id : {1, 2, 4})
        button(bar, id)->setIcon(QIcon());
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the icons can be checked directly afterwards and no
    // translator has to be installed.
    QApplication::sendEvent(&bar, &change);
    for (int id : {1, 2, 4})
        QCOMPARE(button(bar, id)->icon().pixmap(16).toImage(),
                 Bar::iconForFlag(id).pixmap(16).toImage());
}

QUILLORA_TEST_MAIN(tst_GroupTextStyleButtonWidget)
#include "tst_grouptextstylebuttonwidget.moc"
