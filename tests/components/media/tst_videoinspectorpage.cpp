#include "components/media/flashvariable.h"
#include "components/media/flashvariablesmodel.h"
#include "components/media/inspectorvideo_generalv3.h"
#include "components/media/trelmdatavideo.h"
#include "components/media/trelmmodulevideov3.h"
#include "components/media/uiflashvariableseditor.h"
#include "editor/view/wysiwygview.h"
#include "editor/framework/componenthandle.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "support/openedsite.h"
#include "support/pageviewstandin.h"
#include "support/testprogram.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "editor/links/trelmlinkwidget.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "widgets/styled/stylizedbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// Calls the module's painting directly, so selection frames and handles of the scene do not get
// into the picture.
QImage videoPaintedBy(WysiwygComponent *item)
{
    QImage image(item->geometry().size, QImage::Format_ARGB32);
    // With a transparent start, a pixel with alpha 0 is one that was not painted; the placeholder
    // test relies on this.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->module()->paintComponent(&painter);
    // The painter must let go of the image before it is returned, as the painter's own destructor
    // would run only after the return value is made.
    painter.end();
    return image;
}

// Keeps the order of the entries and joins each as "showstop=1", so comparing two results also
// compares their order.
QStringList namesOf(const XmlMappingVector<FlashVarEntry> &entries)
{
    QStringList names;
    for (const FlashVarEntry &entry : entries)
        names << entry.name() + QLatin1Char('=') + entry.value();
    return names;
}

// Seventeen entries in alphabetical order, both of which the tests depend on: row 1 of the
// parameter table is bgcolor, and row 17 is the first one past the presets.
const QStringList DefaultParameters = {
    "autoload=0",          "bgcolor=#000000",      "bgcolor1=#3d3d3d",   "bgcolor2=#000000",
    "buttoncolor=#b8b8b8", "buttonovercolor=#6b6b6b", "iconplaybgcolor=#232323",
    "iconplaycolor=#b8b8b8", "playercolor=#232323", "showiconplay=1",   "showplayer=autohide",
    "showstop=0",          "showtime=2",           "showvolume=1",       "slidercolor1=#bcbcbc",
    "slidercolor2=#dcdcdc", "sliderovercolor=#6b6b6b"};

// The player video component in the page editor: its placeholder and
// smallest size, the player parameter presets, its inspector page and the
// undoable changes the page makes.
class TestVideoInspectorPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void presets();
    void form();
    void pageSetUp();
    void placedComponent();
    void loadedComponentKeepsItsList();
    void resizeStopsAtMinimum_data();
    void resizeStopsAtMinimum();
    void placeholderWhateverTheKind();
    void storedKindChoosesThePage();
    void choosingFlashVideo();
    void storedParametersMergeWithPresets_data();
    void storedParametersMergeWithPresets();
    void emptyStoredValueKeepsDefault();
    void changesAreUndoable();
    void twoSelectedBindTheLastList();

private:
    WysiwygComponent *place(const TrelmDataVideo &data, bool isNew = false);
    // Gives null for a missing item as well as for data of another class. The pointer stays the
    // component's, so the tests ask again for each check instead of keeping it.
    static TrelmDataVideo *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataVideo *>(item->componentData()) : nullptr;
    }

    // Declared before the view, so that even without cleanup() the view would be destroyed first.
    std::unique_ptr<OpenedSite> m_site;
    std::unique_ptr<PageViewStandIn> m_view;
    // This pointer and the scene's are borrowed from m_view; init() sets them anew, and they must
    // not be used after cleanup().
    InspectorVideo_generalV3 *m_page = nullptr;
    WysiwygScene *m_scene = nullptr;
};

} // namespace

// Qt Test calls this before each test function and each data row, and skips the test if a check in
// here fails.
void TestVideoInspectorPage::init()
{
    m_site = std::make_unique<OpenedSite>();
    QVERIFY(m_site->isOpen());

    m_view = std::make_unique<PageViewStandIn>();
    m_view->setSheetFactory(PageViewStandIn::sheetsOf<InspectorVideo_generalV3>());
    QVERIFY(m_view->showAsWindow(QSize(1100, 1100)));
    m_scene = m_view->scene();
    // Snapping to the grid would change the sizes that the mouse drag in resizeStopsAtMinimum()
    // arrives at.
    m_scene->enableGridAttraction(false);
    m_page = m_view->sheet<InspectorVideo_generalV3>();
}

