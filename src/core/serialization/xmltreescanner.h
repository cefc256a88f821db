#pragma once

#include <memory>

class QString;
class XmlTree;

// Reads the plain XML this program stores straight into an XmlTree, in one
// pass over the text and several times faster than a general parser:
// elements and attributes with ASCII names, text and values with the
// predefined and character references, character data sections, comments
// and an XML 1.0 declaration. Whatever else a text holds, well-formed or
// not (a document type, processing instructions, other names, carriage
// returns, raw line feeds or tabs inside values, any error), ends the scan
// without a tree, and the general parsers read the text with their own
// refusals and messages. A tree it gives is the one they would build.
class XmlTreeScanner
{
public:
    XmlTreeScanner() = delete;

    // The tree of text; null when text is left to the general parsers.
    static std::shared_ptr<XmlTree> scan(const QString &text);
};
