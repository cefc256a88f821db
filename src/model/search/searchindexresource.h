#pragma once

#include "model/resources/generationresource.h"

#include <QByteArray>
#include <QStringList>

class QTextStream;

// The site search index of the published site: one script per site
// language, "zu_search_index_" + language + ".js", holding the words of
// every page with where they occur. Its stamp (named
// "trelm_search_index.xml", the pattern of the script names) gets a new id
// whenever the checksum of the pages' words changes, and a run writes a
// script only when the last publication does not hold it with that id.
class SearchIndexResource : public GenerationResource
{
public:
    SearchIndexResource();

    // No file of the stamp's own name is ever written.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // Writes the script of every site language (of the message language on
    // a site with one language) that changed since the last publication,
    // listing each with the run. Nothing when the run wrote no page with a
    // site search. False when a script could not be written; the run then
    // lists it as failed and writes it again next time.
    bool generate(const GlobalHTMLGenerationContext *context,
                  ProjectGeneration *generation) override;
    // Base fields, then "index_crc".
    void xmlSerialize(XmlMappingContext *ctx) override;

    quint16 indexCrc() const { return m_indexCrc; }
    void setIndexCrc(quint16 crc) { m_indexCrc = crc; }

    // The name of the script of language.
    QString scriptName(const QString &language) const;

    // The script of language as the file holds it, in bytes; false when
    // it cannot be made.
    static bool scriptBytes(WebProject *project, const QString &language, bool preview,
                            QByteArray *bytes);
    // The script text of language: the object CONST_ZU_SEARCH_INDEX2 with
    // the minimum lengths, the words with their result items and weights,
    // the result items (pages, products, album images), the pages with
    // their address, title and description, and whether products and
    // images were found. preview reaches only the page addresses.
    static void buildJavascriptIndex(QTextStream &out, WebProject *project,
                                     const QString &language, bool preview);

private:
    quint16 m_indexCrc = 0;
};