void TestVideoInspectorPage::cleanup()
{
    // Taken down in the reverse order of init(), the view before the site it was opened on.
    m_view.reset();
    m_site.reset();
}

// Returns the selected component, or null if the scene does not find it. Going through the XML
// dump means that every test also covers storing and loading, and that later changes do not reach
// the data passed in. With isNew the component receives its default size and parameters; without
// it, it keeps what the dump holds.
WysiwygComponent *TestVideoInspectorPage::place(const TrelmDataVideo &data, bool isNew)
{
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataVideo"),
                                                data.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), isNew);
    WysiwygComponent *item = m_scene->componentById(id);
    if (item) {
        // Leaves the new component as the only one selected; otherwise the page would be bound to
        // the earlier ones too.
        m_scene->clearSelection();
        item->setSelected(true);
    }
    return item;
}

void TestVideoInspectorPage::presets()
{
    const QList<FlashVariable> presets = InspectorVideo_generalV3::playerParameterPresets();
    QCOMPARE(presets.size(), 17);
    QStringList pairs;
    for (const FlashVariable &preset : presets) {
        pairs << preset.effectiveName() + QLatin1Char('=') + preset.effectiveValue();
        // With name and value empty, the effective ones come from the defaults. A value set later
        // takes precedence, which is what the last check of this test makes use of.
        QVERIFY(preset.name.isEmpty() && preset.value.isEmpty() && preset.icon.isEmpty());
        // Users may change the value of a preset, but can neither rename nor remove it.
        QVERIFY(!preset.nameEditable && preset.valueEditable && !preset.deletable);
        QVERIFY(!preset.toolTip.isEmpty());
    }
    QCOMPARE(pairs, DefaultParameters);
    // Returns a copy and dereferences the search result unchecked, so the name must be one of the
    // presets.
    const auto find = [&](const char *name) {
        return *std::find_if(presets.cbegin(), presets.cend(), [&](const FlashVariable &v) {
            return v.defaultName == QLatin1String(name);
        });
    };
    QCOMPARE(find("showtime").type, 11);
    // For parameters with a fixed choice, typeData lists the permitted values; the colour
    // parameter bgcolor has none.
    QCOMPARE(find("showtime").typeData.toStringList(), (QStringList{"0", "1", "2"}));
    QCOMPARE(find("showplayer").typeData.toStringList(),
             (QStringList{"autohide", "always", "never"}));
    QCOMPARE(find("autoload").type, 1);
    QCOMPARE(find("bgcolor").type, 67);
    QVERIFY(!find("bgcolor").typeData.isValid());
    QCOMPARE(find("showplayer").toolTip,
             QStringLiteral("Player bar display mode : autohide, always or never."));
    // A new list on every call.
    QList<FlashVariable> again = InspectorVideo_generalV3::playerParameterPresets();
    again[0].value = QStringLiteral("1");
    QCOMPARE(InspectorVideo_generalV3::playerParameterPresets().at(0).effectiveValue(),
             QStringLiteral("0"));
}

void TestVideoInspectorPage::form()
{
    QWidget page;
    // Set before setupUi() to show that the form keeps a name it finds, although it does set the
    // window title.
    page.setObjectName(QStringLiteral("mine"));
    Ui_inspect_video_generalClassV3 ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("mine"));
    QCOMPARE(page.size(), QSize(240, 510));
    QCOMPARE(page.styleSheet(), QStringLiteral("*{font-size:11px}"));
    QCOMPARE(page.windowTitle(), QStringLiteral("inspect_video_generalClassV3"));
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_video_flv);
    QCOMPARE(ui.tabWidget->currentWidget(), ui.tab);
    QCOMPARE(ui.tabWidget->tabText(0), QStringLiteral("General"));
    QCOMPARE(ui.tabWidget->tabText(1), QStringLiteral("Customization"));
    // The form leaves both lists empty; the inspector page fills them, as pageSetUp() checks.
    QCOMPARE(ui.cb_type_video->count(), 0);
    QCOMPARE(ui.cb_default_volume->count(), 0);
    QCOMPARE(ui.cb_type_video->maximumWidth(), 280);
    QCOMPARE(ui.cb_default_volume->maximumWidth(), 100);
    int row = -1, column = -1, rows = 0, columns = 0;
    ui.gridLayout_4->getItemPosition(ui.gridLayout_4->indexOf(ui.option_loop_play), &row, &column,
                                     &rows, &columns);
    // The four numbers are row, column, row span and column span, so the loop option covers rows 2
    // and 3 across two columns.
    QCOMPARE(QList<int>({row, column, rows, columns}), QList<int>({2, 0, 2, 2}));
    ui.gridLayout_4->getItemPosition(ui.gridLayout_4->indexOf(ui.label), &row, &column, &rows,
                                     &columns);
    QCOMPARE(QList<int>({row, column}), QList<int>({7, 0}));
    ui.gridLayout_4->getItemPosition(ui.gridLayout_4->indexOf(ui.cb_default_volume), &row,
                                     &column, &rows, &columns);
    QCOMPARE(QList<int>({row, column}), QList<int>({7, 1}));
    QCOMPARE(ui.label_2->styleSheet(), QStringLiteral("*{color:red;}"));
    QVERIFY(ui.label_2->text().contains(QLatin1String("obsolete in many operating system.\nWe")));
    QCOMPARE(ui.label_6->text(), QStringLiteral("Paste below the code of your video"));
    // The code field keeps the editor's own settings.
    QCOMPARE(ui.edit_online_code->lineWrapMode(), QPlainTextEdit::NoWrap);
    // If the editor had no parent widget, it would count as a window of its own.
    QVERIFY(!ui.fveVarsEditor->isWindow());
}

