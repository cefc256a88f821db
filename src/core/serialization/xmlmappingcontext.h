#pragma once

#include "core/foundation/containedfile.h"
#include "core/serialization/xmlelement.h"

#include <QString>

#include <memory>

class StoredFileWriter;

// Carries one serialisation run: the direction, and what that direction
// needs. For writing it is the sink (a file or a caller's text) plus the
// indentation depth; for reading it is the element being read.
//
// A file is written through StoredFileWriter: nothing replaces the old file until
// commit() succeeds, and a context destroyed without commit leaves it alone.
class XmlMappingContext
{
public:
    enum Mode {
        NotOpened = 0,
        Reading = 1,
        WritingFile = 2,
        WritingString = 3,
    };

    // A writing context; open it with openFile() or openString().
    XmlMappingContext();
    // A reading context on element, complete at construction.
    explicit XmlMappingContext(const XmlElement &element);
    virtual ~XmlMappingContext();

    XmlMappingContext(const XmlMappingContext &) = delete;
    XmlMappingContext &operator=(const XmlMappingContext &) = delete;

    // Back to "not opened", depth 0. An open file is discarded uncommitted;
    // the current element is kept.
    void reset();

    // Starts writing the file at path, the declaration line first. On failure
    // error (when given) says why, the context stays in file mode and drops
    // every write.
    bool openFile(const QString &path, QString *error = nullptr);
    // The same for a file of a site's folder, held to it (see
    // StoredFileWriter): a refusal names the file and why.
    bool openFile(const QString &path, const ContainedFile::Folder &siteFolder,
                  QString *error = nullptr);
    // Appends everything written to *target (not owned, must outlive the
    // context), after the declaration line when withDeclaration is set.
    bool openString(QString *target, bool withDeclaration);

    // Makes a file written since openFile() replace the old one. False (with
    // the file's error text) when opening, a write or the replacement failed.
    // A text context has nothing to commit and returns true.
    bool commit(QString *error = nullptr);

    static QString xmlDeclaration();

    // Tells a file context that what follows is a secret: the file becomes
    // readable by its owner only before it is written
    // (StoredFileWriter::restrictToOwner()). Nothing for a text context.
    void holdSecret();
    // Whether a file context was told so.
    bool holdsSecret() const { return m_holdsSecret; }

    void write(const QString &text);
    void writeLine(const QString &text);
    void writeIndent();
    void writeIndentedLine(const QString &text);
    void writeIndented(const QString &text);

    // What each level of depth puts in front of an indented line.
    static QLatin1String indentStep() { return QLatin1String("  "); }
    void indent() { ++m_depth; }
    void unindent() { --m_depth; }
    int depth() const { return m_depth; }

    void setElement(const XmlElement &element) { m_element = element; }
    const XmlElement &element() const { return m_element; }
    // The first direct child element of the current element named name;
    // null when there is none or no current element.
    XmlElement firstChildElement(const QString &name) const;

    // Tells a reading context that a reader replaced a stored name, one that
    // would have become a path outside its folder, by a sound one: what was
    // read should be written again.
    void noteReplacedName() { m_replacedName = true; }
    bool replacedName() const { return m_replacedName; }

    Mode mode() const { return m_mode; }
    bool isReading() const { return m_mode == Reading; }
    bool isWriting() const { return m_mode != Reading; }

private:
    // Opens file to be written; inSite: a file of a site's folder.
    bool openWriter(std::unique_ptr<StoredFileWriter> file, bool inSite, QString *error);
    void writeSpaces(int count);
    void afterWrite();
    void flushFileBuffer();

    Mode m_mode = NotOpened;
    int m_depth = 0;
    bool m_holdsSecret = false;
    bool m_replacedName = false;
    XmlElement m_element;
    std::unique_ptr<StoredFileWriter> m_file;
    QString m_fileBuffer;      // text not yet handed to the file
    QString *m_target = nullptr; // the caller's text, or m_fileBuffer
};
