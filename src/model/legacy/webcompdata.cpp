/*
 * Reads the fields shared by the older component records and supplies the steps by which a
 * subclass converts itself into current component data. xmlSerialize() maps the shared fields and
 * ends in the subclass's mapData(). A subclass's migrateComponent() then gets a new object from
 * createMigrationTarget() and fills it through the migrate methods, which leave the record itself
 * unchanged. The page decides which language code currentLanguageData() looks up, so setPage() has
 * to come before it.
 */
#include "model/legacy/webcompdata.h"

#include "core/serialization/languagecodelist.h"
#include "core/foundation/textutils.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/wysiwyglanguagedata.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/values/languagedependantdata.h"
#include "model/site/webpagedata.h"
// The conversions fill current component data, which lives higher up.
#include "model/site/trelmdatageneric.h"

#include <QtMath>

WebCompData::WebCompData()
{
    // The address tells apart the records alive at one moment, the time
    // stamp the moments; a record read from a file takes its stored unid.
    unid = QString::number(quintptr(this), 36) + TextUtils::timestampId();
}

WebCompData::~WebCompData() = default;

void WebCompData::xmlSerialize(XmlMappingContext *ctx)
{
    mapRect(ctx, QStringLiteral("rect"), &rect);
    mapObject(ctx, QStringLiteral("ide_settings"), &ide_settings);
    mapInt(ctx, QStringLiteral("z_index"), &z_index);

    // Written as "OBJECT" items; read from every child, whatever its name.
    LanguageCodeList hiddenLanguages;
    // A temporary LanguageCodeList stands between the XML and the plain string list. If the
    // mapping reports nothing read, hidden_lang keeps what it held.
    if (ctx->isWriting()) {
        for (const QString &code : qAsConst(hidden_lang))
            hiddenLanguages.append(code);
        mapObject(ctx, QStringLiteral("hidden_lang"), &hiddenLanguages);
    } else if (mapObject(ctx, QStringLiteral("hidden_lang"), &hiddenLanguages)) {
        hidden_lang = QStringList(hiddenLanguages.toList());
    }

    mapObject(ctx, QStringLiteral("bg_properties"), &bg_properties);
    mapString(ctx, QStringLiteral("unid"), &unid);
    mapDateTime(ctx, QStringLiteral("modified_datetime"), &modified_datetime);
    // An empty list is left out; reading without one empties an older list.
    if (languageDataClassName() && (ctx->isReading() || data_depend_lang.count() > 0)) {
        if (!mapObject(ctx, QStringLiteral("data_depend_lang"), &data_depend_lang)
            && ctx->isReading())
            data_depend_lang.clear();
    }
    mapData(ctx);
}

std::unique_ptr<XmlMapping> WebCompData::migrateComponent(double version)
{
    Q_UNUSED(version)
    return nullptr;
}

void WebCompData::applyOperation(ResourceReferenceOperation *operation)
{
    bg_properties.applyOperation(operation);
    data_depend_lang.applyOperation(operation);
}

const char *WebCompData::languageDataClassName() const
{
    return nullptr;
}

bool WebCompData::usesLanguages() const
{
    // A record without a page counts as having a single language.
    return m_page && m_page->isMultilanguage();
}

LanguageDependantData *WebCompData::languageData(const QString &code, bool create,
                                                 const char *className)
{
    return data_depend_lang.languageData(code, create, className);
}

LanguageDependantData *WebCompData::currentLanguageData(const QString &code, bool create,
                                                        const char *className)
{
    // On a page with one language, or with no page set, a request for "fr" looks up the empty code
    // instead.
    return languageData(usesLanguages() ? code : QString(), create, className);
}

QRect WebCompData::contentRect() const
{
    // With a border of 2 and a largest corner of 10, 1 - cos(0.785) is about 0.293, so the inset
    // is int(2 + 2.93) = 4 and a box of 100 by 50 leaves 92 by 42 for the content. Without rounded
    // corners the inset is the border alone.
    const int border = bg_properties.border_size;
    const int corner = bg_properties.maxCornerSize();
    // The part of a rounded corner that reaches into the box along its
    // diagonal (0.785 rad is the diagonal's angle).
    const int inset = corner > 0 ? int(border + corner * (1.0 - qCos(0.785))) : border;
    return rect.adjusted(inset, inset, -inset, -inset);
}

void WebCompData::assign(const WebCompData &other)
{
    // The identifier is taken over as well, so both records carry the same unid afterwards.
    unid = other.unid;
    rect = other.rect;
    bg_properties = other.bg_properties;
    hidden_lang = other.hidden_lang;
    z_index = other.z_index;
    modified_datetime = other.modified_datetime;
    ide_settings = other.ide_settings;
}

void WebCompData::copyBase(const WebCompData &other)
{
    assign(other);
    data_depend_lang = other.data_depend_lang;
    // Only the pointer is copied: both records then refer to the same page.
    m_page = other.m_page;
}

std::unique_ptr<XmlMapping> WebCompData::createMigrationTarget(double version,
                                                               const QString &className)
{
    // Exact: a NaN or any other format converts into nothing.
    if (!(version == MigrationVersion))
        return nullptr;
    return XmlMapping::createByClassName(className);
}

void WebCompData::migrateGeometry(WysiwygDataGeneric *target, KeepRatioRule rule,
                                  bool keepRatio) const
{
    WysiwygComponentGeometricData &geometry = target->geometry;
    geometry.pos = QPoint(rect.x(), rect.y());
    geometry.size = QSize(rect.width(), rect.height());
    geometry.z = z_index;
    geometry.kp_ratio = keepRatio;
    // Both rules that set a reference size start from geometry.size, which must be filled in by
    // now.
    switch (rule) {
    case DefaultKeepRatioSize:
        break;
    case OuterKeepRatioSize:
        geometry.size_kp_ratio = geometry.size;
        break;
    case InnerKeepRatioSize: {
        // The border counts twice per direction: a component of 200 by 100 with a border of 5 gets
        // a reference size of 190 by 90.
        const int border = 2 * bg_properties.border_size;
        geometry.size_kp_ratio = QSize(geometry.size.width() - border,
                                       geometry.size.height() - border);
        break;
    }
    }
}

void WebCompData::migrateHiddenLanguages(TrelmDataGeneric *target) const
{
    target->hidden_langs = hidden_lang;
}

void WebCompData::migrateBackground(TrelmDataGeneric *target) const
{
    target->background = bg_properties;
}

void WebCompData::migrateLanguageData(WysiwygDataGeneric *target, const QString &className) const
{
    const QString tag = QStringLiteral("dump");
    for (const LanguageDependantData *variant : data_depend_lang.items()) {
        WysiwygLanguageData *record = target->languageData(variant->language(), true, className);
        // A language for which no record can be had is skipped; the remaining ones are still
        // converted.
        if (!record)
            continue;
        // The old record is written out as XML and read back by the new one, so the two classes
        // need to share stored names, not a type. The tag is only the wrapper of this passage, but
        // both calls must use the same one.
        record->fromXmlString(variant->toXmlString(tag, true), tag);
    }
}
