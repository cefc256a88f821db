#include "components/media/inspectorsound_design.h"
#include "components/media/inspectorsound_general.h"
#include "components/media/trelmdataflash.h"
#include "components/media/trelmdatasound.h"
#include "components/media/trelmmodulesound.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "support/openedsite.h"
#include "support/pageeditorstandin.h"
#include "support/testprogram.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "widgets/editors/pickercolorwidget.h"
#include "editor/links/trelmlinkwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A click on the button's check indicator.
void clickCheck(QAbstractButton *button)
{
    // A check box does not react over its whole rectangle, so a click in the centre of a wide one
    // could miss. Six pixels from the left at half height hits the indicator.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QImage soundPaintedBy(WysiwygComponent *item)
{
    // The picture has exactly the size of the component and starts out transparent, so it can be
    // compared as a whole with a bar painted directly from the options.
    const QSize size = item->geometry().size;
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->module()->paintComponent(&painter);
    painter.end();
    return image;
}

// The sound component in the page editor: its bar preview, its two
// inspector pages and their forms, and the undoable changes they make to
// one or several sound components.
class TestSoundInspectorPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void generalForm();
    void designForm();
    void formsKeepAGivenObjectName();
    void editorObject();
    void placedComponentShowsTheBar();
    void readComponentKeepsItsSize();
    void linkTypesAreFileAndWeb();
    void typedVolumeIsStored();
    void everyWidgetIsUndoable();
    void fieldsWithoutWidgetSurvive();
    void twoSoundsAreEditedTogether();
    void otherKindInSelectionHidesThePages();

private:
    // Creates the component from the written form of data, the same XML the scene would get from a
    // stored page, and leaves it as the sole selection. Returns null if the scene knows no
    // component by the new id. The scene keeps the component, so callers must not delete it.
    WysiwygComponent *place(const XmlMapping &data, const QString &type, bool isNew = false);
    // Gives the live data of the component, not a copy. The answer is null for a null item and for
    // a component of another kind.
    static TrelmDataSound *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataSound *>(item->componentData()) : nullptr;
    }
    void select(const QList<WysiwygComponent *> &items);

    // Declared before m_editor, so that even without cleanup() the editor would be destroyed
    // first, while the site still exists.
    std::unique_ptr<OpenedSite> m_site;
    std::unique_ptr<PageEditorStandIn> m_editor;
    // These three plain pointers are borrowed from m_editor and set again by each init(); they are
    // usable only between init() and cleanup().
    InspectorSound_general *m_general = nullptr;
    InspectorSound_design *m_design = nullptr;
    WysiwygScene *m_scene = nullptr;
};

} // namespace

// Runs before every test function, so no undo entry, selection or widget state carries over from
// one test to the next. The site is opened before the editor is built.
void TestSoundInspectorPages::init()
{
    m_site = std::make_unique<OpenedSite>();
    QVERIFY(m_site->isOpen());

    m_editor = std::make_unique<PageEditorStandIn>(
        PageViewStandIn::sheetsOf<InspectorSound_general, InspectorSound_design>());
    m_scene = m_editor->scene();
    m_general = m_editor->sheet<InspectorSound_general>();
    m_design = m_editor->sheet<InspectorSound_design>();
}

void TestSoundInspectorPages::cleanup()
{
    // Reverse order of init(): the editor goes while its site is still open.
    m_editor.reset();
    m_site.reset();
}

WysiwygComponent *TestSoundInspectorPages::place(const XmlMapping &data, const QString &type,
                                                 bool isNew)
{
    // The id is the only thing createComponent() hands back, so the component itself has to be
    // looked up.
    const QString id = m_scene->createComponent(type, data.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), isNew);
    WysiwygComponent *item = m_scene->componentById(id);
    if (item)
        select({item});
    return item;
}

void TestSoundInspectorPages::select(const QList<WysiwygComponent *> &items)
{
    // setSelected() adds to what is selected already, so the old selection is cleared first.
    m_scene->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
}

