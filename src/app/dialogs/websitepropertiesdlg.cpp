/*
 * Edits the settings and languages of a site on copies that the opener reads back after an OK.
 * Some widgets write into mGeneralSettings as they change, while accept() collects the others. The
 * title, keywords and description fields are shared by the languages: mEditLanguage names the one
 * they show, and storeSiteTexts() must save them before showSiteTexts() fills them for another. A
 * change in the language list or its group box ends in refreshLanguageCombos(), whose filling of
 * the combos itself fires their slots. The server files and the screenshot are exceptions: they
 * are changed in the project at once, and a Cancel does not take them back.
 */
#include "app/dialogs/websitepropertiesdlg.h"

#include "widgets/editors/langagechooserdlg.h"
#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/storedfilewriter.h"
#include "core/foundation/systemutil.h"
#include "core/values/languagedependantdataproject.h"
#include "editor/panels/htaccesseditor.h"
#include "editor/panels/htpasswordeditor.h"
#include "editor/panels/texteditor.h"
#include "editor/panels/texteditordialog.h"
#include "generation/robotstxteditor.h"
#include "generation/robotstxtfile.h"
#include "generation/serveraccessfile.h"
#include "generation/untranslatedsitetexts.h"
#include "model/resources/modificationstamp.h"
#include "model/site/webproject.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "editor/resources/pickerimagewidget.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

namespace {

// The site's texts in a language; without create, null where it has none.
LanguageDependantDataProject *siteTexts(SiteGlobalSettings &settings, const QString &language,
                                        bool create)
{
    // The cast also gives null for a record of another type, so callers have one null case to
    // handle.
    return dynamic_cast<LanguageDependantDataProject *>(settings.languageData(language, create));
}

} // namespace

