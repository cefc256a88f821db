#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the owner is told of a site language that the texts the published
// site writes itself (its buttons, messages, the members' prompt, the
// shop's and the forms' answers) have no translation into: its pages show
// those texts in English, and the editor of the site's message
// translations is where they can be written.
class UntranslatedSiteTexts
{
    Q_DECLARE_TR_FUNCTIONS(UntranslatedSiteTexts)

public:
    UntranslatedSiteTexts() = delete;

    // Those of codes without translation, each once, in their order.
    static QStringList languages(const QStringList &codes);
    // One line for each of them, naming the language and the command.
    static QStringList notices(const QStringList &codes);
};
