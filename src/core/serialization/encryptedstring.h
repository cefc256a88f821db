#pragma once

#include "core/serialization/xmlmapping.h"

#include <QByteArray>
#include <QString>

// A stored text (a password, a token) of its owner's XML.
//
// Written into a file while the desktop's secret store runs (SecretStore),
// the text goes into the store and the element only names its entry:
// <password secret="password/<uuid>"/>. The entry is made the first time
// the value is saved and again whenever its text changed since, under a new
// name each time: a copy of the file (a restored backup, an imported site)
// keeps its own password. Entries are never removed here, since a copy may
// still name them. The file that holds the element is made readable by its
// owner only (XmlMappingContext::holdSecret()).
//
// Without a store, when it refuses the entry, and in the text forms of
// copies, undo steps and comparisons, the text is written enciphered, as
// files always held it: the element carries encrypted="true" and the cipher
// text as hexadecimal digits in "val". A value read in the plain form stays
// plain until enableEncryption() is called. Older programs read the
// enciphered form, and read a store's element as an empty text.
//
// The cipher key only obscures the stored value: it is the same on every
// installation unless the key setting is changed, and anyone holding it can
// read the values back.
//
// An element that names an entry the store does not give (it is locked and
// stays so, it refuses, or this computer has no store or not that entry)
// leaves the value missing: its text is empty but not known to be, and it
// is written back naming the same entry. Setting a text other than the
// empty one ends that.
class EncryptedString : public XmlMapping
{
public:
    EncryptedString();
    ~EncryptedString() override;

    // An empty text leaves a missing value missing: an editor that shows the
    // empty text of a missing password and hands it back changes nothing.
    void setText(const QString &text);
    QString &text();
    const QString &text() const;

    // Whether the element read named a store entry that could not be read,
    // and no text was set since.
    bool isMissing() const;
    // The store entry holding the text, empty while the text is held in the
    // file.
    QString secretKey() const { return m_secretKey; }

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
    void read(const XmlElement &element);
    void writeAttributes(XmlMappingContext *ctx, const QString &tag);
    // Puts the text into the store for a file being written; false when it
    // is to be kept in the file.
    bool keepInStore(const QString &tag);

    QString m_text;
    QByteArray m_key;
    bool m_encrypt = true;
    QString m_secretKey;
    // The text the store holds under m_secretKey, as last read or written.
    QString m_storedText;
    bool m_missing = false;
};
