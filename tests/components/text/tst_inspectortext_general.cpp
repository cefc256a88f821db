#include "widgets/colors/colorcontrolpicker.h"
#include "components/text/inspectorrichtext.h"
#include "components/text/inspectortext_general.h"
#include "components/text/richtextwidget.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "support/openedsite.h"
#include "support/pageeditorstandin.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// Lets test rows carry functions: QTest::addColumn() and QFETCH need a declared metatype. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::function<void(InspectorText_general *)>)
Q_DECLARE_METATYPE(std::function<int(const TrelmDataRichText *)>)

namespace {

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

// The numbers behind the entries, which pick() further down searches with findData(). An entry
// without data would read as 0.
QList<int> itemValues(const QComboBox *combo)
{
    QList<int> values;
    for (int index = 0; index < combo->count(); ++index)
        values << combo->itemData(index).toInt();
    return values;
}

// The text settings page bound to real text components of a page scene:
// what it offers, what it writes, and which controls a text shown as an
// image keeps.
class tst_InspectorText_general : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void comboEntries_data();
    void comboEntries();
    void textAsImageRules_data();
    void textAsImageRules();
    void eachChangeIsOneCommand_data();
    void eachChangeIsOneCommand();
    void tooltipIsSimplifiedForTheBoundLanguage();
    void scrollingOffKeepsOrientationAndSpeed();
    void otherComponentsBindNothing();
    void englishTexts();

private:
    WysiwygComponent *select(const TrelmDataRichText &data);
    // Fetched again for each check, so that no test relies on the data object staying the same
    // across edits and undo. Null for a null item or for data of another type; tests verify the
    // item first and then use the result directly.
    static TrelmDataRichText *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataRichText *>(item->componentData()) : nullptr;
    }
    // Searches the page at any depth. Null when no child has both this name and this type.
    template<class T>
    T *child(const char *name) const
    {
        return m_general->findChild<T *>(QLatin1String(name));
    }

    // Declared before the editor, so it is also destroyed after it, the same order cleanup()
    // follows.
    std::unique_ptr<OpenedSite> m_site;
    std::unique_ptr<PageEditorStandIn> m_editor;
    // Not owned: page and scene are obtained from m_editor and may be used only until cleanup()
    // resets it.
    InspectorText_general *m_general = nullptr;
    WysiwygScene *m_scene = nullptr;
};

} // namespace

// Runs before each test function and each data row, so the undo stack is new every time and can be
// compared with absolute counts. When a check fails here, QtTest skips the test itself.
void tst_InspectorText_general::init()
{
    m_site = std::make_unique<OpenedSite>();
    QVERIFY(m_site->isOpen());

    // The text settings page, edited in French.
    m_editor = std::make_unique<PageEditorStandIn>(
        PageViewStandIn::sheetsOf<InspectorText_general>(), QStringLiteral("fr"));
    m_scene = m_editor->scene();
    m_general = m_editor->sheet<InspectorText_general>();
    QVERIFY(m_general);
}

// The editor goes first, in reverse of the order in init(), so that it does not outlive the site.
void tst_InspectorText_general::cleanup()
{
    m_editor.reset();
    m_site.reset();
}

WysiwygComponent *tst_InspectorText_general::select(const TrelmDataRichText &data)
{
    // The data travels as XML, so the component holds its own copy: changing the caller's object
    // afterwards has no effect on it, and tests must look at stored() instead.
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataRichText"),
                                                data.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), false);
    WysiwygComponent *item = m_scene->componentById(id);
    if (!item)
        return nullptr;
    // Leaves the new component as the sole selection, which matters when a test calls select() a
    // second time.
    m_scene->clearSelection();
    item->setSelected(true);
    return item;
}

