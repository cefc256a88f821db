/*
 * Edits the properties of a page in the dialog's own members and lets the caller have them only
 * after accept() has checked them. The constructor fills the members, then the controls; the two
 * background panels write straight into mPageProperties. Search-engine texts move between the
 * fields and the per-language records through loadLanguageTexts() and storeLanguageTexts(), with
 * mShownLanguage naming the record the fields belong to. A new page name is tested by comparing
 * the file names it would be published under with those of the other pages.
 */
#include "editor/dialogs/webpagepropertiesdlg.h"

#include "widgets/editors/comboboxlanguages.h"
#include "core/language/languagesupport.h"
#include "editor/dialogs/templatepagebgpropertieswidget.h"
#include "editor/dialogs/webpagestandardbgpropswidget.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "model/values/languagedependantdatapage.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "widgets/editors/pickereditstringwidget.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int MinimumPageNameLength = 4;
constexpr int MaximumPageNameLength = 15;
constexpr int PageNameEditLength = 32;
// Class name handed to the record list when it has to create a missing language record.
const char PageClassName[] = "LanguageDependantDataPage";

// Looks the text up in the translation context of the site properties dialog, so it must match the
// source text used there letter for letter.
QString siteDialogText(const char *text)
{
    return QCoreApplication::translate("WebSitePropertiesDlgClass", text, nullptr);
}

void warn(QWidget *parent, const QString &windowTitle, const QString &message)
{
    StylizedMessageBox::warning(parent, windowTitle, message, QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

} // namespace

WebPagePropertiesDlg::WebPagePropertiesDlg(QWidget *parent, const QString &tabName,
                                           WebPageData *page, const PageProperties &properties,
                                           bool multilanguage, const QString &language,
                                           const LanguageDependantDataList &languageData)
    : QDialog(parent)
    , mPage(page)
{
    ui.setupUi(this);
    // Placed above the layout's items rather than among them.
    ui.verticalLayout_2->removeWidget(ui.toolBar);
    ui.verticalLayout_2->setMenuBar(ui.toolBar);
    if (ui.toolBar->layout())
        ui.toolBar->layout()->setMargin(5);

    // Shared with the site properties dialog, which translates them.
    ui.gbReferencement->setTitle(siteDialogText("TITLE and META TAGS"));
    ui.label_web_description->setText(siteDialogText("description"));
    ui.label_web_keywords->setText(siteDialogText("keywords"));
    ui.gb_robots_exclusion_protocol->setTitle(siteDialogText("Robots Exclusion Protocol"));
    ui.aReferencement->setText(siteDialogText("SEO settings"));

    mLanguage = language;
    mInitialPageProperties = properties;
    const bool isTemplate = mPage && mPage->isTemplate();
    // A template is published through the pages built on it: it has no
    // search-engine texts, protection or head code of its own.
    if (isTemplate) {
        for (QAction *action : {ui.aReferencement, ui.aProtection, ui.aAdvanced})
            ui.toolBar->removeAction(action);
    }
    mProtectedPage = mPage && mPage->isProtectedPage();
    mMultilanguage = multilanguage;
    mProject = WebProject::current();
    mPageProperties = properties;
    mLanguageDataList = languageData;

    ui.cb_ignore_page_by_sitemap->setChecked(mPage && mPage->isIgnoredBySitemap());

    // Both panels keep the address of mPageProperties and the template panel reads it while being
    // built, so the record must be filled before this point.
    mStandardBgWidget = new WebPageStandardBgPropsWidget(ui.wBackground, &mPageProperties);
    mTemplateBgWidget = new TemplatePageBgPropertiesWidget(ui.wBackground, &mPageProperties);
    ui.vboxLayout2->addWidget(mStandardBgWidget);
    ui.vboxLayout2->addWidget(mTemplateBgWidget);
    ui.vboxLayout2->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Minimum));

    // Must run before showAlternativeLanguage(), which looks the stored language up in this list.
    fillAlternativeLanguages();

    if (isTemplate) {
        ui.checkbox_use_template->hide();
        // A template is not itself built on a template: the call shows the standard panel and
        // clears any template name.
        checkboxTemplateChange(false);
    } else {
        connect(ui.checkbox_use_template, &QCheckBox::toggled, this,
                &WebPagePropertiesDlg::checkboxTemplateChange);
        const bool usesTemplate = mPageProperties.hasTemplateName();
        ui.checkbox_use_template->setChecked(usesTemplate);
        // setChecked() emits toggled only when the state changes, so a box that stays unchecked
        // would leave both panels as they are. When the slot has already run, the second call
        // changes nothing.
        checkboxTemplateChange(usesTemplate);
    }

    ui.checkBox_multilangage->setChecked(mMultilanguage);
    ui.fLanguage->setVisible(mMultilanguage);
    connect(ui.checkBox_multilangage, &QCheckBox::toggled, this,
            &WebPagePropertiesDlg::checkboxEnabledMultilangage);

    ui.combobox_lang->setCurrentLanguage(mLanguage);
    // Must come before checkboxEnabledMultilangage() below, which first stores the fields: were
    // they still empty, it would wipe the texts of the record.
    loadLanguageTexts(mLanguage);
    connect(ui.combobox_lang, &ComboBoxLanguages::langChanged, this,
            &WebPagePropertiesDlg::onLanguageChange);

    if (!mProject || !mProject->languageSettings().isMultilanguage())
        ui.toolBar->removeAction(ui.aMultilanguage);

    showAlternativeLanguage();
    checkboxEnabledMultilangage(mMultilanguage);

    ui.checkbox_page_is_protected->setChecked(mProtectedPage);
    ui.edit_head_code->setPlainText(mPageProperties.head_code);
    setupPageName();
    ui.cbUnderConstruction->setChecked(mPage && mPage->isUnderConstruction());

    const QList<QAction *> actions = ui.toolBar->actions();
    for (QAction *action : actions)
        connect(action, &QAction::triggered, this, &WebPagePropertiesDlg::changePage);
    // Activating an action changes the page through the connections just made, so this has to
    // follow them.
    showFirstPage(tabName);

    // Runs after both background panels exist, since the search goes through all descendants and
    // takes in their group boxes too.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setWidgetFontPixelSize(box, 11, true);

    adjustSize();
    // adjustSize() settles the width; the height is then set to 600, and centring needs the final
    // size.
    resize(width(), 600);
    centerWidget(this, parent ? parent->window() : nullptr);
}

