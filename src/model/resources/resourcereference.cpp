/*
 * Implements the behaviour that references share: the stored ids, the escaping of the published id
 * and the address written for it. A change is first only flagged as pending; commitModification()
 * then turns the flag into a new modification id and an empty published id, which setPublishedId()
 * fills again later. Reading from XML clears the flag, so a loaded reference counts as unchanged.
 * Both public encoders run through one escaping routine and differ only in whether "/" and "-"
 * survive.
 */
#include "model/resources/resourcereference.h"

#include "core/foundation/textutils.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlelementtemplatecontext.h"

namespace {

// Kept characters are copied, other ASCII becomes one escape, and the rest is escaped byte by byte
// from UTF-8. "a b-é" gives "a%20b%2d%c3%a9", or "a%20b-%c3%a9" with keepPathCharacters.
QString percentEncoded(const QString &text, bool keepPathCharacters)
{
    static const char hexDigits[] = "0123456789abcdef";
    QString result;
    result.reserve(text.size() * 3);
    const auto appendByte = [&result](uchar byte) {
        result += QLatin1Char('%');
        result += QLatin1Char(hexDigits[byte >> 4]);
        result += QLatin1Char(hexDigits[byte & 0xf]);
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')
            || (code >= '0' && code <= '9') || code == '.' || code == '_'
            || (keepPathCharacters && (code == '/' || code == '-'))) {
            result += c;
        } else if (code < 0x80) {
            appendByte(uchar(code));
        } else {
            // The UTF-8 bytes, as the published file is named and as a
            // browser asks for it.
            int length = 1;
            // Both halves of a surrogate pair are converted together, because one half alone has
            // no UTF-8 form. The index then skips the second half.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                length = 2;
            const QByteArray bytes = text.mid(i, length).toUtf8();
            for (const char byte : bytes)
                appendByte(uchar(byte));
            i += length - 1;
        }
    }
    return result;
}

} // namespace

ResourceReference::~ResourceReference() = default;

bool ResourceReference::isLanguageDependent() const
{
    return false;
}

const QString &ResourceReference::publishedId() const
{
    return m_publishedId;
}

QString ResourceReference::encodedPublishedId(const HTMLGenerationContext *context) const
{
    Q_UNUSED(context)
    if (name().isEmpty())
        return QString();
    return encodeFileName(m_publishedId);
}

QString ResourceReference::publishedUrl(const HTMLElementTemplateContext *context) const
{
    if (name().isEmpty())
        return QString();
    if (!context)
        return name();
    if (context->isInternalPreview())
        return resourcePathFor(context);
    // The modification id is part of the address, so changed content gets a new address and a
    // browser does not reuse its cached copy: "img/a.png" with id "x1" becomes "img/a.png?v=x1".
    return encodeUrlPath(m_publishedId) + QStringLiteral("?v=") + m_modificationId;
}

QString ResourceReference::resourcePath(const WebProject *project) const
{
    Q_UNUSED(project)
    return QString();
}

QString ResourceReference::resourcePathFor(const HTMLElementTemplateContext *context) const
{
    if (!context)
        return QString();
    return resourcePath(context->project());
}

void ResourceReference::xmlSerialize(XmlMappingContext *ctx)
{
    // Kind 0 goes without "type", unless the class has a kind of its own,
    // which a missing "type" would bring back on reading.
    if (ctx->isReading() || m_kind != NoKind || m_classKind != NoKind) {
        // When reading finds no "type", the kind falls back to the class's own instead of keeping
        // what the object held before.
        if (!mapInt(ctx, QStringLiteral("type"), &m_kind) && ctx->isReading())
            m_kind = m_classKind;
    }
    mapString(ctx, QStringLiteral("sync_mod"), &m_modificationId);
    mapString(ctx, QStringLiteral("sync_pub"), &m_publishedId);
    if (ctx->isReading())
        m_pending = false;
}

void ResourceReference::commitModification()
{
    // Without a pending change both ids stay, so a second call in a row does nothing.
    if (!m_pending)
        return;
    m_modificationId = newModificationId(this);
    m_publishedId.clear();
    m_pending = false;
}

QString ResourceReference::newModificationId(const void *object)
{
    return TextUtils::timestampIdOf(object);
}

QString ResourceReference::encodeFileName(const QString &text)
{
    return percentEncoded(text, false);
}

QString ResourceReference::encodeUrlPath(const QString &text)
{
    return percentEncoded(text, true);
}
