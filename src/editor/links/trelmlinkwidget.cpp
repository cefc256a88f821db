/*
 * Edits one hyperlink through a type chooser and a stack with a page for each link type.
 * setValue() refills the type list if the options changed, stores the link and has
 * updateInterface() show it. The edit slots work the other way: they change link and call
 * commitValue(), which announces it as XML and as a value. linksByType remembers the last
 * committed link of each type, so that switching types can bring its settings back. Options have
 * to be set before the value, since the type list follows them in setValue().
 */
#include "editor/links/trelmlinkwidget.h"

#include "core/language/languagesupport.h"
#include "widgets/editors/comboboxlanguages.h"
#include "editor/framework/applicationwindow.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcesmanagerdialog.h"
#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappinglist.h"
#include "editor/framework/componentregistry.h"
#include "editor/inspector/wysiwyginspector.h"
#include "model/resources/webadmin.h"
#include "model/resources/currentwebspace.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "editor/links/customsettings.h"
#include "editor/links/editlinkjavascriptdialog.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedbuttonv2.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QDebug>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QTimer>

namespace {

const QString ValidScriptTheme = QStringLiteral(":/link-dialog/js-button-valid");
const QString InvalidScriptTheme = QStringLiteral(":/link-dialog/js-button-invalid");

using TargetName = bool (ComponentRegistry::*)(const XmlMapping *, QString *) const;

// The names page's components offer to links as a frame or as an anchor, in
// the page's order.
QStringList namesOf(const WebPageData *page, TargetName target)
{
    QStringList names;
    // A null page gives an empty list, so callers can pass on the result of loadSitePage()
    // untested.
    if (!page)
        return names;
    const ComponentRegistry &registry = ComponentRegistry::instance();
    for (const auto &component : page->components()) {
        QString name;
        if (component && (registry.*target)(component.get(), &name))
            names.append(name);
    }
    return names;
}

// Gives null without a site and for a name that is not a plain page name, so that such a name is
// not looked up as a page.
WebPageData *loadSitePage(WebProject *site, const QString &name)
{
    if (!site || !WebProject::isPlainPageName(name))
        return nullptr;
    return site->loadPage(name, true);
}

} // namespace

