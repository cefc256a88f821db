#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/publication/emailvariable.h"
#include "model/publication/ftpsettings.h"
#include "model/publication/sqlsettings.h"
#include "model/publication/shopinstallsettings.h"
#include "model/publication/transportkind.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// Where and how the sites of one web space are published: the hosting
// provider chosen, the connection to the server or the local folder, the
// public address, the multisite layout, the database, the mail settings and
// the shop installation settings. Always stored under the element name its
// owner gives it.
class CustomConnexionSettings : public XmlMapping
{
public:
    CustomConnexionSettings();
    ~CustomConnexionSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString dynamicPageIdModification() const { return m_dynamicPageIdModification; }
    // Gives the publication settings a fresh modification id, so that what
    // was generated from the previous ones is built again.
    void renewDynamicPageId();

    QString hostCode() const { return m_hostCode; }
    void setHostCode(const QString &code) { m_hostCode = code; }
    QString extendedSitePath() const { return m_extendedSitePath; }
    void setExtendedSitePath(const QString &path) { m_extendedSitePath = path; }
    int nbSites() const { return m_nbSites; }
    void setNbSites(int count) { m_nbSites = count; }
    bool enabledMultisite() const { return m_enabledMultisite; }
    void setEnabledMultisite(bool enabled) { m_enabledMultisite = enabled; }
    int typePublication() const { return m_typePublication; }
    void setTypePublication(int type) { m_typePublication = type; }
    QString localPath() const { return m_localPath; }
    void setLocalPath(const QString &path) { m_localPath = path; }
    QString internetAdress() const { return m_internetAdress; }
    void setInternetAdress(const QString &address) { m_internetAdress = address; }

    // Mail settings of the site's mail function.
    bool useCustomMailFunction() const { return m_useCustomMailFunction; }
    void setUseCustomMailFunction(bool use) { m_useCustomMailFunction = use; }
    QString defaultEmail() const { return m_defaultEmail; }
    void setDefaultEmail(const QString &address) { m_defaultEmail = address; }
    QString additionalMailHeader() const { return m_additionalMailHeader; }
    void setAdditionalMailHeader(const QString &header) { m_additionalMailHeader = header; }
    bool disablePhpMailWarning() const { return m_disablePhpMailWarning; }
    void setDisablePhpMailWarning(bool disable) { m_disablePhpMailWarning = disable; }
    // The mail header lines as (name, value), in stored order.
    QList<QPair<QString, QString>> emailVariableList() const;
    void setEmailVariableList(const QList<QPair<QString, QString>> &variables);

    // The marker that stands for the site number in the extended site path.
    static QString siteNumberPlaceholder();
    // The most sites one web space holds.
    static constexpr int MaximumSiteCount = 10;

    bool hasHostCode() const;
    // A provider preset: a host code that is neither empty nor "custom".
    bool usesHostPreset() const;
    bool usesCustomHost() const;

    // Whether the public address of the sites is the same in both records.
    bool sameSiteAddress(const CustomConnexionSettings &other) const;
    // Whether what the generated mail and database scripts are made of is the
    // same in both records.
    bool sameMailAndSqlSettings(const CustomConnexionSettings &other) const;

    // The transport of the web space: the one its provider's preset
    // prescribes, else the one of the connection's protocol.
    TransportKind vfsProtocol() const;
    static TransportKind protocolForHost(const QString &hostCode,
                                         TransferProtocol connectionProtocol);

    // pattern with the connection's and the database's values put in place
    // of its placeholders, in one pass: a value put in is never scanned for
    // placeholders again. Empty when the preset named is not in the
    // catalogue.
    QString composeFromHostPreset(const QString &pattern) const;
    // The same for a text that is shown or published, such as an address:
    // "($password)" and "($sql_password)" stay as written.
    QString composeAddressFromHostPreset(const QString &pattern) const;

    // The public address of a site of the web space, ending with "/"; empty
    // without a host code. siteIndex counts from 0, -1 for no particular
    // site; multisite asks for the folder of the sites.
    QString publicUrl(int siteIndex, bool multisite) const;
    // The remote folder of a site of the web space: the provider's or the
    // hand-set root, followed, when extended and multisite is on, by the
    // extended site path. "(x)" becomes the site number counted from 1, or
    // goes for siteNumber -1.
    QString resolvePublicationPath(int siteNumber, bool extended) const;

    FtpSettings ftpSettings;
    SqlSettings sqlSettings;
    // Header lines the site's mail function adds to every mail; "[mail]"
    // stands for the address the mail goes to.
    XmlMappingVector<EmailVariable> emailVariables;
    ShopInstallSettings shopInstallSettings;

private:
    QString compose(const QString &pattern, bool withPasswords) const;
    // Takes one field of the database account over from the older form.
    void importLegacySqlField(const QMap<QString, QString> &values, const QString &field,
                              int entry);

    QString m_dynamicPageIdModification;
    QString m_internetAdress;
    int m_typePublication = 0;
    QString m_localPath;
    QString m_hostCode;
    bool m_enabledMultisite = false;
    QString m_extendedSitePath = QStringLiteral("quillora_app");
    int m_nbSites = 1;
    bool m_disablePhpMailWarning = false;
    bool m_useCustomMailFunction = false;
    QString m_defaultEmail;
    QString m_additionalMailHeader = QStringLiteral("-f[mail]");
};
