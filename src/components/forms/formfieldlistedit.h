#pragma once

#include <QStringList>

class QEvent;
class QObject;
class QVariant;

// What the field list pages of the site's two mail forms do alike to a
// form's per-language texts, which line up with the fields by position
// only: every insertion, removal and move is made in all three lists of
// every language, so that no text ends up beside another field.
namespace FormFieldListEdit {

// list extended with empty texts to count entries.
void pad(QStringList &list, int count);
// An empty text inserted at index, the list first padded to count (and to
// index when shorter).
void insertEntry(QStringList &list, int index, int count);
// Nothing when index is outside the list.
void removeEntry(QStringList &list, int index);
// The entry at index moved to target, the list first padded to count and
// to both positions.
void moveEntry(QStringList &list, int index, int target, int count);

// The three lists (labels, default values, list values) of a language
// record, padded to count.
template<class Texts>
void padTexts(Texts *texts, int count)
{
    pad(texts->labelList(), count);
    pad(texts->defaultValList(), count);
    pad(texts->valList(), count);
}

template<class Texts>
void insertTexts(Texts *texts, int index, int count)
{
    insertEntry(texts->labelList(), index, count);
    insertEntry(texts->defaultValList(), index, count);
    insertEntry(texts->valList(), index, count);
}

template<class Texts>
void removeTexts(Texts *texts, int index)
{
    removeEntry(texts->labelList(), index);
    removeEntry(texts->defaultValList(), index);
    removeEntry(texts->valList(), index);
}

template<class Texts>
void moveTexts(Texts *texts, int index, int target, int count)
{
    moveEntry(texts->labelList(), index, target, count);
    moveEntry(texts->defaultValList(), index, target, count);
    moveEntry(texts->valList(), index, target, count);
}

// For an event filter on the pages' line edits: a key press of ";" (the
// separator of the stored lists) is sent on to watched as ",". True when
// the event was replaced and must not reach watched.
bool replaceSemicolonKey(QObject *watched, QEvent *event, bool *result);

// Sets the property only when its value differs, so that filling an editor
// with what it shows already emits nothing and keeps the cursor.
void setPropertyIfChanged(QObject *widget, const char *name, const QVariant &value);

} // namespace FormFieldListEdit
