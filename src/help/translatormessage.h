#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One message of a translation file: the text to translate, where it comes
// from, its comments and its translations (the first one proper, further
// ones plural forms).
class TranslatorMessage
{
public:
    // The numbering of the translation tools' older files.
    enum Type { Unfinished = 0, Finished = 1, Obsolete = 2, Vanished = 3 };

    QString translation() const { return translations.value(0); }

    QString context;
    QString id;
    QString sourceText;
    QString oldSourceText;
    QString comment;
    QString oldComment;
    QString extraComment;
    QString translatorComment;
    QStringList translations;
    bool plural = false;
    Type type = Unfinished;
    // File name and line of each place that uses the message.
    QList<QPair<QString, QString>> locations;
};
