#pragma once

#include <QObject>

class ApplicationWindow;
class MenuGroups;
class QAction;

// The main window's commands of the site's look: the theme editor (the
// site's colour harmony, which every colour chooser can open too) and the
// colours of the site's dialogs, which the window opens.
class ThemeActions : public QObject
{
    Q_OBJECT

public:
    // Adds the commands to their groups; the editors open over window and
    // its view shows what they changed.
    ThemeActions(ApplicationWindow &window, MenuGroups &groups);

    QAction *themeEditorAction() const { return mThemeEditor; }
    // Sets the texts in the interface language.
    void retranslate();

    // Opens the theme editor; whether the theme changed. Refused while the
    // editor is open: a colour chooser inside it cannot open a second one.
    bool editTheme();

private:
    ApplicationWindow &mWindow;
    QAction *mThemeEditor;
    QAction *mDialogColours;
    bool mEditingTheme = false;
};
