/*
 * Follows changes from the Flash component's two inspector pages into the stored component and
 * back again by undo. For each test, init opens a site and builds an editor with both pages. The
 * helper place adds a component and, unless told otherwise, selects it, which binds the pages to
 * it. Changes in the title, the link, the fullscreen box or the variables table go through the
 * scene's undo stack, so the tests read the result with stored and then step through the history.
 * The pages serve one selected component at a time, so their binding changes or ends with the
 * selection.
 */
#include "components/media/inspectorflash_general.h"
#include "components/media/inspectorflash_variables.h"
#include "components/media/trelmdataflash.h"
#include "components/media/trelmmoduleflash.h"
#include "components/media/uiflashvariableseditor.h"
#include "components/media/flashvariablesmodel.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "support/openedsite.h"
#include "support/pageeditorstandin.h"
#include "support/testprogram.h"
#include "editor/links/trelmlinkwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The Flash component in the page editor: its placeholder, its two
// inspector pages and their forms, and the undoable changes they make.
class TestFlashInspectorPages : public QObject
{
    Q_OBJECT

private slots:
    // Run before each test function, so each one starts with its own site, editor and undo
    // history.
    void init();
    void cleanup();
    void forms();
    void formKeepsAGivenObjectName();
    void placedComponent();
    void linkTypesAreFileAndWeb();
    void titleAndLinkAreUndoable();
    void variablesOfTheSelectedComponentOnly();
    void everyTableChangeIsUndoable();
    void twoSelectedGetNoFlashPage();
    void removedComponentIsNoLongerWritten();

private:
    // Passing false for select leaves the selection as it is, for a test that wants to choose it
    // itself.
    WysiwygComponent *place(const TrelmDataFlash &data, bool select = true);
    // Gives null for a null item or for data of another type, so a QVERIFY on the item should come
    // before the result is used.
    static TrelmDataFlash *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataFlash *>(item->componentData()) : nullptr;
    }

    // Members are destroyed in reverse order, so the editor below goes before the site it works
    // on.
    std::unique_ptr<OpenedSite> m_site;
    std::unique_ptr<PageEditorStandIn> m_editor;
    // The two pages and the scene belong to the editor. The pointers are set in init and are no
    // longer valid after cleanup.
    InspectorFlash_general *m_general = nullptr;
    InspectorFlash_variables *m_variables = nullptr;
    WysiwygScene *m_scene = nullptr;
};

} // namespace

void TestFlashInspectorPages::init()
{
    m_site = std::make_unique<OpenedSite>();
    QVERIFY(m_site->isOpen());

    // Both page types are named here, because the sheet calls below can only find pages that the
    // editor has built.
    m_editor = std::make_unique<PageEditorStandIn>(
        PageViewStandIn::sheetsOf<InspectorFlash_general, InspectorFlash_variables>());
    m_scene = m_editor->scene();
    m_general = m_editor->sheet<InspectorFlash_general>();
    m_variables = m_editor->sheet<InspectorFlash_variables>();
}

void TestFlashInspectorPages::cleanup()
{
    m_editor.reset();
    m_site.reset();
}

// The component is created as new, yet the variables in the given data are kept, which the tests
// of the table rely on. The result is null if the scene doesn't find the new id.
WysiwygComponent *TestFlashInspectorPages::place(const TrelmDataFlash &data, bool select)
{
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataFlash"),
                                                data.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), true);
    WysiwygComponent *item = m_scene->componentById(id);
    if (item && select) {
        m_scene->clearSelection();
        item->setSelected(true);
    }
    return item;
}