void TestVideoInspectorPage::pageSetUp()
{
    InspectorVideo_generalV3 *page = m_page;
    QCOMPARE(page->iconName(), QStringLiteral("inspect_video_general.png"));
    QVERIFY(page->acceptsMultipleSelection());
    QCOMPARE(page->minimumSheetHeight(), 0);
    QCOMPARE(page->windowTitle(), QStringLiteral("inspect_video_generalClassV3"));
    const Ui_inspect_video_generalClassV3 &ui = page->ui;
    QCOMPARE(ui.cb_type_video->count(), 2);
    QCOMPARE(ui.cb_type_video->itemText(1), QStringLiteral("Flash video"));
    QCOMPARE(ui.cb_type_video->itemData(1).toInt(), 1);
    // Entry 0 reads 0% and entry 20 carries 100. The item data holds the plain number, the same
    // form in which default_volume is stored.
    QCOMPARE(ui.cb_default_volume->count(), 21);
    QCOMPARE(ui.cb_default_volume->itemText(0), QStringLiteral("0%"));
    QCOMPARE(ui.cb_default_volume->itemData(20).toInt(), 100);
    QCOMPARE(ui.link_widget->fileFilters(), QStringList{"*.flv"});
    // Without a documentation page the heading is its first line alone.
    QCOMPARE(ui.fveVarsEditor->lText->text(), QStringLiteral("You can use video parameters"));

    // Title, sheet names and rotation are asked of a module made on its own, with no component
    // behind it.
    TrelmModuleVideoV3 module;
    QCOMPARE(module.inspectorTitle(), QStringLiteral("Video properties"));
    QCOMPARE(module.inspectorSheetNames(),
             (QStringList{"InspectorVideo_generalV3", "InspectorGeometry"}));
    QVERIFY(!module.isRotatable());

    place(TrelmDataVideo());
    QStringList offered;
    for (int i = 0; i < ui.link_widget->ui.cb_type_link->count(); ++i)
        offered << ui.link_widget->ui.cb_type_link->itemText(i);
    QCOMPARE(offered, (QStringList{"Internal file link", "WWW link"}));
    // A component whose volume was never set shows the top entry, not the first one of the list.
    QCOMPARE(ui.cb_default_volume->currentText(), QStringLiteral("100%"));
}

void TestVideoInspectorPage::placedComponent()
{
    // Passing true for isNew is what brings in the size and the seventeen parameters here; the
    // data handed over has neither.
    WysiwygComponent *item = place(TrelmDataVideo(), true);
    QVERIFY(item);
    QCOMPARE(stored(item)->geometry.size, QSize(260, 220));
    QCOMPARE(namesOf(stored(item)->flash_vars), DefaultParameters);
}

// The counterpart of placedComponent(): with isNew false the stored size stays and the list is not
// filled up. Selecting the component merges the presets into the page's table only, so the single
// stored entry remains alone.
void TestVideoInspectorPage::loadedComponentKeepsItsList()
{
    TrelmDataVideo data;
    data.geometry.size = QSize(400, 300);
    data.flash_vars.append(FlashVarEntry(QStringLiteral("showstop"), QStringLiteral("1")));
    WysiwygComponent *item = place(data);
    QVERIFY(item);
    QCOMPARE(stored(item)->geometry.size, QSize(400, 300));
    QCOMPARE(namesOf(stored(item)->flash_vars), QStringList{"showstop=1"});
}