void TestSoundInspectorPages::generalForm()
{
    InspectorSound_general *page = m_general;
    QCOMPARE(page->objectName(), QStringLiteral("inspect_sound_generalClass"));
    QCOMPARE(page->windowTitle(), QStringLiteral("inspect_sound_generalClass"));
    QCOMPARE(InspectorSound_general().styleSheet(), QStringLiteral("*{font-size:11px;}"));
    QCOMPARE(page->iconName(), QStringLiteral("inspect_sound_general.png"));
    QVERIFY(page->acceptsMultipleSelection());
    QCOMPARE(page->minimumSheetHeight(), 0);
    const Ui_inspect_sound_generalClass &ui = page->ui;
    QCOMPARE(ui.option_play_at_startup->text(), QStringLiteral("Play at startup"));
    QCOMPARE(ui.option_loop_play->text(), QStringLiteral("Loop play"));
    QCOMPARE(ui.label->text(), QStringLiteral("Default volume"));
    QCOMPARE(ui.cb_default_volume->maximumWidth(), 100);
    QCOMPARE(ui.link_widget->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(ui.widget->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    int row = -1, column = -1, rows = 0, columns = 0;
    // getItemPosition() reports row, column, row span and column span, in that order. The loop
    // option is expected in row 1, column 0, one row high and across both columns.
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.option_loop_play), &row, &column,
                                   &rows, &columns);
    QCOMPARE(QList<int>({row, column, rows, columns}), QList<int>({1, 0, 1, 2}));

    // The volume list: 0 % to 100 % in steps of 5, each carrying its number.
    QCOMPARE(ui.cb_default_volume->count(), 21);
    // The number is kept as item data beside the text: entry 7 shows 35% and carries 35.
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(ui.cb_default_volume->itemText(i), QStringLiteral("%1%").arg(i * 5));
        QCOMPARE(ui.cb_default_volume->itemData(i).toInt(), i * 5);
    }
}

void TestSoundInspectorPages::designForm()
{
    InspectorSound_design *page = m_design;
    QCOMPARE(page->objectName(), QStringLiteral("inspect_sound_designClass"));
    QCOMPARE(page->windowTitle(), QStringLiteral("inspect_sound_designClass"));
    QCOMPARE(InspectorSound_design().styleSheet(), QStringLiteral("*{font-size:11px;}"));
    QCOMPARE(page->iconName(), QStringLiteral("general_button.png"));
    QVERIFY(page->acceptsMultipleSelection());
    QCOMPARE(page->maximumWidth(), 300);
    const Ui_inspect_sound_designClass &ui = page->ui;
    QVERIFY(ui.display_navbar->isCheckable() && ui.display_navbar->isChecked());
    QVERIFY(ui.display_navbar->isFlat());
    QCOMPARE(ui.display_navbar->title(), QStringLiteral("Navigation bar apparence"));
    QCOMPARE(ui.groupBox_buttons->title(), QStringLiteral("Buttons design"));
    QCOMPARE(ui.groupBox_2->title(), QStringLiteral("Toolbar"));
    // Pairs each label with the colour button it describes. The texts are gathered in this order,
    // so the list compared after the loop has to follow it.
    const QList<QPair<QLabel *, PickerColorWidget *>> colours = {
        {ui.label_but_normal, ui.bt_button_text_color1},
        {ui.label_but_normal_overed, ui.bt_button_text_color2},
        {ui.label, ui.nav_bg_color1},
        {ui.label_4, ui.nav_bg_color2},
        {ui.label_5, ui.bt_nav_border_color},
        {ui.label_6, ui.bt_color_progress_bar_cursor},
        {ui.label_7, ui.bt_color_separator}};
    QStringList labels;
    for (const auto &pair : colours) {
        labels << pair.first->text();
        QCOMPARE(pair.second->minimumSize(), QSize(22, 22));
        QCOMPARE(pair.second->maximumSize(), QSize(22, 22));
        QVERIFY(pair.second->text().isEmpty());
    }
    QCOMPARE(labels, (QStringList{"Normal", "Overed", "Start gradient", "End gradient", "Borders",
                                  "Progress Bar", "Separator"}));
    QCOMPARE(ui.cb_display_volume_control->text(), QStringLiteral("Display volume control"));
    QCOMPARE(ui.cb_display_button_gradient->text(), QStringLiteral("Display button gradient"));

    // Clearing the tick disables everything inside the group.
    ui.display_navbar->setChecked(false);
    QVERIFY(!ui.groupBox_buttons->isEnabled());
    QVERIFY(!ui.bt_color_separator->isEnabled());
    QVERIFY(!ui.cb_display_button_gradient->isEnabled());
    ui.display_navbar->setChecked(true);

    // Never wider than 300; the groups stay at the top.
    InspectorSound_design alone;
    alone.resize(500, 900);
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    QCOMPARE(alone.width(), 300);
    QVERIFY(alone.ui.display_navbar->geometry().bottom() < 450);
    QCOMPARE(alone.ui.nav_bg_color1->size(), QSize(22, 22));
}

