/*
 * Shows a text component on the page and lets its text be edited in place. initComponent() puts a
 * hidden editor over the page view and keeps that editor's document in mDoc; the component's data
 * remains the source it is loaded from. startEditing() records the markup and shows the editor,
 * and endEditing() hides it and has commitDocument() push a change command if the markup differs.
 * mIgnoreTextChanged is raised around changes made by code, so that only typing marks the page as
 * modified. Link style and margin are static because the text image is drawn with them too.
 */
#include "components/text/trelmmoduletext.h"

#include "components/text/richtextconversion.h"
#include "components/text/richtextwidget.h"
#include "components/text/textsettings.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/windowstextedit.h"
#include "core/foundation/graphicsutils.h"
#include "core/serialization/xmlmapping.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

namespace {

const QString RichTextSheet = QStringLiteral("InspectorRichText");

QIcon buttonIcon(const QString &normal, const QString &hover)
{
    // The button draws the first size normally and the second under the
    // mouse.
    QIcon icon;
    icon.addPixmap(QPixmap(normal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(hover), QIcon::Normal, QIcon::Off);
    return icon;
}

bool matchesAny(const QKeySequence &sequence, const QList<QKeySequence> &bindings)
{
    for (const QKeySequence &binding : bindings) {
        // A partial match counts as well: the first chord of a binding made of several chords is
        // enough.
        if (sequence.matches(binding) != QKeySequence::NoMatch)
            return true;
    }
    return false;
}

} // namespace

TrelmModuleText::TrelmModuleText() = default;

TrelmModuleText::~TrelmModuleText()
{
    // Both widgets belong to the page view; they have no use without the
    // component.
    delete mRichTextWidget;
    delete mTextEdit;
}

TrelmDataRichText *TrelmModuleText::textData() const
{
    return dynamic_cast<TrelmDataRichText *>(data());
}

bool TrelmModuleText::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == pageView())
        QTimer::singleShot(0, this, &TrelmModuleText::updateEditorGeometry);
    return QObject::eventFilter(watched, event);
}

void TrelmModuleText::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    WysiwygView *view = pageView();
    const WysiwygComponent *component = item();
    if (component && component->isEditable()) {
        // A second initialisation replaces the editor instead of stacking another one on the view.
        delete mTextEdit;
        mTextEdit = new WindowsTextEdit(view ? view->viewport() : nullptr);
        mTextEdit->hide();
        connect(mTextEdit->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &TrelmModuleText::scrollBarChanged);
        // Without a document given, the editor's own one is set up; mDoc then points at it and
        // lives as long as the editor.
        setupEditor(mTextEdit, nullptr);
        mDoc = mTextEdit->document();
        if (!mDoc)
            qWarning("mDoc is null !!");
        // Connected after the set-up, whose changes to the document would otherwise pass for
        // typing.
        connect(mTextEdit.data(), &QTextEdit::textChanged, this, &TrelmModuleText::onTextChanged);
        if (view)
            view->installEventFilter(this);
    }
    // The empty reason stops geometryChanged() before it marks the text image as changed.
    if (isNew)
        geometryChanged(QString());
    reloadDocument();
    initializingWebKitRenderer();
}

void TrelmModuleText::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    // Text being typed stays until editing ends.
    const WysiwygComponent *component = item();
    if (!(component && component->isInPlaceEditing()))
        reloadDocument();
    // No reason is given when a new component is merely being initialised.
    if (reason.isEmpty())
        return;
    if (TrelmDataRichText *text = textData()) {
        TrelmLanguageDataRichText *record = text->languageData(getCurrentLangCode(), true);
        // The text image is drawn at the size of the box, so a change of geometry makes it a
        // changed image although the text is the same.
        record->img_text.setModified(true);
        record->img_text.commitModification();
    }
}

bool TrelmModuleText::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                        WysiwygDataGeneric *referenceData)
{
    return TrelmModuleGeneric::onPropertyChanged(sender, data, referenceData);
}

void TrelmModuleText::processShortcut(const QKeySequence &sequence)
{
    if (!mTextEdit)
        return;
    if (matchesAny(sequence, QKeySequence::keyBindings(QKeySequence::SelectAll))) {
        mTextEdit->selectAll();
    } else if (matchesAny(sequence, {QKeySequence(QStringLiteral("SHIFT+CTRL+A"))})) {
        // Moving the anchor along drops the selection, which makes this the counterpart of "select
        // all".
        mTextEdit->moveCursor(QTextCursor::Start, QTextCursor::MoveAnchor);
    } else if (matchesAny(sequence, QKeySequence::keyBindings(QKeySequence::Cut))) {
        mTextEdit->cut();
    } else if (matchesAny(sequence, QKeySequence::keyBindings(QKeySequence::Copy))) {
        mTextEdit->copy();
    } else if (matchesAny(sequence, QKeySequence::keyBindings(QKeySequence::Paste))) {
        mTextEdit->paste();
    }
}

