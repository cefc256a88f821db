#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The one rule that makes the words of the site search, for the texts of
// the pages as for what a visitor types: the generator indexes by it, and
// every index script carries it as data (scriptData) that the page's
// script applies to the visitor's words.
//
// A text, its invisible format characters (soft hyphen, zero-width space,
// word joiner, direction marks, variation selectors, tags) removed and its
// accents composed (NFC), is cut into words at every space, control
// character and the punctuation that parts words (hyphens, underscores,
// "#" and "&" stay inside words). Each character then takes its form:
// Unicode case folding (a final sigma is a sigma, the dotted capital I
// and the dotless i are i, "ß" is "ss") and the accents of the common
// Latin letters removed ("é" is "e"; other letters keep theirs), and of
// the Greek vowels, which capitals drop ("ή" is "η"). Of a word:
// - a run of characters of the scripts written without spaces (Chinese,
//   Japanese, Thai, Lao, Khmer, Myanmar) and of Korean gives its
//   overlapping pairs and its last character, so that any part of it is
//   found;
// - a run of symbols (emoji, pictographs, private-use characters) is a
//   word of its own, however short;
// - the rest is a word of at least MinWordLength characters (code
//   points), and a number of at least MinNumberLength digits.
// Words joined by no-break spaces are also one word together, joined by
// blanks ("10 km"), so that a visitor typing a plain space finds them.
class SearchWordRule
{
public:
    SearchWordRule() = delete;

    // The rule's version, kept with each page's stored words: words
    // stored by an earlier rule are made again.
    static constexpr int Version = 2;
    static constexpr int MinWordLength = 3;
    static constexpr int MinNumberLength = 4;

    // The kinds of characters, numbered as the page's script reads them.
    enum class Kind {
        // Parts words.
        Separator = 0,
        // Parts words and joins them into one of blank-joined words.
        JoiningSpace = 1,
        // Dropped: it neither parts nor is part of a word.
        Ignored = 2,
        // Of a script written without spaces.
        Unspaced = 3,
        // A symbol, a word however short.
        Symbol = 4,
        Other = 5
    };
    static Kind kind(uint codePoint);

    // The words of text, in order (a word may come more than once).
    static QStringList words(const QString &text);
    // A word stored by this rule, or by the earlier one, in the rule's
    // form, not cut again: composed, format characters dropped, each
    // character's form, white space made one blank.
    static QString storedWord(const QString &word);
    // The form of one character (a code point): itself unless folding or
    // the accents change it.
    static QString form(uint codePoint);

    // The rule as the page's script reads it, a JSON object: the lengths,
    // the ranges of the kinds, and the forms of every character whose
    // form consists of characters of alphabet (the characters of an
    // index's words), the only ones that can find a word.
    static QString scriptData(const QSet<uint> &alphabet);
};
