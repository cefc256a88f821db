/*
 * Declares a record that is identified by a name and read and written through the XML mapping. The
 * name also gives the folder: folder() passes it to the static folderPath, which can be asked for
 * any name without an object. The publication settings are held by value, and the non-const
 * accessor hands out the member itself, so a caller can change them in place; save() is a separate
 * step.
 */
#pragma once

#include "core/xmlmapping.h"
#include "publishing/customconnexionsettings.h"

#include <QDateTime>
#include <QMap>
#include <QString>

// The settings of one web space, its "user.xml": the site open last, the
// folders last used, and the web space's publication record.
class UserSettings : public XmlMapping
{
public:
    explicit UserSettings(const QString &name = QString());
    ~UserSettings() override;

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString name() const { return m_name; }
    static QString folderPath(const QString &name);
    static QString settingsFilePath(const QString &name);
    QString folder() const { return folderPath(m_name); }

    bool load(const QString &name);
    bool save();

    int recentWebsiteIndex() const { return m_recentWebsiteIndex; }
    void setRecentWebsiteIndex(int index) { m_recentWebsiteIndex = index; }

    CustomConnexionSettings &publicationSettings() { return m_publicationSettings; }
    const CustomConnexionSettings &publicationSettings() const { return m_publicationSettings; }
    void setPublicationSettings(const CustomConnexionSettings &settings);

    bool useLayoutRules = false;

private:
    QString m_name;
    // Starts at -1, which is no position in a list counted from zero; the setter stores any index
    // unchecked.
    int m_recentWebsiteIndex = -1;
    QDateTime m_lastSuccessfulPublication;
    QString m_lastImageFolder;
    QString m_lastFileFolder;
    QMap<QString, QString> m_lastSiteBackupFolders;
    CustomConnexionSettings m_publicationSettings;
};
