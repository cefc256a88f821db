/*
 * Checks the embed-code video's inspector page against a real scene and the data stored in it. For
 * each test, init opens a site and builds a view with this page as its sheet. The helper place
 * sends a component to the scene as XML and selects it, which binds the page, and stored reads its
 * data back. Edits are typed into the page's text field and followed into the data and onto the
 * scene's undo stack. The form, the module and the binding rules are also tried on objects built
 * outside the scene.
 */
#include "components/media/inspectorvideo_general.h"
#include "components/media/trelmdatavideo.h"
#include "components/media/trelmdatavideov4.h"
#include "components/media/trelmmodulevideo.h"
#include "editor/view/wysiwygview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "support/openedsite.h"
#include "support/pageviewstandin.h"
#include "support/testprogram.h"
#include "widgets/styled/plaintexthighlighter.h"

#include <QLabel>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Paints through the component's module on a transparent image of the component's own size, so a
// pixel with alpha is one that was painted. The painter is ended before the image is returned,
// because the image must not be handed on while it is still being painted.
QImage paintedBy(WysiwygComponent *item)
{
    QImage image(item->geometry().size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->module()->paintComponent(&painter);
    painter.end();
    return image;
}

// The embed-code video in the page editor: its first size, smallest size
// and placeholder, its inspector page and the undoable edits of its code.
class TestEmbedVideoInspectorPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, so no component, selection or undo
    // step is carried over to the next one.
    void init();
    void cleanup();
    void form();
    void pageAndModule();
    void placedAndLoadedSizes();
    void minimumSizeAfterGeometryChange();
    void placeholder();
    void typingStoresTheWholeTextUndoably();
    void twoSelectedWithDifferentCodes();
    void otherComponentLeavesThePageUnbound();

private:
    WysiwygComponent *place(const QString &type, const XmlMapping &data, bool isNew = false);
    // Null for a null item and for data of another type. The tests call it again after each edit
    // or undo and so don't rely on the data object staying the same.
    static TrelmDataVideoV4 *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataVideoV4 *>(item->componentData()) : nullptr;
    }

    // Declared before the view, so that it is destroyed after it even if cleanup has not run.
    std::unique_ptr<OpenedSite> m_site;
    std::unique_ptr<PageViewStandIn> m_view;
    // This pointer and the next belong to the view. They are set in init and not cleared in
    // cleanup, so they may be used only between the two.
    InspectorVideo_general *m_page = nullptr;
    WysiwygScene *m_scene = nullptr;
};

} // namespace

void TestEmbedVideoInspectorPage::init()
{
    m_site = std::make_unique<OpenedSite>();
    QVERIFY(m_site->isOpen());

    m_view = std::make_unique<PageViewStandIn>();
    m_view->setSheetFactory(PageViewStandIn::sheetsOf<InspectorVideo_general>());
    QVERIFY(m_view->showAsWindow(QSize(1100, 1100)));
    m_scene = m_view->scene();
    // With grid attraction on, the positions and sizes given by the tests could be moved to grid
    // points and the exact comparisons would fail.
    m_scene->enableGridAttraction(false);
    m_page = m_view->sheet<InspectorVideo_general>();
}

void TestEmbedVideoInspectorPage::cleanup()
{
    // The view goes first, because it works on the opened site.
    m_view.reset();
    m_site.reset();
}

// Returns null if the scene has no item under the new id. The old selection is cleared first,
// since the page accepts several components and would otherwise be bound to the earlier one as
// well.
WysiwygComponent *TestEmbedVideoInspectorPage::place(const QString &type, const XmlMapping &data,
                                                     bool isNew)
{
    const QString id = m_scene->createComponent(type, data.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), isNew);
    WysiwygComponent *item = m_scene->componentById(id);
    if (item) {
        m_scene->clearSelection();
        item->setSelected(true);
    }
    return item;
}

