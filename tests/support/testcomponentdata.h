#pragma once

// Small registered component and per-language record classes for the tests
// of the component data, its records and the component clipboard. Include it
// in one source file of a test executable only: it registers the classes.

#include "core/componentclipboardcontext.h"
#include "core/wysiwygdatageneric.h"
#include "editor/wysiwyglanguagedata.h"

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

QUILLORA_REGISTER_XML_CLASS(TestComponentData);
QUILLORA_REGISTER_XML_CLASS(TestNotAComponent);
QUILLORA_REGISTER_XML_CLASS(TestTextRecord);
QUILLORA_REGISTER_XML_CLASS(TestImageRecord);
