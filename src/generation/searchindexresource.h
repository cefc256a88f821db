#pragma once

#include "model/generationresource.h"

#include <QStringList>

class PageSearchIndex;

// The site search index of the published site ("trelm_search_index.xml"),
// with the checksum of every page's indexed words that tells when the index
// must be written again.
class SearchIndexResource : public GenerationResource
{
public:
    SearchIndexResource();

    int contentVersion() const override;
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // Base fields, then "index_crc".
    void xmlSerialize(XmlMappingContext *ctx) override;

    quint16 indexCrc() const { return m_indexCrc; }
    void setIndexCrc(quint16 crc) { m_indexCrc = crc; }

    // The entries a page's search index holds for language (the empty
    // language stands for "#"); empty when the page has none for it.
    static QStringList pageWords(const PageSearchIndex &pageIndex, const QString &language);

private:
    quint16 m_indexCrc = 0;
};
