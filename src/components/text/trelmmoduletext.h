#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class QTextDocument;
class RichTextWidget;
class TrelmDataRichText;
class WindowsTextEdit;
class WysiwygView;

// The editor object of the text component. The component is drawn from the
// rendering of its HTML; while it is edited in place a text editor lies over
// its text area, the formatting panel fills the inspector's rich-text page,
// and when editing ends the edited text is written back into the component
// as one undoable change.
//
// An editable component keeps a hidden editor holding the stored text of
// the language being edited; the editor and the formatting panel go with
// the component.
//
// It also holds the layout helpers every off-screen document of a text uses
// (text images, conversions of older texts).
class TrelmModuleText : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleText();
    ~TrelmModuleText() override;

    // Follows resizes of the page view.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void initComponent(bool isNew) override;
    // Reloads the hidden editor; a real change also marks the text image
    // of the language being edited for drawing again.
    void geometryChanged(const QString &reason) override;
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    // Select all, clear the selection, cut, copy and paste in the editor.
    void processShortcut(const QKeySequence &sequence) override;
    void paintComponent(QPainter *painter) override;
    // Showing any page but the rich-text one ends in-place editing.
    void inspectorSheetActivated(WysiwygInspectorSheet *sheet) override;
    bool isRotatable() const override;
    bool canEditInPlace() const override;
    void setInPlaceEditing(bool on) override;
    // Remove, edit text and properties.
    QList<WysiwygComponentButton *> createActionButtons() override;
    void sizeChanged() override;
    QString inspectorTitle() const override;

    // The in-place editor, hidden while the component is not edited in
    // place; null when the component is not editable.
    WindowsTextEdit *textEdit() const;
    // The formatting panel; null while the component is not edited in place.
    RichTextWidget *richTextWidget() const;
    // The first page view that shows the component's scene; null without
    // one.
    WysiwygView *pageView() const;
    // Where the editor lies in the view's viewport: the component's text
    // area, placed where the view shows the component, at its stored size.
    // A null rectangle without a page view.
    QRect editorGeometry() const;
    // Wrapping, scroll bars, tab stops, margin and link style of the
    // component, on the editor and on the document (the editor's own
    // when none is given). Either may be null.
    void setupEditor(WindowsTextEdit *editor, QTextDocument *document);
    // Fills the editor's document from stored markup.
    void loadDocument(const QString &markup);
    // Fills the editor's document from the stored text of the language
    // being edited; the document is then unmodified.
    void reloadDocument();
    // Stores the edited text into target (the reference copy of the
    // component's data) and applies it to the component as one undoable
    // change; false, nothing recorded, when the text is as it was when
    // editing started.
    bool commitDocument(TrelmDataRichText *target);

    // The document's default style sheet becomes the component's rule for
    // links: the normal link colour, and no underline when the component
    // switches it off. Without component data the default text settings
    // apply. Nothing without a document.
    static void applyLinkStyle(const TrelmDataRichText *data, QTextDocument *document);
    // The margin of 2 pixels that texts keep around them on a page.
    static void applyDocumentMargin(QTextDocument *document);

public slots:
    void action_edit_text_component();
    void scrollBarChanged(int value);
    void onTextChanged();
    void updateEditorGeometry();

private:
    TrelmDataRichText *textData() const;
    void startEditing();
    void endEditing();

    QPointer<WindowsTextEdit> mTextEdit;
    QPointer<QTextDocument> mDoc;
    QPointer<RichTextWidget> mRichTextWidget;
    QRect mEditRect;
    bool mIgnoreTextChanged = false;
    // Whether the page was modified when editing started, and the text as
    // the editor held it then.
    bool mPageModifiedBefore = false;
    QString mMarkupAtStart;
};