void TestVideoInspectorPage::resizeStopsAtMinimum_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("result");
    // Here both sides fall below the minimum; in the next row only the height does, which shows
    // that each side is limited on its own.
    QTest::newRow("60 x 40") << QSize(60, 40) << QSize(100, 100);
    QTest::newRow("300 x 80") << QSize(300, 80) << QSize(300, 100);
}

void TestVideoInspectorPage::resizeStopsAtMinimum()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, result);
    TrelmDataVideo data;
    // The drag target below is computed from this position, so the 100 in the formula has to
    // follow any change here.
    data.geometry.pos = QPoint(100, 100);
    data.geometry.size = QSize(260, 220);
    WysiwygComponent *item = place(data);
    QVERIFY(item);
    item->module()->geometryChanged(QStringLiteral("moving"));
    QCOMPARE(item->minimumSize(), QSize(100, 100));
    // Index 4 is a handle that changes width and height together while the component's position
    // stays.
    ComponentHandle *corner = item->handles().at(4);
    QVERIFY(corner->isVisible());
    QWidget *viewport = m_view->viewport();
    // Follows Qt's convention for mouse events: a move names no button of its own but reports the
    // left one as held, and a release reports none held any more. A drag is recognised only if
    // these states fit together.
    const auto send = [&](QEvent::Type type, const QPointF &scene) {
        const QPoint at = m_view->mapFromScene(scene);
        QMouseEvent event(type, at, viewport->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // The size follows the handle's top-left corner.
    const QPointF from = corner->sceneBoundingRect().center();
    // For the row 60 x 40 the handle should land at (160, 140). The difference to its present
    // position is added to the grab point, so it does not matter that the handle is grabbed at its
    // centre.
    const QPointF to = from + QPointF(100 + wanted.width() - corner->pos().x(),
                                      100 + wanted.height() - corner->pos().y());
    send(QEvent::MouseButtonPress, from);
    // A stop halfway, at about 160 x 130 for the first row, is still above the minimum; the second
    // move then crosses it.
    send(QEvent::MouseMove, (from + to) / 2);
    send(QEvent::MouseMove, to);
    send(QEvent::MouseButtonRelease, to);
    QCOMPARE(item->geometry().size, result);
}

void TestVideoInspectorPage::placeholderWhateverTheKind()
{
    // The two components differ in kind, content and full-screen setting but share one size, since
    // images of different sizes would not compare equal.
    TrelmDataVideo online;
    online.geometry.size = QSize(260, 220);
    online.data.online_code = QStringLiteral("https://youtu.be/a");
    TrelmDataVideo flash;
    flash.geometry.size = QSize(260, 220);
    flash.data.type = 1;
    flash.data.file.setTypeValue(HyperLink::WebLink);
    flash.data.file.setUrl(QStringLiteral("https://e.org/a.flv"));
    flash.use_fullscreen = true;
    const QImage first = videoPaintedBy(place(online));
    const QImage second = videoPaintedBy(place(flash));
    QCOMPARE(first, second);
    // The pixel in the middle must be painted; otherwise two blank images would pass the
    // comparison above.
    QVERIFY(qAlpha(first.pixel(130, 110)) != 0);

    // A read-only component without content shows nothing.
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataVideo"),
                                                TrelmDataVideo().toXmlString("dump", true), false,
                                                QString(), false);
    WysiwygComponent *readOnly = m_scene->componentById(id);
    QVERIFY(readOnly);
    QImage empty(readOnly->geometry().size, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(videoPaintedBy(readOnly), empty);
}

void TestVideoInspectorPage::storedKindChoosesThePage()
{
    const Ui_inspect_video_generalClassV3 &ui = m_page->ui;
    TrelmDataVideo flash;
    flash.data.type = 1;
    place(flash);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_video_flv);
    QCOMPARE(ui.cb_type_video->currentIndex(), 1);
    // The kind is left at its default here, which belongs to the page for pasted code.
    TrelmDataVideo online;
    online.data.online_code = QStringLiteral("<iframe></iframe>");
    place(online);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_video_online);
    QCOMPARE(ui.edit_online_code->toPlainText(), QStringLiteral("<iframe></iframe>"));
    // An unknown kind leaves the page as it was.
    TrelmDataVideo odd;
    // No entry of the list matches 7. The page expected below is the one left by the component
    // before, so the order of the three placements matters.
    odd.data.type = 7;
    place(odd);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_video_online);
}

