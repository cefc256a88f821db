#pragma once

#include <QString>
#include <QWidget>

class SiteLanguageSettings;
class StylizedButtonGroup;
class StylizedButtonV2;

// The strip of the pages dock that chooses the site language shown in the
// page editor: one checkable flag button per site language and, at its
// left, a switch whose image tells whether the page being edited uses
// multilanguage support and which asks for the page's language settings.
class MultilanguageToolBar : public QWidget
{
    Q_OBJECT

public:
    // editedLanguage is the caller's text of the language being edited;
    // the strip reads it and writes the language the user picks. Not owned.
    MultilanguageToolBar(QWidget *parent, QString *editedLanguage);

    StylizedButtonV2 *createLanguageButton(QWidget *parent);
    // Replaces the language buttons by one per language of a multilingual
    // site, in the site's order; shows the strip for such a site and hides
    // it otherwise.
    void setLanguages(SiteLanguageSettings *settings);
    void setPageMultilanguage(bool on);
    bool isPageMultilanguage() const { return mPageMultilanguage; }
    // Brings the switch image, the check and enabled states in line with
    // the edited language and the page's multilanguage support.
    void refreshButtons();

    StylizedButtonV2 *settingsButton() const { return mSettingsButton; }
    QList<StylizedButtonV2 *> languageButtons() const;

signals:
    void langChanged(const QString &code);
    void langDialogSettingsRequired();

public slots:
    void changeLang();

private:
    QString *mEditedLanguage = nullptr;
    StylizedButtonGroup *mLanguageButtons = nullptr;
    StylizedButtonV2 *mSettingsButton = nullptr;
    bool mPageMultilanguage = false;
    bool mReady = false;
};
