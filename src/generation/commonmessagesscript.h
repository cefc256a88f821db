#pragma once

#include "model/resources/generationresource.h"

#include <QString>
#include <QStringList>

class WebProject;

// The scripts of the fixed texts that published pages show: one
// "zu_common_messages_<language>.js" per published language, holding the
// country codes with their names (CONST_ZU_COUNTRIES) and the table of
// messages translated into that language (CONST_ZU_TR). A language's file
// is written again only when the resource's id or the file's content (a
// translation the program ships, changed or added) changed since it was
// last published.
class CommonMessagesScript : public GenerationResource
{
public:
    // Number of rows of the message table.
    static const int MessageCount = 201;

    CommonMessagesScript();
    ~CommonMessagesScript() override;

    // Never used: generate() writes one file per language.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // Writes the file of every published language that changed. False when
    // a file could not be written.
    bool generate(const GlobalHTMLGenerationContext *context,
                  ProjectGeneration *generation) override;

    // The languages the site's pages show these texts in, one file each:
    // every language of a multilingual site, else (or while it lists none)
    // the language of its messages.
    static QStringList languages(const WebProject &site);
    // Whether the texts have a translation of their own into language (its
    // pages show them in English otherwise); always true for English, their
    // own language.
    static bool isTranslated(const QString &language);

    // The whole script for language.
    static QString scriptText(const QString &language);
    // The message table's rows for language, each "[key,text],\n".
    static QString messageRows(const QString &language);
    // One row: the source text with line feeds made spaces as key, its
    // translation into language as text.
    static QString translatedRow(const char *context, const char *sourceText,
                                 const QString &language);
};
