#pragma once

#include <QObject>

class MenuGroups;
class QAction;
class QWidget;

// The main window's commands of translation: the editors of the texts of
// the published pages and of the interface, whose saved translations win
// over the installed ones.
class TranslationActions : public QObject
{
    Q_OBJECT

public:
    // Adds the commands to the window's groups; window is the parent of
    // their dialogs.
    TranslationActions(QWidget *window, MenuGroups &groups);

    // Sets the texts in the interface language.
    void retranslate();

signals:
    // Translations were saved: the interface is to read them again.
    void translationsSaved();

private:
    void translateWebMessages();
    void translateInterface();

    QWidget *mWindow;
    QAction *mWebMessages;
    QAction *mInterface;
};