// setupUi() is applied to plain widgets here, without the page classes. It may set an object name
// only where none is given: the first widget stays "mine", the second takes the name of the form.
// Size, title and style sheet are set either way.
void TestSoundInspectorPages::formsKeepAGivenObjectName()
{
    QWidget general;
    general.setObjectName(QStringLiteral("mine"));
    Ui_inspect_sound_generalClass generalForm;
    generalForm.setupUi(&general);
    QCOMPARE(general.objectName(), QStringLiteral("mine"));
    QCOMPARE(general.size(), QSize(200, 367));
    QCOMPARE(general.windowTitle(), QStringLiteral("inspect_sound_generalClass"));
    QCOMPARE(general.styleSheet(), QStringLiteral("*{font-size:11px;}"));
    // The form alone fills no list.
    QCOMPARE(generalForm.cb_default_volume->count(), 0);

    QWidget design;
    Ui_inspect_sound_designClass designForm;
    designForm.setupUi(&design);
    QCOMPARE(design.objectName(), QStringLiteral("inspect_sound_designClass"));
    QCOMPARE(design.size(), QSize(220, 302));
    QCOMPARE(design.maximumSize(), QSize(300, QWIDGETSIZE_MAX));
}

// A module with no component attached must already be able to answer these questions.
void TestSoundInspectorPages::editorObject()
{
    TrelmModuleSound module;
    QCOMPARE(module.inspectorTitle(), QStringLiteral("Sound properties"));
    QCOMPARE(module.inspectorSheetNames(),
             (QStringList{"InspectorSound_general", "InspectorSound_design", "InspectorGeometry"}));
    QVERIFY(!module.isRotatable());
    QVERIFY(!module.canEditInPlace());
}

void TestSoundInspectorPages::placedComponentShowsTheBar()
{
    // Passing true for isNew makes the component start at 240 x 20; a component read from a page
    // keeps its stored size instead, as readComponentKeepsItsSize() shows.
    WysiwygComponent *item = place(TrelmDataSound(), QStringLiteral("TrelmDataSound"), true);
    QVERIFY(item);
    QCOMPARE(stored(item)->geometry.size, QSize(240, 20));
    // Called directly because no real resizing takes place here; the minimum size is checked after
    // this call.
    item->module()->geometryChanged(QStringLiteral("resizing"));
    QCOMPARE(item->minimumSize(), QSize(150, 20));

    // The reference picture is painted straight from the stored options, so equality shows that
    // the component adds nothing of its own around or over the bar.
    QImage bar(QSize(240, 20), QImage::Format_ARGB32);
    bar.fill(Qt::transparent);
    QPainter painter(&bar);
    stored(item)->data.navbar_graphic.paintPreview(&painter, QRect(0, 0, 240, 20));
    painter.end();
    QCOMPARE(soundPaintedBy(item), bar);

    // Without the bar the component shows its placeholder; with it again,
    // the bar.
    m_design->ui.display_navbar->setChecked(false);
    QVERIFY(!stored(item)->data.navbar_graphic.is_visible);
    const QImage placeholder = soundPaintedBy(item);
    QVERIFY(placeholder != bar);
    // Pixel (120, 10) is the middle of the 240 x 20 picture. Something must be painted there,
    // because an empty picture would differ from the bar as well.
    QVERIFY(qAlpha(placeholder.pixel(120, 10)) != 0);
    m_design->ui.display_navbar->setChecked(true);
    QCOMPARE(soundPaintedBy(item), bar);

    QCOMPARE(item->module()->onPropertyChanged(m_design->ui.display_navbar, stored(item),
                                               item->module()->referenceData()),
             false);
}

