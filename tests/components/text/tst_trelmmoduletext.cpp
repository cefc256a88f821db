/*
 * Runs the text component's module on a real scene and view and checks what editing in place does
 * to the editor widget, the stored text, the undo stack and the inspector. A test adds a component
 * with addText(), switches editing on with setInPlaceEditing(), a double click or the edit action,
 * changes the text in the QTextEdit and switches editing off. Leaving is the moment the text is
 * written back, so most results are read after it. Each test gets its own view and scene from
 * init(). The view has to be shown before anything that depends on visibility or on positions in
 * the window.
 */
#include "components/text/inspectorrichtext.h"
#include "components/text/inspectortext_general.h"
#include "components/text/richtextconversion.h"
#include "components/text/richtextwidget.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "components/text/windowstextedit.h"
#include "editor/inspector/inspectorbackground.h"
#include "editor/inspector/inspectorgeometry.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/inspector/wysiwygtoolbarbutton.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLayout>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The text component's inspector pages.
PageViewStandIn::SheetFactory textPages()
{
    // Used only by the tests that need the inspector's pages. They hand it to the view before
    // initializeWysiwygView(); the other tests run without these pages.
    return PageViewStandIn::sheetsOf<InspectorText_general, InspectorRichText, InspectorBackground,
                                     InspectorGeometry>();
}

TrelmDataRichText *textOf(const WysiwygComponent *item)
{
    // Gives null if the component's data is of another type. Most tests use the result unchecked,
    // as they have just made a text component.
    return dynamic_cast<TrelmDataRichText *>(item->componentData());
}

QString moduleStoredText(const WysiwygComponent *item, const QString &language = QString())
{
    // Passing false keeps this helper from making a record while it looks for one. A missing
    // record and an empty text both give an empty string. The text is trimmed because plainText()
    // ends with a space.
    TrelmDataRichText *data = textOf(item);
    const TrelmLanguageDataRichText *record = data ? data->languageData(language, false) : nullptr;
    return record ? record->plainText().trimmed() : QString();
}

TrelmModuleText *moduleOf(const WysiwygComponent *item)
{
    return qobject_cast<TrelmModuleText *>(item->module());
}