TrelmLinkWidget::TrelmLinkWidget(QWidget *parent, int optionFlags,
                                 WysiwygInspector *hostInspector)
    : QWidget(parent)
{
    ui.setupUi(this);

    for (QWidget *combo : {static_cast<QWidget *>(ui.cb_type_link),
                           static_cast<QWidget *>(ui.cb_link_target),
                           static_cast<QWidget *>(ui.cb_link_target_location),
                           static_cast<QWidget *>(ui.LangContext)}) {
        combo->setAttribute(Qt::WA_MacSmallSize);
    }

    // The validator limits typing but not setText(), so a stored name with other characters still
    // shows. The edit field is its parent and deletes it.
    ui.edit_blog_id->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("[A-Za-z0-9_\\-\\.]+"), Qt::CaseSensitive, QRegExp::RegExp),
        ui.edit_blog_id));
    RefusedInputNotice::watch(ui.edit_blog_id,
                              tr("A blog's name takes letters A to Z, digits, \"_\", \"-\" and "
                                 "\".\", at most %1 of them.")
                                  .arg(ui.edit_blog_id->maxLength()));

    this->optionFlags = optionFlags;
    // Zero stands for a list not filled yet: the first setValue() with a flag set sees a
    // difference and fills it.
    filledOptions = 0;

    setWidgetFontPixelSize(ui.gb_link_destination, 11, true);

    // activated() is emitted for the user's choices and not for setCurrentIndex(), so
    // updateInterface() can move the choosers without starting an edit.
    connect(ui.cb_type_link, QOverload<int>::of(&QComboBox::activated), this,
            &TrelmLinkWidget::onTypeLinkChanged);
    // textChanged() also follows setText(), unlike activated(); that is why values are put into
    // these fields through showText().
    connect(ui.edit_internet_url, &QLineEdit::textChanged, this,
            &TrelmLinkWidget::onInternetUrlChanged);
    connect(ui.edit_blog_id, &QLineEdit::textChanged, this, &TrelmLinkWidget::onBlogIdChanged);
    connect(ui.edit_email, &QLineEdit::textChanged, this, &TrelmLinkWidget::onEmailChanged);
    connect(ui.cb_link_target, QOverload<int>::of(&QComboBox::activated), this,
            &TrelmLinkWidget::onLinkTargetChanged);
    connect(ui.cb_link_target_location, QOverload<int>::of(&QComboBox::activated), this,
            &TrelmLinkWidget::onLinkTargetLocationChanged);
    connect(ui.LangContext, &ComboBoxLanguages::langChanged, this,
            &TrelmLinkWidget::onLangPageContextChange);
    connect(ui.bt_edit_js, &QToolButton::clicked, this, &TrelmLinkWidget::onEditJS);

    ui.page_view->setReadOnly(true);
    ui.page_view->setRootIsDecorated(false);
    ui.page_view->header()->hide();
    connect(ui.page_view, &VirtualTreeView::sig_current_changed, this,
            &TrelmLinkWidget::onPageViewChanged);

    ui.files_view->setRootIsDecorated(false);
    ui.files_view->header()->hide();
    for (int column : {1, 2, 3})
        ui.files_view->hideColumn(column);
    ui.files_view->setRemoveAllowed(false);
    connect(ui.files_view, &VirtualTreeView::sig_current_changed, this,
            &TrelmLinkWidget::onFilesViewChanged);

    // Signals wired to a signal: a double click in either tree leaves the widget as its own, and
    // TrelmLinkDialog accepts on it.
    connect(ui.page_view, &VirtualTreeView::sig_keyDoubleClic, this,
            &TrelmLinkWidget::sig_keyDoubleClic);
    connect(ui.files_view, &VirtualTreeView::sig_keyDoubleClic, this,
            &TrelmLinkWidget::sig_keyDoubleClic);

    auto *addButton = new StylizedButton(this);
    addButton->setObjectName(QStringLiteral("bt_add_files"));
    addButton->setImagePath(QStringLiteral(":/styled_button-new"));
    setEmbossedButtonIcon(addButton, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    connect(addButton, &StylizedButton::clicked, this, &TrelmLinkWidget::onAddResourceFiles);
    ui.gb_button_internal_file->addButton(addButton);

    setHostInspector(hostInspector);
    setMarketCardNoteVisible(false);

    for (QWidget *edit : {ui.edit_internet_url, ui.edit_blog_id, ui.edit_email})
        setWidgetFontPixelSize(edit, 11, false);
}

TrelmLinkWidget::~TrelmLinkWidget() = default;

// Leaves the type list as it is; setValue() compares the flags with filledOptions and refills it
// then.
void TrelmLinkWidget::setOptions(int optionFlags)
{
    this->optionFlags = optionFlags;
}

void TrelmLinkWidget::setHostInspector(WysiwygInspector *inspector)
{
    mHostInspector = inspector;
    ui.files_view->setDragEnabled(inspector == nullptr);
}

WysiwygInspector *TrelmLinkWidget::hostInspector() const
{
    return mHostInspector;
}

void TrelmLinkWidget::setMarketCardNoteVisible(bool visible)
{
    ui.label_link_to_market_card_about_special_char->setVisible(visible);
}