WebPagePropertiesDlg::~WebPagePropertiesDlg()
{
    // Both panels write into mPageProperties, which goes before the
    // dialog's children.
    delete mTemplateBgWidget;
    delete mStandardBgWidget;
}

void WebPagePropertiesDlg::fillAlternativeLanguages()
{
    QStringList codes;
    QString messageLanguage;
    if (mProject) {
        codes = mProject->languageSettings().languageCodes();
        messageLanguage = mProject->messageLanguage();
    }
    // Taken before the list is reordered, because the fallback is the site's first language. It is
    // empty when there is neither a language nor a project.
    const QString shown = !mLanguage.isEmpty() ? mLanguage : codes.value(0);
    ui.groupBox_force_alternative_language->setTitle(
        ui.groupBox_force_alternative_language->title().replace(
            QLatin1String("%1"), LanguageSupport::languageName(shown)));
    // Moves the message language to the front; index 0 is there already and -1 means it is not a
    // site language. With fr, en, de, message language en and own language de, the list becomes
    // en, fr, de and finally en, fr.
    const int message = codes.indexOf(messageLanguage);
    if (message > 0)
        codes.move(message, 0);
    const int own = codes.indexOf(shown);
    if (own >= 0)
        codes.removeAt(own);
    for (const QString &code : qAsConst(codes)) {
        if (code != mLanguage)
            ui.cb_alternative_language->addItem(QIcon(), LanguageSupport::languageName(code), code);
    }
}

