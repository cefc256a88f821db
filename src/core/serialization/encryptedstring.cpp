#include "core/serialization/encryptedstring.h"

#include "core/serialization/hexcodec.h"
#include "core/serialization/rijndaelcipher.h"
#include "core/serialization/xmlmappingcontext.h"

#include <QSettings>

namespace {

QByteArray &keySetting()
{
    static QByteArray key = [] {
        const QSettings settings(QStringLiteral("Brennmark"), QStringLiteral("Quillora4"));
        const QVariant stored = settings.value(QStringLiteral("value_cipher_key"));
        return stored.isValid() ? stored.toByteArray() : QByteArrayLiteral("%QP*R=HDMZTnB47K");
    }();
    return key;
}

const QString EncryptedAttribute = QStringLiteral("encrypted");
const QString ValueAttribute = QStringLiteral("val");
const QString TrueText = QStringLiteral("true");

} // namespace

EncryptedString::EncryptedString()
{
    setKey(defaultKey());
}

EncryptedString::~EncryptedString() = default;

void EncryptedString::setText(const QString &text)
{
    m_text = text;
}

QString &EncryptedString::text()
{
    return m_text;
}

const QString &EncryptedString::text() const
{
    return m_text;
}

void EncryptedString::setKey(const QByteArray &key)
{
    m_key = key;
    m_encrypt = true;
}

QByteArray &EncryptedString::key()
{
    return m_key;
}

void EncryptedString::enableEncryption()
{
    m_encrypt = true;
}

void EncryptedString::xmlSerialize(XmlMappingContext *ctx)
{
    RijndaelCipher cipher(m_key);
    if (ctx->isWriting()) {
        const QString value = m_encrypt ? HexCodec::encodeHex(cipher.encryptText(m_text))
                                        : escapeForContext(ctx, m_text);
        ctx->write(QLatin1String(" val=\"") + value + QLatin1Char('"'));
        return;
    }

    const XmlElement element = ctx->element();
    m_encrypt = element.attribute(EncryptedAttribute) == TrueText;
    if (element.isNull())
        return;
    const QString value = element.attribute(ValueAttribute);
    m_text = m_encrypt ? cipher.decryptText(HexCodec::decodeHex(value)) : storableText(value);
}

void EncryptedString::mapElement(XmlMappingContext *ctx, const QString &tag, bool withType)
{
    Q_UNUSED(withType)
    if (ctx->isReading()) {
        xmlSerialize(ctx);
        return;
    }
    ctx->writeIndented(QLatin1Char('<') + tag);
    if (m_encrypt)
        ctx->write(QLatin1Char(' ') + EncryptedAttribute + QLatin1String("=\"true\" "));
    xmlSerialize(ctx);
    ctx->writeLine(QStringLiteral("/>"));
}

QByteArray EncryptedString::defaultKey()
{
    return keySetting();
}

void EncryptedString::setDefaultKey(const QByteArray &key)
{
    keySetting() = key;
}