void TrelmModuleText::paintComponent(QPainter *painter)
{
    const WysiwygComponent *component = item();
    // While editing, the editor widget shows the text itself; painting it here as well would show
    // it twice.
    if (component && component->isInPlaceEditing())
        return;
    // A component that is not editable has no mDoc and so never gets the placeholder.
    if (mDoc && mDoc->isEmpty() && component) {
        drawPlaceholder(painter, QRect(QPoint(0, 0), component->geometry().size), QString(), true);
        return;
    }
    paintWebKitRendering(painter);
}

void TrelmModuleText::inspectorSheetActivated(WysiwygInspectorSheet *sheet)
{
    WysiwygComponent *component = item();
    // startEditing() itself shows the rich text sheet, so that sheet must not end the editing;
    // switching to another one does.
    if (!sheet || !component || !component->isInPlaceEditing()
        || QLatin1String(sheet->metaObject()->className()) == RichTextSheet)
        return;
    component->setInPlaceEditing(false);
    if (auto *scene = dynamic_cast<WysiwygScene *>(component->itemScene()))
        scene->selectionChange(true);
}

bool TrelmModuleText::isRotatable() const
{
    return true;
}

bool TrelmModuleText::canEditInPlace() const
{
    return true;
}

void TrelmModuleText::setInPlaceEditing(bool on)
{
    if (on)
        startEditing();
    else
        endEditing();
}

void TrelmModuleText::startEditing()
{
    WysiwygComponent *component = item();
    TrelmDataRichText *text = textData();
    if (!mTextEdit || !mDoc || !component || !text)
        return;
    // Palette, margin and text options are set below; none of that may mark the page as modified.
    mIgnoreTextChanged = true;

    // The editor shows the box's own colour behind the text, or a nearly
    // clear white where the box has none.
    QPalette palette = mTextEdit->palette();
    const QColor boxColour = text->background.gradient.col1.color();
    // The limit of 0.05 lies between alpha 12 and 13 of 255: 12 gives 0.047 and falls back to the
    // white, 13 gives 0.051 and keeps the box's colour.
    const QColor base = boxColour.isValid() && boxColour.alphaF() > 0.05
        ? boxColour
        : QColor(255, 255, 255, 10);
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(base, Qt::SolidPattern));
    mTextEdit->setPalette(palette);
    mTextEdit->setAutoFillBackground(true);

    WysiwygView *view = pageView();
    // Read before any typing, as endEditing() needs it to tell its own session's mark from an
    // older one.
    mPageModifiedBefore = view && view->isModified();
    delete mRichTextWidget;
    if (view) {
        mRichTextWidget = new RichTextWidget(view, mTextEdit);
        mRichTextWidget->textSettings = text->data;
    }
    mDoc->setModified(false);
    // Taken from the document, not from the stored text: commitDocument() converts the document
    // the same way, so differences that come from the conversion alone do not look like an edit.
    mMarkupAtStart = markupFromDocument(*mDoc);

    WysiwygInspector *inspector = view ? view->inspector() : nullptr;
    WysiwygInspectorSheet *sheet = inspector ? inspector->sheetByClassName(RichTextSheet) : nullptr;
    if (sheet && mRichTextWidget) {
        // A widget holds one layout at a time, so the previous session's must go before a new one
        // can be installed. Deleting a layout does not delete its widgets; the old panel was
        // deleted above.
        delete sheet->layout();
        auto *layout = new QHBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mRichTextWidget);
        inspector->showSheet(sheet);
    }

    // Kept for endEditing(), which redraws this part of the scene.
    mEditRect = QRect(text->geometry.pos, component->geometry().size);
    setupEditor(mTextEdit, mDoc);
    // Outside a page view the editor would be a window of its own.
    if (view) {
        mTextEdit->setVisible(true);
        mTextEdit->setFocus(Qt::OtherFocusReason);
    }
    mIgnoreTextChanged = false;
    // A text published as an image cannot carry links, so the panel does not offer them.
    if (mRichTextWidget)
        mRichTextWidget->setHyperlinkEditable(!text->display_text_as_image);
}

