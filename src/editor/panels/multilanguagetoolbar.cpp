/*
 * Keeps a row of checkable flag buttons and a switch image in step with two inputs: the caller's
 * language string and the page's multilanguage flag. A click on a flag reaches changeLang, which
 * writes the string, announces the choice and redraws. setLanguages rebuilds the buttons and
 * setPageMultilanguage changes only the flag; both end in refreshButtons, which derives the checks
 * and enabled states. The strip starts hidden, and setLanguages shows it for a multilingual site.
 */
#include "editor/panels/multilanguagetoolbar.h"

#include "model/settings/applicationsettings.h"
#include "core/language/languagesupport.h"
#include "model/site/sitelanguagesettings.h"
#include "widgets/styled/stylizedbuttongroup.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>

namespace {

const char ButtonTheme[] = ":/button-themes/gray";

QString switchImagePath(bool on)
{
    // The folder is joined to the rest without a separator, so skinImagesFolder() has to end with
    // one.
    return ApplicationSettings::skinImagesFolder() + QStringLiteral("main_toolbar/")
           + (on ? QStringLiteral("multilang_switch_on.png")
                 : QStringLiteral("multilang_switch_off.png"));
}

} // namespace

MultilanguageToolBar::MultilanguageToolBar(QWidget *parent, QString *editedLanguage)
    : QWidget(parent)
    , mEditedLanguage(editedLanguage)
{
    mLanguageButtons = new StylizedButtonGroup(this, Qt::Horizontal);
    mSettingsButton = createLanguageButton(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->setSpacing(6);
    layout->addWidget(mSettingsButton);
    layout->addWidget(mLanguageButtons);
    layout->addStretch();

    hide();
    connect(mSettingsButton, &QAbstractButton::clicked, this,
            &MultilanguageToolBar::langDialogSettingsRequired);
}

StylizedButtonV2 *MultilanguageToolBar::createLanguageButton(QWidget *parent)
{
    auto *button = new StylizedButtonV2(parent);
    button->setIconSize(QSize(16, 16));
    button->setUseIconSize(true);
    button->setThemePath(QLatin1String(ButtonTheme));
    return button;
}

QList<StylizedButtonV2 *> MultilanguageToolBar::languageButtons() const
{
    return mLanguageButtons->buttons();
}

void MultilanguageToolBar::setLanguages(SiteLanguageSettings *settings)
{
    const QList<StylizedButtonV2 *> oldButtons = mLanguageButtons->buttons();
    for (StylizedButtonV2 *button : oldButtons) {
        // The action's parent is the strip, not the button, so deleting the button alone would
        // leave the action alive until the strip goes.
        delete button->defaultAction();
        delete button;
    }

    // Null settings count as a site with one language: the old buttons are gone, none are added
    // and the strip is hidden.
    const bool multilanguage = settings && settings->isMultilanguage();
    if (multilanguage) {
        const QStringList codes = settings->languageCodes();
        for (const QString &code : codes) {
            auto *action = new QAction(this);
            action->setCheckable(true);
            // The code travels in the action's data: refreshButtons compares it with the edited
            // language and changeLang reads it back.
            action->setData(code);
            action->setToolTip(LanguageSupport::languageName(code));
            action->setIcon(QIcon(QPixmap::fromImage(LanguageSupport::languageFlag(code))));
            StylizedButtonV2 *button = createLanguageButton(this);
            button->setDefaultAction(action);
            connect(action, &QAction::triggered, this, &MultilanguageToolBar::changeLang);
            mLanguageButtons->addButton(button);
        }
    }
    setVisible(multilanguage);
    refreshButtons();
}

void MultilanguageToolBar::setPageMultilanguage(bool on)
{
    mPageMultilanguage = on;
    refreshButtons();
}

void MultilanguageToolBar::refreshButtons()
{
    // While mReady is false, changeLang sends no langChanged.
    mReady = false;
    mSettingsButton->setIcon(QIcon(switchImagePath(mPageMultilanguage)));

    const QString edited = mEditedLanguage ? *mEditedLanguage : QString();
    const QList<StylizedButtonV2 *> buttons = mLanguageButtons->buttons();
    for (StylizedButtonV2 *button : buttons) {
        QAction *action = button->defaultAction();
        if (!action)
            continue;
        // The action carries the button's state: both change together.
        const bool checked = action->data().toString() == edited;
        const bool blocked = button->blockSignals(true);
        action->setChecked(checked);
        button->setChecked(checked);
        button->blockSignals(blocked);
    }
    mReady = true;

    for (StylizedButtonV2 *button : buttons) {
        QAction *action = button->defaultAction();
        if (action)
            action->setEnabled(mPageMultilanguage);
        // Without multilanguage support the buttons end disabled and unchecked, even the one the
        // first loop has just checked: with "fr" edited, the "fr" button loses its check while the
        // caller's string still holds "fr".
        button->setEnabled(mPageMultilanguage);
        if (!mPageMultilanguage) {
            if (action)
                action->setChecked(false);
            button->setChecked(false);
        }
    }
}

void MultilanguageToolBar::changeLang()
{
    // The button used is known only through sender(), so a direct call, with no sending action,
    // does nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString code = action->data().toString();
    // Written before the signal, so a listener that reads the caller's string already finds the
    // new language.
    if (mEditedLanguage)
        *mEditedLanguage = code;
    if (mReady)
        emit langChanged(code);
    // A click on the language already checked toggles its action off; this puts the check back
    // from the caller's string.
    refreshButtons();
}
