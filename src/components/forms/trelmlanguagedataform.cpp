#include "components/forms/trelmlanguagedataform.h"

#include "app/themes/fontglyphindex.h"
#include "components/forms/trelmdataform.h"
#include "generation/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_REGISTER_XML_CLASS(TrelmLanguageDataForm);

namespace {

QStringList withoutLineFeeds(const QStringList &entries)
{
    QStringList result;
    result.reserve(entries.size());
    for (QString entry : entries)
        result << entry.remove(QLatin1Char('\n'));
    return result;
}

} // namespace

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
    m_defaultVals = withoutLineFeeds(values);
}

void TrelmLanguageDataForm::setVals(const QStringList &values)
{
    m_vals = withoutLineFeeds(values);
}

QString TrelmLanguageDataForm::joinEntries(const QStringList &entries)
{
    QStringList escaped;
    escaped.reserve(entries.size());
    for (QString entry : entries) {
        entry.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        entry.replace(QLatin1Char(';'), QLatin1String("\\;"));
        escaped << entry;
    }
    return escaped.join(QLatin1Char(';'));
}

QStringList TrelmLanguageDataForm::splitEntries(const QString &text)
{
    QStringList entries;
    QString entry;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()
            && (text.at(i + 1) == QLatin1Char(';') || text.at(i + 1) == QLatin1Char('\\'))) {
            entry += text.at(++i);
        } else if (c == QLatin1Char(';')) {
            entries << entry;
            entry.clear();
        } else {
            entry += c;
        }
    }
    entries << entry;
    return entries;
}

void TrelmLanguageDataForm::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    QStringList *lists[] = {&m_labels, &m_defaultVals, &m_vals};
    const QString names[] = {QStringLiteral("labels"), QStringLiteral("default_vals"),
                             QStringLiteral("vals")};
    for (int i = 0; i < 3; ++i) {
        QString text;
        if (ctx->isWriting())
            text = joinEntries(*lists[i]);
        mapString(ctx, names[i], &text);
        if (ctx->isReading())
            *lists[i] = splitEntries(text);
    }
}

void TrelmLanguageDataForm::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    const auto *form = dynamic_cast<const TrelmDataForm *>(operation->currentElement);
    if (!form)
        return;
    const QString language = effectiveLanguage();
    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
        if (!operation->fontGlyphIndex)
            break;
        for (const QString &label : qAsConst(m_labels))
            operation->fontGlyphIndex->addStyledText(label, form->field_text_style);
        operation->fontGlyphIndex->addStyledText(form->validateButtonText(language),
                                                 form->form_button_props.textStyle());
        operation->fontGlyphIndex->addStyledText(form->resetButtonText(language),
                                                 form->form_button_props.textStyle());
        break;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (!operation->searchIndex)
            break;
        for (const QString &label : qAsConst(m_labels)) {
            operation->searchIndex->indexText(lang, form->validateButtonText(language), QString(), 1);
            operation->searchIndex->indexText(lang, form->resetButtonText(language), QString(), 1);
            operation->searchIndex->indexText(lang, label, QString(), 1);
        }
        break;
    default:
        break;
    }
}
