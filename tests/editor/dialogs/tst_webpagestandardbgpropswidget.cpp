/*
 * Runs the background panel against a PageProperties object and checks both directions: what the
 * panel shows for given values, and what user actions write back. Before each test a new site is
 * built with a footer page, its snapshot and two images, and the properties are reset. A test then
 * fills in the properties, builds the panel over them, acts on child widgets found by object name
 * or type, and compares the properties again. The page picker is answered from a timer while the
 * click that opened it is still running.
 */
#include "support/editorsite.h"

#include "editor/dialogs/webpagestandardbgpropswidget.h"
#include "widgets/editors/imagepreview.h"
#include "editor/resources/resourcespagestreeview.h"
#include "model/values/pageproperties.h"
#include "editor/panels/genericwebpagepickercontrol.h"
#include "model/resources/imageresource.h"
#include "model/site/projectcontext.h"
#include "editor/resources/pickerimagewidget.h"

#include "testpaths.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Lists the item texts so that one comparison covers text and data together. An item whose data is
// another number than its text adds an extra marker entry, which makes the list differ from the
// expected one.
QStringList comboEntries(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index) {
        texts << combo->itemText(index);
        if (combo->itemData(index).toInt() != combo->itemText(index).toInt())
            texts << QStringLiteral("(data differs)");
    }
    return texts;
}

// Both ends are included when the range is a multiple of 100: 100 to 30000 gives 300 entries, and
// 900 to 30000 starts at 900.
QStringList stepTexts(int from, int to)
{
    QStringList texts;
    for (int value = from; value <= to; value += 100)
        texts << QString::number(value);
    return texts;
}

// The placeholders take width, height and their product, in that order.
const QString SizeWarning = QStringLiteral(
    "-Size (%1 x %2 = %3) of your bg image > 2 000 000 px can cause troubleshooting under ios "
    "devices (iphone/ipad) see doc");
const QString StaticWarning = QStringLiteral(
    "-Static option may cause decrease interface reactivity in ZU and in navigator");

} // namespace

