#pragma once

#include "editor/trelmmodulegeneric.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QTextDocument;
class QTextEdit;
class TrelmDataRichText;

// The editor object of the text component. The component is drawn from the
// rendering of its HTML; while it is edited in place a text editor holds
// the text of the language being edited, which is written back into the
// component as one undoable change when editing ends.
//
// It also holds the layout helpers every off-screen document of a text uses
// (text images, conversions of older texts).
class TrelmModuleText : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleText();
    ~TrelmModuleText() override;

    void initComponent(bool isNew) override;
    void paintComponent(QPainter *painter) override;
    bool isRotatable() const override;
    bool canEditInPlace() const override;
    void setInPlaceEditing(bool on) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;

    // The in-place editor; null while the component is not edited in place.
    QTextEdit *textEdit() const;

    // The document's default style sheet becomes the component's rule for
    // links: the normal link colour, and no underline when the component
    // switches it off. Without component data the default text settings
    // apply. Nothing without a document.
    static void applyLinkStyle(const TrelmDataRichText *data, QTextDocument *document);
    // The margin of 2 pixels that texts keep around them on a page.
    static void applyDocumentMargin(QTextDocument *document);

private:
    TrelmDataRichText *textData() const;
    // Writes the edited text into the component when it changed.
    void commitDocument();

    QPointer<QTextEdit> mTextEdit;
};