void tst_InspectorText_general::comboEntries_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("values");

    QStringList margins;
    QList<int> marginValues;
    // Single steps up to 10, then steps of five up to 50: 19 entries.
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50}) {
        margins << QString::number(n);
        marginValues << n;
    }
    QTest::newRow("inner margin") << "cb_inner_margin" << margins << marginValues;

    QStringList speeds;
    QList<int> speedValues;
    // From "5 px / Sec" to "95 px / Sec" in steps of five, with no entry for zero.
    for (int n = 5; n <= 95; n += 5) {
        speeds << QStringLiteral("%1 px / Sec").arg(n);
        speedValues << n;
    }
    QTest::newRow("scrolling speed") << "cb_text_scrolling_speed" << speeds << speedValues;
    // The number equals the heading level, with 0 for no heading.
    QTest::newRow("heading level")
        << "cb_head_tag" << QStringList{"None", "H1", "H2", "H3", "H4", "H5", "H6"}
        << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("orientation") << "cb_text_scrolling_orientation"
                                 << QStringList{"Vertical", "Horizontal"} << QList<int>{0, 1};
}

void tst_InspectorText_general::comboEntries()
{
    QFETCH(QString, combo);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, values);

    // The temporary made by qPrintable() lives until the end of this statement, long enough for
    // the lookup.
    auto *box = child<QComboBox>(qPrintable(combo));
    QVERIFY(box);
    QCOMPARE(itemTexts(box), texts);
    QCOMPARE(itemValues(box), values);
}

// The same rules are reached in two ways: by the user's click, and by binding to a text that
// already has the setting.
void tst_InspectorText_general::textAsImageRules_data()
{
    QTest::addColumn<bool>("storedOn");
    QTest::newRow("clicked") << false;
    QTest::newRow("bound from a stored text") << true;
}

