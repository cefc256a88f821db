#pragma once

#include <QString>
#include <QStringList>

// A text counted and cut by what a person sees as one character: an
// extended grapheme cluster (a letter with its marks, an emoji with its
// modifiers and joined emoji, a flag, a keycap, CR LF). Code that cuts,
// bounds or lays out a text the owner or a visitor typed goes through
// these, so that no cut splits a character and no bound counts one as
// several.
class GraphemeText
{
public:
    GraphemeText() = delete;

    // How many characters text holds.
    static int count(const QString &text);
    // The first most characters of text, the whole text when it has no
    // more; empty for most below 1.
    static QString left(const QString &text, int most);
    // The longest start of text that ends on a character's end and holds
    // at most units UTF-16 units: a cut made in units that never splits a
    // character.
    static QString leftUnits(const QString &text, int units);
    // The characters of text in order, each as its own text.
    static QStringList characters(const QString &text);
};
