#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class HTMLSyntaxHighlighter;
class QTextCursor;
class TrelmDataHtml;
class Ui_inspect_html_generalClass;

// The general page of custom-HTML blocks: title, live preview switch, the
// code's on/off switch and the code itself in a highlighting editor, with a
// button that writes a reference to a site file at the cursor. References
// to files the site no longer has are marked in the editor; the code itself
// is only ever changed by the user.
class InspectorHtml_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorHtml_general(QWidget *parent = nullptr);
    ~InspectorHtml_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // The file reference in the code editor that the cursor's selection
    // lies inside (after its first character, before its closing bracket):
    // its start, its end and its file name. start and end are -1 and name
    // is left alone when there is none; of several, the last one counts.
    void findFileUrlAt(const QTextCursor &cursor, int &start, int &end, QString &name) const;
    // Attaches to every edited block the files its code refers to, and
    // records that when it changed something.
    void updateAttachedFiles();

    TrelmDataHtml *editedBlock() const { return mHtmlData; }
    const Ui_inspect_html_generalClass &form() const { return *ui; }
    HTMLSyntaxHighlighter *highlighter() const { return mHighlighter; }

public slots:
    // Lets the user choose a site file and writes its reference at the
    // cursor, over the reference the cursor stands in if any.
    void onInsertUrl();

private:
    std::unique_ptr<Ui_inspect_html_generalClass> ui;
    HTMLSyntaxHighlighter *mHighlighter = nullptr;
    TrelmDataHtml *mHtmlData = nullptr;
};
