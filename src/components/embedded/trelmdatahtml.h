#pragma once

#include "model/site/trelmdatageneric.h"
#include "model/legacy/htmlcodedata.h"

#include <QString>

// The data of the custom-HTML block: code the user writes, placed on the
// page as it stands, with the site files the code refers to. A file is
// written into the code as ZU_INTERN_URL[name]; each kind of page gets the
// address under which it reaches that file.
class TrelmDataHtml : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // 100 × 100, empty active code, no preview.
    TrelmDataHtml();
    ~TrelmDataHtml() override;

    // A member copy of another block (base members, code, attached files,
    // switch, title, preview); a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "html_data", "html_desc" and "enabled_preview" in place of the base's
    // "background": the block has none.
    void mapData(XmlMappingContext *ctx) override;
    // The base's references, then the attached files, so that the files the
    // code names are collected, published and renamed with the site's.
    void applyOperation(ResourceReferenceOperation *operation) override;

    bool isEmbeddedObject() const override;
    // The code is switched on, empty or not.
    bool hasContent() const override;

    // The positioned block holding the code between two marker comments;
    // empty while the code is off, and in the editor's own rendering while
    // the preview is off. Code that would call jQuery or the runtime while
    // the page is read, on a page whose scripts may wait for its first
    // paint, is held as text instead (data-zu-code), which the runtime puts
    // in place and runs once it has started.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    // Whether the block's code on a page of context waits so for the
    // runtime.
    bool codeWaitsForTheRuntime(HTMLElementTemplateContext *context) const;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The code as it goes into a page of context: empty while it is off;
    // code saved as Qt rich text gives its text, with dark green characters
    // escaped for a script string and dark red ones as character
    // references; broken file markers are dropped, the others become the
    // file's address for the context.
    QString generatedCode(HTMLElementTemplateContext *context) const;
    // Every character above 127 as a decimal character reference.
    static QString encodeNonAscii(const QString &text);

    HtmlCodeData html_data;
    // The user's title of the block.
    QString html_desc;
    // The editor renders the code live.
    bool enabled_preview = false;

private:
    // What the block shows on a page of context: its generated code with
    // the placeholders filled, or the debug mode's notice.
    QString shownCode(HTMLElementTemplateContext *context) const;
};
