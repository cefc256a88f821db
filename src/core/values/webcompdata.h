#pragma once

#include "core/values/backgroundstyle.h"
#include "core/values/languagedependantdatalist.h"
#include "core/values/magnetismsetting.h"
#include "core/serialization/xmlmapping.h"
#include "core/values/resourcereferencetarget.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class LanguageDependantData;
class WebPageData;

// Base of the component records that page files of earlier versions hold.
// Such a record only lives between reading a page (or a pasted component
// list) and its conversion into current component data through
// migrateComponent(); it is never written back.
//
// Every subclass lists its own members in mapData(); the base's field list
// runs first.
class WebCompData : public XmlMapping, public ResourceReferenceTarget
{
public:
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

private:
    WebPageData *m_page = nullptr;
};
