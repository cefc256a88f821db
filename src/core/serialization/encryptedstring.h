#pragma once

#include "core/serialization/xmlmapping.h"

#include <QByteArray>
#include <QString>

// A stored text (a password, a token) written enciphered into its owner's
// XML: the element carries encrypted="true" and the cipher text as
// hexadecimal digits in "val". A value read in the plain form stays plain
// until enableEncryption() is called.
//
// The cipher key only obscures the stored value: it is the same on every
// installation unless the key setting is changed, and anyone holding it can
// read the values back.
class EncryptedString : public XmlMapping
{
public:
    EncryptedString();
    ~EncryptedString() override;

    void setText(const QString &text);
    QString &text();
    const QString &text() const;

    // Replaces the key and switches encryption on.
    void setKey(const QByteArray &key);
    QByteArray &key();

    void enableEncryption();

    void xmlSerialize(XmlMappingContext *ctx) override;
    // The element never carries a "type" attribute: withType is ignored.
    void mapElement(XmlMappingContext *ctx, const QString &tag, bool withType) override;

    // The process-wide key that new values copy, taken as raw bytes. Its
    // first use reads the setting "value_cipher_key" (organisation
    // "Brennmark", application "Quillora4"); without it the built-in default
    // applies. Values stored under one key read back only under the same key.
    static QByteArray defaultKey();
    static void setDefaultKey(const QByteArray &key);

private:
    QString m_text;
    QByteArray m_key;
    bool m_encrypt = true;
};