void TestVideoInspectorPage::choosingFlashVideo()
{
    WysiwygComponent *item = place(TrelmDataVideo());
    QVERIFY(item);
    const Ui_inspect_video_generalClassV3 &ui = m_page->ui;
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_video_online);
    // Placing the component may have left entries behind, and the count below should measure the
    // key press alone.
    m_scene->undoStack()->clear();
    // A real key press also raises the signals that a combo box sends only for user input, which
    // setCurrentIndex() would not.
    QTest::keyClick(ui.cb_type_video, Qt::Key_Down);
    QCOMPARE(ui.cb_type_video->currentText(), QStringLiteral("Flash video"));
    QCOMPARE(stored(item)->data.type, 1);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_video_flv);
    QCOMPARE(ui.tabWidget->tabText(0), QStringLiteral("General"));
    QCOMPARE(ui.tabWidget->tabText(1), QStringLiteral("Customization"));
    QCOMPARE(m_scene->undoStack()->count(), 1);
    m_scene->undoStack()->undo();
    QCOMPARE(stored(item)->data.type, 0);
}

void TestVideoInspectorPage::storedParametersMergeWithPresets_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("extra");
    // Each row pairs a preset with a value other than its default, 1 instead of 2 here and 1
    // instead of 0 in the next, with a name that no preset has.
    QTest::newRow("showtime and mycolor") << "showtime" << "1" << "mycolor";
    QTest::newRow("autoload and x") << "autoload" << "1" << "x";
}

void TestVideoInspectorPage::storedParametersMergeWithPresets()
{
    QFETCH(QString, preset);
    QFETCH(QString, value);
    QFETCH(QString, extra);
    TrelmDataVideo data;
    data.flash_vars.append(FlashVarEntry(preset, value));
    data.flash_vars.append(FlashVarEntry(extra, QStringLiteral("#ff0000")));
    WysiwygComponent *item = place(data);
    QVERIFY(item);
    UIFlashVariablesEditor *editor = m_page->ui.fveVarsEditor;
    FlashVariablesModel *model = editor->model();
    // Seventeen presets plus one extra: the stored preset changes the value of its existing row
    // and adds none.
    QCOMPARE(model->rowCount(), 18);
    // The lookup goes by name; the empty value and the 0 do not match what the row holds.
    const QModelIndex presetRow = model->indexOf(FlashVariable(preset, QString(), 0));
    QCOMPARE(model->variable(presetRow).effectiveValue(), value);
    QVERIFY(!(model->flags(presetRow) & Qt::ItemIsEditable));
    // Names without a preset follow the presets, which take rows 0 to 16.
    const QModelIndex extraRow = model->index(17, 0);
    QCOMPARE(model->variable(extraRow).effectiveName(), extra);
    QCOMPARE(model->variable(extraRow).type, 0);
    QVERIFY(model->flags(extraRow) & Qt::ItemIsEditable);

    // A preset cannot be removed, the extra row can.
    editor->tvVariables->selectionModel()->select(presetRow, QItemSelectionModel::ClearAndSelect);
    QVERIFY(!editor->removeButton()->isEnabled());
    editor->tvVariables->selectionModel()->select(extraRow, QItemSelectionModel::ClearAndSelect);
    QVERIFY(editor->removeButton()->isEnabled());

    // The first change stores every row.
    QVERIFY(model->setData(model->index(1, 1), QStringLiteral("#111111")));
    QCOMPARE(stored(item)->flash_vars.count(), 18);
    editor->removeVariable();
    QCOMPARE(stored(item)->flash_vars.count(), 17);
}

void TestVideoInspectorPage::emptyStoredValueKeepsDefault()
{
    TrelmDataVideo data;
    // An empty stored value does not override the preset, so showtime still yields 2, and as a
    // known name it adds no row.
    data.flash_vars.append(FlashVarEntry(QStringLiteral("showtime"), QString()));
    place(data);
    FlashVariablesModel *model = m_page->ui.fveVarsEditor->model();
    QCOMPARE(model->rowCount(), 17);
    QCOMPARE(model->variable(model->indexOf(FlashVariable(QStringLiteral("showtime"), QString(), 0)))
                 .effectiveValue(),
             QStringLiteral("2"));
}

