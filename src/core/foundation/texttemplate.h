#pragma once

#include <QHash>
#include <QString>

// A file built into the program (a ":/" resource listed in a .qrc of
// resources/) from which the program writes a script or a document: the
// code stays in a file of its own language, and the writer fills in what
// varies. A placeholder is a name of capitals, digits and "_" between two
// "@" ("@RECIPIENT@"); standing in a line comment of its own
// ("// @FIELDS@ ..."), it stands for that whole line. Every placeholder is
// filled in one pass, so that a value holding a placeholder's name stays as
// it is; one without a value stays too. The places every published script
// shares (PartFileMarks::scriptPlaceholders(): "// @PART_GUARD@" as a
// script's second line) are filled unless the values name them.
class TextTemplate
{
public:
    // Reads the file as it stands, in UTF-8; a build that left it out gets
    // an empty text and a warning that names it. A path outside the
    // resources works alike.
    explicit TextTemplate(const QString &resourcePath);
    // A template whose text is given.
    static TextTemplate ofText(const QString &text);

    const QString &text() const { return m_text; }
    // The text with each placeholder named in values replaced by its
    // value; a whole-line placeholder's value ends with its own line break
    // (an empty one removes the line).
    QString filled(const QHash<QString, QString> &values) const;

private:
    TextTemplate() = default;

    QString m_text;
};
