/*
 * Holds one language's label and tooltip and turns line breaks into blanks whenever a text is
 * read. setLabel does so on storing too, whereas loading and setTooltip keep the text as it comes,
 * so a stored text may still hold breaks.
 */
#include "components/button/languagedependantdataadvbutton.h"

QUILLORA_XML_CLASS_NAME(LanguageDependantDataAdvButton);

namespace {

// Works on its own copy and swaps one for one, so two breaks in a row become two blanks.
QString withBlanksForBreaks(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

LanguageDependantDataAdvButton::LanguageDependantDataAdvButton() = default;

LanguageDependantDataAdvButton::~LanguageDependantDataAdvButton() = default;

XmlMapping *LanguageDependantDataAdvButton::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const LanguageDependantDataAdvButton *>(other)) {
        setLanguage(source->language());
        m_tooltip = source->m_tooltip;
        m_label = source->m_label;
    }
    return this;
}

void LanguageDependantDataAdvButton::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    // The key must keep this spelling, or the tooltips in stored files would no longer be read.
    mapString(ctx, QStringLiteral("toolip"), &m_tooltip);
    mapString(ctx, QStringLiteral("label"), &m_label);
}

bool LanguageDependantDataAdvButton::isEmpty() const
{
    return m_tooltip.isEmpty() && m_label.isEmpty();
}

// The result is no order: two differing records each give -1 against the other.
int LanguageDependantDataAdvButton::compare(const LanguageDependantData *other) const
{
    const auto *button = dynamic_cast<const LanguageDependantDataAdvButton *>(other);
    if (button && m_tooltip == button->tooltip() && m_label == button->label())
        return 0;
    return -1;
}

void LanguageDependantDataAdvButton::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}

QString LanguageDependantDataAdvButton::tooltip() const
{
    return withBlanksForBreaks(m_tooltip);
}

QString LanguageDependantDataAdvButton::label() const
{
    return withBlanksForBreaks(m_label);
}

void LanguageDependantDataAdvButton::setLabel(const QString &label)
{
    m_label = withBlanksForBreaks(label);
}