void TrelmModuleText::endEditing()
{
    if (!mTextEdit)
        return;
    mTextEdit->moveCursor(QTextCursor::Start, QTextCursor::MoveAnchor);
    // Stays raised until the end, because commitDocument() loads the markup into the document
    // again.
    mIgnoreTextChanged = true;

    WysiwygView *view = pageView();
    WysiwygInspector *inspector = view ? view->inspector() : nullptr;
    WysiwygInspectorSheet *current = inspector ? inspector->currentSheet() : nullptr;
    // If the editing ended because another sheet was opened, that sheet is the current one and
    // stays open.
    if (current && QLatin1String(current->metaObject()->className()) == RichTextSheet)
        inspector->fadeOut(false);
    delete mRichTextWidget;
    mTextEdit->hide();
    // The modified flag is the cheap test and comes first; commitDocument() then compares the
    // markup itself and returns false when it is unchanged.
    const bool committed =
        mDoc && mDoc->isModified() && commitDocument(dynamic_cast<TrelmDataRichText *>(referenceData()));
    // Typing that left the text as it was (a letter typed and taken back)
    // is no change of the page: the page is as modified as it was before.
    if (!committed && !mPageModifiedBefore && view)
        view->setModified(false);
    mMarkupAtStart.clear();

    WysiwygComponent *component = item();
    if (QGraphicsScene *scene = component ? component->itemScene() : nullptr)
        scene->invalidate(QRectF(mEditRect), QGraphicsScene::AllLayers);
    if (component)
        component->repaint();
    mIgnoreTextChanged = false;
}

bool TrelmModuleText::commitDocument(TrelmDataRichText *target)
{
    WysiwygComponent *component = item();
    auto *scene = component ? dynamic_cast<WysiwygScene *>(component->itemScene()) : nullptr;
    if (!mDoc || !target || !scene)
        return false;
    // The copy may lag behind changes made since it was taken (a move, an
    // undo); they must not be reverted by the text's change.
    if (WysiwygDataGeneric *current = data(); current && current != target)
        target->assignData(current);
    const QString markup = markupFromDocument(*mDoc);
    // A letter typed and taken back leaves the document flagged as modified but the markup equal:
    // nothing is pushed.
    if (markup == mMarkupAtStart) {
        mDoc->setModified(false);
        return false;
    }
    TrelmLanguageDataRichText *record = target->languageData(getCurrentLangCode(), true);
    record->text = markup;
    {
        // The former value is restored rather than false, since endEditing() calls this with the
        // flag already raised and relies on it afterwards.
        const bool ignoring = mIgnoreTextChanged;
        mIgnoreTextChanged = true;
        loadDocument(record->text);
        mIgnoreTextChanged = ignoring;
    }
    // The command carries the whole target as XML, so what assignData() brought over travels with
    // the text.
    scene->pushPropertyChangeCommand({component}, {target->toXmlString(XmlMapping::dumpTag, true)});
    // Cleared so that ending the editing again without typing does not commit a second time.
    if (mDoc)
        mDoc->setModified(false);
    return true;
}

QList<WysiwygComponentButton *> TrelmModuleText::createActionButtons()
{
    auto *remove = new WysiwygComponentButton(this, &WysiwygModuleGeneric::action_remove);
    remove->setState(0);
    remove->setIcon(buttonIcon(QStringLiteral(":/inspectors/icone_delete.png"),
                               QStringLiteral(":/inspectors/icone_delete_hover.png")));
    auto *edit = new WysiwygComponentButton(this, &TrelmModuleText::action_edit_text_component);
    edit->setIcon(buttonIcon(QStringLiteral(":/inspectors/icone_edit_text.png"),
                             QStringLiteral(":/inspectors/icone_edit_text_hover.png")));
    auto *inspect = new WysiwygComponentButton(this, &WysiwygModuleGeneric::action_show_inspector);
    inspect->setIcon(buttonIcon(QStringLiteral(":/inspectors/icone_edit_properties.png"),
                                QStringLiteral(":/inspectors/icone_edit_properties_hover.png")));
    return {remove, edit, inspect};
}

void TrelmModuleText::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
    TrelmDataRichText *text = textData();
    if (!text)
        return;
    // The image depends on the size of the box, so a new size calls for new image ids.
    text->renewTextImageIds();
    if (WysiwygComponent *component = item()) {
        // Room for the border on both sides plus 10: a border of 3 gives 2 * 3 + 10 = 16 pixels
        // each way.
        const int side = 2 * text->background.border_size + 10;
        component->setMinimumSize(QSize(side, side));
    }
}



QString TrelmModuleText::inspectorTitle() const
{
    return tr("Text properties");
}

WindowsTextEdit *TrelmModuleText::textEdit() const
{
    return mTextEdit;
}

RichTextWidget *TrelmModuleText::richTextWidget() const
{
    return mRichTextWidget;
}

// The first page view among the scene's views, which may include others. Null while the component
// is in no scene or its scene has no such view, so callers must test it.
WysiwygView *TrelmModuleText::pageView() const
{
    const WysiwygComponent *component = item();
    const QGraphicsScene *scene = component ? component->itemScene() : nullptr;
    if (!scene)
        return nullptr;
    const QList<QGraphicsView *> views = scene->views();
    for (QGraphicsView *view : views) {
        if (auto *page = qobject_cast<WysiwygView *>(view))
            return page;
    }
    return nullptr;
}

