/*
 * Converts the older HTML record into a current TrelmDataHtml. migrateComponent creates the target
 * and carries over geometry, hidden languages and code. migrateCode serves records of other
 * classes: it builds a temporary record of this class around the given code and sends it down the
 * same path.
 */
#include "components/embedded/webcomphtmldata.h"

#include "components/embedded/trelmdatahtml.h"

QUILLORA_XML_CLASS_NAME(WebCompHTMLData);

WebCompHTMLData::WebCompHTMLData() = default;

WebCompHTMLData::~WebCompHTMLData() = default;

XmlMapping *WebCompHTMLData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompHTMLData *>(other)) {
        copyBase(*source);
        html_data = source->html_data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompHTMLData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataHtml::registeredName);
    // block only borrows the object, which created goes on owning; if it is of another class, it
    // is destroyed on the early return.
    auto *block = dynamic_cast<TrelmDataHtml *>(created.get());
    if (!block)
        return nullptr;
    migrateGeometry(block, OuterKeepRatioSize);
    migrateHiddenLanguages(block);
    block->html_data = html_data;
    return created;
}

std::unique_ptr<XmlMapping> WebCompHTMLData::migrateCode(const WebCompData &source,
                                                       const QString &code)
{
    WebCompHTMLData block;
    block.assign(source);
    block.setPage(source.page());
    block.html_data.setActive(true);
    block.html_data.setCode(code);
    // Each file once, however often the code names it.
    QStringList files = block.html_data.referencedFiles();
    files.removeDuplicates();
    for (const QString &name : qAsConst(files))
        block.html_data.addAttachedFile(name);
    return block.migrateComponent(MigrationVersion);
}

void WebCompHTMLData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("html_data"), &html_data);
}
