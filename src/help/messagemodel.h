#pragma once

#include "help/messagecontext.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// The messages of translation files (the toolkit's TS format), in file
// order: contexts in the order they first come, messages in order within
// them. Lookups return the first match. Messages keep their address for the
// model's life, so callers may hold them. Compiling into the binary QM form
// runs the toolkit's lrelease.
class MessageModel : public QObject
{
    Q_OBJECT

public:
    explicit MessageModel(QObject *parent = nullptr);
    ~MessageModel() override;

    void clear();
    // Replaces the model's content with the file's; false when it cannot be
    // read or is no TS file.
    bool load(const QString &path, QString *error = nullptr);
    bool save(const QString &path, QString *error = nullptr) const;
    // Compiles the model into a QM file, unfinished translations included.
    bool release(const QString &qmPath, QString *error = nullptr) const;

    QString language() const { return mLanguage; }
    void setLanguage(const QString &language) { mLanguage = language; }

    const std::vector<std::unique_ptr<MessageContext>> &contexts() const { return mContexts; }
    // Every message, context by context.
    QList<TranslatorMessage *> messages() const;
    MessageContext *findContext(const QString &name) const;
    TranslatorMessage *findMessage(const QString &context, const QString &sourceText) const;

    MessageContext *addContext(const QString &name, const QString &comment);
    // Appends a copy of message to context, under the context's name.
    TranslatorMessage *appendMessage(MessageContext *context, const TranslatorMessage &message);
    // Makes text the message's only translation when it differs from it.
    void setTranslation(TranslatorMessage *message, const QString &text);
    void setTranslations(TranslatorMessage *message, const QStringList &translations);
    void setFinished(TranslatorMessage *message, bool finished);
    bool isModified() const { return mModified; }

private:
    std::vector<std::unique_ptr<MessageContext>> mContexts;
    QString mVersion;
    QString mLanguage;
    QString mSourceLanguage;
    bool mModified = false;
};