void TestEmbedVideoInspectorPage::form()
{
    QWidget page;
    // The name is given before setupUi, which names only a widget that has no name yet. The
    // unnamed widget at the end of the test shows the other case.
    page.setObjectName(QStringLiteral("mine"));
    Ui_inspect_video_generalClass ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("mine"));
    QCOMPARE(page.size(), QSize(279, 343));
    QCOMPARE(page.styleSheet(), QStringLiteral("*{font-size:11px}"));
    QCOMPARE(page.windowTitle(), QStringLiteral("inspect_video_generalClass"));
    QCOMPARE(ui.verticalLayout->spacing(), 9);
    QCOMPARE(ui.verticalLayout->contentsMargins(), QMargins());
    QCOMPARE(ui.verticalLayout->indexOf(ui.label_6), 0);
    QCOMPARE(ui.verticalLayout->indexOf(ui.edit_online_code), 1);
    QCOMPARE(ui.label_6->text(), QStringLiteral("Paste below the code of your video"));
    QVERIFY(ui.label_6->wordWrap());
    QCOMPARE(ui.edit_online_code->minimumHeight(), 320);
    QCOMPARE(ui.edit_online_code->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(ui.edit_online_code->tabStopDistance(), 40.0);

    QWidget unnamed;
    Ui_inspect_video_generalClass second;
    second.setupUi(&unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("inspect_video_generalClass"));
}

void TestEmbedVideoInspectorPage::pageAndModule()
{
    InspectorVideo_general *page = m_page;
    QCOMPARE(page->iconName(), QStringLiteral("inspect_video_general_v4.png"));
    QVERIFY(page->acceptsMultipleSelection());
    QCOMPARE(page->minimumSheetHeight(), 0);
    QCOMPARE(page->windowTitle(), QStringLiteral("inspect_video_generalClass"));
    QVERIFY(!page->editedData());
    // The highlighter is a child either of the field or of its document, depending on what it was
    // built with. Both are accepted.
    QVERIFY(page->ui.edit_online_code->findChild<QSyntaxHighlighter *>()
            || page->ui.edit_online_code->document()->findChild<QSyntaxHighlighter *>());

    TrelmModuleVideo module;
    QCOMPARE(module.inspectorTitle(), QStringLiteral("Video properties"));
    QCOMPARE(module.inspectorSheetNames(),
             (QStringList{"InspectorVideo_general", "InspectorGeometry"}));
    QVERIFY(!QIcon(QStringLiteral(":/icones_components/TrelmDataVideoV4.png")).isNull());
    // An image that can't be read has the size 0 by 0, so this also proves that the resource is
    // there.
    QCOMPARE(QImage(QStringLiteral(":/icones_components/TrelmDataVideoV4.png")).size(),
             QSize(36, 36));
}

void TestEmbedVideoInspectorPage::placedAndLoadedSizes()
{
    WysiwygComponent *placed = place(QStringLiteral("TrelmDataVideoV4"), TrelmDataVideoV4(), true);
    QVERIFY(placed);
    QCOMPARE(stored(placed)->geometry.size, QSize(260, 220));
    QVERIFY(stored(placed)->data.online_code.isEmpty());
    QVERIFY(m_page->editedData());

    // Here isNew stays false, so the size of 400 by 300 and the code given in the XML must be
    // kept. The component above was placed as new and came out at 260 by 220.
    TrelmDataVideoV4 data;
    data.geometry.size = QSize(400, 300);
    data.data.online_code = QStringLiteral("Zq9");
    WysiwygComponent *loaded = place(QStringLiteral("TrelmDataVideoV4"), data);
    QVERIFY(loaded);
    QCOMPARE(stored(loaded)->geometry.size, QSize(400, 300));
    QCOMPARE(m_page->ui.edit_online_code->toPlainText(), QStringLiteral("Zq9"));
}

void TestEmbedVideoInspectorPage::minimumSizeAfterGeometryChange()
{
    TrelmDataVideoV4 data;
    data.geometry.size = QSize(260, 220);
    WysiwygComponent *item = place(QStringLiteral("TrelmDataVideoV4"), data);
    QVERIFY(item);
    // The starting values lie on both sides of the expected 100: the width must rise from 7 and
    // the height must fall from 300. A handler that only raised the minimum would fail here.
    item->setMinimumSize(QSize(7, 300));
    item->module()->geometryChanged(QStringLiteral("moving"));
    QCOMPARE(item->minimumSize(), QSize(100, 100));
}

void TestEmbedVideoInspectorPage::placeholder()
{
    TrelmDataVideoV4 data;
    data.geometry.size = QSize(260, 220);
    data.data.online_code = QStringLiteral("Zq9");
    // A box of 260 by 220 has its middle at 130, 110, the pixel read below.
    const QImage image = paintedBy(place(QStringLiteral("TrelmDataVideoV4"), data));
    // The icon sits in the middle of the box.
    QVERIFY(qAlpha(image.pixel(130, 110)) != 0);

    // A read-only component without code shows nothing.
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataVideoV4"),
                                                TrelmDataVideoV4().toXmlString("dump", true),
                                                false, QString(), false);
    WysiwygComponent *readOnly = m_scene->componentById(id);
    QVERIFY(readOnly);
    // The expected image is built in the same way as in paintedBy, so size and format agree and a
    // single painted pixel makes the two differ.
    QImage empty(readOnly->geometry().size, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(paintedBy(readOnly), empty);
}

