#pragma once

#include <QMap>
#include <QSet>
#include <QString>

// The characters used per font, gathered while text components are visited,
// from which the site's web fonts are cut down to the glyphs in use.
//
// Characters are kept per family (compared in lower case), bold and italic
// flag and weight variant; the catalogue built from it comes with the web
// fonts.
class FontGlyphIndex
{
public:
    // Adds every character of text except line feeds to the set of the
    // family in that style.
    void addText(const QString &text, bool bold, bool italic, const QString &family,
                 const QString &weightText);

    // The characters recorded for the family and style, in code order.
    QString glyphs(const QString &family, bool bold, bool italic,
                   const QString &weightText = QString()) const;
    bool isEmpty() const { return m_glyphs.isEmpty(); }

private:
    static QString key(const QString &family, bool bold, bool italic, const QString &weightText);

    QMap<QString, QSet<QChar>> m_glyphs;
};
