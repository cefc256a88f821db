/*
 * Holds an image's tooltip in one language and presents it as a single line. The stored text may
 * still contain line breaks, because reading a file and copyFrom fill the member directly;
 * tooltip() therefore replaces them on each call, and compare works on that form.
 */
#include "model/resources/languagedependantdataimage.h"

QUILLORA_XML_CLASS_NAME(LanguageDependantDataImage);

namespace {

QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace

LanguageDependantDataImage::LanguageDependantDataImage() = default;

LanguageDependantDataImage::~LanguageDependantDataImage() = default;

QString LanguageDependantDataImage::tooltip() const
{
    return oneLine(m_tooltip);
}

void LanguageDependantDataImage::setTooltip(const QString &text)
{
    m_tooltip = oneLine(text);
}

XmlMapping *LanguageDependantDataImage::copyFrom(const XmlMapping *other)
{
    const auto *image = dynamic_cast<const LanguageDependantDataImage *>(other);
    // The cast gives null for null and for other record types, which then leave this object
    // untouched.
    if (image && image != this) {
        setLanguage(image->language());
        // Taken from the member, not from tooltip(), so that stored line breaks survive the copy.
        m_tooltip = image->m_tooltip;
    }
    return this;
}

void LanguageDependantDataImage::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    // The key's spelling is that of the stored files.
    mapString(ctx, QStringLiteral("toolip"), &m_tooltip);
}

bool LanguageDependantDataImage::isEmpty() const
{
    // Tests the stored text: a lone line break counts as not empty although it is shown as a
    // space.
    return m_tooltip.isEmpty();
}

int LanguageDependantDataImage::compare(const LanguageDependantData *other) const
{
    const auto *image = dynamic_cast<const LanguageDependantDataImage *>(other);
    // "a\nb" and "a b" compare as 0; otherwise the sign gives the order, as QString::compare does.
    return tooltip().compare(image ? image->tooltip() : QString());
}

void LanguageDependantDataImage::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}