// Rebuilds what depends on the options and the current site: the offered types, the starting link
// of each type, the language rows and both trees. The links remembered in linksByType are lost in
// the process.
void TrelmLinkWidget::fillLinkTypes()
{
    filledOptions = optionFlags;

    bool saved = false;
    // Without an application window the project counts as unsaved; with several, the last one
    // listed decides.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *applicationWindow = dynamic_cast<ApplicationWindow *>(window))
            saved = applicationWindow->isProjectSaved();
    }
    ui.files_view->setProjectSaved(saved);

    WebProject *site = WebProject::current();
    if (!site)
        return;

    setMarketCardNoteVisible(false);
    ui.cb_type_link->clear();
    ui.bt_edit_js->setVisible(!(optionFlags & HideScriptButton));

    if (optionFlags & LinkRequired)
        ui.lInformations->hide();
    else
        ui.cb_type_link->addItem(tr("No link"), HyperLink::NoLink);

    if (optionFlags & OfferPageLink)
        ui.cb_type_link->addItem(tr("Internal page link"), HyperLink::PageLink);
    if (optionFlags & OfferFileLink)
        ui.cb_type_link->addItem(tr("Internal file link"), HyperLink::FileLink);
    if (optionFlags & OfferWebLink)
        ui.cb_type_link->addItem(tr("WWW link"), HyperLink::WebLink);
    if (optionFlags & OfferEmailLink)
        ui.cb_type_link->addItem(tr("email link"), HyperLink::EmailLink);
    // With a single language there is no other one to switch to, so the type is left out whatever
    // the flag says.
    if ((optionFlags & OfferLanguageLink) && site->languageSettings().isMultilanguage())
        ui.cb_type_link->addItem(tr("Switch language link"), HyperLink::LanguageLink);
    if (optionFlags & OfferMarketCardLink)
        ui.cb_type_link->addItem(tr("Link to market card"), HyperLink::MarketCardLink);
    if (optionFlags & OfferBlogLink)
        ui.cb_type_link->addItem(tr("Link to blog"), HyperLink::BlogLink);

    // A type's number is also its index in linksByType, which is why later look-ups check the
    // range before using it.
    for (int type = 0; type < int(linksByType.size()); ++type) {
        linksByType[type] = HyperLink();
        linksByType[type].setType(type);
    }
    // Opening 1 is a new window and 0 the current one, as in fillTargets(): web and file links
    // start in a new window, page, language and email links in the current one.
    linksByType[HyperLink::PageLink].setOpening(0);
    linksByType[HyperLink::WebLink].setOpening(1);
    linksByType[HyperLink::FileLink].setOpening(1);
    linksByType[HyperLink::LanguageLink].setOpening(0);
    linksByType[HyperLink::EmailLink].setOpening(0);
    const QStringList codes = site->languageSettings().languageCodes();
    // first() must not be called on an empty list.
    if (!codes.isEmpty())
        linksByType[HyperLink::LanguageLink].setTargetLanguage(codes.first());
    // A new language link leads from each copy to another language.
    linksByType[HyperLink::LanguageLink].leadAwayFromEveryCopy(site);

    fillLanguageRows();
    ui.LangContext->fillLanguages(true);
    ui.LangContext->updateVisibility();

    ui.page_view->refreshAllItems();
    ui.files_view->reloadFromProject();
}

void TrelmLinkWidget::showPageForType(int type)
{
    QWidget *page = nullptr;
    switch (type) {
    case HyperLink::NoLink:
        page = ui.page_no_link;
        break;
    case HyperLink::PageLink:
        page = ui.page_internal_link;
        break;
    case HyperLink::WebLink:
        page = ui.page_external_link;
        break;
    case HyperLink::LanguageLink:
        page = ui.page_switch_lang;
        break;
    case HyperLink::FileLink:
        page = ui.page_filelink;
        break;
    case HyperLink::EmailLink:
        page = ui.page_email_link;
        break;
    case HyperLink::MarketCardLink:
        page = ui.page_link_to_card;
        break;
    case HyperLink::BlogLink:
        page = ui.page_link_to_blog;
        break;
    // An unknown type leaves the page that is showing.
    default:
        return;
    }
    ui.stackedWidget->setCurrentWidget(page);
}

void TrelmLinkWidget::setValue(const HyperLink &value)
{
    // Comes first because filling clears the type chooser; updateInterface() then selects the row
    // of the link's type in the new list.
    if (optionFlags != filledOptions)
        fillLinkTypes();
    showPageForType(value.linkType());
    link = value;
    updateInterface();
    // Under LinkRequired there is no "No link" row to rest on, so the type handler is run a little
    // later, as a choice in the list would run it.
    if (!link.isDefined() && (optionFlags & LinkRequired)) {
        // Addressed to this widget: it does not fire once the widget is gone.
        QTimer::singleShot(RequiredLinkDelay, this, [this] { onTypeLinkChanged(); });
    }
}

void TrelmLinkWidget::setXmlValue(const QString &xml)
{
    // An empty text is ignored: the link shown before stays, it is not reset.
    if (xml.isEmpty())
        return;
    HyperLink value;
    value.fromXmlString(xml, XmlMapping::dumpTag);
    setValue(value);
}