// The background panel of a page without template over a real site: its
// warnings about the background image, the size lists of the work area, the
// alignment codes and the footer template chosen through the page picker.
class tst_WebPageStandardBgPropsWidget : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EditorSite> site;
    // The panel gets a pointer to this object and edits it in place, so the tests read results
    // here without any accept step.
    PageProperties properties;

    // Set the properties before calling this, as the tests check what the panel makes of them when
    // it is built. The caller owns the panel, and a local pointer destroys it before cleanup()
    // drops the site.
    std::unique_ptr<WebPageStandardBgPropsWidget> panel()
    {
        return std::make_unique<WebPageStandardBgPropsWidget>(nullptr, &properties);
    }

    template <class T>
    static T *child(QWidget *panel, const char *name)
    {
        // Gives null when no child has both this name and this type. One test relies on that to
        // show that a name is absent.
        return panel->findChild<T *>(QLatin1String(name));
    }

    // Runs click, answering the page picker it opens with answer.
    static bool runPicker(const std::function<void()> &click,
                          const std::function<void(GenericWebPagePickerControl *)> &answer)
    {
        // Tells the caller whether a picker came up at all. Without it, a click that opens nothing
        // would pass the cancel case, where no property changes.
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Other modal widgets, or none yet, leave the timer running for another try 10 ms
            // later.
            auto *picker =
                qobject_cast<GenericWebPagePickerControl *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            seen = true;
            // Stopped before answering, because the answer may process events itself and a further
            // tick would then answer the same picker twice.
            poll.stop();
            answer(picker);
        });
        poll.start();
        // The click has to last until the picker closes, since the result is read straight after
        // it. The timer fires from the event loop that runs meanwhile.
        click();
        return seen;
    }

    static void chooseFooter(GenericWebPagePickerControl *picker, const QString &name)
    {
        auto *tree = picker->findChild<ResourcesPagesTreeView *>(QStringLiteral("page_view"));
        // The page must be selected before OK is pressed, as OK takes the current selection.
        tree->selectPath(name, true);
        QTest::mouseClick(picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(TestPaths::BinaryDir));
    }

    void init()
    {
        // Qt Test uses one test object for all functions and data rows, so the site is rebuilt for
        // each of them. A failed check in here skips the test function.
        site = std::make_unique<EditorSite>();
        QVERIFY(site->opened);
        WebPageData footer(&site->project, QStringLiteral("foot.wtml"));
        footer.markModified();
        QVERIFY(footer.save());
        // Done after the footer is saved and before the project is asked to load it by name.
        site->project.buildVirtualFolders(false);
        // The footer's snapshot, as the editor leaves it.
        WebPageData *loaded = site->project.loadPage(QStringLiteral("foot.wtml"));
        QVERIFY(loaded);
        // QImage::save does not create folders, so the snapshot's folder has to exist first.
        QDir().mkpath(QFileInfo(loaded->snapshotPath()).path());
        // The footer test recognises this snapshot by its size of 300 x 120.
        QImage snapshot(300, 120, QImage::Format_RGB32);
        snapshot.fill(Qt::darkCyan);
        QVERIFY(snapshot.save(loaded->snapshotPath(), "PNG"));
        const QString images = site->project.projectContext().imagesFolder();
        // The two images lie on either side of the limit: 2000 x 1000 is exactly 2 000 000 pixels
        // and 2001 x 1000 is 2 001 000. Each file is named after its width.
        for (const QSize &size : {QSize(2000, 1000), QSize(2001, 1000)}) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QVERIFY(image.save(images + QStringLiteral("%1.png").arg(size.width()), "PNG"));
        }
        // Clears what the previous test or data row left behind, such as an image name or a
        // footer.
        properties = PageProperties();
    }

    void cleanup() { site.reset(); }

    void warnings_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("warning");

        // Gives the text for 2001.png, with 2001 x 1000 = 2001000 filled in.
        const QString large = SizeWarning.arg(2001).arg(1000).arg(2001000);
        QTest::newRow("2 000 000 pixels") << "2000.png" << false << "";
        QTest::newRow("one column more") << "2001.png" << false << large;
        QTest::newRow("static without image") << "" << true << "";
        QTest::newRow("static image") << "2000.png" << true << StaticWarning;
        // Both warnings share one label, the size first and the static option on the next line.
        QTest::newRow("large static image") << "2001.png" << true << large + "\n" + StaticWarning;
        // A file that is not there has no pixel count, so a name alone must not raise the size
        // warning.
        QTest::newRow("missing file") << "gone.png" << false << "";
    }

    void warnings()
    {
        QFETCH(QString, image);
        QFETCH(bool, fixed);
        QFETCH(QString, warning);
        properties.backgroundImage().setImageName(image);
        properties.bg_img_static = fixed;
        std::unique_ptr<WebPageStandardBgPropsWidget> shown = panel();
        auto *label = child<QLabel>(shown.get(), "label_warning_bg_image");
        // The panel is never shown here, so isVisible() would be false in every row. isHidden()
        // tells whether the label itself was hidden.
        QCOMPARE(label->isHidden(), warning.isEmpty());
        if (!warning.isEmpty())
            QCOMPARE(label->text(), warning);
    }

    void staticOptionAndImageChangeTheWarningAtOnce()
    {
        properties.backgroundImage().setImageName(QStringLiteral("2001.png"));
        std::unique_ptr<WebPageStandardBgPropsWidget> shown = panel();
        auto *label = child<QLabel>(shown.get(), "label_warning_bg_image");
        auto *fixed = child<QCheckBox>(shown.get(), "cb_static_bg");
        fixed->setChecked(true);
        QVERIFY(properties.bg_img_static);
        // Only the end is compared, because the size warning for the 2001 pixel wide image stands
        // before it.
        QVERIFY(label->text().endsWith(StaticWarning));
        fixed->setChecked(false);
        QVERIFY(!label->text().contains(StaticWarning));
        // The image is still above the limit, so dropping the static option must leave the size
        // warning in place.
        QVERIFY(!label->isHidden());
        // Removing the image reaches the panel through the picker.
        child<PickerImageWidget>(shown.get(), "but_img_bg")->onRemoveImage();
        QVERIFY(!properties.backgroundImage().hasImage());
        QVERIFY(label->isHidden());
    }

    void alignment_data()
    {
        // The stored code is not the list index: codes 0, 2 and 3 sit at indexes 0, 1 and 2. A
        // code without an entry shows as index -1, meaning nothing is selected.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("default") << 0 << 0;
        QTest::newRow("top left") << 2 << 1;
        QTest::newRow("centred") << 3 << 2;
        QTest::newRow("not offered") << 1 << -1;
        QTest::newRow("unknown") << 9 << -1;
    }

    void alignment()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        properties.type_bg_img = stored;
        std::unique_ptr<WebPageStandardBgPropsWidget> panelShown = panel();
        auto *combo = child<QComboBox>(panelShown.get(), "cbBackgroundType");
        QCOMPARE(combo->currentIndex(), shown);
        // Building the panel must not write back. A code of 9 selects nothing, yet stays 9 until
        // the user picks an entry.
        QCOMPARE(properties.type_bg_img, stored);
        // The user's choice stores its code.
        combo->setFocus();
        // Index 2 steps up and the other rows step down, so that the selection moves. For top
        // left, Down goes from index 1 to index 2 and stores code 3.
        QTest::keyClick(combo, shown == 2 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(properties.type_bg_img, combo->itemData(combo->currentIndex()).toInt());
        // Rows that began without a selection are exempt from having to change; for them the line
        // above is the check.
        QVERIFY(properties.type_bg_img != stored || shown < 0);
    }

    void widthList_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("listed");
        // The largest value the field stores: 30000, or the page's own width when that is greater.
        QTest::addColumn<int>("top");

        QTest::newRow("800") << 800 << stepTexts(100, 30000) << 30000;
        // A width off the 100 grid gets its own entry in numeric order. 850 goes between 800 and
        // 900, 50 goes in front, and 35050 follows a list extended to 35000.
        QTest::newRow("850") << 850
                             << stepTexts(100, 800) + QStringList{"850"} + stepTexts(900, 30000) << 30000;
        QTest::newRow("30000") << 30000 << stepTexts(100, 30000) << 30000;
        QTest::newRow("35000") << 35000 << stepTexts(100, 35000) << 35000;
        QTest::newRow("35050") << 35050 << stepTexts(100, 35000) + QStringList{"35050"} << 35050;
        QTest::newRow("50") << 50 << QStringList{"50"} + stepTexts(100, 30000) << 30000;
    }

    void widthList()
    {
        QFETCH(int, width);
        QFETCH(QStringList, listed);
        QFETCH(int, top);
        properties.workspace().setSize(QSize(width, 700));
        std::unique_ptr<WebPageStandardBgPropsWidget> shown = panel();
        auto *combo = child<QComboBox>(shown.get(), "cb_width");
        QCOMPARE(comboEntries(combo), listed);
        QCOMPARE(combo->currentText(), QString::number(width));
        // Opening the panel leaves the size alone, even a width of 50, which is below the minimum
        // used for edits.
        QCOMPARE(properties.workspace().size(), QSize(width, 700));
        // Values up to the top can be typed; above it the top is stored,
        // and a digit more is refused.
        combo->lineEdit()->clear();
        // For a top of 30000 this types 30001, which has no extra digit and is accepted as text,
        // but 30000 is stored.
        QTest::keyClicks(combo->lineEdit(), QString::number(top + 1));
        QCOMPARE(properties.workspace().size(), QSize(top, 700));
        combo->lineEdit()->clear();
        // Types 300009 for a top of 30000. The last digit is refused, so the text stays at 30000.
        QTest::keyClicks(combo->lineEdit(), QString::number(top) + QStringLiteral("9"));
        QCOMPARE(combo->currentText(), QString::number(top));
        QCOMPARE(properties.workspace().size(), QSize(top, 700));
        // Another entry chosen stores at least the minimum.
        combo->setCurrentIndex(0);
        // Only the row for 50 tells the minimum apart: its first entry is 50 but 100 is stored. In
        // the other rows the first entry is 100 already.
        QCOMPARE(properties.workspace().size(), QSize(qMax(100, combo->itemData(0).toInt()), 700));
    }

    void typingIntoTheEmptiedField()
    {
        properties.workspace().setSize(QSize(800, 700));
        properties.workspace().setCentered(false);
        std::unique_ptr<WebPageStandardBgPropsWidget> shown = panel();
        auto *combo = child<QComboBox>(shown.get(), "cb_height");
        QCOMPARE(comboEntries(combo), stepTexts(100, 30000));
        combo->lineEdit()->clear();
        // An emptied field stores the minimum height of 100, not zero.
        QCOMPARE(properties.workspace().size(), QSize(800, 100));
        QList<int> stored;
        for (const QChar digit : QStringLiteral("1200")) {
            QTest::keyClicks(combo->lineEdit(), QString(digit));
            stored << properties.workspace().size().height();
        }
        // The height is stored at each key: 1 and 12 are raised to 100, then 120 and 1200 are
        // taken as typed.
        QCOMPARE(stored, QList<int>({100, 100, 120, 1200}));
        QCOMPARE(properties.workspace().size().width(), 800);
        QVERIFY(!properties.workspace().isCentered());
        child<QCheckBox>(shown.get(), "checkbox_centered")->setChecked(true);
        QVERIFY(properties.workspace().isCentered());
        // Height and centring are edited separately, so neither change may disturb the other or
        // the width.
        QCOMPARE(properties.workspace().size(), QSize(800, 1200));
    }

    void footerChosenAndRemoved()
    {
        std::unique_ptr<WebPageStandardBgPropsWidget> shown = panel();
        shown->show();
        auto *choose = child<QPushButton>(shown.get(), "but_ChooseFooterPage");
        auto *remove = child<QPushButton>(shown.get(), "but_RemoveFooterPage");
        // Looked up by type, as no child carries the name checked below.
        auto *preview = shown->findChild<ImagePreview *>();
        QVERIFY(preview);
        QVERIFY(!remove->isEnabled());
        QVERIFY(!child<QWidget>(shown.get(), "preview_footerPage"));

        QVERIFY(runPicker([&] { QTest::mouseClick(choose, Qt::LeftButton); },
                          [](GenericWebPagePickerControl *picker) {
                              chooseFooter(picker, QStringLiteral("foot.wtml"));
                          }));
        QCOMPARE(properties.pageFooter(), QStringLiteral("foot.wtml"));
        QVERIFY(remove->isEnabled());
        // The footer's snapshot arrives in the background.
        QTRY_COMPARE(preview->sourceImageSize(), QSize(300, 120));

        // Cancelled: nothing changes.
        QVERIFY(runPicker([&] { QTest::mouseClick(choose, Qt::LeftButton); },
                          [](GenericWebPagePickerControl *picker) {
                              auto *tree = picker->findChild<ResourcesPagesTreeView *>();
                              // Another page is selected before cancelling, so a picker that
                              // stored its selection anyway would be noticed.
                              tree->selectPath(QStringLiteral("t.wtml"), true);
                              picker->reject();
                          }));
        QCOMPARE(properties.pageFooter(), QStringLiteral("foot.wtml"));

        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(properties.pageFooter().isEmpty());
        QVERIFY(!remove->isEnabled());
        // QSize(-1, -1) is Qt's invalid size and stands for no image. It is compared without
        // waiting, so removal has to clear the preview at once.
        QCOMPARE(preview->sourceImageSize(), QSize(-1, -1));

        // The preview opens the same chooser.
        QVERIFY(runPicker([&] { QTest::mouseClick(preview, Qt::LeftButton); },
                          [](GenericWebPagePickerControl *picker) {
                              chooseFooter(picker, QStringLiteral("t.wtml"));
                          }));
        QCOMPARE(properties.pageFooter(), QStringLiteral("t.wtml"));
    }

    void unreadableFooterKeepsItsName()
    {
        // init() writes no page of this name, so there is nothing to preview. The button still has
        // to be enabled, as otherwise the user could not remove the stale name.
        properties.setPageFooter(QStringLiteral("gone.wtml"));
        std::unique_ptr<WebPageStandardBgPropsWidget> shown = panel();
        QCOMPARE(shown->findChild<ImagePreview *>()->sourceImageSize(), QSize(-1, -1));
        QVERIFY(child<QPushButton>(shown.get(), "but_RemoveFooterPage")->isEnabled());
        QCOMPARE(properties.pageFooter(), QStringLiteral("gone.wtml"));
    }

    void colourAndRepetitionAreBound()
    {
        // Set to false before the panel is built, so the unchecked box is seen to follow the
        // property and the later check to change it.
        properties.bg_repeat_h = false;
        std::unique_ptr<WebPageStandardBgPropsWidget> shown = panel();
        auto *repeatH = child<QCheckBox>(shown.get(), "cbRepeatH");
        QVERIFY(!repeatH->isChecked());
        repeatH->setChecked(true);
        QVERIFY(properties.bg_repeat_h);
        // Without an image the image options stay hidden.
        QVERIFY(child<QWidget>(shown.get(), "wRepeat")->isHidden());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
QUILLORA_TEST_MAIN(tst_WebPageStandardBgPropsWidget)
#include "tst_webpagestandardbgpropswidget.moc"