void TestFlashInspectorPages::forms()
{
    InspectorFlash_general *general = m_general;
    InspectorFlash_variables *variables = m_variables;
    // The object names differ while both window titles are the same text, so a title does not tell
    // the two pages apart.
    QCOMPARE(general->objectName(), QStringLiteral("inspect_flash_generalClass"));
    QCOMPARE(variables->objectName(), QStringLiteral("InspectorFlash_variables"));
    // Without a translation both pages read their form name.
    QCOMPARE(general->windowTitle(), QStringLiteral("inspect_flash_generalClass"));
    QCOMPARE(variables->windowTitle(), QStringLiteral("inspect_flash_generalClass"));
    // The style is read from pages built outside the editor, so nothing the editor sets on its
    // sheets can enter the comparison.
    QCOMPARE(InspectorFlash_general().styleSheet(), QStringLiteral("*{font-size:11px;}"));
    QCOMPARE(InspectorFlash_variables().styleSheet(), QStringLiteral("*{font-size:11px;}"));
    QCOMPARE(general->iconName(), QStringLiteral("inspect_flash_general.png"));
    QCOMPARE(variables->iconName(), QStringLiteral("inspect_flash_variables.png"));
    QVERIFY(!general->acceptsMultipleSelection() && !variables->acceptsMultipleSelection());
    QCOMPARE(general->minimumSheetHeight(), 0);
    QCOMPARE(variables->minimumSheetHeight(), 0);

    QCOMPARE(general->ui.label_2->text(), QStringLiteral("Title"));
    QVERIFY(general->ui.component_description->text().isEmpty());
    QCOMPARE(general->ui.link_widget->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(variables->ui.cb_fullscreen->text(), QStringLiteral("Permit fullscreen mode"));
    QVERIFY(!variables->ui.cb_fullscreen->isChecked());
    UIFlashVariablesEditor *editor = variables->ui.fveVarsEditor;
    QCOMPARE(editor->objectName(), QStringLiteral("fveVarsEditor"));
    // A widget inside another one is not a window, so this shows that the table editor is embedded
    // in the page.
    QVERIFY(!editor->isWindow());
    QCOMPARE(editor->minimumHeight(), 300);
    QCOMPARE(editor->lText->text(), QStringLiteral("Optionnal flash variables"));
    QCOMPARE(editor->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(variables->ui.widget->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);

    // Extra height goes to the table, which never gets less than 300.
    InspectorFlash_variables alone;
    // At a height of 600 the table must get more than 450 of it. When the page is asked to be 200
    // high, the table still keeps its minimum of 300.
    alone.resize(200, 600);
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    QVERIFY(alone.ui.fveVarsEditor->isVisible());
    QVERIFY(alone.ui.fveVarsEditor->height() > 450);
    alone.resize(200, 200);
    // The layout answers a new size through events, so these have to run before the height is
    // read.
    QCoreApplication::processEvents();
    QVERIFY(alone.ui.fveVarsEditor->height() >= 300);

    TrelmModuleFlash module;
    QCOMPARE(module.inspectorTitle(), QStringLiteral("Flash properties"));
    QCOMPARE(module.inspectorSheetNames(),
             (QStringList{"InspectorFlash_general", "InspectorFlash_variables",
                          "InspectorGeometry"}));
    QVERIFY(!module.isRotatable());
    QVERIFY(!module.canEditInPlace());
}

void TestFlashInspectorPages::formKeepsAGivenObjectName()
{
    QWidget page;
    // A widget that already has a name must keep it; setupUi gives the form's own name only where
    // none is set.
    page.setObjectName(QStringLiteral("mine"));
    Ui_InspectorFlash_variables form;
    form.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("mine"));
    QCOMPARE(page.size(), QSize(200, 333));
    QCOMPARE(page.windowTitle(), QStringLiteral("inspect_flash_generalClass"));
}

void TestFlashInspectorPages::placedComponent()
{
    WysiwygComponent *item = place(TrelmDataFlash());
    QVERIFY(item);
    QCOMPARE(stored(item)->geometry.size, QSize(100, 100));
    auto *module = qobject_cast<TrelmModuleFlash *>(item->module());
    QVERIFY(module);
    // The placeholder text is the component's title, with "flash" used while that is empty. Typing
    // Intro below replaces it, and clearing the field brings "flash" back.
    QCOMPARE(module->placeholderText(), QStringLiteral("flash"));
    module->geometryChanged(QStringLiteral("resizing"));
    QCOMPARE(item->minimumSize(), QSize(5, 5));

    // Its icon and its title are painted.
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    module->paintComponent(&painter);
    painter.end();
    // The painted image is compared with a blank one of the same size and format, so one changed
    // pixel is enough.
    QVERIFY(image != [] {
        QImage empty(100, 100, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        return empty;
    }());

    m_general->ui.component_description->setText(QStringLiteral("Intro"));
    QCOMPARE(module->placeholderText(), QStringLiteral("Intro"));
    m_general->ui.component_description->setText(QString());
    QCOMPARE(module->placeholderText(), QStringLiteral("flash"));
    QCOMPARE(module->onPropertyChanged(m_general->ui.component_description, stored(item),
                                       item->module()->referenceData()),
             false);
}

void TestFlashInspectorPages::linkTypesAreFileAndWeb()
{
    // The component is placed for its side effect only: selecting it binds the page, and the link
    // types are read after that.
    place(TrelmDataFlash());
    QComboBox *types = m_general->ui.link_widget->ui.cb_type_link;
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemText(i);
    // The list is compared as a whole, so an additional link type or another order would fail too.
    QCOMPARE(offered, (QStringList{"Internal file link", "WWW link"}));
}

void TestFlashInspectorPages::titleAndLinkAreUndoable()
{
    WysiwygComponent *item = place(TrelmDataFlash());
    QVERIFY(item);
    // Placing the component may leave a step on the stack. With a clear history, the count of 1
    // below belongs to the title alone.
    m_scene->undoStack()->clear();
    m_general->ui.component_description->setText(QStringLiteral("Intro"));
    QCOMPARE(stored(item)->comp_desc, QStringLiteral("Intro"));
    QCOMPARE(m_scene->undoStack()->count(), 1);

    HyperLink link;
    link.setTypeValue(HyperLink::WebLink);
    link.setUrl(QStringLiteral("http://example.com/a.swf"));
    // The signal is emitted by hand with the link as XML, so the page's handler runs as if the
    // user had chosen a link, without any input in the widget.
    emit m_general->ui.link_widget->valueXmlChanged(link.toXmlString("dump", true));
    QCOMPARE(stored(item)->file.trimmedUrl(), QStringLiteral("http://example.com/a.swf"));
    QVERIFY(stored(item)->hasContent());
    // The steps come back in reverse order, first the link and then the title. Two undo calls are
    // enough only if each change made exactly one step.
    m_scene->undoStack()->undo();
    QVERIFY(!stored(item)->hasContent());
    m_scene->undoStack()->undo();
    QVERIFY(stored(item)->comp_desc.isEmpty());
}

void TestFlashInspectorPages::variablesOfTheSelectedComponentOnly()
{
    // The first component has two variables and the second has one, so the row count alone tells
    // which of them the table shows.
    TrelmDataFlash first;
    first.flash_vars.append(FlashVarEntry(QStringLiteral("a"), QStringLiteral("1")));
    first.flash_vars.append(FlashVarEntry(QStringLiteral("b"), QStringLiteral("2")));
    TrelmDataFlash second;
    second.flash_vars.append(FlashVarEntry(QStringLiteral("c"), QStringLiteral("3")));
    WysiwygComponent *firstItem = place(first);
    QVERIFY(firstItem);
    UIFlashVariablesEditor *editor = m_variables->ui.fveVarsEditor;
    QCOMPARE(editor->model()->rowCount(), 2);
    WysiwygComponent *secondItem = place(second);
    QVERIFY(secondItem);
    QCOMPARE(editor->model()->rowCount(), 1);
    QCOMPARE(editor->model()->data(editor->model()->index(0, 0)).toString(), QStringLiteral("c"));

    // Column 0 holds the name and column 1 the value, so the edit must arrive as the value of c
    // and leave the name alone.
    QVERIFY(editor->model()->setData(editor->model()->index(0, 1), QStringLiteral("edited")));
    const TrelmDataFlash *data = stored(secondItem);
    QCOMPARE(data->flash_vars.count(), 1);
    QCOMPARE(data->flash_vars.at(0).name(), QStringLiteral("c"));
    QCOMPARE(data->flash_vars.at(0).value(), QStringLiteral("edited"));
    // The component that was selected before must not be touched by the edit; its two variables
    // are still there.
    QCOMPARE(stored(firstItem)->flash_vars.count(), 2);
}

void TestFlashInspectorPages::everyTableChangeIsUndoable()
{
    WysiwygComponent *item = place(TrelmDataFlash());
    QVERIFY(item);
    m_scene->undoStack()->clear();
    UIFlashVariablesEditor *editor = m_variables->ui.fveVarsEditor;
    // Puts both things that this page can change into one string: the XML of the variables,
    // followed by "full" or "-". Comparing two such strings then notices a change in either of
    // them.
    const auto state = [&] {
        return stored(item)->flash_vars.toXmlString(QStringLiteral("v"), false)
            + (stored(item)->use_fullscreen ? QStringLiteral("full") : QStringLiteral("-"));
    };
    // Each change is stored, undone and done again, on a clear history.
    const auto undoable = [&](const std::function<void()> &change) {
        m_scene->undoStack()->clear();
        const QString before = state();
        change();
        const QString after = state();
        // A change that alters nothing counts as failed. Otherwise the undo and redo checks would
        // pass without proving anything.
        if (after == before)
            return false;
        // A single undo must restore the earlier state, so a change that was split into two steps
        // fails here.
        m_scene->undoStack()->undo();
        if (state() != before)
            return false;
        m_scene->undoStack()->redo();
        return state() == after;
    };
    QVERIFY(undoable([&] { editor->addVariable(); }));
    QCOMPARE(stored(item)->flash_vars.count(), 1);
    // Row 0 is the one added by the step before, which undoable leaves redone. The steps build on
    // one another, so their order matters.
    QVERIFY(undoable([&] {
        editor->model()->setData(editor->model()->index(0, 1), QStringLiteral("v"));
    }));
    QVERIFY(undoable([&] { m_variables->ui.cb_fullscreen->setChecked(true); }));
    QVERIFY(stored(item)->use_fullscreen);
    // Undo and redo bind the page again: its rows take the stored values as
    // their defaults, which a reset brings back.
    QCoreApplication::processEvents();
    // The stored v is now the row's default and w is typed over it, so the reset below has
    // something to bring back.
    editor->model()->setData(editor->model()->index(0, 1), QStringLiteral("w"));
    QCOMPARE(stored(item)->flash_vars.at(0).value(), QStringLiteral("w"));
    // Lets anything queued by the edit run before the button is pressed.
    QCoreApplication::processEvents();
    // The history is cleared inside undoable before the click, so its undo must lead to w and its
    // redo back to v.
    QVERIFY(undoable([&] { QTest::mouseClick(editor->pbResetAll, Qt::LeftButton); }));
    QCOMPARE(stored(item)->flash_vars.at(0).value(), QStringLiteral("v"));
    QVERIFY(undoable([&] {
        // removeVariable takes no argument and works on the row selected in the table.
        // ClearAndSelect makes sure that row 0 is the only one.
        editor->tvVariables->selectionModel()->select(editor->model()->index(0, 0),
                                                      QItemSelectionModel::ClearAndSelect);
        editor->removeVariable();
    }));
    QVERIFY(stored(item)->flash_vars.isEmpty());
    // The 20 characters compared are the fixed beginning, with the space at its end. What follows
    // is left open.
    QCOMPARE(m_scene->undoStack()->undoText().left(20), QStringLiteral("Property changed on "));
}

void TestFlashInspectorPages::twoSelectedGetNoFlashPage()
{
    // Neither component is selected when placed, so the test itself controls when the first and
    // then the second joins the selection.
    WysiwygComponent *first = place(TrelmDataFlash(), false);
    WysiwygComponent *second = place(TrelmDataFlash(), false);
    QVERIFY(first && second);
    m_scene->clearSelection();
    first->setSelected(true);
    QVERIFY(m_general->mShown);
    QVERIFY(m_variables->mShown);
    // The first component stays selected, so there are now two. Neither page accepts a multiple
    // selection, and both must disappear.
    second->setSelected(true);
    QVERIFY(!m_general->mShown);
    QVERIFY(!m_variables->mShown);
}

void TestFlashInspectorPages::removedComponentIsNoLongerWritten()
{
    TrelmDataFlash data;
    data.flash_vars.append(FlashVarEntry(QStringLiteral("a"), QStringLiteral("1")));
    WysiwygComponent *item = place(data);
    QVERIFY(item);
    UIFlashVariablesEditor *editor = m_variables->ui.fveVarsEditor;
    QCOMPARE(editor->model()->rowCount(), 1);
    // The selection is cleared before the item is deleted, so the pages can let go of the data
    // while it still exists.
    m_scene->clearSelection();
    delete item;
    // The variables were part of the deleted component's data. A table still bound to them would
    // read and write freed memory.
    QVERIFY(!editor->boundVariables());
    QCOMPARE(editor->model()->rowCount(), 0);
    // With nothing bound there is no list to add to and no result to compare. The test passes if
    // the call simply returns.
    editor->addVariable();
}

QUILLORA_TEST_MAIN(TestFlashInspectorPages)
#include "tst_flashinspectorpages.moc"