// isNew is left at false here, so the size of 320 x 44 from the data must survive.
void TestSoundInspectorPages::readComponentKeepsItsSize()
{
    TrelmDataSound data;
    data.geometry.size = QSize(320, 44);
    WysiwygComponent *item = place(data, QStringLiteral("TrelmDataSound"));
    QVERIFY(item);
    QCOMPARE(stored(item)->geometry.size, QSize(320, 44));
}

void TestSoundInspectorPages::linkTypesAreFileAndWeb()
{
    // The list is read after a sound has been placed and selected, when the page has been set up
    // for it. The order of the entries is checked too.
    place(TrelmDataSound(), QStringLiteral("TrelmDataSound"));
    QComboBox *types = m_general->ui.link_widget->ui.cb_type_link;
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemText(i);
    QCOMPARE(offered, (QStringList{"Internal file link", "WWW link"}));
}

// The list takes typed keys as a search: 7 goes to the first entry starting with it, 70%, and the
// 5 that follows narrows it to 75%.
void TestSoundInspectorPages::typedVolumeIsStored()
{
    WysiwygComponent *item = place(TrelmDataSound(), QStringLiteral("TrelmDataSound"));
    QVERIFY(item);
    QComboBox *volume = m_general->ui.cb_default_volume;
    QCOMPARE(volume->currentText(), QStringLiteral("100%"));
    // Removes the entry left by placing the component, so that the undo below can only concern the
    // volume.
    m_scene->undoStack()->clear();
    QTest::keyClicks(volume, QStringLiteral("75"));
    QCOMPARE(volume->currentText(), QStringLiteral("75%"));
    QCOMPARE(stored(item)->data.default_volume, 75);
    QVERIFY(m_scene->undoStack()->count() >= 1);
    // A single undo has to lead from 75 right back to 100, without a stop at the 70 that was
    // current between the two keys.
    m_scene->undoStack()->undo();
    QCOMPARE(stored(item)->data.default_volume, 100);
}

