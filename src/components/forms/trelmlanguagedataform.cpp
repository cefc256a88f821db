/*
 * Holds one language's field texts as three lists matched by position, and provides the static
 * helpers that the contact form's record uses for the same work. Entry i of each list belongs to
 * field i, so serializing and filling must keep empty entries in place. The member functions cast
 * their argument to the expected class, then pass their own lists to the helpers.
 */
#include "components/forms/trelmlanguagedataform.h"

#include "model/fonts/fontglyphindex.h"
#include "components/forms/trelmdataform.h"
#include "core/foundation/textutils.h"
#include "core/serialization/escapedstringlist.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataForm);

TrelmLanguageDataForm::TrelmLanguageDataForm() = default;

TrelmLanguageDataForm::~TrelmLanguageDataForm() = default;

XmlMapping *TrelmLanguageDataForm::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataForm *>(other)) {
        lang = source->lang;
        m_labels = source->m_labels;
        m_defaultVals = source->m_defaultVals;
        m_vals = source->m_vals;
    }
    return this;
}

void TrelmLanguageDataForm::setDefaultVals(const QStringList &values)
{
    m_defaultVals = TextUtils::withoutLineFeeds(values);
}

void TrelmLanguageDataForm::setVals(const QStringList &values)
{
    m_vals = TextUtils::withoutLineFeeds(values);
}

void TrelmLanguageDataForm::mapEntries(XmlMappingContext *ctx, const QString &name,
                                       QStringList *entries)
{
    // The call to map() stands first in the condition, so it runs for writing as well as reading;
    // its false result matters only when reading. KeepsEmptyItems holds the positions in older
    // text: "Name;;City" gives three entries, and City stays with the third field.
    if (!EscapedStringList::map(ctx, name, entries, XmlElement(),
                                EscapedStringList::OlderForm::KeepsEmptyItems)
        && ctx->isReading()) {
        // A missing list reads as the empty text did: one empty entry.
        *entries = QStringList(QString());
    }
}

void TrelmLanguageDataForm::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapEntries(ctx, QStringLiteral("labels"), &m_labels);
    mapEntries(ctx, QStringLiteral("default_vals"), &m_defaultVals);
    mapEntries(ctx, QStringLiteral("vals"), &m_vals);
}

void TrelmLanguageDataForm::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    // The button captions and text styles belong to the form, not to this record, so without a
    // form as currentElement even the labels are left out.
    const auto *form = dynamic_cast<const TrelmDataForm *>(operation->currentElement);
    if (!form)
        return;
    const QString language = effectiveLanguage();
    indexFormTexts(operation, lang, m_labels, form->validateButtonText(language),
                   form->resetButtonText(language), form->field_text_style,
                   form->form_button_props.textStyle());
}

void TrelmLanguageDataForm::indexFormTexts(ResourceReferenceOperation *operation,
                                           const QString &recordLanguage,
                                           const QStringList &labels,
                                           const QString &validateText,
                                           const QString &resetText,
                                           const RichTextStyle &fieldStyle,
                                           const RichTextStyle &buttonStyle)
{
    if (!operation)
        return;
    // Operation types other than these two pass without effect, and each of the two needs its own
    // index object to be set on the operation.
    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
        if (!operation->fontGlyphIndex)
            break;
        for (const QString &label : labels)
            operation->fontGlyphIndex->addStyledText(label, fieldStyle);
        // Outside the loop, so the captions' glyphs are collected once, even when the record has
        // no labels.
        operation->fontGlyphIndex->addStyledText(validateText, buttonStyle);
        operation->fontGlyphIndex->addStyledText(resetText, buttonStyle);
        break;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (!operation->searchIndex)
            break;
        // The captions are indexed along with each label: three labels give nine calls, three of
        // them for each caption, and an empty list gives none.
        for (const QString &label : labels) {
            operation->searchIndex->indexText(recordLanguage, validateText, QString(), 1);
            operation->searchIndex->indexText(recordLanguage, resetText, QString(), 1);
            operation->searchIndex->indexText(recordLanguage, label, QString(), 1);
        }
        break;
    default:
        break;
    }
}

bool TrelmLanguageDataForm::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataForm *>(&source);
    if (!other)
        return false;
    return takeMissingFieldTexts(m_labels, m_defaultVals, m_vals, other->m_labels,
                                 other->m_defaultVals, other->m_vals);
}

bool TrelmLanguageDataForm::takeMissingFieldTexts(QStringList &labels, QStringList &defaults,
                                                  QStringList &values,
                                                  const QStringList &sourceLabels,
                                                  const QStringList &sourceDefaults,
                                                  const QStringList &sourceValues)
{
    // Another language's default among a list's own entries would select
    // none of them.
    QStringList takenDefaults = sourceDefaults;
    // Must run before values is filled below, while it still shows which fields have entries of
    // their own. value(i) gives an empty string past the end, so values may be the shorter list.
    // With values {"", "a,b"} and source defaults {"x", "c"}, takenDefaults becomes {"x", ""}: the
    // first field can take "x", the second is offered nothing.
    for (int i = 0; i < takenDefaults.size(); ++i) {
        if (!values.value(i).trimmed().isEmpty())
            takenDefaults[i].clear();
    }
    // Each result gets its own variable so that all three lists are filled. Joined directly with
    // ||, the calls would stop at the first list that took something.
    const bool labelsTaken = fillBlanks(labels, sourceLabels);
    const bool defaultsTaken = fillBlanks(defaults, takenDefaults);
    const bool valuesTaken = fillBlanks(values, sourceValues);
    return labelsTaken || defaultsTaken || valuesTaken;
}