void TestEmbedVideoInspectorPage::typingStoresTheWholeTextUndoably()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataVideoV4"), TrelmDataVideoV4(), true);
    QVERIFY(item);
    PlainTextHighlighter *edit = m_page->ui.edit_online_code;
    // Placing the component may have left steps on the stack. Once it is cleared, index 0 stands
    // for the state before the typing.
    m_scene->undoStack()->clear();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Zq"));
    QCOMPARE(stored(item)->data.online_code, QStringLiteral("Zq"));
    // The exact count is left open, because it depends on whether the key strokes are merged into
    // one step.
    QVERIFY(m_scene->undoStack()->count() > 0);
    // Typed text is kept as it is, white space included.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(stored(item)->data.online_code, QStringLiteral("Zq\n"));
    // Goes back over all the steps at once, however many there are, so the text must be empty
    // again.
    m_scene->undoStack()->setIndex(0);
    QCOMPARE(stored(item)->data.online_code, QString());
    m_scene->undoStack()->redo();
    // One redo brings back at least the first letter. The text may be Z, Zq or Zq with its line
    // break, depending on how the steps were merged, so only the beginning is checked.
    QVERIFY(stored(item)->data.online_code.startsWith(QLatin1Char('Z')));
}

void TestEmbedVideoInspectorPage::twoSelectedWithDifferentCodes()
{
    TrelmDataVideoV4 first;
    first.data.online_code = QStringLiteral("Ab_1");
    TrelmDataVideoV4 second;
    second.geometry.pos = QPoint(400, 0);
    second.data.online_code = QStringLiteral("https://youtu.be/Zq9");
    WysiwygComponent *a = place(QStringLiteral("TrelmDataVideoV4"), first);
    WysiwygComponent *b = place(QStringLiteral("TrelmDataVideoV4"), second);
    QVERIFY(a && b);
    m_scene->clearSelection();
    a->setSelected(true);
    b->setSelected(true);
    QVERIFY(m_page->mShown);
    PlainTextHighlighter *edit = m_page->ui.edit_online_code;
    // The two codes differ, so there is no common text to show and the field is empty.
    QCOMPARE(edit->toPlainText(), QString());
    // Nothing is written until the user types.
    QCOMPARE(stored(a)->data.online_code, QStringLiteral("Ab_1"));

    edit->setFocus();
    // One edit reaches both selected components and replaces their codes. As the field started
    // empty, the result is K9 and not K9 added to an old code.
    QTest::keyClicks(edit, QStringLiteral("K9"));
    QCOMPARE(stored(a)->data.online_code, QStringLiteral("K9"));
    QCOMPARE(stored(b)->data.online_code, QStringLiteral("K9"));

    // With the same code in both, it is shown.
    m_scene->clearSelection();
    // Selecting again binds the page anew, so the text compared below is read from the stored data
    // and is not just left over from the typing.
    a->setSelected(true);
    b->setSelected(true);
    QCOMPARE(edit->toPlainText(), QStringLiteral("K9"));
}

void TestEmbedVideoInspectorPage::otherComponentLeavesThePageUnbound()
{
    WysiwygComponent *video = place(QStringLiteral("TrelmDataVideoV4"), TrelmDataVideoV4());
    QVERIFY(video);
    InspectorVideo_general *page = m_page;
    QVERIFY(page->editedData());
    TrelmDataVideo player;
    // TrelmDataVideo is not the type this page edits, so the page must let go of the video that
    // the selection had bound.
    page->initMapProperties(&player, nullptr);
    QVERIFY(!page->editedData());
    // A video data under an editor object of another kind binds nothing.
    TrelmDataVideoV4 loose;
    // The caller owns the module that createModule returns, hence the unique_ptr. After wrong data
    // without a module, this tries the right data with the wrong module: both must fit before the
    // page binds.
    const std::unique_ptr<WysiwygModuleGeneric> otherModule(player.createModule());
    page->initMapProperties(&loose, otherModule.get());
    QVERIFY(!page->editedData());
}

QUILLORA_TEST_MAIN(TestEmbedVideoInspectorPage)
#include "tst_embedvideoinspectorpage.moc"