// Each widget of both pages writes its field, and the change is undone and
// done again as one step.
void TestSoundInspectorPages::everyWidgetIsUndoable()
{
    WysiwygComponent *item = place(TrelmDataSound(), QStringLiteral("TrelmDataSound"));
    QVERIFY(item);
    // Fetches the data through stored() on every call and not through a kept pointer, so it
    // describes whatever the component holds at that moment.
    const auto state = [&] { return stored(item)->toXmlString(QStringLiteral("dump"), false); };
    // Runs one change and reports whether it altered the data, left exactly one undo entry, and
    // can be undone and redone with the same text each time. On success the change is in force
    // again, so the check after each call can read the new value.
    const auto undoable = [&](const std::function<void()> &change) {
        m_scene->undoStack()->clear();
        const QString before = state();
        change();
        const QString after = state();
        // A widget that is not connected leaves the text unchanged, and one that writes twice
        // leaves more than one entry; both count as failure.
        if (after == before || m_scene->undoStack()->count() != 1)
            return false;
        m_scene->undoStack()->undo();
        if (state() != before)
            return false;
        m_scene->undoStack()->redo();
        return state() == after;
    };
    const Ui_inspect_sound_generalClass &general = m_general->ui;
    const Ui_inspect_sound_designClass &design = m_design->ui;
    HyperLink link;
    link.setTypeValue(HyperLink::WebLink);
    link.setUrl(QStringLiteral("https://example.org/a.mp3"));
    // The signal is emitted in place of the link widget, carrying the link as XML, so its own
    // controls are not exercised here.
    QVERIFY(undoable([&] { emit general.link_widget->valueXmlChanged(link.toXmlString("dump", true)); }));
    QCOMPARE(stored(item)->data.file.trimmedUrl(), QStringLiteral("https://example.org/a.mp3"));
    QVERIFY(undoable([&] { clickCheck(general.option_play_at_startup); }));
    QVERIFY(stored(item)->data.option_autoplay);
    QVERIFY(undoable([&] { clickCheck(general.option_loop_play); }));
    QVERIFY(stored(item)->data.option_loop);
    // One key only, because each step must leave exactly one undo entry. Searching on from 100%
    // wraps to the start of the list, where 5% comes before 50%.
    QVERIFY(undoable([&] { QTest::keyClicks(general.cb_default_volume, QStringLiteral("5")); }));
    QCOMPARE(stored(item)->data.default_volume, 5);

    // Joins each colour button with a function that reads the field it has to write, so a button
    // wired to a neighbouring field is noticed.
    const QList<QPair<PickerColorWidget *, std::function<QColor()>>> colours = {
        {design.bt_button_text_color1, [&] { return stored(item)->data.navbar_graphic.main_col_icon.color(); }},
        {design.bt_button_text_color2, [&] { return stored(item)->data.navbar_graphic.main_col_icon_over.color(); }},
        {design.nav_bg_color1, [&] { return stored(item)->data.navbar_graphic.nav_bg_col_1.color(); }},
        {design.nav_bg_color2, [&] { return stored(item)->data.navbar_graphic.nav_bg_col_2.color(); }},
        {design.bt_nav_border_color, [&] { return stored(item)->data.navbar_graphic.nav_border_col.color(); }},
        {design.bt_color_progress_bar_cursor, [&] { return stored(item)->data.navbar_graphic.color_progress_cursor.color(); }},
        {design.bt_color_separator, [&] { return stored(item)->data.navbar_graphic.nav_col_separator.color(); }}};
    // The red part runs 10, 30, 50 up to 130, which gives every button a colour of its own.
    int shade = 10;
    for (const auto &pair : colours) {
        const QColor colour(shade, 100, 200);
        shade += 20;
        QVERIFY2(undoable([&] { emit pair.first->colorChanged(colour); }),
                 qPrintable(pair.first->objectName()));
        QCOMPARE(pair.second().rgb(), colour.rgb());
    }
    QVERIFY(undoable([&] { clickCheck(design.cb_display_volume_control); }));
    QVERIFY(!stored(item)->data.navbar_graphic.nav_display_vol_control);
    QVERIFY(undoable([&] { clickCheck(design.cb_display_button_gradient); }));
    QVERIFY(!stored(item)->data.navbar_graphic.nav_display_button_gradient);
    // Must come last: unticking the group disables the widgets inside it, and the clicks above
    // would no longer reach them.
    QVERIFY(undoable([&] { design.display_navbar->setChecked(false); }));
    QVERIFY(!stored(item)->data.navbar_graphic.is_visible);
}

