#pragma once

#include "model/site/trelmlanguagedatageneric.h"

#include <QStringList>

class RichTextStyle;

// One language's texts of a form's fields, by field position: labels,
// default values and list values ("," between the entries of a list).
class TrelmLanguageDataForm : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataForm();
    ~TrelmLanguageDataForm() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "labels", "default_vals" and "vals", each list in the
    // escaped form of EscapedStringList, marked with its count; a list
    // without the mark is the older form, ";" between entries that may be
    // empty and nothing escaped.
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Labels and button texts go to glyph collection and to the search index.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The labels, the texts fields start with and the entries of lists.
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

    QStringList labels() const { return m_labels; }
    QStringList defaultVals() const { return m_defaultVals; }
    QStringList vals() const { return m_vals; }
    void setLabels(const QStringList &labels) { m_labels = labels; }
    // Line feeds are removed from each entry.
    void setDefaultVals(const QStringList &values);
    void setVals(const QStringList &values);

    // The lists themselves, for the field list page's insertions and moves.
    QStringList &labelList() { return m_labels; }
    QStringList &defaultValList() { return m_defaultVals; }
    QStringList &valList() { return m_vals; }

    // One list under name, in the form xmlSerialize() describes.
    static void mapEntries(XmlMappingContext *ctx, const QString &name, QStringList *entries);

    // What takeMissingTexts() does for a mail form's record, whose lists
    // are labels, defaults and values: each blank entry takes source's.
    // A default goes with the entries it is one of: a field whose entries
    // are its own keeps its own default, blank or not.
    static bool takeMissingFieldTexts(QStringList &labels, QStringList &defaults,
                                      QStringList &values, const QStringList &sourceLabels,
                                      const QStringList &sourceDefaults,
                                      const QStringList &sourceValues);

    // What a mail form's per-language record gives a glyph collection or a
    // search index: its labels in the fields' style and the two button
    // captions in the buttons' style; a record without labels gives no
    // search words at all. recordLanguage is the record's own code.
    static void indexFormTexts(ResourceReferenceOperation *operation,
                               const QString &recordLanguage, const QStringList &labels,
                               const QString &validateText, const QString &resetText,
                               const RichTextStyle &fieldStyle, const RichTextStyle &buttonStyle);

private:
    QStringList m_labels;
    QStringList m_defaultVals;
    QStringList m_vals;
};
