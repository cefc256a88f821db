#include "core/serialization/encryptedstring.h"

#include "core/foundation/secretstore.h"
#include "core/serialization/hexcodec.h"
#include "core/serialization/rijndaelcipher.h"
#include "core/serialization/xmlmappingcontext.h"

#include <QDebug>
#include <QSettings>
#include <QUuid>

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
// The store entry that holds the text.
const QString SecretAttribute = QStringLiteral("secret");
// In text forms only: the entry could not be read, so the text is not known.
const QString MissingAttribute = QStringLiteral("missing");

} // namespace

EncryptedString::EncryptedString()
{
    setKey(defaultKey());
}

EncryptedString::~EncryptedString() = default;

void EncryptedString::setText(const QString &text)
{
    if (text.isEmpty() && isMissing())
        return;
    m_text = text;
    m_missing = false;
}

QString &EncryptedString::text()
{
    return m_text;
}

bool EncryptedString::isMissing() const
{
    return m_missing && m_text.isEmpty();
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
    if (ctx->isReading())
        read(ctx->element());
    else
        writeAttributes(ctx, QString());
}

void EncryptedString::mapElement(XmlMappingContext *ctx, const QString &tag, bool withType)
{
    Q_UNUSED(withType)
    if (ctx->isReading()) {
        read(ctx->element());
        return;
    }
    ctx->writeIndented(QLatin1Char('<') + tag);
    writeAttributes(ctx, tag);
    ctx->writeLine(QStringLiteral("/>"));
}

void EncryptedString::read(const XmlElement &element)
{
    m_encrypt = element.attribute(EncryptedAttribute) == TrueText;
    if (element.isNull())
        return;
    m_secretKey = element.attribute(SecretAttribute);
    m_storedText.clear();
    m_missing = false;

    if (!m_secretKey.isEmpty() && !element.hasAttribute(ValueAttribute)) {
        // Kept in the store, whatever form it came from.
        m_encrypt = true;
        m_text.clear();
        if (element.attribute(MissingAttribute) != TrueText) {
            QString text;
            const SecretStore::Outcome outcome = SecretStore::instance().read(m_secretKey, &text);
            if (outcome == SecretStore::Outcome::Done) {
                m_text = text;
                m_storedText = text;
                return;
            }
            qWarning().noquote()
                << QStringLiteral("the secret store gave no value for \"%1\" (%2): it is to be "
                                  "entered again")
                       .arg(m_secretKey,
                            outcome == SecretStore::Outcome::NotFound  ? QStringLiteral("not found")
                            : outcome == SecretStore::Outcome::Refused ? QStringLiteral("refused")
                                                                       : QStringLiteral("no store"));
        }
        m_missing = true;
        return;
    }

    const QString value = element.attribute(ValueAttribute);
    RijndaelCipher cipher(m_key);
    m_text = m_encrypt ? cipher.decryptText(HexCodec::decodeHex(value)) : storableText(value);
    // A copy's text form names the entry only while the store holds that
    // same text.
    if (!m_secretKey.isEmpty())
        m_storedText = m_text;
}

void EncryptedString::writeAttributes(XmlMappingContext *ctx, const QString &tag)
{
    const bool toFile = ctx->mode() == XmlMappingContext::WritingFile;
    if (toFile)
        ctx->holdSecret();
    const auto entry = [this, ctx] {
        return QLatin1Char(' ') + SecretAttribute + QLatin1String("=\"")
               + escapeForContext(ctx, m_secretKey) + QLatin1Char('"');
    };
    if (isMissing()) {
        // Nothing to write but the entry the text is to come from.
        ctx->write(toFile ? entry()
                          : entry() + QLatin1Char(' ') + MissingAttribute + QLatin1String("=\"true\""));
        return;
    }
    if (toFile && keepInStore(tag)) {
        ctx->write(entry());
        return;
    }

    if (m_encrypt)
        ctx->write(QLatin1Char(' ') + EncryptedAttribute + QLatin1String("=\"true\" "));
    RijndaelCipher cipher(m_key);
    const QString value = m_encrypt ? HexCodec::encodeHex(cipher.encryptText(m_text))
                                    : escapeForContext(ctx, m_text);
    ctx->write(QLatin1String(" val=\"") + value + QLatin1Char('"'));
    if (!toFile && !m_secretKey.isEmpty() && m_storedText == m_text)
        ctx->write(entry());
}

bool EncryptedString::keepInStore(const QString &tag)
{
    if (!m_encrypt || m_text.isEmpty())
        return false;
    if (!m_secretKey.isEmpty() && m_storedText == m_text)
        return true;
    SecretStore &store = SecretStore::instance();
    if (!store.isAvailable())
        return false;
    // A changed text gets an entry of its own: copies of the file that name
    // the previous one keep their password.
    const QString key = (tag.isEmpty() ? QStringLiteral("secret") : tag) + QLatin1Char('/')
                        + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (store.write(key, m_text) != SecretStore::Outcome::Done) {
        qWarning().noquote() << QStringLiteral("the secret store refused \"%1\": the value stays "
                                               "enciphered in the file")
                                    .arg(key);
        return false;
    }
    m_secretKey = key;
    m_storedText = m_text;
    return true;
}

QByteArray EncryptedString::defaultKey()
{
    return keySetting();
}

void EncryptedString::setDefaultKey(const QByteArray &key)
{
    keySetting() = key;
}
