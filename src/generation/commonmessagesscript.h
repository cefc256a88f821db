#pragma once

#include "model/resources/generationresource.h"

#include <QString>
#include <QStringList>

class WebProject;

// The scripts of the fixed texts that published pages show, one file per
// published language: "zu_common_messages_<language>.js", which every page
// loads, holds the table of the pages' messages translated into that
// language (CONST_ZU_TR); the order's file, which only the checkout and the
// printed order read, the country codes with their names
// (CONST_ZU_COUNTRIES) and the table of the order's messages
// (CONST_ZU_ORDER_TR). A language's file is written again only when the
// resource's id or the file's content (a translation the program ships,
// changed or added) changed since it was last published.
class CommonMessagesScript : public GenerationResource
{
public:
    // Number of rows of the pages' and of the order's message tables.
    static const int PageMessageCount = 99;
    static const int OrderMessageCount = 82;

    CommonMessagesScript();
    ~CommonMessagesScript() override;

    // Never used: generate() writes one file per language.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // Writes the pages' file of every published language that changed.
    // False when a file could not be written.
    bool generate(const GlobalHTMLGenerationContext *context,
                  ProjectGeneration *generation) override;
    // Writes the order's file of every published language that changed,
    // named as fileName with "_<language>" before its ".js", under the
    // pages' files' version: for a site whose pages hold the shop. False
    // when a file could not be written.
    bool generateOrderFiles(const GlobalHTMLGenerationContext *context,
                            ProjectGeneration *generation, const QString &fileName);

    // The languages the site's pages show these texts in, one file each:
    // every language of a multilingual site, else (or while it lists none)
    // the language of its messages.
    static QStringList languages(const WebProject &site);
    // Whether the texts have a translation of their own into language (its
    // pages show them in English otherwise); always true for English, their
    // own language.
    static bool isTranslated(const QString &language);

    // The whole pages' script for language.
    static QString scriptText(const QString &language);
    // The whole order's script for language.
    static QString orderScriptText(const QString &language);
    // The rows of the pages' and of the order's message tables for
    // language, each "[key,text],\n".
    static QString messageRows(const QString &language);
    static QString orderMessageRows(const QString &language);
    // One row: the source text with line feeds made spaces as key, its
    // translation into language as text.
    static QString translatedRow(const char *context, const char *sourceText,
                                 const QString &language);

private:
    // Writes the file named as fileName with "_<language>" before its ".js"
    // of every published language whose text changed.
    bool generateFiles(const GlobalHTMLGenerationContext *context, ProjectGeneration *generation,
                       const QString &fileName, QString (*text)(const QString &language));
};
