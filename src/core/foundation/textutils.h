#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QDateTime;
class QLocale;
class QRegExp;

// Text and identifier helpers shared by the whole program. They keep no state
// of their own (beyond the last identifier handed out) and may run in any thread.
class TextUtils
{
public:
    TextUtils() = delete;

    // A fresh base-36 identifier made from the current local date and time.
    // Identifiers handed out by one process are strictly increasing.
    static QString timestampId();
    // The identifier text of one moment: its "yyMdhmsz" digits in base 36.
    static QString timestampIdFor(const QDateTime &moment);
    // A fresh identifier of one object: its address in base 36 followed by
    // a fresh timestampId(), as modification ids are made.
    static QString timestampIdOf(const void *object);
    // What tells the moment of an id timestampIdOf() made: the fresh
    // timestampId() it ends with, ten characters for the moments of 2011
    // to 2099 (the whole id when it is shorter).
    static QString timestampOfId(const QString &id);

    // The first of base + ext, base + "0" + ext, base + "1" + ext, ... that is
    // not in takenNames (exact comparison). A "." is put in front of a
    // non-empty extension that lacks one. An empty base never yields the bare
    // extension.
    static QString uniqueName(const QStringList &takenNames, const QString &baseName,
                              const QString &extension);
    // As uniqueName, with the suffix appended unchanged.
    static QString uniqueNameWithSuffix(const QStringList &takenNames, const QString &baseName,
                                        const QString &suffix);

    // The text as one line, as a field of one line keeps what was typed in
    // it: each run of blanks, tabs and line breaks one blank, none at either
    // end; every other space (the no-break, narrow no-break and ideographic
    // ones among them) kept as typed.
    static QString oneLine(const QString &text);
    // Compatibility-decomposed (form KD), with every match of the expression removed.
    static QString decomposeAndStrip(const QString &text, const QRegExp &strip);
    // The number as the locale writes it, cut (not rounded) after that many decimals.
    static QString formatNumber(double number, int decimals, const QLocale &locale);
    // Three-way comparison by code units; a null and an empty text are equal.
    static int compare(const QString &first, const QString &second);
    // Every entry with its line feeds removed.
    static QStringList withoutLineFeeds(QStringList entries);

    // "-" followed by the current time in seconds (coarse calendar), rounded
    // down to a multiple of the period.
    static QString periodStamp(int periodMinutes);
    // The text packed by back-references: "v1.0 ", the escape character, the body.
    // Empty when no escape character is free.
    static QString packText(const QString &text);
    // Every key found in the text replaced by its value; the keys act as patterns.
    static QString replaceFromMap(const QMap<QString, QString> &replacements, const QString &text);

private:
    struct PrefixMatch
    {
        int index = -1;
        int length = 0;
    };
    static PrefixMatch findLongestPrefix(const QString &window, const QString &lookAhead);
    static QString joinKeys(const QMap<QString, QString> &map);
    static QString replaceMatches(QMap<QString, QString> &map, const QRegExp &pattern,
                                  const QString &text);
};
