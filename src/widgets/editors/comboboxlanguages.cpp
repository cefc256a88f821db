/*
 * Lists the open site's languages and passes on the user's choice. updateVisibility() sets
 * mActive, which decides whether a language can be selected on screen and whether a choice is
 * reported, so it has to run again when the site's language setup changes. Filling and visibility
 * are separate steps, and filling leaves the remembered language alone.
 */
#include "widgets/editors/comboboxlanguages.h"

#include "core/language/languagesupport.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include <QIcon>

ComboBoxLanguages::ComboBoxLanguages(QWidget *parent)
    : QComboBox(parent)
{
    fillLanguages(false);
    updateVisibility();
    // Qt emits activated() for user choices only, so filling the box does not get here. Picking
    // the same entry again does.
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            &ComboBoxLanguages::selectionLangChange);
    // Qt selects the first entry added to an empty box, so this starts with the site's first
    // language.
    if (currentIndex() >= 0)
        mCurrentLanguage = itemData(currentIndex()).toString();
}

ComboBoxLanguages::~ComboBoxLanguages() = default;

void ComboBoxLanguages::fillLanguages(bool withDefault)
{
    mWithDefault = withDefault;
    const WebProject *site = WebProject::current();
    if (!site)
        return;
    clear();
    if (withDefault)
        addItem(QIcon(), tr("default_target_lang"), QString());
    // Named in the interface language of this fill.
    for (const QString &code : site->languageSettings().languageCodes())
        addItem(QIcon(), LanguageSupport::languageName(code), code);
}

void ComboBoxLanguages::updateVisibility()
{
    const WebProject *site = WebProject::current();
    mActive = site && site->languageSettings().isMultilanguage();
    setVisible(mActive);
}

void ComboBoxLanguages::setCurrentLanguage(const QString &code)
{
    const QSignalBlocker blocker(this);
    if (!mActive) {
        // The code is only remembered; the hidden box keeps its entry.
        mCurrentLanguage = code;
        return;
    }
    if (code.isEmpty()) {
        mCurrentLanguage.clear();
        setVisible(mWithDefault);
        return;
    }
    const int index = findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        mCurrentLanguage = code;
        setCurrentIndex(index);
        setVisible(true);
        return;
    }
    setVisible(true);
    // A code the site no longer has: show an empty entry rather than another
    // language, so that nothing looks chosen that was not.
    int blank = findData(QString(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The default entry or a blank from an earlier call is reused; an inserted blank stays until
    // the next fill.
    if (blank < 0) {
        insertItem(0, QIcon(), QString(), QString());
        blank = 0;
    }
    setCurrentIndex(blank);
}

void ComboBoxLanguages::selectionLangChange(int n)
{
    if (!mActive)
        return;
    const QString code = n >= 0 ? itemData(n).toString() : QString();
    // A language set by a receiver during this signal is overwritten by the next line.
    emit langChanged(code);
    mCurrentLanguage = code;
}
