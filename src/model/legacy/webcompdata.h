#pragma once

#include "model/values/backgroundstyle.h"
#include "model/values/languagedependantdatalist.h"
#include "core/values/magnetismsetting.h"
#include "core/serialization/xmlmapping.h"
#include "core/values/resourcereferencetarget.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class LanguageDependantData;
class TrelmDataGeneric;
class WebPageData;
class WysiwygDataGeneric;

// Base of the component records that page files of earlier versions hold.
// Such a record only lives between reading a page (or a pasted component
// list) and its conversion into current component data through
// migrateComponent(); it is never written back.
//
// Every subclass lists its own members in mapData(); the base's field list
// runs first. A subclass converts itself in migrateComponent() with the
// protected steps below, in their order, and copies itself member by member
// in copyFrom() through copyBase().
class WebCompData : public XmlMapping, public ResourceReferenceTarget
{
public:
    // The only format of the older records; any other version converts into
    // nothing.
    static constexpr double MigrationVersion = 2.5;

    // How a conversion sets the target's keep-ratio reference size.
    enum KeepRatioRule {
        DefaultKeepRatioSize,   // left at the target's default
        OuterKeepRatioSize,     // the size
        InnerKeepRatioSize,     // the size less the border on every side
    };

    // Defaults and a new identifier.
    WebCompData();
    ~WebCompData() override;

    // "rect", "ide_settings", "z_index", "hidden_lang", "bg_properties",
    // "unid", "modified_datetime", then "data_depend_lang" for a class with
    // per-language records (written only when it holds one), then mapData().
    void xmlSerialize(XmlMappingContext *ctx) final;

    // The current component data that replaces this record, or null when
    // the record has none (the base), which drops the component. version is
    // the format the record follows.
    virtual std::unique_ptr<XmlMapping> migrateComponent(double version);
    // Hands the operation to the box style, then to the per-language records.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The registered class of the per-language records; null when the class
    // keeps none.
    virtual const char *languageDataClassName() const;
    // The subclass's own members.
    virtual void mapData(XmlMappingContext *ctx) = 0;

    // The page the record belongs to while it converts itself; not owned.
    void setPage(WebPageData *page) { m_page = page; }
    WebPageData *page() const { return m_page; }
    // The record's page is multilingual.
    bool usesLanguages() const;
    // The record for code, created from className when missing and create
    // is set.
    LanguageDependantData *languageData(const QString &code, bool create, const char *className);
    // As languageData(), but under the empty code on a page that is not
    // multilingual.
    LanguageDependantData *currentLanguageData(const QString &code, bool create,
                                               const char *className);
    // The rectangle shrunk on every side by the box style's inset (border
    // and the part of the corners the content must keep clear of).
    QRect contentRect() const;
    // Takes the base members of other except its per-language records and
    // page.
    void assign(const WebCompData &other);

    QRect rect;
    MagnetismSetting ide_settings;
    int z_index = 0;
    QString unid;
    QStringList hidden_lang;
    BackgroundStyle bg_properties;
    LanguageDependantDataList data_depend_lang;
    QDateTime modified_datetime;

protected:
    // The base members of other, its page and copies of its per-language
    // records; for the subclasses' copyFrom().
    void copyBase(const WebCompData &other);

    // A new record of the registered class className, or null when version
    // is not MigrationVersion or no such class is registered.
    static std::unique_ptr<XmlMapping> createMigrationTarget(double version,
                                                             const QString &className);
    // Position, size, stacking and keep-ratio switch and reference size;
    // rotation and layer keep the target's defaults.
    void migrateGeometry(WysiwygDataGeneric *target, KeepRatioRule rule,
                         bool keepRatio = false) const;
    void migrateHiddenLanguages(TrelmDataGeneric *target) const;
    // The whole box style, for targets that draw one.
    void migrateBackground(TrelmDataGeneric *target) const;
    // Each per-language record, in order, into the target's record of the
    // same language (created as className when missing) through its stored
    // form: what the target's record knows by name is carried over.
    void migrateLanguageData(WysiwygDataGeneric *target, const QString &className) const;

private:
    WebPageData *m_page = nullptr;
};
