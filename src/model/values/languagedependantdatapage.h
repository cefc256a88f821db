#pragma once

#include "core/values/languagedependantdata.h"

#include <QString>

// The texts of a page in one site language: title, description, keywords
// and the language whose contents the page shows in this one.
class LanguageDependantDataPage : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataPage();
    ~LanguageDependantDataPage() override;

    // Copies the language and the four texts; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    // A page's texts count as present even when all are empty.
    bool isEmpty() const override;
    // Two page variants always count as different.
    int compare(const LanguageDependantData *other) const override;
    void applyOperation(ResourceReferenceOperation *operation) override;

    QString webTitle() const { return m_webTitle; }
    void setWebTitle(const QString &title) { m_webTitle = title; }
    QString webDescription() const { return m_webDescription; }
    void setWebDescription(const QString &description) { m_webDescription = description; }
    QString webKeywords() const { return m_webKeywords; }
    // Stores the keywords normalised: the parts between ";" and "," trimmed
    // and joined by ", ".
    void setWebKeywords(const QString &keywords);
    QString alternativeLanguage() const { return m_alternativeLanguage; }
    void setAlternativeLanguage(const QString &code) { m_alternativeLanguage = code; }

    static QString normalizedKeywords(const QString &keywords);

private:
    QString m_webTitle;
    QString m_webDescription;
    QString m_webKeywords;
    QString m_alternativeLanguage;
};