// The order matters: the site texts are shown before any signal can store them, the language box
// is set before the combos are filled, and the tool bar is connected before the opening page is
// triggered.
WebSitePropertiesDlg::WebSitePropertiesDlg(QWidget *parent, const QString &tab,
                                           const SiteGlobalSettings &generalSettings,
                                           const SiteLanguageSettings &languageSettings,
                                           const QString &editLanguage)
    : QDialog(parent)
{
    ui.setupUi(this);
    // The tool bar stays above the pages as the layout's menu bar.
    ui.verticalLayout_2->removeWidget(ui.toolBar);
    ui.verticalLayout_2->setMenuBar(ui.toolBar);
    if (ui.toolBar->layout())
        ui.toolBar->layout()->setContentsMargins(5, 5, 5, 5);

    // From here on the dialog works on its own copies, so a Cancel leaves the caller's settings as
    // they were.
    mGeneralSettings = generalSettings;
    mLanguageSettings.setMultilanguage(languageSettings.isMultilanguage());
    mLanguageSettings.setLanguages(languageSettings.languageCodes());
    mEditLanguage = editLanguage;

    // Only the visible list is completed. mLanguageSettings keeps the codes it was given until
    // accept() reads the list back.
    for (const QString &code : completedLanguages(mLanguageSettings.languageCodes()))
        addLanguageItem(code);
    ui.list_languages->header()->setVisible(false);

    ui.group_multilang_buttons->setOrientation(Qt::Vertical);
    const auto languageButton = [this](const char *icon, void (WebSitePropertiesDlg::*slot)()) {
        auto *button = new StylizedButton(this);
        setEmbossedButtonIcon(button, QPixmap(QLatin1String(icon)));
        connect(button, &QAbstractButton::clicked, this, slot);
        return button;
    };
    StylizedButton *up = languageButton(":/normal_mac_icones/up.png", &WebSitePropertiesDlg::onUpLang);
    StylizedButton *down =
        languageButton(":/normal_mac_icones/down.png", &WebSitePropertiesDlg::onDownLang);
    StylizedButton *add =
        languageButton(":/normal_mac_icones/add.png", &WebSitePropertiesDlg::onAddLang);
    StylizedButton *remove =
        languageButton(":/normal_mac_icones/minus.png", &WebSitePropertiesDlg::onRemoveLang);
    up->setObjectName(QStringLiteral("bt_lang_up"));
    down->setObjectName(QStringLiteral("bt_lang_down"));
    add->setObjectName(QStringLiteral("bt_lang_add"));
    remove->setObjectName(QStringLiteral("bt_lang_remove"));
    for (StylizedButton *button : {add, remove, up, down})
        ui.group_multilang_buttons->addButton(button);

    ui.cbAutomaticSiteMap->setChecked(mGeneralSettings.sitemapEnabled());

    ui.label_warning_forcing_ie7_rendering->hide();
    ui.cb_force_ie7_rendering->setChecked(mGeneralSettings.force_ie7_rendering);
    connect(ui.cb_force_ie7_rendering, &QCheckBox::toggled, this,
            &WebSitePropertiesDlg::onCheckIE7Rendering);
    // Called by hand, since setChecked() came before the connection and would emit nothing anyway
    // for a value that does not change.
    onCheckIE7Rendering(mGeneralSettings.force_ie7_rendering);

    ui.cb_use_native_utf8_encoding->setChecked(mGeneralSettings.use_native_utf8_encoding);
    ui.cbDebugDisableHTML->setChecked(mGeneralSettings.debug_disable_html);

    ui.cb_page_name_prefixe->addItem(tr("No page prefix"), QString());
    ui.cb_page_name_prefixe->addItem(tr("ZU prefix (zu_)"), QStringLiteral("zu_"));
    ui.cb_page_name_prefixe->addItem(tr("ZU3 prefix"), QStringLiteral("trelm_"));
    // Stays -1 when the stored prefix is none of those offered, which leaves the combo without a
    // current row; accept() turns that into an empty prefix. A stored "zu_" gives row 1.
    int prefixRow = -1;
    for (int row = 0; row < ui.cb_page_name_prefixe->count() && prefixRow < 0; ++row) {
        if (ui.cb_page_name_prefixe->itemData(row).toString()
            == mGeneralSettings.prefixe_page_filename)
            prefixRow = row;
    }
    ui.cb_page_name_prefixe->setCurrentIndex(prefixRow);

    connect(ui.list_languages, &QTreeWidget::currentItemChanged, this,
            &WebSitePropertiesDlg::onCurrentLanguageChanged);
    connect(ui.cb_lang_chooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WebSitePropertiesDlg::currentIndexMessageLanguageChanged);
    // Must come before anything that reaches storeSiteTexts(): with the fields still blank, that
    // would write empty texts over the record of this language.
    showSiteTexts(mEditLanguage);
    connect(ui.cb_default_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WebSitePropertiesDlg::onDefaultGenerationLanguageChange);
    connect(ui.groubox_multilanguage_definition, &QGroupBox::toggled, this,
            &WebSitePropertiesDlg::checkboxLanguageChange);
    // Emits toggled only if the box changes state, so the combos are also refreshed further down
    // in every case.
    ui.groubox_multilanguage_definition->setChecked(mLanguageSettings.isMultilanguage());

    // The widget gets the address of the field itself. accept() does not collect this setting, nor
    // the automatic one or the favicon, so the bound fields are their only way back to the opener.
    ui.gb_enable_screenshot->bind(&mGeneralSettings.screenshot_enabled, this,
                                  &WebSitePropertiesDlg::screenshotChange);
    ui.cb_manage_screenshot_auto->bind(&mGeneralSettings.screenshot_auto, this,
                                       &WebSitePropertiesDlg::screenshotChange);
    connect(ui.bt_choose_screenshot, &QPushButton::clicked, this,
            &WebSitePropertiesDlg::chooseScreenshot);

    ui.edit_ga_code->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("UA-[0-9|-]+"),
                           QRegularExpression::CaseInsensitiveOption),
        this));
    ui.edit_ga_code->setText(mGeneralSettings.google_analytics_code);
    RefusedInputNotice::watch(ui.edit_ga_code,
                              tr("An analytics code is \"UA-\" followed by digits and hyphens."));

    // The password takes every character a keyboard or an input method
    // gives: the gate compares it in one normal form (NFC). Control
    // characters, which only a paste brings, are refused: a browser drops
    // line breaks from what is typed into a password field, and the digest
    // ends at a U+0000, so such a password would admit no member, or one
    // who types only what comes before it.
    connect(ui.edit_protection_password, &QLineEdit::textChanged, this,
            &WebSitePropertiesDlg::onEditPasswordChange);
    // The slot is already connected, so a stored password passes through it and is set again to
    // the same value.
    ui.edit_protection_password->setText(mGeneralSettings.accessPassword());
    ui.edit_protection_password->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\P{Cc}*")), this));
    RefusedInputNotice::watch(ui.edit_protection_password,
                              tr("A password takes any character but a tab, a line break or "
                                 "another control character."));

    ui.cb_block_right_clic->setChecked(mGeneralSettings.blockMouseRightClick());
    connect(ui.cb_block_right_clic, &QCheckBox::toggled, this,
            &WebSitePropertiesDlg::checkboxBlockMouseRightClicChange);

    // "qrichtext" is a mark QTextEdit leaves in the HTML it exports. Such code is parsed so that
    // its text shows; other code is shown literally, tags included. accept() stores plain text in
    // both cases, so a parsed one is plain after an OK.
    const QString headCode = mGeneralSettings.globalHeadCode();
    if (headCode.contains(QLatin1String("qrichtext")))
        ui.edit_head_code->setHtml(headCode);
    else
        ui.edit_head_code->setPlainText(headCode);

    // Needs the state of the group box set above, which decides whether the combos offer the
    // site's own languages.
    refreshLanguageCombos();
    screenshotChange();

    // Connected before the first trigger below, since changePage() is what selects the stack page.
    for (QAction *action : ui.toolBar->actions())
        connect(action, &QAction::triggered, this, &WebSitePropertiesDlg::changePage);

    if (tab.isEmpty())
        ui.aGeneral->activate(QAction::Trigger);
    else
        qWarning("tab: %s", tab.toLocal8Bit().constData());

    for (QGroupBox *box : findChildren<QGroupBox *>())
        setWidgetFontPixelSize(box, 11, true);

    ui.but_img_favicon->bind(&mGeneralSettings.img_favicon);

    connect(ui.bt_edit_htaccess, &QPushButton::clicked, this,
            &WebSitePropertiesDlg::edit_HTACCESS_file);
    connect(ui.bt_edit_htpassword, &QPushButton::clicked, this,
            &WebSitePropertiesDlg::edit_HTPASSWORD_file);
    connect(ui.bt_edit_robots_txt, &QPushButton::clicked, this,
            &WebSitePropertiesDlg::edit_ROBOTS_TXT_file);

    setWidgetFontPixelSize(ui.bt_choose_screenshot, 11, ui.bt_choose_screenshot->font().bold());
    centerWidget(this, parent ? parent->window() : nullptr);
}