void tst_InspectorText_general::textAsImageRules()
{
    QFETCH(bool, storedOn);

    TrelmDataRichText data;
    data.display_text_as_image = storedOn;
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    auto *asImage = child<QCheckBox>("cb_text_as_image");
    // Binding alone must set the check box to the stored value, in both rows.
    QCOMPARE(asImage->isChecked(), storedOn);
    if (!storedOn) {
        // Clicks near the left edge, on the box itself. The default spot is the centre of the
        // widget, which can miss both box and label when a layout stretches the check box.
        QTest::mouseClick(asImage, Qt::LeftButton, {}, QPoint(5, asImage->height() / 2));
        QVERIFY(stored(item)->display_text_as_image);
    }

    // Object names of the parts that must be disabled together and come back together.
    const QStringList disabled{"groupBox_hyperlink", "gb_scrollbar", "gb_text_scrolling",
                               "widget_drop_shadow"};
    for (const QString &name : disabled)
        QVERIFY2(!child<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
    QWidget *page = m_general;
    // isVisibleTo() asks whether the part would show if the page did, so the check does not depend
    // on the page being on screen, as isVisible() would. The heading and image parts swap places.
    QVERIFY(!child<QWidget>("widget_seo_h_tag")->isVisibleTo(page));
    QVERIFY(child<QWidget>("widget_seo_text_image")->isVisibleTo(page));
    // The margin and the switch itself stay available.
    QVERIFY(child<QWidget>("groupBox_2")->isEnabled());
    // A disabled switch would ignore the click that follows.
    QVERIFY(asImage->isEnabled());

    // Off again: everything comes back.
    QTest::mouseClick(asImage, Qt::LeftButton, {}, QPoint(5, asImage->height() / 2));
    // Both rows arrive here with the setting on, so one click turns it off whichever way it was
    // set.
    QVERIFY(!stored(item)->display_text_as_image);
    for (const QString &name : disabled)
        QVERIFY2(child<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
    QVERIFY(child<QWidget>("widget_seo_h_tag")->isVisibleTo(page));
    QVERIFY(!child<QWidget>("widget_seo_text_image")->isVisibleTo(page));
}

// A row is an action on the page, a function reading one field, and that field before and after.
// Flags and colours are converted to int so that a single column type serves all rows.
void tst_InspectorText_general::eachChangeIsOneCommand_data()
{
    using Change = std::function<void(InspectorText_general *)>;
    using Field = std::function<int(const TrelmDataRichText *)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // the signal is sent by hand. The lambda captures by value because it runs after this function
    // has returned.
    const auto pick = [](const char *name, int value) {
        return Change([name, value](InspectorText_general *page) {
            auto *combo = page->findChild<QComboBox *>(QLatin1String(name));
            combo->setCurrentIndex(combo->findData(value));
            emit combo->activated(combo->currentIndex());
        });
    };
    const auto click = [](const char *name) {
        return Change([name](InspectorText_general *page) {
            auto *box = page->findChild<QCheckBox *>(QLatin1String(name));
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        });
    };

    QTest::newRow("inner margin") << pick("cb_inner_margin", 25)
                                  << Field([](const TrelmDataRichText *d) { return d->data.text_margin; })
                                  << 0 << 25;
    QTest::newRow("heading level") << pick("cb_head_tag", 3)
                                   << Field([](const TrelmDataRichText *d) { return d->data.head_tag_style; })
                                   << 0 << 3;
    // The value before is 10, the default speed of a new text, not the first entry of the combo.
    QTest::newRow("scrolling speed")
        << pick("cb_text_scrolling_speed", 45)
        << Field([](const TrelmDataRichText *d) { return d->data.marquee_speed; }) << 10 << 45;
    QTest::newRow("orientation")
        << pick("cb_text_scrolling_orientation", 1)
        << Field([](const TrelmDataRichText *d) { return d->data.orientation; }) << 0 << 1;
    // Underlining is on by default, so here the click goes from 1 to 0.
    QTest::newRow("link underline")
        << click("cb_link_underline")
        << Field([](const TrelmDataRichText *d) { return int(d->data.normal_link_underlined); }) << 1
        << 0;
    QTest::newRow("hovered link underline")
        << click("cb_link_underline_over")
        << Field([](const TrelmDataRichText *d) { return int(d->data.over_link_underlined); }) << 1
        << 0;
    QTest::newRow("scroll bar")
        << click("cb_hide_scrollbar")
        << Field([](const TrelmDataRichText *d) { return int(d->data.hide_scrollbar); }) << 0 << 1;
    QTest::newRow("text as image")
        << click("cb_text_as_image")
        << Field([](const TrelmDataRichText *d) { return int(d->display_text_as_image); }) << 0 << 1;
    // What the colour button reports once its dialog closes.
    const auto colour = [](const char *name) {
        // Emits the signal directly, so no dialog has to be opened and closed.
        return Change([name](InspectorText_general *page) {
            emit page->findChild<ColorControlPicker *>(QLatin1String(name))
                ->colorChanged(QColor(200, 10, 20));
        });
    };
    // rgb() is unsigned with the alpha in the top byte, so as an int an opaque colour is negative.
    // The fields are cast the same way, which keeps the comparison exact.
    const int blue = int(QColor(Qt::blue).rgb());
    const int red = int(QColor(200, 10, 20).rgb());
    QTest::newRow("link colour")
        << colour("bt_color_link")
        << Field([](const TrelmDataRichText *d) { return int(d->data.normal_link_color.color().rgb()); })
        << blue << red;
    QTest::newRow("hovered link colour")
        << colour("bt_color_link_over")
        << Field([](const TrelmDataRichText *d) { return int(d->data.over_link_color.color().rgb()); })
        << blue << red;
    QTest::newRow("scrolling")
        << Change([](InspectorText_general *page) {
               // setChecked() emits toggled() just as a click on the title would.
               page->findChild<QGroupBox *>(QStringLiteral("gb_text_scrolling"))->setChecked(true);
           })
        << Field([](const TrelmDataRichText *d) { return int(d->data.marquee); }) << 0 << 1;
}

void tst_InspectorText_general::eachChangeIsOneCommand()
{
    using Change = std::function<void(InspectorText_general *)>;
    using Field = std::function<int(const TrelmDataRichText *)>;
    QFETCH(Change, change);
    QFETCH(Field, field);
    QFETCH(int, before);
    QFETCH(int, after);

    // Starts from default data, so the values before in the table are the defaults of
    // TrelmDataRichText.
    WysiwygComponent *item = select(TrelmDataRichText());
    QVERIFY(item);
    // Showing the values records nothing.
    QCOMPARE(m_scene->undoStack()->count(), 0);
    QCOMPARE(field(stored(item)), before);

    change(m_general);
    QCOMPARE(field(stored(item)), after);
    // Exactly one step: the page must not record a second one while it updates its controls after
    // the change.
    QCOMPARE(m_scene->undoStack()->count(), 1);
    // Only the fixed start and end of the text are compared; what stands between the quotes is
    // left open.
    QVERIFY2(m_scene->undoStack()->undoText().startsWith(QLatin1String("Property changed on '")),
             qPrintable(m_scene->undoStack()->undoText()));
    QVERIFY(m_scene->undoStack()->undoText().endsWith(QLatin1String("' !")));

    // A single undo must bring back the whole change.
    m_scene->undoStack()->undo();
    QCOMPARE(field(stored(item)), before);
}

void tst_InspectorText_general::tooltipIsSimplifiedForTheBoundLanguage()
{
    TrelmDataRichText data;
    data.display_text_as_image = true;
    // With true the record is created when missing, so the result can be used at once. With false
    // it is just looked up and may be null.
    data.languageData(QStringLiteral("en"), true)->img_text_tooltip = QStringLiteral("English");
    data.languageData(QStringLiteral("fr"), true)->img_text_tooltip = QStringLiteral("Ancien");
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    auto *edit = child<QLineEdit>("edit_tooltip");
    // The French text is shown, not the English one, because init() set up the editor for French.
    QCOMPARE(edit->text(), QStringLiteral("Ancien"));
    QVERIFY(edit->isEnabled());
    QCOMPARE(m_scene->undoStack()->count(), 0);

    // setText() emits textChanged(), so the page stores the value at once. Blanks at the ends go
    // and inner ones shrink to one: "  a   b " becomes "a b".
    edit->setText(QStringLiteral("  a   b "));
    QCOMPARE(stored(item)->languageData(QStringLiteral("fr"), false)->img_text_tooltip,
             QStringLiteral("a b"));
    // An edit in one language leaves the record of the other as it was.
    QCOMPARE(stored(item)->languageData(QStringLiteral("en"), false)->img_text_tooltip,
             QStringLiteral("English"));
    QCOMPARE(m_scene->undoStack()->count(), 1);
    QVERIFY(m_scene->undoStack()->undoText().startsWith(QLatin1String("Property changed on '")));

    // Typing on merges into the same step.
    edit->setText(QStringLiteral("line\nbreak"));
    // A line break counts as a blank here, so the stored tooltip has a single line.
    QCOMPARE(stored(item)->languageData(QStringLiteral("fr"), false)->img_text_tooltip,
             QStringLiteral("line break"));
    QCOMPARE(m_scene->undoStack()->count(), 1);
    m_scene->undoStack()->undo();
    // Back to the text from before both edits, not to "a b", which is what merging the two into
    // one step means.
    QCOMPARE(stored(item)->languageData(QStringLiteral("fr"), false)->img_text_tooltip,
             QStringLiteral("Ancien"));

    // A text without a record of the edited language shows an empty tooltip
    // and gets a record of its own at the first edit.
    TrelmDataRichText english;
    english.languageData(QStringLiteral("en"), true)->img_text_tooltip = QStringLiteral("Only");
    WysiwygComponent *other = select(english);
    QVERIFY(other);
    // Also shows that nothing is left over from the component selected before, since the page and
    // this line edit are the same ones.
    QCOMPARE(edit->text(), QString());
    edit->setText(QStringLiteral("Nouveau"));
    QCOMPARE(stored(other)->languageData(QStringLiteral("fr"), false)->img_text_tooltip,
             QStringLiteral("Nouveau"));
    QCOMPARE(stored(other)->languageData(QStringLiteral("en"), false)->img_text_tooltip,
             QStringLiteral("Only"));
}

void tst_InspectorText_general::scrollingOffKeepsOrientationAndSpeed()
{
    TrelmDataRichText data;
    // Orientation 1 and speed 50 differ from the defaults 0 and 10, so a reset to the defaults
    // would be noticed.
    data.data.marquee = true;
    data.data.orientation = 1;
    data.data.marquee_speed = 50;
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    auto *scrolling = child<QGroupBox>("gb_text_scrolling");
    auto *orientation = child<QComboBox>("cb_text_scrolling_orientation");
    auto *speed = child<QComboBox>("cb_text_scrolling_speed");
    QVERIFY(scrolling->isChecked());
    QCOMPARE(orientation->currentText(), QStringLiteral("Horizontal"));
    QCOMPARE(speed->currentText(), QStringLiteral("50 px / Sec"));

    scrolling->setChecked(false);
    // Only the switch changes in the data; orientation and speed stay ready for when scrolling is
    // turned on again.
    QVERIFY(!stored(item)->data.marquee);
    QCOMPARE(stored(item)->data.orientation, 1);
    QCOMPARE(stored(item)->data.marquee_speed, 50);
    QVERIFY(!orientation->isEnabled());
    QVERIFY(!speed->isEnabled());
    // The disabled combo goes on showing the stored speed rather than falling back to another
    // entry.
    QCOMPARE(speed->currentText(), QStringLiteral("50 px / Sec"));
    // Disabling the two combos must not write anything, so the switch stays the only step.
    QCOMPARE(m_scene->undoStack()->count(), 1);
}

void tst_InspectorText_general::otherComponentsBindNothing()
{
    WysiwygComponent *item = select(TrelmDataRichText());
    QVERIFY(item);
    InspectorText_general *page = m_general;
    // Bound to something that is not a text: tooltip edits are ignored.
    page->clearProperties();
    // clearProperties() has to come first: select() has already bound the page through the
    // selection, and the edit below would otherwise reach that text.
    page->initMapProperties(item->componentData(), nullptr);
    child<QLineEdit>("edit_tooltip")->setText(QStringLiteral("ignored"));
    QCOMPARE(m_scene->undoStack()->count(), 0);
    // Looked up with false, so the check does not itself create the record it looks for. No record
    // and a record with an empty tooltip are both accepted.
    const TrelmLanguageDataRichText *record = stored(item)->languageData(QStringLiteral("fr"), false);
    QVERIFY(!record || record->img_text_tooltip.isEmpty());
}

void tst_InspectorText_general::englishTexts()
{
    // Window titles and form texts are keys; the English translation names them.
    QTranslator english;
    // Checked because without the file the widgets would show their keys and the comparisons
    // further down would fail for a less obvious reason.
    QVERIFY(english.load(QString::fromUtf8(TestPaths::DatasDir)
                         + QStringLiteral("/languages/app_en.qm")));
    // Installed before the widgets are built, since their constructors look up the texts. The page
    // from init() already exists and is not used here.
    QCoreApplication::installTranslator(&english);
    InspectorText_general general;
    InspectorRichText formatting;
    // Declared before the panel that gets its address, so it is destroyed after it.
    QTextEdit editor;
    RichTextWidget panel(nullptr, &editor);
    // Removed as soon as the widgets stand; the checks read texts that were already set, and later
    // tests run without the translation.
    QCoreApplication::removeTranslator(&english);

    QCOMPARE(general.windowTitle(), QStringLiteral("Text"));
    QCOMPARE(formatting.windowTitle(), QStringLiteral("Text formatting"));
    QCOMPARE(general.findChild<QGroupBox *>(QStringLiteral("groupBox_hyperlink"))->title(),
             QStringLiteral("Links appearance"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("label_hyperlink_message"))->text(),
             QStringLiteral("Hyperlinks can't be customized with \"text as image\""));
    // The tooltip is read from the button's default action, not from the button.
    QCOMPARE(panel.findChild<StylizedButtonV2 *>(QStringLiteral("bt_create_link"))
                 ->defaultAction()
                 ->toolTip(),
             QStringLiteral("Create a new link on the selected text"));
}

// The test class lives in an unnamed namespace, so its moc code compiles only as part of this
// file, included after the class.
QUILLORA_TEST_MAIN(tst_InspectorText_general)
#include "tst_inspectortext_general.moc"