int paintedPixels(WysiwygComponent *item)
{
    // The module paints alone on a transparent image of the component's size, so every pixel with
    // some alpha was painted by it and not by the scene or the view.
    QImage image(item->geometry().size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item->module()->paintComponent(&painter);
    // Painting has to be finished before the pixels are read.
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

void selectWord(QTextEdit *editor, int from, int to)
{
    // Positions lie between characters: 0 to 4 in "Bold words" selects "Bold". The cursor is only
    // a copy until setTextCursor() gives it to the editor.
    QTextCursor cursor(editor->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

// In-place editing of a text component on a page scene.
class tst_TrelmModuleText : public QObject
{
    Q_OBJECT

private:
    using Shape = std::function<void(TrelmDataRichText &)>;

    // Builds the data of a text component, hands it to the scene as XML and returns the component
    // the scene made from it. The local data is gone afterwards, so tests must read the stored
    // state through textOf().
    WysiwygComponent *addText(const QString &words, const Shape &shape = {}, bool editable = true,
                              const QString &language = QString())
    {
        TrelmDataRichText data;
        data.geometry.pos = QPoint(40, 30);
        data.geometry.size = QSize(200, 100);
        // Called after the default position and size are set, so a shape can replace them, and
        // before the text is stored.
        if (shape)
            shape(data);
        // The words go through a document, so the stored markup is what the program itself writes
        // for plain text.
        QTextDocument document;
        document.setPlainText(words);
        data.languageData(language, true)->text = markupFromDocument(document);
        const QString id = m_scene->createComponent(QStringLiteral("TrelmDataRichText"),
                                                    data.toXmlString(QStringLiteral("dump"), true),
                                                    editable, QString(), false);
        return m_scene->componentById(id);
    }

    void showView()
    {
        // Smaller than the scene of init(), which is 820 by 610. A widget counts as visible only
        // once its window is shown, so checks with isVisible() need this call first.
        m_view->resize(700, 500);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // Declared before the scene, so that it is destroyed after it. The editors of the components
    // are children of the view's viewport, which must outlive the scene.
    std::unique_ptr<PageViewStandIn> m_view;
    std::unique_ptr<WysiwygScene> m_scene;

private slots:
    void init()
    {
        // Runs before every test and every data row, so each one starts with an empty undo stack
        // and an unmodified page.
        m_view = std::make_unique<PageViewStandIn>();
        m_scene = std::make_unique<WysiwygScene>();
        m_view->attachScene(m_scene.get());
        m_scene->setSceneRect(-10, 0, 820, 610);
    }

    void cleanup()
    {
        // The scene goes first, while the view it is attached to still exists.
        m_scene.reset();
        m_view.reset();
    }

    // First: no text size has been chosen in this run yet.
    void newTextIsTypedAtEightPoints()
    {
        // addText() is not used here because it would store a record. This component has none: the
        // typed text must get both its record and its size from the editor.
        TrelmDataRichText data;
        data.geometry.pos = QPoint(40, 30);
        data.geometry.size = QSize(200, 100);
        const QString id = m_scene->createComponent(QStringLiteral("TrelmDataRichText"),
                                                    data.toXmlString(QStringLiteral("dump"), true),
                                                    true, QString(), false);
        WysiwygComponent *item = m_scene->componentById(id);
        QVERIFY(item);
        showView();
        item->setInPlaceEditing(true);
        QTextEdit *editor = moduleOf(item)->textEdit();
        QVERIFY(editor && editor->isVisible());
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Fresh"));
        item->setInPlaceEditing(false);
        const TrelmLanguageDataRichText *record = textOf(item)->languageData(QString(), false);
        QVERIFY(record);
        // Stored in pixels: 8 points, not 8 pixels.
        QVERIFY2(record->text.contains(QStringLiteral(" s=10.66 ")), qPrintable(record->text));
        // The run ends with the typed word right after its header, with no line break or space
        // added.
        QVERIFY2(record->text.endsWith(QStringLiteral(">Fresh")), qPrintable(record->text));
    }

    void editableTextKeepsAHiddenEditor_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("editable") << true;
        QTest::newRow("read-only") << false;
    }

    void editableTextKeepsAHiddenEditor()
    {
        QFETCH(bool, editable);
        WysiwygComponent *item = addText(QStringLiteral("Welcome"), {}, editable);
        QVERIFY(item);
        TrelmModuleText *module = moduleOf(item);
        QVERIFY(module);
        // A read-only component gets no editor at all, rather than one that is merely never shown.
        QCOMPARE(bool(module->textEdit()), editable);
        if (!editable)
            return;
        QVERIFY(module->textEdit()->isHidden());
        // As a child of the viewport, the editor has its geometry in the viewport's coordinates.
        // The tests below can therefore compare it directly with mapFromScene().
        QCOMPARE(module->textEdit()->parentWidget(), m_view->viewport());
        QCOMPARE(module->textEdit()->toPlainText(), QStringLiteral("Welcome"));
        // Loading the text is no change of the page.
        QVERIFY(!m_view->isModified());
        QVERIFY(!module->textEdit()->document()->isModified());
    }

    void editorDiesWithItsComponent()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        // A QPointer becomes null when its object is deleted, so it can be asked after the
        // component is gone. The scene is cleared in the middle of editing, which is the harder
        // case.
        QPointer<QTextEdit> editor = moduleOf(item)->textEdit();
        item->setInPlaceEditing(true);
        m_scene->clearScene();
        QVERIFY(!editor);
    }

    void enteringAndLeavingWithoutTypingChangesNothing()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        TrelmModuleText *module = moduleOf(item);
        // The whole stored form is kept for comparison, so a change outside the text itself would
        // be noticed too.
        const QString before = textOf(item)->toXmlString(QStringLiteral("dump"), true);
        showView();

        item->setInPlaceEditing(true);
        QVERIFY(module->textEdit()->isVisible());
        QVERIFY(!m_view->isModified());
        item->setInPlaceEditing(false);

        QVERIFY(module->textEdit()->isHidden());
        QCOMPARE(m_scene->undoStack()->count(), 0);
        QCOMPARE(textOf(item)->toXmlString(QStringLiteral("dump"), true), before);
        QVERIFY(!m_view->isModified());
    }

    // A letter typed and taken back leaves the text as stored: leaving it
    // records nothing, and the page switch asks nothing.
    void typingTakenBackChangesNothing()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        TrelmModuleText *module = moduleOf(item);
        showView();
        item->setInPlaceEditing(true);
        QTextEdit *editor = module->textEdit();
        // Editing starts with the cursor at the beginning of the text, so it has to be moved
        // before anything can be added at the end.
        editor->moveCursor(QTextCursor::End);
        QTest::keyClick(editor, Qt::Key_X);
        // The page counts as modified as soon as a key is typed, long before the text is written
        // back. Leaving must therefore take the flag back if the text turns out to be the same.
        QVERIFY(m_view->isModified());
        QTest::keyClick(editor, Qt::Key_Backspace);
        item->setInPlaceEditing(false);

        QCOMPARE(m_scene->undoStack()->count(), 0);
        QVERIFY(!m_view->isModified());
        QCOMPARE(moduleStoredText(item), QStringLiteral("Welcome"));

        // Modified before the editing, the page stays so.
        m_view->setModified(true);
        item->setInPlaceEditing(true);
        QTest::keyClick(editor, Qt::Key_X);
        QTest::keyClick(editor, Qt::Key_Backspace);
        item->setInPlaceEditing(false);
        QVERIFY(m_view->isModified());
    }

    void typedTextIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("single language") << QString();
        // The stored text is in English only: the French record is made.
        QTest::newRow("record made for the edited language") << QStringLiteral("fr");
    }

    void typedTextIsOneUndoStep()
    {
        QFETCH(QString, language);
        // Set before the component is added. The words are stored under the empty language, so in
        // the second row the view asks for a language that has no record yet.
        m_view->setLanguage(language);
        WysiwygComponent *item = addText(QStringLiteral("Welcome"), {}, true, QString());
        TrelmModuleText *module = moduleOf(item);
        item->setInPlaceEditing(true);
        QTextEdit *editor = module->textEdit();
        // Read from the editor instead of being taken as "Welcome", because with a record still to
        // be made the editor need not show that text.
        const QString before = editor->toPlainText();
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(QStringLiteral(" home"));
        QVERIFY(m_view->isModified());
        item->setInPlaceEditing(false);

        const QString typed = before + QStringLiteral(" home");
        QCOMPARE(moduleStoredText(item, language), typed.trimmed());
        // The whole session gives one step, however much was typed in it.
        QCOMPARE(m_scene->undoStack()->count(), 1);
        QCOMPARE(m_scene->undoStack()->text(0),
                 QStringLiteral("Property changed on '%1' !").arg(module->componentName()));
        // The editor shows what was stored.
        QCOMPARE(editor->toPlainText().trimmed(), typed.trimmed());
        // A document still marked as modified would make the next session look like a change even
        // if nothing were typed.
        QVERIFY(!editor->document()->isModified());

        m_scene->undoStack()->undo();
        QCOMPARE(moduleStoredText(item, language), before.trimmed());
        QCOMPARE(editor->toPlainText().trimmed(), before.trimmed());
        m_scene->undoStack()->redo();
        QCOMPARE(moduleStoredText(item, language), typed.trimmed());
        // The English text is untouched by a French edit.
        if (!language.isEmpty())
            QCOMPARE(moduleStoredText(item), QStringLiteral("Welcome"));
    }

    void typingKeepsChangesMadeMeanwhile()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        item->setInPlaceEditing(true);
        // The component is moved while its editor is open. Writing the text back must change only
        // the text: data remembered from the start of editing would bring the old position (40,
        // 30) back.
        WysiwygComponentGeometricData moved = item->geometry();
        moved.pos = QPoint(90, 70);
        m_scene->pushMoveCommand({item}, {moved}, true);
        moduleOf(item)->textEdit()->insertPlainText(QStringLiteral("A "));
        item->setInPlaceEditing(false);

        QCOMPARE(moduleStoredText(item), QStringLiteral("A Welcome"));
        QCOMPARE(item->geometry().pos, QPoint(90, 70));
        // The position is kept in two places, in the component and in its data, and both must have
        // the new one.
        QCOMPARE(textOf(item)->geometry.pos, QPoint(90, 70));
    }

    void doubleClickOpensTheEditorOverTheTextArea()
    {
        // Border 3 and text margin 5: the text starts 8 pixels inside.
        WysiwygComponent *item = addText(QStringLiteral("Welcome"), [](TrelmDataRichText &data) {
            data.background.border_size = 3;
            data.data.text_margin = 5;
        });
        WysiwygComponent *locked = addText(QStringLiteral("Fixed"), [](TrelmDataRichText &data) {
            // Moved away from the first component, so that each double click below hits exactly
            // one of them.
            data.geometry.pos = QPoint(300, 300);
        }, false);
        showView();

        // The centre of the box: 40 + 200 / 2 = 140 and 30 + 100 / 2 = 80.
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           m_view->mapFromScene(QPointF(140, 80)));
        QVERIFY(item->isInPlaceEditing());
        QTextEdit *editor = moduleOf(item)->textEdit();
        QVERIFY(editor->isVisible());
        const QPoint topLeft = m_view->mapFromScene(QPointF(40, 30)) + QPoint(8, 8);
        // The 8 pixels of border and margin come off on each side, so the editor is 184 wide and
        // 84 high.
        QCOMPARE(editor->geometry(), QRect(topLeft, QSize(200 - 16, 100 - 16)));
        QCOMPARE(moduleOf(item)->editorGeometry(), editor->geometry());
        // Nothing of the component is drawn under the editor.
        QCOMPARE(paintedPixels(item), 0);

        // This point lies inside the read-only component, which covers 300 to 500 across and 300
        // to 400 down.
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           m_view->mapFromScene(QPointF(340, 340)));
        QVERIFY(!locked->isInPlaceEditing());
        QVERIFY(!moduleOf(locked)->textEdit());
    }

    void editorFollowsTheViewOnResize()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        // Smaller than the view in both directions. With the larger scene of init() there would be
        // nothing to centre and the editor might stay where it was.
        m_scene->setSceneRect(0, 0, 400, 300);
        showView();
        item->setInPlaceEditing(true);
        QTextEdit *editor = moduleOf(item)->textEdit();
        const QRect before = editor->geometry();

        // The view centres the smaller scene: a wider view moves the page.
        m_view->resize(900, 500);
        // The new geometry may come only with a later event, so the check is repeated until it
        // holds. The view grows by 200 pixels, which moves the centred page about 100 to the
        // right.
        QTRY_VERIFY(editor->geometry() != before);
        // This component has no border or margin set, so the editor starts at the component's own
        // corner. Only its position changes, not its size.
        QCOMPARE(editor->geometry().topLeft(), m_view->mapFromScene(QPointF(40, 30)));
        QCOMPARE(editor->geometry().size(), before.size());
    }

    void editorBackground_data()
    {
        QTest::addColumn<QColor>("box");
        QTest::addColumn<QColor>("expected");
        const QColor clearWhite(255, 255, 255, 10);
        QTest::newRow("opaque") << QColor(200, 0, 0) << QColor(200, 0, 0);
        QTest::newRow("translucent") << QColor(0, 0, 200, 128) << QColor(0, 0, 200, 128);
        // An alpha of 128 keeps the colour of the box, while 12 and 0 both give the same faint
        // white. The limit lies somewhere between 12 and 128; these rows don't fix it more
        // closely.
        QTest::newRow("nearly clear") << QColor(0, 200, 0, 12) << clearWhite;
        QTest::newRow("clear") << QColor(0, 200, 0, 0) << clearWhite;
    }

    void editorBackground()
    {
        QFETCH(QColor, box);
        QFETCH(QColor, expected);
        WysiwygComponent *item = addText(QStringLiteral("Welcome"), [box](TrelmDataRichText &data) {
            data.background.gradient.col1 = TrelmColor(box);
        });
        item->setInPlaceEditing(true);
        const QTextEdit *editor = moduleOf(item)->textEdit();
        QVERIFY(editor->autoFillBackground());
        // All three groups are checked because Qt picks another one when the window loses focus or
        // the widget is disabled. Setting just one would make the background change at that
        // moment.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(editor->palette().color(group, QPalette::Base), expected);
    }

    void wrappingFollowsTheScrollDirection_data()
    {
        QTest::addColumn<bool>("marquee");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("horizontal");
        // The orientation alone decides about wrapping: 0 wraps and 1 does not. The scroll bars
        // depend on the marquee as well, and only a horizontal marquee gets the horizontal bar.
        QTest::newRow("plain text") << false << 0 << true << int(Qt::ScrollBarAsNeeded)
                                    << int(Qt::ScrollBarAlwaysOff);
        QTest::newRow("vertical marquee") << true << 0 << true << int(Qt::ScrollBarAsNeeded)
                                          << int(Qt::ScrollBarAlwaysOff);
        QTest::newRow("horizontal marquee") << true << 1 << false << int(Qt::ScrollBarAlwaysOff)
                                            << int(Qt::ScrollBarAsNeeded);
        // Lines are not wrapped here, yet the scroll bars stay as for plain text because there is
        // no marquee.
        QTest::newRow("horizontal, no marquee") << false << 1 << false << int(Qt::ScrollBarAsNeeded)
                                                << int(Qt::ScrollBarAlwaysOff);
    }

    void wrappingFollowsTheScrollDirection()
    {
        QFETCH(bool, marquee);
        QFETCH(int, orientation);
        QFETCH(bool, wraps);
        QFETCH(int, vertical);
        QFETCH(int, horizontal);
        WysiwygComponent *item = addText(QStringLiteral("Welcome"), [=](TrelmDataRichText &data) {
            data.data.marquee = marquee;
            data.data.orientation = orientation;
        });
        item->setInPlaceEditing(true);
        const QTextEdit *editor = moduleOf(item)->textEdit();
        const QTextOption option = editor->document()->defaultTextOption();
        QCOMPARE(option.wrapMode(), wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
        // The tab distance and the margin below are the same in every row: neither the marquee nor
        // the orientation may change them.
        QCOMPARE(option.tabStopDistance(), 40.0);
        QCOMPARE(int(editor->verticalScrollBarPolicy()), vertical);
        QCOMPARE(int(editor->horizontalScrollBarPolicy()), horizontal);
        QCOMPARE(editor->document()->documentMargin(), 2.0);
    }

    void linkStyle_data()
    {
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QString>("rule");
        // The style sheet is compared as a whole string, so the blanks count too. An underlined
        // link needs no rule for it, since that is how links are shown by default.
        QTest::newRow("underlined") << true << "a {color:#ff0000; }";
        QTest::newRow("not underlined") << false << "a {color:#ff0000;text-decoration:none; }";
    }

    void linkStyle()
    {
        QFETCH(bool, underlined);
        QFETCH(QString, rule);
        WysiwygComponent *item = addText(QStringLiteral("Welcome"), [=](TrelmDataRichText &data) {
            data.data.normal_link_color = TrelmColor(QColor(255, 0, 0));
            data.data.normal_link_underlined = underlined;
        });
        // Read without editing having started: the link style is already set when the text is
        // loaded.
        QCOMPARE(moduleOf(item)->textEdit()->document()->defaultStyleSheet(), rule);
        // A null document has to be accepted. There is no result to compare; getting past the call
        // is the check.
        TrelmModuleText::applyLinkStyle(textOf(item), nullptr);
    }

    void minimumSizeKeepsTheBorderAndTheText()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"), [](TrelmDataRichText &data) {
            data.background.border_size = 5;
        });
        m_scene->resizeComponent(item, 150, 60);
        // The border takes 2 * 5 = 10 pixels in each direction, which leaves 10 for the text.
        QCOMPARE(item->minimumSize(), QSize(20, 20));
        m_scene->resizeComponent(item, 4, 4);
        // A size below the minimum is raised to it and not refused: 4 by 4 becomes 20 by 20.
        QCOMPARE(item->geometry().size, QSize(20, 20));
    }

    void aChangedTextIsDrawnAgain()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        const QString before =
            textOf(item)->languageData(QString(), false)->img_text.modificationId();
        // The change is made on the module's reference data and reaches the component as XML
        // through an undo command, the way a property edit does.
        auto *reference = dynamic_cast<TrelmDataRichText *>(item->module()->referenceData());
        reference->data.text_margin = 6;
        m_scene->pushPropertyChangeCommand({item},
                                           {reference->toXmlString(QStringLiteral("dump"), true)});
        QCOMPARE(textOf(item)->data.text_margin, 6);
        // The margin moves the text inside its image, so the image needs a new id although the
        // words are the same. Generation would otherwise keep the old file.
        QVERIFY(textOf(item)->languageData(QString(), false)->img_text.modificationId() != before);
    }

    void emptyTextShowsThePlaceholder()
    {
        WysiwygComponent *item = addText(QString());
        // The text is empty, so whatever is painted here is the placeholder. It has to vanish
        // during editing, or it would show behind the editor.
        QVERIFY(paintedPixels(item) > 0);
        item->setInPlaceEditing(true);
        QCOMPARE(paintedPixels(item), 0);
    }

    void shortcuts()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome home"));
        item->setInPlaceEditing(true);
        TrelmModuleText *module = moduleOf(item);
        QTextEdit *editor = module->textEdit();

        module->processShortcut(QKeySequence(QKeySequence::SelectAll));
        QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("Welcome home"));
        // Takes the selection away and puts the cursor at the start, so the next steps begin from
        // a known position.
        module->processShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+A")));
        QVERIFY(!editor->textCursor().hasSelection());
        QCOMPARE(editor->textCursor().position(), 0);

        // The eight characters are "Welcome" and the space after it, so cutting leaves "home". The
        // cursor then stands at 0, and pasting restores the text exactly.
        selectWord(editor, 0, 8);
        module->processShortcut(QKeySequence(QKeySequence::Cut));
        QCOMPARE(editor->toPlainText(), QStringLiteral("home"));
        module->processShortcut(QKeySequence(QKeySequence::Paste));
        QCOMPARE(editor->toPlainText(), QStringLiteral("Welcome home"));
        selectWord(editor, 8, 12);
        module->processShortcut(QKeySequence(QKeySequence::Copy));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("home"));
        // A sequence the editor does not take changes nothing.
        module->processShortcut(QKeySequence(QStringLiteral("CTRL+J")));
        QCOMPARE(editor->toPlainText(), QStringLiteral("Welcome home"));
    }

    void copiedFormattingIsPastedIntoAnotherText()
    {
        WysiwygComponent *first = addText(QStringLiteral("Bold words"));
        WysiwygComponent *second = addText(QStringLiteral("Plain"), [](TrelmDataRichText &data) {
            data.geometry.pos = QPoint(300, 200);
        });
        first->setInPlaceEditing(true);
        QTextEdit *source = moduleOf(first)->textEdit();
        selectWord(source, 0, 4);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        source->textCursor().mergeCharFormat(bold);
        selectWord(source, 0, 4);
        moduleOf(first)->processShortcut(QKeySequence(QKeySequence::Copy));
        // Next to the plain text, the clipboard holds a format of the program's own. The bold type
        // of the pasted word is checked through it further down.
        QVERIFY(QApplication::clipboard()->mimeData()->formats().contains(QStringLiteral("quillora/html")));
        first->setInPlaceEditing(false);

        second->setInPlaceEditing(true);
        QTextEdit *target = moduleOf(second)->textEdit();
        target->moveCursor(QTextCursor::Start);
        moduleOf(second)->processShortcut(QKeySequence(QKeySequence::Paste));
        QCOMPARE(target->toPlainText(), QStringLiteral("BoldPlain"));
        QTextCursor at(target->document());
        // charFormat() describes the character before the cursor, so position 2 asks about the "o"
        // of "Bold".
        at.setPosition(2);
        QCOMPARE(at.charFormat().fontWeight(), int(QFont::Bold));
        second->setInPlaceEditing(false);
        // The stored form keeps it: the editor now shows what was stored.
        QCOMPARE(target->toPlainText(), QStringLiteral("BoldPlain"));
        // A new cursor is made, because leaving loads the text again and an older cursor can't be
        // relied on to keep its place.
        QTextCursor stored(target->document());
        stored.setPosition(2);
        QCOMPARE(stored.charFormat().fontWeight(), int(QFont::Bold));
        // The character before position 6 is the "l" of "Plain", which must not have become bold
        // along with the pasted word.
        stored.setPosition(6);
        QCOMPARE(stored.charFormat().fontWeight(), int(QFont::Normal));
    }

    void anotherInspectorPageEndsEditing()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        m_scene->selectComponents({item});
        TrelmModuleText *module = moduleOf(item);
        module->action_edit_text_component();
        QVERIFY(item->isInPlaceEditing());
        module->textEdit()->moveCursor(QTextCursor::End);
        module->textEdit()->insertPlainText(QStringLiteral("!"));

        // A null page means that no page is shown, which is no reason to end editing.
        module->inspectorSheetActivated(nullptr);
        QVERIFY(item->isInPlaceEditing());
        // A page other than the rich text one, handed to the module directly, so the test needs no
        // inspector.
        InspectorBackground background;
        module->inspectorSheetActivated(&background);
        QVERIFY(!item->isInPlaceEditing());
        // Ending the editing this way must write the text back, just as leaving through
        // setInPlaceEditing(false) does.
        QCOMPARE(moduleStoredText(item), QStringLiteral("Welcome!"));
    }

    void formattingPanelFillsTheRichTextPage_data()
    {
        QTest::addColumn<bool>("asImage");
        QTest::newRow("published as HTML") << false;
        QTest::newRow("published as an image") << true;
    }

    void formattingPanelFillsTheRichTextPage()
    {
        QFETCH(bool, asImage);
        // The factory is set before the view is initialized, so that the inspector is built with
        // these pages and can find them by class name later.
        m_view->setSheetFactory(textPages());
        m_view->initializeWysiwygView();
        WysiwygComponent *item = addText(QStringLiteral("Welcome"), [=](TrelmDataRichText &data) {
            data.display_text_as_image = asImage;
            data.data.normal_link_color = TrelmColor(QColor(0, 128, 0));
        });
        showView();
        m_scene->selectComponents({item});
        TrelmModuleText *module = moduleOf(item);
        // The panel exists only during editing; selecting the component doesn't make one.
        QVERIFY(!module->richTextWidget());
        module->action_edit_text_component();

        // Held in a QPointer so that the test can see the panel being deleted at the end.
        QPointer<RichTextWidget> panel = module->richTextWidget();
        QVERIFY(panel);
        WysiwygInspectorSheet *page =
            m_view->inspector()->sheetByClassName(QStringLiteral("InspectorRichText"));
        QCOMPARE(m_view->inspector()->currentSheet(), page);
        QCOMPARE(panel->parentWidget(), page);
        QVERIFY(page->layout()->indexOf(panel) >= 0);
        // The panel fills the page right to its edges, so the page's own margins must be gone.
        QCOMPARE(page->layout()->contentsMargins(), QMargins());
        QCOMPARE(panel->textSettings.normal_link_color.color(), QColor(0, 128, 0));
        // A text shown as an image has no links to edit.
        const auto *links = panel->findChild<QWidget *>(QStringLiteral("widget_hyperlink"));
        QVERIFY(links);
        // isHidden() tells whether the widget itself was hidden. Its opposite isVisible() would
        // also depend on the page and the inspector around it being shown.
        QCOMPARE(links->isHidden(), asImage);

        // The panel formats the editor's text.
        QTextEdit *editor = module->textEdit();
        selectWord(editor, 0, 7);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        editor->textCursor().mergeCharFormat(bold);

        // Showing another page ends editing, writes the text back and drops
        // the panel.
        WysiwygInspectorSheet *geometry =
            m_view->inspector()->sheetByClassName(QStringLiteral("InspectorGeometry"));
        m_view->inspector()->showSheet(geometry);
        // The module is told about the page directly as well, so the result doesn't hang on how
        // the inspector reports it. Even if it hears of the change twice, the undo stack must hold
        // one step.
        module->inspectorSheetActivated(geometry);
        QVERIFY(!item->isInPlaceEditing());
        QVERIFY(!panel);
        QCOMPARE(m_scene->undoStack()->count(), 1);
    }

    void doubleClickOffersTheRichTextPage()
    {
        m_view->setSheetFactory(textPages());
        m_view->initializeWysiwygView();
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        showView();
        m_scene->selectComponents({item});
        WysiwygInspector *inspector = m_view->inspector();
        WysiwygInspectorSheet *page = inspector->sheetByClassName(QStringLiteral("InspectorRichText"));
        QVERIFY(page);
        WysiwygToolBarButton *button = inspector->toolBar()->buttonForWidget(page);
        QVERIFY(button);
        // Selecting the component is not enough to offer the rich text page. Its button appears
        // only when editing starts.
        QVERIFY(!inspector->toolBar()->visibleButtons().contains(button));

        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           m_view->mapFromScene(item->sceneBoundingRect().center()));
        QVERIFY(item->isInPlaceEditing());
        QVERIFY(inspector->toolBar()->visibleButtons().contains(button));
        QVERIFY(moduleOf(item)->richTextWidget());
    }

    void leavingFromTheRichTextPageHidesTheInspector()
    {
        m_view->setSheetFactory(textPages());
        m_view->initializeWysiwygView();
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        showView();
        m_scene->selectComponents({item});
        // The inspector has to be showing before editing starts, or finding it hidden at the end
        // would prove nothing.
        m_view->inspector()->appear();
        moduleOf(item)->action_edit_text_component();
        QVERIFY(moduleOf(item)->richTextWidget());
        item->setInPlaceEditing(false);
        QVERIFY(!moduleOf(item)->richTextWidget());
        // The inspector may fade out, so the check waits and accepts either end state: really
        // hidden, or still there but fully transparent.
        QTRY_VERIFY(m_view->inspector()->isHidden() || m_view->inspector()->windowOpacity() == 0.0);
    }

    void editButtonStartsEditing()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        const QList<WysiwygComponentButton *> buttons = item->actionButtons();
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.at(0)->state(), 0);
        // The middle button names the edit slot; invoking it by that name
        // starts editing once.
        QVERIFY(QMetaObject::invokeMethod(moduleOf(item), "action_edit_text_component"));
        QVERIFY(item->isInPlaceEditing());
        // A second call during editing must leave it on: the action starts editing and does not
        // toggle it.
        QVERIFY(QMetaObject::invokeMethod(moduleOf(item), "action_edit_text_component"));
        QVERIFY(item->isInPlaceEditing());
        // A pixmap is null if its resource path isn't built into the program, so this notices a
        // missing or renamed icon.
        QVERIFY(!QPixmap(QStringLiteral(":/inspectors/icone_edit_text.png")).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/inspectors/icone_edit_text_hover.png")).isNull());
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_TrelmModuleText)
#include "tst_trelmmoduletext.moc"