// Blocks textChanged() while the text is set. Otherwise showing a link would run the edit slots,
// which commit it as if the user had typed it.
void TrelmLinkWidget::showText(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

// Brings the controls in line with link. The optional ones are hidden first, each type then shows
// those it needs, and the rows of the target and anchor choosers are selected last, once both have
// been filled.
void TrelmLinkWidget::updateInterface()
{
    fillTargets();

    // findData() gives -1 for a type the options do not offer; the chooser then keeps its row.
    const int typeIndex = ui.cb_type_link->findData(link.linkType());
    if (typeIndex >= 0)
        ui.cb_type_link->setCurrentIndex(typeIndex);

    ui.gb_link_destination->hide();
    ui.cb_link_target->hide();
    ui.cb_link_target_location->hide();
    bool showTarget = false;
    bool showAnchor = false;

    ui.page_view->selectPath(QString(), false);
    ui.files_view->selectPath(QString(), false);

    ui.lInformations->setVisible(link.linkType() == HyperLink::NoLink);

    const bool destination = optionFlags & ShowDestination;
    const QString url = link.trimmedUrl();
    // The destination box with the window chooser but without the anchor chooser, for links that
    // do not lead to a page of the site.
    auto showTargetOnly = [&] {
        if (!destination)
            return;
        ui.gb_link_destination->show();
        ui.cb_link_target->show();
        showTarget = true;
    };

    switch (link.linkType()) {
    case HyperLink::PageLink:
        if (destination) {
            ui.gb_link_destination->show();
            ui.cb_link_target->show();
            ui.cb_link_target_location->show();
            showTarget = true;
            showAnchor = true;
        }
        // Has to run before the anchor is looked up further down, since it replaces the rows of
        // that chooser.
        fillAnchors(url);
        ui.page_view->selectPath(url, false);
        updateSelectedLabel();
        ui.LangContext->setCurrentLanguage(link.targetLanguage(nullptr));
        break;
    case HyperLink::WebLink:
        showTargetOnly();
        showText(ui.edit_internet_url, url);
        ui.edit_internet_url->setFocus(Qt::OtherFocusReason);
        break;
    case HyperLink::LanguageLink:
        showTargetOnly();
        showLanguageRows();
        break;
    case HyperLink::FileLink:
        showTargetOnly();
        ui.files_view->selectPath(url, false);
        break;
    case HyperLink::EmailLink:
        showText(ui.edit_email, url);
        ui.edit_email->setFocus(Qt::OtherFocusReason);
        break;
    case HyperLink::MarketCardLink:
    case HyperLink::BlogLink:
        showText(ui.edit_blog_id, url);
        ui.edit_blog_id->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }

    if (showTarget) {
        // A frame is stored together with opening 1, so its name is tried first. For the frame
        // "menu" the row "#menu" is selected; if the edited page has no such frame, the look-up
        // gives -1 and opening 1 selects "New window".
        int index = -1;
        if (link.opensInNewWindow())
            index = ui.cb_link_target->findData(link.frameTarget());
        if (index < 0)
            index = ui.cb_link_target->findData(link.opening());
        if (index >= 0)
            ui.cb_link_target->setCurrentIndex(index);
    }
    if (showAnchor) {
        // An anchor the page does not have leaves the chooser on "Top", the row that became
        // current when fillAnchors() filled the empty list.
        const int index = ui.cb_link_target_location->findData(link.anchor());
        if (index >= 0)
            ui.cb_link_target_location->setCurrentIndex(index);
    }

    // The picture tells whether there is a script, not whether its syntax is correct.
    ui.bt_edit_js->setThemePath(link.js_onclick.isEmpty() ? InvalidScriptTheme
                                                          : ValidScriptTheme);
}

void TrelmLinkWidget::fillTargets()
{
    const QSignalBlocker blocker(ui.cb_link_target);
    ui.cb_link_target->clear();
    // A row carries either an opening, 1 or 0, or the name of a frame; onLinkTargetChanged() tells
    // the two apart by that data.
    ui.cb_link_target->addItem(tr("New window"), 1);
    ui.cb_link_target->addItem(tr("current window"), 0);

    if (WebProject *site = WebProject::current()) {
        // The frames of the page being edited, whatever page the link leads to.
        const WebPageData *page = loadSitePage(site, site->currentPageName());
        for (const QString &name : namesOf(page, &ComponentRegistry::frameTarget))
            ui.cb_link_target->addItem(QStringLiteral("#%1").arg(name), name);
    }

    // A first choice by opening alone; updateInterface() refines it when the link names a frame.
    const int index = ui.cb_link_target->findData(link.opening());
    if (index >= 0)
        ui.cb_link_target->setCurrentIndex(index);
}

// Builds one chooser for each language copy of the page, offering the other languages. With en, fr
// and de there are three rows, and the en row offers fr and de.
void TrelmLinkWidget::fillLanguageRows()
{
    QFormLayout *rows = ui.fl_switch_languages;
    // removeRow() deletes the row's widgets as well, so the pointers in mCopyTargets are dead
    // until the map is cleared below.
    while (rows->rowCount() > 0)
        rows->removeRow(0);
    mCopyTargets.clear();
    const WebProject *site = WebProject::current();
    if (!site || !site->languageSettings().isMultilanguage())
        return;
    const QStringList codes = site->languageSettings().languageCodes();
    for (const QString &copy : codes) {
        auto *chooser = new QComboBox(ui.w_switch_languages);
        chooser->setObjectName(QStringLiteral("cb_language_") + copy);
        chooser->setAttribute(Qt::WA_MacSmallSize);
        for (const QString &target : codes) {
            if (target != copy)
                chooser->addItem(LanguageSupport::languageName(target), target);
        }
        // The lambda holds its own copy of the language code, because the loop's reference does
        // not outlive the loop.
        connect(chooser, QOverload<int>::of(&QComboBox::activated), this,
                [this, chooser, copy](int index) {
                    onCopyTargetChanged(copy, chooser->itemData(index).toString());
                });
        rows->addRow(tr("On the %1 page:").arg(LanguageSupport::languageName(copy)), chooser);
        mCopyTargets.insert(copy, chooser);
    }
}

void TrelmLinkWidget::showLanguageRows()
{
    // Shown as it is saved: a copy that leads back to its own language
    // shows, and takes at the next change, the first other one.
    const WebProject *site = WebProject::current();
    // The correction is made on a copy: showing a link must not change it. commitValue() applies
    // the same correction to link itself.
    HyperLink shown = link;
    shown.leadAwayFromEveryCopy(site);
    for (auto row = mCopyTargets.cbegin(); row != mCopyTargets.cend(); ++row) {
        const QSignalBlocker blocker(row.value());
        row.value()->setCurrentIndex(
            row.value()->findData(shown.targetLanguageFrom(site, row.key())));
    }
}

// Lists the places a page link can lead to. A page with the anchor "news" gives Top, #news and
// Bottom, with an empty text, "news" and "bottom" as their data. Without a site, Top is the sole
// row.
void TrelmLinkWidget::fillAnchors(const QString &pageName)
{
    QComboBox *anchors = ui.cb_link_target_location;
    anchors->clear();
    anchors->addItem(tr("Top"), QString());

    WebProject *site = WebProject::current();
    if (!site)
        return;

    auto addAnchorsOf = [anchors](const WebPageData *page) {
        for (const QString &name : namesOf(page, &ComponentRegistry::anchor))
            anchors->addItem(QStringLiteral("#%1").arg(name), name);
    };
    if (const WebPageData *page = loadSitePage(site, pageName)) {
        addAnchorsOf(page);
        // The template's anchors follow the page's own; namesOf() copes with a missing template
        // page.
        if (page->usesTemplate())
            addAnchorsOf(page->templatePage());
    }
    anchors->addItem(tr("Bottom"), QStringLiteral("bottom"));
}

void TrelmLinkWidget::updateSelectedLabel()
{
    if (link.trimmedUrl().isEmpty()) {
        ui.label_selected_link->setText(QLatin1Char('*') + tr("None link") + QLatin1Char('*'));
        // Cleared too, or the tip would go on naming the page selected before.
        ui.label_selected_link->setToolTip(QString());
        return;
    }
    WebProject *site = WebProject::current();
    ui.label_selected_link->setText(link.description(site, true));
    ui.label_selected_link->setToolTip(link.description(site, false));
}

void TrelmLinkWidget::commitValue()
{
    const int type = link.linkType();
    // A page, file or email link without an address is neither remembered nor announced. Clearing
    // the email field therefore sends nothing, and listeners keep the last address they were
    // given. Web and blog links are announced even when empty.
    if ((type == HyperLink::PageLink || type == HyperLink::FileLink
         || type == HyperLink::EmailLink)
        && link.trimmedUrl().isEmpty()) {
        return;
    }
    // A language link saved leads from every copy to another language, as
    // its rows show it.
    if (type == HyperLink::LanguageLink)
        link.leadAwayFromEveryCopy(WebProject::current());
    // Remembered under its type, so that choosing the type again starts from these settings.
    if (type >= 0 && type < int(linksByType.size()))
        linksByType[type] = link;
    emit valueXmlChanged(link.toXmlString(XmlMapping::dumpTag, true));
    emit valueChanged(link);
}

void TrelmLinkWidget::onTypeLinkChanged(int index)
{
    // An index without a row has no valid data and counts as type 0.
    const QVariant data = ui.cb_type_link->itemData(index);
    const int type = data.isValid() ? data.toInt() : 0;

    ui.lInformations->setVisible(type == HyperLink::NoLink);

    // The script goes with the link whatever its type: it is kept aside while the remembered link
    // of the new type replaces the current one, then put back over that link's own script.
    const QString script = link.js_onclick;
    if (type >= 0 && type < int(linksByType.size()))
        link = linksByType[type];
    showPageForType(type);
    link.js_onclick = script;

    bool commit = false;
    switch (type) {
    case HyperLink::NoLink:
        link.setUrl(QString());
        link.setType(HyperLink::NoLink);
        commit = true;
        break;
    case HyperLink::PageLink:
    case HyperLink::FileLink:
        // Announced once the user picks a page or a file.
        link.setUrl(QString());
        link.setType(type);
        break;
    case HyperLink::WebLink:
        // A sample address is filled in for an empty one; an address remembered from an earlier
        // choice of this type stays.
        if (link.trimmedUrl().isEmpty()) {
            const CustomSettings &settings = CustomSettings::instance();
            // LinkRequired is masked out of the comparison. File and web links alone, required or
            // not, give the sample file address; one more flag, such as ShowDestination, gives the
            // default web address.
            link.setUrl((optionFlags & ~LinkRequired) == (OfferFileLink | OfferWebLink)
                            ? settings.sampleFileAddress()
                            : settings.defaultWebAddress());
        }
        commit = true;
        break;
    case HyperLink::LanguageLink:
    case HyperLink::MarketCardLink:
        commit = true;
        break;
    case HyperLink::EmailLink:
        if (link.trimmedUrl().isEmpty())
            link.setUrl(CustomSettings::instance().sampleEmailAddress());
        commit = true;
        break;
    case HyperLink::BlogLink:
        if (link.trimmedUrl().isEmpty())
            link.setUrl(mDefaultBlogId);
        commit = true;
        break;
    default:
        break;
    }

    updateInterface();
    if (commit)
        commitValue();
}

// Runs for each change of the text, so listeners also get the half-typed addresses.
void TrelmLinkWidget::onInternetUrlChanged(const QString &text)
{
    link.setUrl(text);
    commitValue();
}

// The field serves market card links as well as blog links; the type of link is left alone, so one
// slot is enough for both.
void TrelmLinkWidget::onBlogIdChanged(const QString &text)
{
    link.setUrl(text);
    commitValue();
}

void TrelmLinkWidget::onEmailChanged(const QString &text)
{
    link.setUrl(text);
    commitValue();
}

void TrelmLinkWidget::onJsOnClickChanged(const QString &text)
{
    // simplified() turns line breaks and runs of blanks into single spaces, also inside the
    // script's string literals.
    link.js_onclick = text.simplified();
    commitValue();
}

void TrelmLinkWidget::onCopyTargetChanged(const QString &copyLanguage, const QString &target)
{
    // The rows exist whatever type is being edited, so a choice made there counts for a language
    // link and for no other.
    if (link.linkType() != HyperLink::LanguageLink)
        return;
    link.setTargetLanguageFrom(copyLanguage, target);
    commitValue();
}

void TrelmLinkWidget::onLangPageContextChange(const QString &code)
{
    link.setTargetLanguage(code);
    updateSelectedLabel();
    // Without a page the language is just stored in link; it is announced together with the page
    // picked later.
    if (!link.trimmedUrl().isEmpty())
        commitValue();
}

void TrelmLinkWidget::onLinkTargetChanged(int index)
{
    const QVariant data = ui.cb_link_target->itemData(index);
    const QString target = data.toString();
    // The row "#menu" yields "menu", stored as a frame with opening 1. The row "current window"
    // yields 0, which reads "0" as text: the frame is cleared and the opening becomes 0.
    if (!target.isEmpty() && target != QLatin1String("0") && target != QLatin1String("1")) {
        link.setFrameTarget(target);
        link.setOpening(1);
    } else {
        link.setFrameTarget(QString());
        link.setOpening(data.toInt());
    }
    commitValue();
}

void TrelmLinkWidget::onLinkTargetLocationChanged(int index)
{
    // "Top" carries an empty text, so choosing it takes the anchor away.
    link.setAnchor(ui.cb_link_target_location->itemData(index).toString());
    commitValue();
}

void TrelmLinkWidget::onPageViewChanged(VirtualTreeViewItem *item)
{
    // updateInterface() touches this tree's selection for the other link types too, so a change
    // counts for a page link alone. Folders are no destination, and the item may be null.
    if (link.linkType() != HyperLink::PageLink || !item || item->isFolder())
        return;
    const QString path = item->virtualPath();
    // Anchors belong to a page, so the chooser is refilled for the newly picked one.
    fillAnchors(path);
    link.setUrl(path);
    updateSelectedLabel();
    commitValue();
}

void TrelmLinkWidget::onFilesViewChanged(VirtualTreeViewItem *item)
{
    // The same guard as for pages: this tree's selection is touched while other types are shown.
    if (link.linkType() != HyperLink::FileLink || !item || item->isFolder())
        return;
    link.setUrl(item->virtualPath());
    qDebug().noquote() << "typeOpening = OPEN_IN_POPUP" << (link.opening() == 1);
    commitValue();
}

void TrelmLinkWidget::onAddResourceFiles()
{
    // The chooser opens over the inspector's parent; without a host it has no parent window.
    QWidget *chooserParent =
        mHostInspector ? qobject_cast<QWidget *>(mHostInspector->parent()) : nullptr;
    const QString path =
        ResourcesManagerDialog::chooseFile(chooserParent, QString(), QString(), mFileFilters);

    // The site's files may have changed: the host binds its pages again.
    if (mHostInspector)
        mHostInspector->refreshSheets();
    // Done even when no file was chosen, because files may have been added before the chooser was
    // closed.
    ui.files_view->reloadFromProject();

    if (!path.isEmpty()) {
        // Coming from another type, the link starts from the remembered file link and so takes
        // over its opening.
        if (link.linkType() != HyperLink::FileLink)
            link = linksByType[HyperLink::FileLink];
        link.setUrl(path);
        link.setType(HyperLink::FileLink);
    }
    // setValue() takes a reference and assigns to link, so it is given a separate copy instead of
    // the member itself.
    const HyperLink shown = link;
    setValue(shown);
    // setValue() shows a link without announcing it, so the commit has to follow.
    commitValue();
}

void TrelmLinkWidget::onEditJS()
{
    // The dialog edits a copy: a cancelled dialog leaves the link as it was,
    // whatever the user confirmed in between.
    HyperLink edited = link;
    EditLinkJavascriptDialog dialog(window(), &edited);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The script alone is copied back, so the link's other settings stay as they are now, not as
    // they were when the dialog opened.
    link.js_onclick = edited.js_onclick;
    updateInterface();
    commitValue();
}

// Connected by its name through setupUi(): renaming the slot or the button bt_manage_messages
// would break the connection without a compile error.
void TrelmLinkWidget::on_bt_manage_messages_clicked()
{
    WebAdmin::openAdminPage(0, CurrentWebSpace::instance(),
                            QStringLiteral("list_id=%1").arg(link.trimmedUrl()));
}