void TestVideoInspectorPage::changesAreUndoable()
{
    TrelmDataVideo data;
    data.data.type = 1;
    WysiwygComponent *item = place(data);
    QVERIFY(item);
    const Ui_inspect_video_generalClassV3 &ui = m_page->ui;
    // Compares the whole stored form, so a side effect on some other field would show up too.
    const auto state = [&] { return stored(item)->toXmlString(QStringLiteral("dump"), false); };
    // True only if the change alters the data, leaves exactly one undo entry, and undo and redo
    // lead back to the exact states. It returns a bool because QVERIFY cannot be used in a
    // function with a result. The redo comes last, so the change is still in place for the check
    // that follows each call, and later changes build on it.
    const auto undoable = [&](const std::function<void()> &change) {
        m_scene->undoStack()->clear();
        const QString before = state();
        change();
        const QString after = state();
        if (after == before || m_scene->undoStack()->count() != 1)
            return false;
        m_scene->undoStack()->undo();
        if (state() != before)
            return false;
        m_scene->undoStack()->redo();
        return state() == after;
    };
    QVERIFY(undoable([&] { ui.cb_fullscreen->setChecked(true); }));
    QVERIFY(stored(item)->use_fullscreen);
    QVERIFY(undoable([&] { ui.option_loop_play->setChecked(true); }));
    QVERIFY(stored(item)->data.option_loop);
    // Typing into the list selects the next entry whose text begins with 3, which is 30%. A single
    // key keeps this to one undo entry.
    QVERIFY(undoable([&] { QTest::keyClicks(ui.cb_default_volume, QStringLiteral("3")); }));
    QCOMPARE(stored(item)->data.default_volume, 30);
    QVERIFY(undoable([&] {
        FlashVariablesModel *model = ui.fveVarsEditor->model();
        model->setData(model->indexOf(FlashVariable(QStringLiteral("showstop"), QString(), 0))
                           .sibling(0, 1),
                       QStringLiteral("1"));
    }));
    // The component came without parameters, so one edited value has stored the whole table of
    // presets.
    QCOMPARE(stored(item)->flash_vars.count(), 17);
    // The code field writes to the component even though the page for flash videos is the one in
    // front.
    QVERIFY(undoable([&] { ui.edit_online_code->setPlainText(QStringLiteral("https://youtu.be/a")); }));
    QCOMPARE(stored(item)->data.online_code, QStringLiteral("https://youtu.be/a"));
}

void TestVideoInspectorPage::twoSelectedBindTheLastList()
{
    // Each component gets a name of its own that no preset has, so the last row of the table tells
    // whose list is shown.
    TrelmDataVideo first;
    first.flash_vars.append(FlashVarEntry(QStringLiteral("one"), QStringLiteral("1")));
    TrelmDataVideo second;
    second.flash_vars.append(FlashVarEntry(QStringLiteral("two"), QStringLiteral("2")));
    WysiwygComponent *a = place(first);
    WysiwygComponent *b = place(second);
    QVERIFY(a && b);
    m_scene->clearSelection();
    a->setSelected(true);
    b->setSelected(true);
    QVERIFY(m_page->mShown);
    // Bound once for each: the last one bound keeps the table.
    UIFlashVariablesEditor *editor = m_page->ui.fveVarsEditor;
    FlashVariablesModel *model = editor->model();
    // 18 and not 19: the lists of the two components are not joined.
    QCOMPARE(model->rowCount(), 18);
    // Which component is bound last is left open, so the test finds out from the table and works
    // with either.
    const QString shownName = model->variable(model->index(17, 0)).effectiveName();
    QVERIFY(shownName == QLatin1String("one") || shownName == QLatin1String("two"));
    WysiwygComponent *shown = shownName == QLatin1String("one") ? a : b;
    WysiwygComponent *other = shown == a ? b : a;
    const QStringList otherBefore = namesOf(stored(other)->flash_vars);
    // The edit expands the shown component's list from one entry to 18, while the other component,
    // though selected too, keeps its single entry.
    QVERIFY(model->setData(model->index(17, 1), QStringLiteral("changed")));
    QCOMPARE(stored(shown)->flash_vars.count(), 18);
    QCOMPARE(namesOf(stored(other)->flash_vars), otherBefore);

    // The component whose list is shown goes away: nothing more is written.
    m_scene->clearSelection();
    // The editor has to notice by itself that the list it was bound to is gone, and give null
    // instead of a dangling pointer.
    delete shown;
    QVERIFY(!editor->boundVariables());
}

// The class lies in an unnamed namespace, so the generated moc code can reach it only by being
// included in this same file.
QUILLORA_TEST_MAIN(TestVideoInspectorPage)
#include "tst_videoinspectorpage.moc"
