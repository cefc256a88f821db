#pragma once

// Small registered component and per-language record classes for the tests
// of the component data, its records, the component clipboard and the page
// writer. Several test classes of one program may include it: the
// classes register once.

#include "core/serialization/componentclipboardcontext.h"
#include "model/values/hyperlink.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "model/site/trelmdatageneric.h"
#include "core/serialization/wysiwyglanguagedata.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "inlineregistration.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>

class TestComponentData : public WysiwygDataGeneric
{
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
        mapString(ctx, QStringLiteral("unid"), &unid);
    }

    void renewIdentity() override
    {
        unid = QStringLiteral("renewed-%1").arg(++renewals);
        geometry.layer = -1;
    }

    bool pasteInto(const ComponentClipboardContext &source,
                   const ComponentClipboardContext &target) override
    {
        pastedFromSite = source.key;
        pastedIntoPage = target.page();
        return true;
    }

    QString caption;
    QString unid;
    // Set on a pasted copy only; not stored.
    QString pastedFromSite;
    QString pastedIntoPage;

    static inline int renewals = 0;
};

// Registered, stored like a component, but no component.
class TestNotAComponent : public XmlMapping
{
    QUILLORA_XML_CLASS

public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
    }

    QString caption;
};

class TestTextRecord : public WysiwygLanguageData
{
    QUILLORA_XML_CLASS

public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        WysiwygLanguageData::xmlSerialize(ctx);
        mapString(ctx, QStringLiteral("text"), &text);
    }

    QString text;
};

class TestImageRecord : public WysiwygLanguageData
{
    QUILLORA_XML_CLASS

public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        WysiwygLanguageData::xmlSerialize(ctx);
        mapString(ctx, QStringLiteral("text"), &text);
        mapInt(ctx, QStringLiteral("width"), &width);
    }

    QString text;
    int width = 64;
};

// A page component that writes a small positioned element: its caption in
// the content language (or "-" when it has none for it) inside its "link",
// or, without one, inside a link whose onclick handler calls
// quilloraTestClick with the component's unid. It
// needs the library groups stored in "groups" and adds one CSS rule per
// element. Every call of generateElement is logged.
class TestPageComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    struct Call
    {
        QString unid;
        int zOrder;
        QString language;
        bool output;
        QPoint offset;
    };

    void mapData(XmlMappingContext *ctx) override
    {
        mapStringMap(ctx, QStringLiteral("captions"), &captions);
        mapStringList(ctx, QStringLiteral("groups"), &groups);
        mapObject(ctx, QStringLiteral("link"), &link);
    }

    QStringList libraryGroups() const override { return groups; }

    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        {
            // Pages are written by several threads at once.
            const QMutexLocker lock(&callsMutex);
            calls.append({unid, zOrder, context->language(), context->isOutputEnabled(),
                          context->positionOffset()});
        }
        if (!context->isOutputEnabled())
            return;
        const QPoint at = geometry.pos + context->positionOffset();
        const QString caption = captions.value(context->language(), QStringLiteral("-"));
        const HTMLElementTemplateContext templateContext(context);
        // Without a link of its own, a link that runs a script only, as
        // the components write it.
        HyperLink script;
        script.js_onclick = QStringLiteral("quilloraTestClick('%1');").arg(unid);
        const QString anchor = QStringLiteral("<a ")
            + (link.isDefined() ? link : script).hrefAttribute(&templateContext) + QLatin1Char('>');
        context->append(QStringLiteral("<div id='%1' style='position:absolute;left:%2px;top:%3px;"
                                       "width:%4px;height:%5px;z-index:%6;'>")
                            .arg(elementId())
                            .arg(at.x())
                            .arg(at.y())
                            .arg(geometry.size.width())
                            .arg(geometry.size.height())
                            .arg(zOrder)
                        + anchor + caption.toHtmlEscaped() + QStringLiteral("</a></div>\n")
                        + markup);
        context->pageCss += QStringLiteral("#%1{color:#123456;}\n").arg(elementId());
    }

    QMap<QString, QString> captions;
    QStringList groups;
    HyperLink link;
    // Written as it is after the component, as a user's HTML code is.
    QString markup;

    static inline QList<Call> calls;
    static inline QMutex callsMutex;
};

QUILLORA_REGISTER_XML_CLASS_INLINE(TestComponentData);
QUILLORA_REGISTER_XML_CLASS_INLINE(TestPageComponent);
QUILLORA_REGISTER_XML_CLASS_INLINE(TestNotAComponent);
QUILLORA_REGISTER_XML_CLASS_INLINE(TestTextRecord);
QUILLORA_REGISTER_XML_CLASS_INLINE(TestImageRecord);