// Two fields have no widget on the page, so they get values other than the defaults here. Any edit
// that rebuilt the bar options from the widgets alone would lose them.
void TestSoundInspectorPages::fieldsWithoutWidgetSurvive()
{
    TrelmDataSound data;
    data.data.navbar_graphic.color_progressbar.setColor(QColor(1, 2, 3));
    data.data.navbar_graphic.show_navbar_automatically = true;
    WysiwygComponent *item = place(data, QStringLiteral("TrelmDataSound"));
    QVERIFY(item);
    const Ui_inspect_sound_designClass &design = m_design->ui;
    emit design.nav_bg_color1->colorChanged(QColor(Qt::red));
    clickCheck(design.cb_display_volume_control);
    // Switching the bar off and on again may change its visibility only; colours and flags have to
    // come through both steps.
    design.display_navbar->setChecked(false);
    design.display_navbar->setChecked(true);
    const NavbarGraphicOptions &bar = stored(item)->data.navbar_graphic;
    QCOMPARE(bar.nav_bg_col_1.color(), QColor(Qt::red));
    QCOMPARE(bar.color_progressbar.color(), QColor(1, 2, 3));
    QVERIFY(bar.show_navbar_automatically);
    // The page has no widget named for them.
    QVERIFY(!m_design->findChild<QWidget *>(QStringLiteral("color_progressbar")));
}

// The two sounds differ in volume and in looping, but agree on playing at startup, which is left
// at its default.
void TestSoundInspectorPages::twoSoundsAreEditedTogether()
{
    TrelmDataSound first;
    first.data.default_volume = 20;
    TrelmDataSound second;
    second.data.default_volume = 80;
    second.data.option_loop = true;
    WysiwygComponent *a = place(first, QStringLiteral("TrelmDataSound"));
    WysiwygComponent *b = place(second, QStringLiteral("TrelmDataSound"));
    QVERIFY(a && b);
    // place() selects only the component it has just made, so after the second call both have to
    // be selected explicitly.
    select({a, b});
    QVERIFY(m_general->mShown);
    QVERIFY(m_design->mShown);
    // Values that differ show neither.
    QCOMPARE(m_general->ui.cb_default_volume->currentIndex(), -1);
    QCOMPARE(m_general->ui.option_loop_play->checkState(), Qt::PartiallyChecked);

    m_scene->undoStack()->clear();
    // The single key 6 goes to 60%, the first entry that starts with it. Both components must take
    // the value, whatever they had before.
    QTest::keyClicks(m_general->ui.cb_default_volume, QStringLiteral("6"));
    QCOMPARE(stored(a)->data.default_volume, 60);
    QCOMPARE(stored(b)->data.default_volume, 60);
    emit m_design->ui.bt_color_separator->colorChanged(QColor(Qt::blue));
    QCOMPARE(stored(a)->data.navbar_graphic.nav_col_separator.color(), QColor(Qt::blue));
    QCOMPARE(stored(b)->data.navbar_graphic.nav_col_separator.color(), QColor(Qt::blue));
    // Two undos for two edits: the first takes back the separator colour, the second the volume.
    // Each covers both components, and they return to their own values, 20 and 80, not to a common
    // one.
    m_scene->undoStack()->undo();
    m_scene->undoStack()->undo();
    QCOMPARE(stored(a)->data.default_volume, 20);
    QCOMPARE(stored(b)->data.default_volume, 80);
}

// The pages can edit a selection only if all of it is sound components, so adding a Flash
// component has to hide both pages.
void TestSoundInspectorPages::otherKindInSelectionHidesThePages()
{
    WysiwygComponent *sound = place(TrelmDataSound(), QStringLiteral("TrelmDataSound"));
    WysiwygComponent *flash = place(TrelmDataFlash(), QStringLiteral("TrelmDataFlash"));
    QVERIFY(sound && flash);
    // Placing the Flash component left it as the selection, so the sound is selected alone first
    // to show that the page does appear for it.
    select({sound});
    QVERIFY(m_general->mShown);
    select({sound, flash});
    QVERIFY(!m_general->mShown);
    QVERIFY(!m_design->mShown);
}

// The test class lies in the unnamed namespace of a source file, so the generated .moc text has to
// be included below, in the same translation unit and after the class.
QUILLORA_TEST_MAIN(TestSoundInspectorPages)
#include "tst_soundinspectorpages.moc"
