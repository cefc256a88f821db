/*
 * Builds the page-properties dialog in code and checks the published name before it lets an OK
 * through. Each tool-bar action carries its stack page in its data, and triggering one runs
 * changePage(), which shows that page. Edits of the name and the multilingual box reach the
 * members at once; accept() collects the rest, after the checks. The page may be null and the
 * project may be missing, so both are tested before use.
 */
#include "app/dialogs/webpagepropertiesdlg.h"

#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Only accept() applies this minimum, since a name being typed has to pass through shorter
// lengths. An empty name is exempt.
constexpr int MinimumPageNameLength = 4;
constexpr int MaximumPageNameLength = 15;
constexpr int PageNameEditLength = 32;

void warn(QWidget *parent, const QString &windowTitle, const QString &message)
{
    StylizedMessageBox::warning(parent, windowTitle, message, QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

} // namespace

// The page is kept as a plain pointer and written to by accept(), so it must outlive the dialog.
// The properties are copied twice: one copy is edited, the other tells accept() whether the name
// has changed.
WebPagePropertiesDlg::WebPagePropertiesDlg(QWidget *parent, const QString &tabName,
                                           WebPageData *page, const PageProperties &properties,
                                           bool multilanguage, const QString &language,
                                           const LanguageDependantDataList &languageData)
    : QDialog(parent)
    , mPageProperties(properties)
    , mInitialPageProperties(properties)
    , mProtectedPage(page && page->isProtectedPage())
    , mMultilanguage(multilanguage)
    , mPage(page)
    , mLanguage(language)
    , mLanguageDataList(languageData)
{
    setObjectName(QStringLiteral("WebPagePropertiesDlgClass"));
    setWindowTitle(tr("Page properties"));
    mProject = WebProject::current();

    auto *layout = new QVBoxLayout(this);
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    // As the layout's menu bar the tool bar stays above the stacked pages and outside the layout's
    // margins.
    layout->setMenuBar(toolBar);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(stackedWidget);

    const bool isTemplate = page && page->isTemplate();

    // Name of the published page.
    auto *referencement = new QWidget(stackedWidget);
    referencement->setObjectName(QStringLiteral("wReferencement"));
    auto *nameLayout = new QFormLayout(referencement);
    edit_page_name_0 = new QLineEdit(referencement);
    edit_page_name_0->setObjectName(QStringLiteral("edit_page_name_0"));
    nameLayout->addRow(tr("Page name"), edit_page_name_0);
    aReferencement = addPage(QStringLiteral("aReferencement"), tr("SEO settings"), referencement);

    auto *protection = new QWidget(stackedWidget);
    protection->setObjectName(QStringLiteral("wProtection"));
    checkbox_page_is_protected = new QCheckBox(tr("Protect this page with the site password"),
                                               protection);
    checkbox_page_is_protected->setObjectName(QStringLiteral("checkbox_page_is_protected"));
    (new QVBoxLayout(protection))->addWidget(checkbox_page_is_protected);
    aProtection = addPage(QStringLiteral("aProtection"), tr("Protection"), protection);

    auto *languages = new QWidget(stackedWidget);
    languages->setObjectName(QStringLiteral("wMultilanguage"));
    checkBox_multilangage = new QCheckBox(tr("This page is multilingual"), languages);
    checkBox_multilangage->setObjectName(QStringLiteral("checkBox_multilangage"));
    (new QVBoxLayout(languages))->addWidget(checkBox_multilangage);
    const bool multilingualSite = mProject && mProject->languageSettings().isMultilanguage();
    aMultilanguage = addPage(QStringLiteral("aMultilanguage"), tr("Languages"), languages);

    auto *advanced = new QWidget(stackedWidget);
    advanced->setObjectName(QStringLiteral("wAdvanced"));
    auto *advancedLayout = new QVBoxLayout(advanced);
    advancedLayout->addWidget(new QLabel(tr("Code added to the page's head"), advanced));
    edit_head_code = new QPlainTextEdit(advanced);
    edit_head_code->setObjectName(QStringLiteral("edit_head_code"));
    advancedLayout->addWidget(edit_head_code);
    cb_ignore_page_by_sitemap = new QCheckBox(tr("Leave this page out of the site map"), advanced);
    cb_ignore_page_by_sitemap->setObjectName(QStringLiteral("cb_ignore_page_by_sitemap"));
    advancedLayout->addWidget(cb_ignore_page_by_sitemap);
    cbUnderConstruction = new QCheckBox(tr("Page under construction"), advanced);
    cbUnderConstruction->setObjectName(QStringLiteral("cbUnderConstruction"));
    advancedLayout->addWidget(cbUnderConstruction);
    aAdvanced = addPage(QStringLiteral("aAdvanced"), tr("Advanced"), advanced);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &WebPagePropertiesDlg::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    cb_ignore_page_by_sitemap->setChecked(page && page->isIgnoredBySitemap());
    // Set before the connection below, so that filling the box does not count as a change by the
    // user.
    checkBox_multilangage->setChecked(mMultilanguage);
    connect(checkBox_multilangage, &QCheckBox::toggled, this,
            &WebPagePropertiesDlg::checkboxEnabledMultilangage);
    checkbox_page_is_protected->setChecked(mProtectedPage);
    edit_head_code->setPlainText(mPageProperties.head_code);
    cbUnderConstruction->setChecked(page && page->isUnderConstruction());

    // The home page is always published under the site's index name.
    mPageNameEditable = !(page && mProject
                          && page->fileName() == mProject->projectContext().homePageName());
    // For the home page the field only displays "index": neither validator nor connection is set
    // up, so that text never reaches custom_page_name.
    edit_page_name_0->setEnabled(mPageNameEditable);
    if (mPageNameEditable) {
        // The validator filters what is typed or pasted, not what setText() brings. It also rates
        // an empty field as incomplete, but accept() does not ask for acceptable input, so the
        // name can be left empty.
        edit_page_name_0->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[A-Z|a-z|\\-|_|0-9]+")), edit_page_name_0));
        edit_page_name_0->setMaxLength(PageNameEditLength);
        edit_page_name_0->setText(mPageProperties.custom_page_name);
        // Connected after the first setText(), so the stored name stays untouched until the user
        // edits the field.
        connect(edit_page_name_0, &QLineEdit::textChanged, this,
                [this](const QString &text) { mPageProperties.custom_page_name = text; });
    } else {
        edit_page_name_0->setText(QStringLiteral("index"));
    }

    // A template is published through the pages built on it: it has no
    // published name, protection or head code of its own.
    if (!multilingualSite)
        toolBar->removeAction(aMultilanguage);
    // removeAction() only takes an action off the bar. The action and its stack page live on, so
    // the code below can still trigger it.
    if (isTemplate) {
        for (QAction *action : {aReferencement, aProtection, aAdvanced})
            toolBar->removeAction(action);
    }

    // With any other tabName this stays null: the stack then shows the page added to it first, and
    // no action is checked.
    QAction *first = nullptr;
    if (tabName == QLatin1String("tab_multilangage"))
        first = aMultilanguage;
    else if (tabName.isEmpty())
        first = isTemplate ? aMultilanguage : aReferencement;
    // Triggering, rather than calling changePage(), is needed because that slot finds its page
    // through sender().
    if (first)
        first->activate(QAction::Trigger);
}

WebPagePropertiesDlg::~WebPagePropertiesDlg() = default;

// Ties a stack page to a new tool-bar action. The page travels in the action's data as a QObject
// pointer, a type QVariant handles by itself, and changePage() casts it back to a widget.
QAction *WebPagePropertiesDlg::addPage(const QString &objectName, const QString &text, QWidget *page)
{
    stackedWidget->addWidget(page);
    QAction *action = toolBar->addAction(text);
    action->setObjectName(objectName);
    action->setCheckable(true);
    action->setData(QVariant::fromValue(static_cast<QObject *>(page)));
    connect(action, &QAction::triggered, this, &WebPagePropertiesDlg::changePage);
    return action;
}

QWidget *WebPagePropertiesDlg::currentPage() const
{
    return stackedWidget->currentWidget();
}

// Works only as a slot: called directly it has no sender and returns without changing anything.
void WebPagePropertiesDlg::changePage()
{
    auto *sender = qobject_cast<QAction *>(this->sender());
    if (!sender)
        return;
    const QList<QAction *> actions = toolBar->actions();
    // A click on the action of the page already shown would uncheck it, because the actions are
    // checkable. Setting each one anew keeps exactly the sender checked.
    for (QAction *action : actions)
        action->setChecked(action == sender);
    if (auto *page = qobject_cast<QWidget *>(sender->data().value<QObject *>()))
        stackedWidget->setCurrentWidget(page);
}

// Follows the box at once, without waiting for OK, so after a Cancel isMultilanguage() may differ
// from the value the dialog was given.
void WebPagePropertiesDlg::checkboxEnabledMultilangage(bool on)
{
    mMultilanguage = on;
}

// Loads the site's pages one after another until a name matches, which is why accept() asks only
// about a name that has changed. A page that cannot be loaded is passed over, and without a
// project no name counts as taken.
bool WebPagePropertiesDlg::isPageNameTaken(const QString &name) const
{
    if (!mProject)
        return false;
    const QStringList pages = mProject->pageFileNames(WebProject::Pages);
    for (const QString &fileName : pages) {
        // The edited page is skipped by its file name, or its own stored name would be reported as
        // taken.
        if (mPage && fileName == mPage->fileName())
            continue;
        const WebPageData *other = mProject->loadPage(fileName, true);
        if (other && other->customPageName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The checks come first: a refused name returns before the page is written to and leaves the
// dialog open with the focus in the name field.
void WebPagePropertiesDlg::accept()
{
    if (mPageNameEditable) {
        QString &name = mPageProperties.custom_page_name;
        // name is a reference, so the lower-case form is what the opener reads back: "About-Us"
        // becomes "about-us".
        name = name.toLower();
        // "abc" has 3 characters and is refused, "news" has 4 and passes, and an empty name passes
        // as no name chosen.
        if (!name.isEmpty() && name.size() < MinimumPageNameLength) {
            warn(this, QString(), tr("Page name has %1-%2 characters")
                                      .arg(MinimumPageNameLength)
                                      .arg(MaximumPageNameLength));
            edit_page_name_0->setFocus();
            return;
        }
        // The comparison sees the lower-case form: a stored "News" turns into "news", counts as
        // changed and is searched for, but the page itself is skipped there, so an unedited name
        // is not refused on its own account.
        if (!name.isEmpty() && name != mInitialPageProperties.custom_page_name
            && isPageNameTaken(name)) {
            warn(this, QString(), tr("Page name %1 already exists").arg(name));
            edit_page_name_0->setFocus();
            return;
        }
    }
    mProtectedPage = checkbox_page_is_protected->isChecked();
    mPageProperties.head_code = edit_head_code->toPlainText();
    // These two marks go straight into the page, with no copy for the opener to apply, so nothing
    // may refuse the OK after this point.
    if (mPage) {
        mPage->setIgnoredBySitemap(cb_ignore_page_by_sitemap->isChecked());
        mPage->setUnderConstruction(cbUnderConstruction->isChecked());
    }
    QDialog::accept();
}