void WebPagePropertiesDlg::showAlternativeLanguage()
{
    QString alternative;
    // Asks for the record without creating it, so merely showing the setting adds nothing to the
    // list.
    if (const auto *record = dynamic_cast<const LanguageDependantDataPage *>(
            mLanguageDataList.languageData(mLanguage, false)))
        alternative = record->alternativeLanguage();
    // Blocked so that setting the box from the record does not look like a user's change to
    // whatever listens to it. The former blocking state is put back at the end.
    const bool blocked = ui.groupBox_force_alternative_language->blockSignals(true);
    ui.groupBox_force_alternative_language->setChecked(false);
    if (!alternative.isEmpty()) {
        const int index = ui.cb_alternative_language->findData(
            alternative, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A stored language the list does not offer leaves the box unchecked, and accept() then
        // stores an empty alternative.
        if (index >= 0) {
            ui.cb_alternative_language->setCurrentIndex(index);
            ui.groupBox_force_alternative_language->setChecked(true);
        }
    }
    ui.groupBox_force_alternative_language->blockSignals(blocked);
}

void WebPagePropertiesDlg::setupPageName()
{
    // The home page keeps its fixed name. Without a page or a project the name counts as editable.
    mPageNameEditable = !(mPage && mProject
                          && mPage->fileName() == mProject->projectContext().homePageName());
    ui.groupBox_page_name->setEnabled(mPageNameEditable);
    if (mPageNameEditable) {
        // Only what every web server and file system takes in a file name.
        ui.edit_page_name_0->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[A-Za-z0-9_-]+")), ui.edit_page_name_0));
        ui.edit_page_name_0->setMaxLength(PageNameEditLength);
        RefusedInputNotice::watch(
            ui.edit_page_name_0,
            tr("A page's name takes letters A to Z, digits, \"_\" and \"-\", at most %1 of them.")
                .arg(PageNameEditLength));
        ui.edit_page_name_0->bind(&mPageProperties.custom_page_name);
    } else {
        // Only shown: the field is not bound here, so custom_page_name keeps the value it came
        // with.
        ui.edit_page_name_0->setText(QStringLiteral("index"));
    }
}

void WebPagePropertiesDlg::showFirstPage(const QString &tabName)
{
    if (!tabName.isEmpty()) {
        qWarning("tab: %s", qPrintable(tabName));
        if (tabName == QLatin1String("tab_multilangage"))
            ui.aMultilanguage->activate(QAction::Trigger);
        return;
    }
    if (mPage && mPage->isTemplate())
        ui.aBackground->activate(QAction::Trigger);
    else
        ui.aReferencement->activate(QAction::Trigger);
}

void WebPagePropertiesDlg::loadLanguageTexts(const QString &code)
{
    // Set together with the fields, so that storeLanguageTexts() writes them back to the record
    // they came from.
    mShownLanguage = code;
    const auto *record = dynamic_cast<const LanguageDependantDataPage *>(
        mLanguageDataList.languageData(code, true, PageClassName));
    // Without a usable record the fields are emptied; otherwise the former language's texts would
    // remain and pass for this one's.
    ui.edit_web_title->setText(record ? record->webTitle() : QString());
    ui.edit_web_keywords->setText(record ? record->webKeywords() : QString());
    ui.edit_web_description->setText(record ? record->webDescription() : QString());
}

void WebPagePropertiesDlg::storeLanguageTexts()
{
    // The selector keeps its former language when asked to show one it does
    // not list; the texts on screen still belong to the language they came
    // from, never to that former one.
    auto *record = dynamic_cast<LanguageDependantDataPage *>(
        mLanguageDataList.languageData(mShownLanguage, true, PageClassName));
    if (!record)
        return;
    record->setWebTitle(ui.edit_web_title->text().trimmed());
    record->setWebDescription(ui.edit_web_description->text().trimmed());
    record->setWebKeywords(ui.edit_web_keywords->text().trimmed());
}

void WebPagePropertiesDlg::onLanguageChange(const QString &code)
{
    // Storing has to come first, since loading replaces both the fields and mShownLanguage.
    storeLanguageTexts();
    loadLanguageTexts(code);
}

void WebPagePropertiesDlg::checkboxEnabledMultilangage(bool on)
{
    ui.fLanguage->setVisible(on);
    mMultilanguage = on;
    // Switching on leads to the site's main language, switching off to the texts under the empty
    // code. mLanguage, the language the dialog was opened with, does not change.
    const QString target =
        on && mProject ? mProject->languageSettings().mainLanguage() : QString();
    // Called directly because the selector may not list the target and then would not report a
    // change. If it does report one, the same texts are stored and loaded again.
    onLanguageChange(target);
    ui.combobox_lang->setCurrentLanguage(target);
    ui.widget_force_alternative_language->setVisible(on);
}

void WebPagePropertiesDlg::checkboxTemplateChange(bool on)
{
    if (!mStandardBgWidget || !mTemplateBgWidget)
        return;
    mStandardBgWidget->hide();
    mTemplateBgWidget->hide();
    if (on) {
        mTemplateBgWidget->show();
    } else {
        mStandardBgWidget->show();
        // Unticking forgets the template: after ticking again the user must choose one, or
        // accept() refuses.
        mPageProperties.template_name.clear();
    }
}

void WebPagePropertiesDlg::changePage()
{
    // Works only as a slot: in a direct call there is no sender and nothing happens.
    auto *sender = qobject_cast<QAction *>(this->sender());
    if (!sender)
        return;
    const QList<QAction *> actions = ui.toolBar->actions();
    // Keeps exactly one action checked. A click on the action already checked switches it off
    // first, and this switches it on again. setChecked() does not emit triggered, so the slot is
    // not entered again.
    for (QAction *action : actions)
        action->setChecked(action == sender);
    QWidget *page = nullptr;
    if (sender == ui.aBackground)
        page = ui.wBackground;
    else if (sender == ui.aReferencement)
        page = ui.wReferencement;
    else if (sender == ui.aProtection)
        page = ui.wProtection;
    else if (sender == ui.aMultilanguage)
        page = ui.wMultilanguage;
    else if (sender == ui.aAdvanced)
        page = ui.wAdvanced;
    if (page)
        ui.stackedWidget->setCurrentWidget(page);
}

QStringList WebPagePropertiesDlg::publishedLanguageCodes() const
{
    // The empty code is always included. A site with fr and en gives "", "fr" and "en"; one that
    // is not multilingual gives "" alone.
    QStringList codes{QString()};
    if (mProject && mProject->languageSettings().isMultilanguage())
        codes += mProject->languageSettings().languageCodes();
    return codes;
}

// Needs a project; isPageNameTaken() returns before calling it when there is none.
QSet<QString> WebPagePropertiesDlg::publishedFileNames(WebPageData *page) const
{
    QSet<QString> names;
    const QStringList codes = publishedLanguageCodes();
    for (const QString &code : codes) {
        // Final and preview names both count, in lower case, so names that differ only in case
        // clash. Three codes give up to six names, fewer where some coincide.
        for (bool preview : {false, true})
            names.insert(mProject->pageHtmlFileName(page, code, preview).toLower());
    }
    return names;
}

bool WebPagePropertiesDlg::isPageNameTaken(const QString &name) const
{
    if (!mProject)
        return false;
    // The edited page as it would be published under the new name.
    WebPageData renamed(mProject, mPage ? mPage->fileName() : QString());
    // The name goes to the temporary page only; the edited page stays as it is.
    renamed.backgroundProperties()->custom_page_name = name;
    const QSet<QString> wanted = publishedFileNames(&renamed);

    // The home page is published as "index" even when its file is missing.
    const QString homeName = mProject->projectContext().homePageName();
    // Left out when the home page itself is edited, since it would clash with its own name.
    if (!mPage || mPage->fileName() != homeName) {
        WebPageData home(mProject, homeName);
        if (publishedFileNames(&home).intersects(wanted))
            return true;
    }
    const QStringList pages = mProject->pageFileNames(WebProject::Pages);
    for (const QString &fileName : pages) {
        // The edited page's present names must not count against its new one.
        if (mPage && fileName == mPage->fileName())
            continue;
        WebPageData *other = mProject->loadPage(fileName, true);
        if (!other)
            continue;
        // Equal custom names clash even where the published file names differ.
        if (other->customPageName().compare(name, Qt::CaseInsensitive) == 0
            || publishedFileNames(other).intersects(wanted))
            return true;
    }
    return false;
}

void WebPagePropertiesDlg::accept()
{
    const QString alternative =
        ui.groupBox_force_alternative_language->isChecked()
            ? ui.cb_alternative_language->currentData(Qt::UserRole).toString()
            : QString();
    // The alternative belongs to the record of mLanguage, while storeLanguageTexts() writes to
    // that of mShownLanguage; after a language change these are two records.
    if (auto *record = dynamic_cast<LanguageDependantDataPage *>(
            mLanguageDataList.languageData(mLanguage, false)))
        record->setAlternativeLanguage(alternative);
    storeLanguageTexts();

    // A reference into the record, so the lower-casing below changes the stored name itself, also
    // when a later check refuses.
    QString &name = mPageProperties.custom_page_name;
    if (mPageNameEditable) {
        name = name.toLower();
        // An empty name is allowed and means no custom name; "abc" is refused, "abcd" passes.
        if (!name.isEmpty() && name.size() < MinimumPageNameLength) {
            warn(this, QString(), tr("Page name has %1-%2 characters")
                                      .arg(MinimumPageNameLength)
                                      .arg(MaximumPageNameLength));
            ui.edit_page_name_0->setFocus();
            return;
        }
    }
    if (ui.checkbox_use_template->isChecked() && mPageProperties.template_name.isEmpty()) {
        warn(this, windowTitle(), tr("you have to choose a template"));
        return;
    }
    // Last because it may load every page of the site, and skipped for an unchanged name. The
    // comparison follows the lower-casing: a former "News" is now "news", differs and is checked,
    // but not against its own page.
    if (!name.isEmpty() && name != mInitialPageProperties.custom_page_name
        && isPageNameTaken(name)) {
        warn(this, QString(), tr("Page name %1 already exists").arg(name));
        ui.edit_page_name_0->setFocus();
        return;
    }

    // From here on nothing refuses any more. The page's own flags are set only now, so a refused
    // or cancelled dialog leaves them untouched.
    mProtectedPage = ui.checkbox_page_is_protected->isChecked();
    mPageProperties.head_code = ui.edit_head_code->toPlainText();
    if (mPage) {
        mPage->setIgnoredBySitemap(ui.cb_ignore_page_by_sitemap->isChecked());
        mPage->setUnderConstruction(ui.cbUnderConstruction->isChecked());
    }
    QDialog::accept();
}
