#pragma once

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <utility>

class QComboBox;
class QEvent;
class QObject;
class QVariant;
class QWidget;
class StylizedButtonGroup;
class StylizedButtonV2;

// What the field list pages of the site's two mail forms do alike to a
// form's per-language texts, which line up with the fields by position
// only: every insertion, removal and move is made in all three lists of
// every language, so that no text ends up beside another field.
namespace FormFieldListEdit {

constexpr int MaximumFieldCount = 50;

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

// The form's field records and every language's texts padded to the field
// count, as the pages need them when they bind a form.
template<class Field, class Form>
void padFields(Form &form)
{
    const int count = form.nb_form_fields;
    while (form.form_items.size() < count)
        form.form_items.append(Field());
    for (const QString &code : form.languages())
        padTexts(form.languageData(code), count);
}

// A new field after current (first in a form without fields), with empty
// texts in every language. Returns its position.
template<class Field, class Form>
int insertField(Form &form, int current)
{
    const int count = form.nb_form_fields;
    const int position = count > 0 ? qMin(current + 1, count) : 0;
    form.form_items.insert(position, Field());
    for (const QString &code : form.languages())
        insertTexts(form.languageData(code), position, count);
    form.nb_form_fields = count + 1;
    return position;
}

template<class Form>
void removeField(Form &form, int index)
{
    form.form_items.removeAt(index);
    for (const QString &code : form.languages())
        removeTexts(form.languageData(code), index);
    form.nb_form_fields -= 1;
}

// Fields index and target exchanged, records and texts alike.
template<class Form>
void swapFields(Form &form, int index, int target)
{
    std::swap(form.form_items[index], form.form_items[target]);
    for (const QString &code : form.languages())
        moveTexts(form.languageData(code), index, target, form.nb_form_fields);
}

// The add, remove, up and down buttons themed, drawn at their icon size
// and grouped, in that order.
void setUpListButtons(StylizedButtonGroup *group, std::initializer_list<StylizedButtonV2 *> buttons);

// The field chooser's list opens below it, each entry in the same place
// every time: where the style centred the list on the current entry, the
// entries moved from one opening to the next, and a quick click chose
// another field than the one the user aimed at.
void setUpFieldChooser(QComboBox *chooser);

// The editors below pages: every "*_cbHeight" combo offers 10 to 250 pixels
// in steps of 5, every "*_sbMax" box 0 to 5000; each change of an editor
// calls changed, and filter watches every line edit.
void setUpEditors(QWidget *pages, QObject *filter, const std::function<void()> &changed);

// The field chooser (one entry per field, from entryPattern with the field
// number) on current, and the list's buttons and editors enabled as count
// and current allow.
template<class Ui>
void refreshListState(const Ui &ui, const QString &entryPattern, int count, int current)
{
    const bool wasBlocked = ui.cb_index_current_field->blockSignals(true);
    ui.cb_index_current_field->clear();
    for (int i = 0; i < count; ++i)
        ui.cb_index_current_field->addItem(entryPattern.arg(i + 1), i);
    ui.cb_index_current_field->setCurrentIndex(count > 0 ? current : -1);
    ui.cb_index_current_field->blockSignals(wasBlocked);

    ui.tbAdd->setEnabled(count < MaximumFieldCount);
    ui.tbRemove->setEnabled(count > 1);
    ui.tbUp->setEnabled(count > 1 && current > 0);
    ui.tbDown->setEnabled(count > 1 && current < count - 1);
    ui.cb_index_current_field->setEnabled(count > 0);
    ui.cb_current_field_type->setEnabled(count > 0);
    ui.swPages->setEnabled(count > 0);
}

// For an event filter on the pages' line edits: a key press of ";" (the
// separator of the stored lists) is sent on to watched as ",". True when
// the event was replaced and must not reach watched.
bool replaceSemicolonKey(QObject *watched, QEvent *event, bool *result);

// Sets the property only when its value differs, so that filling an editor
// with what it shows already emits nothing and keeps the cursor.
void setPropertyIfChanged(QObject *widget, const char *name, const QVariant &value);

} // namespace FormFieldListEdit
