#pragma once

#include <QString>

class QByteArray;
class QDomDocument;

// Builds the document tree of stored XML. Stored files may come from
// anywhere, so one pass over the text comes first and refuses, as a parse
// error, what the tree cannot be trusted with: elements nested deeper than
// any stored form (building, reading or destroying such a tree recurses
// once per level and overflows the stack), and a document type with an
// internal subset (its entities can open elements the pass cannot see).
class XmlDocumentReader
{
public:
    // Stored forms nest a few dozen levels at most.
    static constexpr int MaxDepth = 256;

    struct Error
    {
        QString message;
        int line = 0;
        int column = 0;
    };

    XmlDocumentReader() = delete;

    // Decodes data as the XML parser does (byte order mark, then the
    // encoding the declaration names), then parses the text.
    static bool parse(QDomDocument &document, const QByteArray &data, Error *error = nullptr);
    static bool parse(QDomDocument &document, const QString &text, Error *error = nullptr);
    // The text the parser reads from data.
    static QString decodedText(const QByteArray &data);

private:
    // False, with where and why, when text must not become a tree.
    static bool isAcceptable(const QString &text, Error *error);
};
