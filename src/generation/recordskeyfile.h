#pragma once

#include "model/resources/generationresource.h"

#include <QByteArray>
#include <QString>

class WebProject;

// The site's records key "_.htZuPrivateKey.php" (".htZuPrivateKey.php" on a
// server), which the published scripts key the names of their private
// folders with (see file_resources/zuPrivateData.php), so that no account
// of the host that cannot read the site's files can work those names out
// and take them first. A PHP file that answers nothing, its last line 64
// hexadecimal digits, written for every site whose scripts keep records.
// The key is drawn once for the site and kept with it, its content made
// anew from a model included: a new key moves the records that lie in the
// server's temporary folder.
class RecordsKeyFile : public GenerationResource
{
public:
    RecordsKeyFile();

    // Base fields, then "key"; the site's file then holds a secret.
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The run's pages need the scripts that keep records.
    bool mustGenerate(const GlobalHTMLGenerationContext *context) const override;
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // The id follows the key: a new key is published.
    void updateStamp(WebProject *project, const GlobalHTMLGenerationContext *context) override;

    QString key() const { return m_key; }
    // Takes key where it is one: the site's key, whatever its content.
    void setKey(const QString &key);
    // The records key file of project; null where it has none.
    static RecordsKeyFile *of(const WebProject &project);
    // The file's bytes for key.
    static QByteArray content(const QString &key);
    // Whether key is one (64 lower-case hexadecimal digits).
    static bool isKey(const QString &key);

private:
    QString m_key;
};