QRect TrelmModuleText::editorGeometry() const
{
    const WysiwygView *view = pageView();
    const TrelmDataRichText *text = textData();
    if (!view || !text)
        return QRect();
    const int inset = text->textInset();
    QRect area = text->textRect();
    // The position is mapped from the scene into the view and thus depends on its scrolling and
    // size. A box mapped to (120, 80) with an inset of 5 puts the editor at (125, 85); the size
    // comes from textRect().
    area.moveTopLeft(view->mapFromScene(QPointF(text->geometry.pos)) + QPoint(inset, inset));
    return area;
}

// Sets up widget and document from the text settings, or from default settings without data.
// Either argument may be null: without a document the editor's own is used, and without an editor
// only the document is treated.
void TrelmModuleText::setupEditor(WindowsTextEdit *editor, QTextDocument *document)
{
    const TrelmDataRichText *text = textData();
    const TextSettings defaults;
    const TextSettings &settings = text ? text->data : defaults;
    if (editor) {
        editor->setLineWidth(0);
        editor->setFrameStyle(0);
        editor->setLineWrapMode(QTextEdit::WidgetWidth);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        updateEditorGeometry();
        editor->moveCursor(QTextCursor::Start, QTextCursor::MoveAnchor);
        // A horizontal marquee runs sideways, so it swaps the two scroll bar policies set above
        // and must come after them.
        if (settings.isHorizontalMarquee()) {
            editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        if (!document)
            document = editor->document();
    }
    if (!document)
        return;
    // Changed from the existing option, so that settings not touched here survive.
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(40.0);
    // An orientation of 1 keeps each paragraph on one line; other values wrap between words.
    option.setWrapMode(settings.orientation == 1 ? QTextOption::NoWrap : QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    applyDocumentMargin(document);
    applyLinkStyle(text, document);
}

void TrelmModuleText::loadDocument(const QString &markup)
{
    if (!mDoc)
        return;
    // Comes before loading because Qt applies a default style sheet only to HTML inserted after it
    // was set.
    setupEditor(mTextEdit, mDoc);
    loadMarkupIntoDocument(mDoc, markup);
}

void TrelmModuleText::reloadDocument()
{
    TrelmDataRichText *text = textData();
    if (!mDoc || !text)
        return;
    // Loading the stored text is no edit of the page.
    const bool ignoring = mIgnoreTextChanged;
    mIgnoreTextChanged = true;
    loadDocument(text->languageData(getCurrentLangCode(), true)->text);
    // Loading may set the document's modified flag, which endEditing() would take for typing.
    mDoc->setModified(false);
    mIgnoreTextChanged = ignoring;
}

void TrelmModuleText::applyLinkStyle(const TrelmDataRichText *data, QTextDocument *document)
{
    if (!document)
        return;
    const TextSettings defaults;
    const TextSettings &settings = data ? data->data : defaults;
    // A link colour with the hex text 336699 and underlining off gives "a
    // {color:#336699;text-decoration:none; }". With underlining on, the second declaration is left
    // out and Qt's own link style decides.
    QString rule = QStringLiteral("a {color:#")
        + GraphicsUtils::colorToHex(settings.normal_link_color.color(), false) + QLatin1Char(';');
    if (!settings.normal_link_underlined)
        rule += QStringLiteral("text-decoration:none;");
    rule += QStringLiteral(" }");
    document->setDefaultStyleSheet(rule);
}

void TrelmModuleText::applyDocumentMargin(QTextDocument *document)
{
    // Replaces Qt's default of 4. Editor and text image both get it here; with different margins
    // their lines could break at different words.
    if (document)
        document->setDocumentMargin(2);
}

void TrelmModuleText::action_edit_text_component()
{
    WysiwygComponent *component = item();
    if (!component || component->isInPlaceEditing())
        return;
    // Goes through the component instead of calling startEditing(), because painting and reloading
    // ask the component whether editing is on.
    component->setInPlaceEditing(true);
    if (auto *scene = dynamic_cast<WysiwygScene *>(component->itemScene()))
        scene->selectionChange(true);
}

void TrelmModuleText::scrollBarChanged(int value)
{
    Q_UNUSED(value)
    if (WysiwygComponent *component = item())
        component->repaint();
}

void TrelmModuleText::onTextChanged()
{
    if (mIgnoreTextChanged)
        return;
    // The page counts as modified from the first keystroke, before anything is committed;
    // endEditing() takes this back if the text ends up unchanged.
    if (WysiwygView *view = pageView())
        view->setModified(true);
}

void TrelmModuleText::updateEditorGeometry()
{
    // Without a view or data the rectangle is empty, and the editor shrinks to nothing.
    if (mTextEdit)
        mTextEdit->setGeometry(editorGeometry());
}
