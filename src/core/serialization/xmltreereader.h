#pragma once

#include "core/serialization/xmldocumentreader.h"

#include <memory>

class QByteArray;
class QDomNode;
class QString;
class XmlTree;

// Reads stored XML into an XmlTree: the tree the toolkit's DOM parser
// (XmlDocumentReader) would build for the same text, with the same
// refusals, so stored files of every earlier version keep reading as they
// always did. The plain documents this program writes are read by
// XmlTreeScanner, the others through QXmlStreamReader. Where the two
// parsers differ, the DOM parser reads: documents the stream parser
// refuses (control characters, undeclared entities, repeated attributes,
// an XML version other than 1.0, odd names), documents with a document
// type (entities), carriage returns (kept by the DOM, turned into line
// feeds by the stream) and line feeds or tabs inside attribute values
// (kept by the DOM, turned into blanks by the stream). Elements nested
// deeper than XmlDocumentReader::MaxDepth are refused as it refuses them.
class XmlTreeReader
{
public:
    XmlTreeReader() = delete;

    // Decodes data as the DOM parser does (byte order mark, then the
    // encoding the declaration names). Null, with where and why in error,
    // when the text is no document.
    static std::shared_ptr<const XmlTree> read(const QByteArray &data,
                                               XmlDocumentReader::Error *error = nullptr);
    static std::shared_ptr<const XmlTree> read(const QString &text,
                                               XmlDocumentReader::Error *error = nullptr);
    // The tree of a DOM document or element (then the root of the tree).
    static std::shared_ptr<const XmlTree> fromDom(const QDomNode &node);

private:
    // The tree read by the stream parser; null when the DOM parser must
    // read the text instead.
    static std::shared_ptr<XmlTree> streamed(const QString &text);
};
