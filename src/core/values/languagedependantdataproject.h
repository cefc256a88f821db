#pragma once

#include "core/values/languagedependantdata.h"

#include <QString>

// The site's texts in one language: title, description and keywords for
// the search engines.
class LanguageDependantDataProject : public LanguageDependantData
{
    QUILLORA_XML_CLASS
public:
    LanguageDependantDataProject();
    ~LanguageDependantDataProject() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    // Keywords as stored: separated by a comma and a space.
    QString webKeywords() const { return m_keywords; }
    // Accepts keywords separated by "," or ";" and stores them normalised.
    void setKeywords(const QString &keywords);

    // Member by member; another class of record is copied through XML.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    bool isEmpty() const override { return false; }
    int compare(const LanguageDependantData *other) const override;
    // The site texts refer to no resource.
    void applyOperation(ResourceReferenceOperation *operation) override;

private:
    QString m_title;
    QString m_description;
    QString m_keywords;
};