WebSitePropertiesDlg::~WebSitePropertiesDlg() = default;

// Complete only after accept(): the prefix, the analytics code, the head code and the texts of the
// language on show are collected there.
SiteGlobalSettings WebSitePropertiesDlg::generalSettings() const
{
    return mGeneralSettings;
}

SiteLanguageSettings WebSitePropertiesDlg::languageSettings() const
{
    return mLanguageSettings;
}

// Brings a list of fewer than two codes up to two, English first, then the interface languages in
// their order. With "de", "en" and "fr" available, "fr" becomes "fr", "en"; an empty list becomes
// "en", "de". Two or more codes come back unchanged, and with too few interface languages the
// result may stay shorter. SitePropertiesActions repeats this call to tell the completion from a
// change by the user, so the result must depend on nothing else the user does in the dialog.
QStringList WebSitePropertiesDlg::completedLanguages(QStringList codes)
{
    const QStringList interfaceLanguages = LanguageSupport::availableLanguages();
    const QString english = QStringLiteral("en");
    if (codes.size() < 2 && !codes.contains(english) && interfaceLanguages.contains(english))
        codes.append(english);
    for (const QString &code : interfaceLanguages) {
        if (codes.size() >= 2)
            break;
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

// The item is appended to the list, which owns it. The code in its data is what gets read back;
// the name is only for display.
void WebSitePropertiesDlg::addLanguageItem(const QString &code)
{
    auto *item = new QTreeWidgetItem(ui.list_languages);
    item->setText(0, LanguageSupport::languageName(code, QString()));
    item->setData(0, language_code_role, code);
}

// The order of the items is the order of the site's languages, so moving an item changes which
// language comes first.
QStringList WebSitePropertiesDlg::listedLanguageCodes() const
{
    QStringList codes;
    for (int i = 0; i < ui.list_languages->topLevelItemCount(); ++i) {
        const QString code =
            ui.list_languages->topLevelItem(i)->data(0, language_code_role).toString();
        if (!code.isEmpty())
            codes.append(code);
    }
    return codes;
}

// Saves the three fields under mEditLanguage, so it has to run while that still names the language
// they were typed for.
void WebSitePropertiesDlg::storeSiteTexts()
{
    const QString title = ui.edit_default_page_title->text();
    const QString keywords = ui.edit_default_page_keywords->text();
    const QString description = ui.edit_default_page_description->text();
    // Texts left empty make no record for their language: one made would
    // change the settings, and the site would write all its pages again.
    const bool empty = title.isEmpty() && keywords.isEmpty() && description.isEmpty();
    // When all three are empty no record is created, but one that exists is still found and
    // emptied, so the user can clear the texts of a language.
    LanguageDependantDataProject *texts = siteTexts(mGeneralSettings, mEditLanguage, !empty);
    if (!texts)
        return;
    texts->setTitle(title);
    texts->setKeywords(keywords);
    texts->setDescription(description);
}

// Switches mEditLanguage and overwrites the fields without saving them; a caller with unsaved
// input stores it first, as onLanguageChange() does.
void WebSitePropertiesDlg::showSiteTexts(const QString &language)
{
    mEditLanguage = language;
    LanguageDependantDataProject *texts = siteTexts(mGeneralSettings, language, false);
    if (!texts) {
        // The fields must not keep the texts of the language shown before, or the next store would
        // save them under this one.
        ui.edit_default_page_title->clear();
        ui.edit_default_page_keywords->clear();
        ui.edit_default_page_description->clear();
        return;
    }
    ui.edit_default_page_title->setText(texts->title());
    ui.edit_default_page_keywords->setText(texts->webKeywords());
    ui.edit_default_page_description->setText(texts->description());
}

// To be run after each change of the language list or its group box, as all three parts depend on
// both.
void WebSitePropertiesDlg::refreshLanguageCombos()
{
    fillTextLanguageCombo();
    fillMessageLanguageCombo();
    showUntranslatedSiteTexts();
}

void WebSitePropertiesDlg::showUntranslatedSiteTexts()
{
    // The languages the site's pages would show those texts in, as chosen
    // in the dialog so far.
    QStringList codes;
    if (ui.groubox_multilanguage_definition->isChecked())
        codes = listedLanguageCodes();
    // Empty for a site of one language, and also for a multilingual one with nothing listed: the
    // message language then decides.
    if (codes.isEmpty())
        codes << mGeneralSettings.defaultMessageLanguage();
    const QStringList notices = UntranslatedSiteTexts::notices(codes);
    ui.label_untranslated_site_texts->setText(notices.join(QLatin1Char('\n')));
    ui.label_untranslated_site_texts->setVisible(!notices.isEmpty());
}

// Gives the combo a new two-column model: the label in column 0, which it shows, and the code in
// column 1, which comboCode() reads. The proxy belongs to the dialog and owns the source model, so
// deleting the proxy frees both. An empty code gets defaultLabel if there is one.
void WebSitePropertiesDlg::fillCombo(QComboBox *combo, const QStringList &codes,
                                     const QString &defaultLabel)
{
    auto *proxy = new QSortFilterProxyModel(this);
    auto *model = new QStandardItemModel(0, 2, proxy);
    for (const QString &code : codes) {
        const QString label = !defaultLabel.isEmpty() && code.isEmpty()
            ? defaultLabel
            : LanguageSupport::languageName(code, QString());
        auto *name = new QStandardItem;
        name->setData(label, Qt::EditRole);
        auto *value = new QStandardItem;
        value->setData(code, Qt::EditRole);
        model->appendRow({name, value});
    }
    proxy->setSourceModel(model);
    // The combo deletes a model of its own as it takes the new one: only a
    // model of this dialog's is left to delete, and it is told apart before.
    QAbstractItemModel *previous = combo->model();
    const bool previousIsOurs = previous && previous->parent() == this;
    // Taking a filled model makes the combo select its first row, so the slot connected to it runs
    // with row 0 before the caller can select the row it wants.
    combo->setModel(proxy);
    combo->setModelColumn(0);
    if (previousIsOurs)
        delete previous;
}

// The code was stored under EditRole; QStandardItem keeps one value for that and DisplayRole, so
// it is found here. Callers pass a row that exists.
QString WebSitePropertiesDlg::comboCode(const QComboBox *combo, int row)
{
    const QAbstractItemModel *model = combo->model();
    return model->data(model->index(row, 1), Qt::DisplayRole).toString();
}

void WebSitePropertiesDlg::fillTextLanguageCombo()
{
    const bool multilingual = ui.groubox_multilanguage_definition->isChecked();
    // Copied first, because filling the combo changes mEditLanguage through its slot. With "fr",
    // "en" listed and "en" edited, row 0 stores the "en" texts and shows "fr"; selecting row 1
    // below stores "fr" and shows "en" again. If the wanted language is no longer listed, the
    // first one stays selected and becomes the edited one.
    const QString wanted = mEditLanguage;
    ui.cb_lang_chooser->clear();
    ui.cb_lang_chooser->setVisible(multilingual);
    ui.lReferencementLanguage->setVisible(multilingual);
    fillCombo(ui.cb_lang_chooser, multilingual ? listedLanguageCodes() : QStringList(), QString());
    for (int row = 0; row < ui.cb_lang_chooser->count(); ++row) {
        if (comboCode(ui.cb_lang_chooser, row) == wanted) {
            ui.cb_lang_chooser->setCurrentIndex(row);
            break;
        }
    }
}

void WebSitePropertiesDlg::fillMessageLanguageCombo()
{
    const bool multilingual = ui.groubox_multilanguage_definition->isChecked();
    // The default stays the default: a multilingual site then writes its
    // messages in its first language, whichever that becomes.
    const QString wanted = mGeneralSettings.chosenMessageLanguage();
    ui.cb_default_language->clear();
    QStringList codes;
    QString defaultLabel = tr("default");
    if (multilingual) {
        codes = listedLanguageCodes();
        if (!codes.isEmpty())
            defaultLabel = tr("default (first language: %1)")
                               .arg(LanguageSupport::languageName(codes.first(), QString()));
    } else {
        // A site of one language may take any language with a "web_" translation in either folder;
        // one found in both is listed once.
        codes = LanguageSupport::findTranslationLanguages(ApplicationSettings::languagesFolder(),
                                                          QStringLiteral("web_"));
        codes += LanguageSupport::findTranslationLanguages(
            ApplicationSettings::instance().translationsFolder(), QStringLiteral("web_"));
        codes.removeDuplicates();
    }
    // Row 0 carries the empty code that stands for the default. Listed languages "fr", "en" give
    // the rows "", "fr", "en", the first labelled with the name of "fr".
    codes.prepend(QString());
    fillCombo(ui.cb_default_language, codes, defaultLabel);
    for (int row = 0; row < ui.cb_default_language->count(); ++row) {
        if (comboCode(ui.cb_default_language, row) == wanted) {
            ui.cb_default_language->setCurrentIndex(row);
            break;
        }
    }
}

// Shows the page of the action that sent the signal and leaves that action alone checked.
void WebSitePropertiesDlg::changePage()
{
    auto *sender = qobject_cast<QAction *>(QObject::sender());
    for (QAction *action : ui.toolBar->actions()) {
        if (action != sender)
            action->setChecked(false);
    }
    if (!sender)
        return;
    // A click on the checked action of the current page unchecks it, so it is checked again here.
    if (!sender->isChecked())
        sender->setChecked(true);
    // The position in this list is the index in the stack, so the list must keep the order of the
    // form's pages. An action not listed gives -1 and leaves the page as it is.
    const QList<QAction *> pages{ui.aGeneral, ui.aLanguage, ui.aProtection,
                                 ui.aAdvanced, ui.aApache,   ui.aDebug};
    const int index = pages.indexOf(sender);
    if (index >= 0)
        ui.stackedWidget->setCurrentIndex(index);
}

// Collects the widgets that do not write into the settings as they change, then closes the dialog.
// It has no check that could refuse the OK.
void WebSitePropertiesDlg::accept()
{
    mGeneralSettings.setSitemapEnabled(ui.cbAutomaticSiteMap->isChecked());
    mGeneralSettings.force_ie7_rendering = ui.cb_force_ie7_rendering->isChecked();
    mGeneralSettings.use_native_utf8_encoding = ui.cb_use_native_utf8_encoding->isChecked();
    mGeneralSettings.debug_disable_html = ui.cbDebugDisableHTML->isChecked();
    mGeneralSettings.prefixe_page_filename = ui.cb_page_name_prefixe->currentIndex() < 0
        ? QString()
        : ui.cb_page_name_prefixe->currentData().toString();
    mGeneralSettings.google_analytics_code = ui.edit_ga_code->text().simplified();
    // The texts on show are otherwise stored only when another language is selected, so the last
    // edits would be lost without this.
    storeSiteTexts();
    mLanguageSettings.setMultilanguage(ui.groubox_multilanguage_definition->isChecked());
    // Stores the completed list even for a site of one language; SitePropertiesActions allows for
    // that when it compares.
    mLanguageSettings.setLanguages(listedLanguageCodes());
    mGeneralSettings.setGlobalHeadCode(ui.edit_head_code->document()->toPlainText());
    QDialog::accept();
}

void WebSitePropertiesDlg::onCheckIE7Rendering(bool on)
{
    ui.label_warning_forcing_ie7_rendering->setText(
        tr("Warning, this option can degrade IE8 rendering use it only if need"));
    ui.label_warning_forcing_ie7_rendering->setVisible(on);
}

// Edits a server file held by the project, found by its key. Nothing happens without a project, or
// when the key gives no record of this type. An accepted edit goes into the project at once,
// whatever becomes of the properties dialog, and mSiteFilesEdited lets the opener see to its
// saving after a Cancel.
void WebSitePropertiesDlg::editAccessFile(const QString &key, bool passwordFile)
{
    WebProject *project = WebProject::current();
    auto *record =
        project ? dynamic_cast<ServerAccessFile *>(project->globalResource(key)) : nullptr;
    if (!record)
        return;
    std::unique_ptr<TextEditorDialog> editor;
    if (passwordFile)
        editor = std::make_unique<HTPasswordEditor>(this);
    else
        editor = std::make_unique<HTAccessEditor>(this);
    editor->editor()->openContent(record->content(),
                                  passwordFile ? QStringLiteral(".htpassword")
                                               : QStringLiteral(".htaccess"),
                                  QStringLiteral("UTF-8"));
    // A cancelled editor leaves the record untouched and the flag as it was.
    if (editor->exec() != QDialog::Accepted)
        return;
    record->setContent(editor->editor()->toPlainText());
    record->refresh();
    record->touch();
    mSiteFilesEdited = true;
}

void WebSitePropertiesDlg::edit_HTACCESS_file()
{
    editAccessFile(QStringLiteral("_.htaccess"), false);
}

void WebSitePropertiesDlg::edit_HTPASSWORD_file()
{
    editAccessFile(QStringLiteral("_.htpassword"), true);
}

void WebSitePropertiesDlg::edit_ROBOTS_TXT_file()
{
    WebProject *project = WebProject::current();
    auto *record = project ? dynamic_cast<RobotsTxtFile *>(
                                 project->globalResource(QStringLiteral("robots.txt")))
                           : nullptr;
    if (!record)
        return;
    // The editor is given the record itself, so no text is copied back here, unlike in
    // editAccessFile().
    RobotsTxtEditor editor(this, record);
    if (editor.exec() != QDialog::Accepted)
        return;
    record->refresh();
    record->touch();
    mSiteFilesEdited = true;
}

// Joined without a separator, so the root folder has to end in one. Without a project the path is
// empty.
QString WebSitePropertiesDlg::screenshotPath() const
{
    WebProject *project = WebProject::current();
    return project ? project->projectContext().rootFolder() + QStringLiteral("screenshot/ascreen.jpg")
                   : QString();
}

// Brings the button and the preview in line with the two settings: a picture can be chosen only
// with the screenshot enabled and not automatic. Also run after a new picture is written, to read
// the file again.
void WebSitePropertiesDlg::screenshotChange()
{
    const bool enabled = mGeneralSettings.screenshot_enabled;
    const bool automatic = mGeneralSettings.screenshot_auto;
    ui.bt_choose_screenshot->setEnabled(enabled && !automatic);
    if (enabled) {
        const QPixmap image(screenshotPath());
        // A missing or unreadable file clears the preview; a null pixmap is not scaled, as Qt
        // warns about that.
        ui.label_preview_screenshot->setPixmap(
            image.isNull() ? QPixmap()
                           : image.scaled(ui.label_preview_screenshot->size(),
                                          Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    ui.label_preview_screenshot->setVisible(ui.gb_enable_screenshot->isChecked() && !automatic);
}

void WebSitePropertiesDlg::chooseScreenshot()
{
    UserSettings *user = ApplicationSettings::instance().currentUserSettings();
    const QString folder = SystemUtil::dialogStartFolder(user ? user->lastImageFolder() : QString(),
                                                         SystemUtil::PicturesFolder);
    QString filter = QStringLiteral("Images (");
    // For "png" and "jpg" the filter reads "Images (*.png *.jpg )".
    for (const QString &format : ApplicationSettings::supportedImageFormats())
        filter += QStringLiteral("*.") + format + QLatin1Char(' ');
    filter += QLatin1Char(')');
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Choose images to open"), folder, filter);
    if (file.isEmpty())
        return;
    // The folder is remembered even if the file then turns out not to be a readable image.
    if (user)
        user->setLastImageFolder(QFileInfo(file).absolutePath());
    const QImage image(file);
    WebProject *project = WebProject::current();
    if (image.isNull() || !project)
        return;
    // Fits the picture into 120 by 90 with its proportions kept: 800 by 400 becomes 120 by 60, and
    // 1000 by 1000 becomes 90 by 90. Smaller pictures are enlarged.
    const QImage scaled = image.scaled(120, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString path = screenshotPath();
    // The stamp only tells the publication about a file really written,
    // and that only inside the site.
    StoredFileWriter screenshot(path, project->projectContext().siteFolder());
    // The steps run in this order and stop at the first failure, so a picture that could not be
    // encoded is never committed.
    if (!screenshot.open() || !scaled.save(&screenshot, "JPEG", 100) || !screenshot.commit()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The screenshot cannot be saved as %1.")
                                     .arg(QDir::toNativeSeparators(path))
                                 + QLatin1Char('\n') + screenshot.errorString());
        screenshotChange();
        return;
    }
    project->screenshotStamp().touch();
    screenshotChange();
}

void WebSitePropertiesDlg::onCurrentLanguageChanged(QTreeWidgetItem *current,
                                                    QTreeWidgetItem *previous)
{
    Q_UNUSED(current)
    Q_UNUSED(previous)
}

void WebSitePropertiesDlg::currentIndexMessageLanguageChanged(int row)
{
    // The combo reports -1 when it is emptied, as happens at each refill; there is no language to
    // switch to then.
    if (row < 0)
        return;
    onLanguageChange(comboCode(ui.cb_lang_chooser, row));
}

void WebSitePropertiesDlg::onAddLang()
{
    LangageChooserDlg chooser(this);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedLanguage().isEmpty()) {
        refreshLanguageCombos();
        return;
    }
    const QString code = chooser.selectedLanguage();
    // A language already listed is not added again, so the codes in the list stay unique.
    for (int i = 0; i < ui.list_languages->topLevelItemCount(); ++i) {
        if (ui.list_languages->topLevelItem(i)->data(0, language_code_role).toString() == code)
            return;
    }
    addLanguageItem(code);
    refreshLanguageCombos();
}

void WebSitePropertiesDlg::onRemoveLang()
{
    // The last language cannot be removed. With no current item the delete below does nothing;
    // otherwise deleting the item also takes it out of the list. The texts of the removed language
    // stay in the settings.
    if (ui.list_languages->topLevelItemCount() <= 1)
        return;
    delete ui.list_languages->currentItem();
    refreshLanguageCombos();
}

// Moves the selected language by step places, and does nothing at either end of the list. With
// "fr", "en", "de" and "en" selected, -1 gives "en", "fr", "de" and 1 gives "fr", "de", "en".
void WebSitePropertiesDlg::moveCurrentLanguage(int step)
{
    QTreeWidgetItem *item = ui.list_languages->currentItem();
    if (!item)
        return;
    const int index = ui.list_languages->indexOfTopLevelItem(item);
    const int target = index + step;
    if (index < 0 || target < 0 || target >= ui.list_languages->topLevelItemCount())
        return;
    ui.list_languages->takeTopLevelItem(index);
    // The target needs no correction for the item taken out, because the move is by one place.
    // Between the two calls the list does not own the item, so nothing may return in between.
    ui.list_languages->insertTopLevelItem(target, item);
    // Taking the item out moved the selection elsewhere; restoring it lets the user press the
    // button repeatedly.
    ui.list_languages->setCurrentItem(item);
    refreshLanguageCombos();
}

void WebSitePropertiesDlg::onUpLang()
{
    moveCurrentLanguage(-1);
}

void WebSitePropertiesDlg::onDownLang()
{
    moveCurrentLanguage(1);
}

// Turning languages on starts with the main language if none was being edited; turning them off
// goes to the texts kept under the empty code.
void WebSitePropertiesDlg::checkboxLanguageChange(bool on)
{
    QString language = mEditLanguage;
    if (on && language.isEmpty())
        language = mLanguageSettings.mainLanguage();
    if (!on)
        language.clear();
    // Comes before the refresh, which selects its row by the mEditLanguage set here.
    onLanguageChange(language);
    refreshLanguageCombos();
}

// Also runs while the combo is being filled, first with row 0 and then with the restored choice,
// so the setting passes through the default for a moment.
void WebSitePropertiesDlg::onDefaultGenerationLanguageChange(int row)
{
    if (row < 0)
        return;
    mGeneralSettings.setDefaultMessageLanguage(comboCode(ui.cb_default_language, row));
    showUntranslatedSiteTexts();
}

void WebSitePropertiesDlg::onLanguageChange(const QString &language)
{
    // Stored first, while mEditLanguage still names the language of the texts in the fields.
    storeSiteTexts();
    showSiteTexts(language);
}

void WebSitePropertiesDlg::checkboxBlockMouseRightClicChange(bool on)
{
    mGeneralSettings.setBlockMouseRightClick(on);
}

// Kept on each change of the field, so accept() has no password to collect.
void WebSitePropertiesDlg::onEditPasswordChange(const QString &password)
{
    mGeneralSettings.setAccessPassword(password);
}
