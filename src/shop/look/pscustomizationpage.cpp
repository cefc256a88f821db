/*
 * Runs one tab's property tree and its live web preview, and keeps the two in step. A subclass
 * builds its form, hands its view over through setUpPage() and only then loads an address, since
 * loading uses the stored view. A finished load is dressed in stages: jQuery, the subclass's
 * statements, then a wrapper script fetched from the shop, whose reply brings in the current
 * styles and turns painting back on. Later edits in the tree rerun just the style script. Edits
 * stay in the model until applyTo() copies them to the site's record.
 */
#include "shop/look/pscustomizationpage.h"

#include "core/language/languagesupport.h"
#include "model/resources/librariesresource.h"
#include "model/site/webproject.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/look/pscustomizationdialog.h"
#include "shop/look/psexposablepropertygrouplist.h"
#include "shop/look/psexposablepropertygrouplistdelegate.h"
#include "shop/look/psexposablepropertygrouplistmodel.h"
#include "shop/look/psstylesynchronizedcontainer.h"
#include "shop/look/shoplook.h"

#include <QDebug>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QNetworkReply>
#include <QPushButton>
#include <QTreeView>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {
// Script text up to its first NUL byte.
QString scriptText(const QByteArray &bytes)
{
    // Cuts the bytes before decoding them: "ab", NUL, "cd" gives "ab", and bytes without a NUL,
    // where indexOf() returns -1, are decoded whole.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}
} // namespace

PSCustomizationPage::PSCustomizationPage(QWidget *parent)
    : QWidget(parent)
    , mModel(new PSExposablePropertyGroupListModel(this))
{
}

PSCustomizationPage::~PSCustomizationPage()
{
    // The preview is this page's descendant and goes in the base class's
    // destructor, where its page ends a load still under way: that must not
    // reach this page, which is gone by then.
    if (mView)
        disconnect(mView, nullptr, this, nullptr);
}

// Must be called from a subclass's constructor after its setupUi(): it calls the pure virtual
// propertiesView(), which needs both the subclass and its form. The load signals are connected
// here, so a load begun earlier could miss onLoadStarted().
void PSCustomizationPage::setUpPage(QWebView *view, QPushButton *restoreButton,
                                    const Preview &preview)
{
    mView = view;
    mPreview = preview;
    restoreButton->setText(restoreDefaultsText());
    // Set before the first load, because QWebPage does not support changing its manager once it
    // has used one. With no shop the page keeps its own.
    if (QNetworkAccessManager *manager = networkManager())
        view->page()->setNetworkAccessManager(manager);
    // The preview only shows: clicks would follow the shop's links.
    view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    propertiesView()->setMinimumWidth(preview.minimumTreeWidth);

    connect(mModel, &PSExposablePropertyGroupListModel::dataChanged, this,
            &PSCustomizationPage::onPropertiesChanged);
    connect(mModel, &PSExposablePropertyGroupListModel::contentCleared, this,
            &PSCustomizationPage::onPropertiesCleared);
    connect(view, &QWebView::loadStarted, this, &PSCustomizationPage::onLoadStarted);
    connect(view, &QWebView::loadFinished, this, &PSCustomizationPage::onLoadFinished);
    connect(restoreButton, &QPushButton::clicked, this, &PSCustomizationPage::restoreToDefaults);
}

void PSCustomizationPage::loadPreview(const QString &address)
{
    if (address.isEmpty())
        return;
    mView->setUrl(QUrl(address));
}

void PSCustomizationPage::initialize(int componentIndex, WebProject *site)
{
    auto *delegate = new PSExposablePropertyGroupListDelegate(mModel);
    QTreeView *view = propertiesView();
    view->setItemDelegate(delegate);
    view->setModel(mModel);
    // The model goes in first, as header section 0 exists only once there are columns. Fixed stops
    // the user from dragging it, while resizeColumnToContents() can still set its width.
    view->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    PSExposablePropertyGroupList *record = ShopLook::styleProperties(site, componentIndex);
    loadContent(componentIndex, record ? *record : PSExposablePropertyGroupList());
}

void PSCustomizationPage::loadContent(int componentIndex,
                                      const PSExposablePropertyGroupList &groups)
{
    // The prepare calls change the list, and initialize() passes the site's own record, so they
    // work on a copy. An index outside 0 to 3 is shown unprepared.
    PSExposablePropertyGroupList copy = groups;
    switch (componentIndex) {
    case 0:
        copy.prepareCartEditing();
        break;
    case 1:
        copy.prepareAccountEditing();
        break;
    case 2:
        copy.prepareCurrencyEditing();
        break;
    case 3:
        copy.prepareProductEditing();
        break;
    default:
        break;
    }
    mModel->setContent(copy);
    QTreeView *view = propertiesView();
    view->expandAll();
    view->resizeColumnToContents(0);
}

PSExposablePropertyGroupList PSCustomizationPage::content() const
{
    return mModel->content();
}

void PSCustomizationPage::applyTo(int componentIndex, WebProject *site)
{
    QTreeView *view = propertiesView();
    QWidget *editor = view->indexWidget(view->currentIndex());
    if (!editor && view->selectionModel()) {
        const QModelIndexList columns = view->selectionModel()->selectedColumns(1);
        editor = view->indexWidget(columns.isEmpty() ? QModelIndex() : columns.first());
    }
    if (auto *delegate = qobject_cast<PSExposablePropertyGroupListDelegate *>(view->itemDelegate()))
        delegate->commitEditorData(editor);
    if (!site)
        return;
    // Replaces the whole record with the model's content; with no record for this component
    // nothing is stored.
    if (PSExposablePropertyGroupList *record = ShopLook::styleProperties(site, componentIndex))
        *record = content();
}

void PSCustomizationPage::applyCompactFont()
{
    QFont compact = font();
    compact.setPixelSize(11);
    setFont(compact);
}

QNetworkAccessManager *PSCustomizationPage::networkManager() const
{
    if (PrestaShopSynchronizer *shop = synchronizer())
        return shop->networkManager();
    qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
    return nullptr;
}

PrestaShopSynchronizer *PSCustomizationPage::synchronizer()
{
    return PrestaShopSynchronizer::current();
}

QString PSCustomizationPage::currentLanguage()
{
    return LanguageSupport::currentLanguage();
}

QString PSCustomizationPage::restoreDefaultsText()
{
    return tr("Restore Defaults");
}

PSCustomizationDialog *PSCustomizationPage::customizationDialog() const
{
    return qobject_cast<PSCustomizationDialog *>(window());
}

void PSCustomizationPage::restoreToDefaults()
{
    PSCustomizationDialog *dialog = customizationDialog();
    if (!dialog)
        return;
    const int index = PSCustomizationDialog::tabComponentTypes(dialog->currentIndex());
    if (index < 0 || index > 3)
        return;
    // Loads the defaults into the model alone; the site's record keeps its values until applyTo().
    if (PSCustomizationPage *page = dialog->currentPage())
        page->loadContent(index, PSStyleSynchronizedContainer::defaultGroups(index));
}

QString PSCustomizationPage::styleScript() const
{
    return PSStyleSynchronizedContainer::componentScript(content(), mPreview.componentIndex, true);
}

void PSCustomizationPage::onPropertiesChanged()
{
    if (!WebProject::currentIfOpen() || !mView)
        return;
    // Works on the page as it stands, without a reload, so the handler must already be there. An
    // edit made before the wrapper script arrives is not lost, since replyFinished() reads the
    // model afresh.
    mView->page()->mainFrame()->evaluateJavaScript(styleScript() + mPreview.handlerCall);
}

void PSCustomizationPage::onPropertiesCleared()
{
    // The reload goes through the whole loading sequence again and ends by styling with what the
    // model holds at that time.
    if (mView)
        mView->reload();
}

void PSCustomizationPage::onLoadStarted()
{
    // The last painting stays until the new rendering is restyled.
    mView->setUpdatesEnabled(false);
}

void PSCustomizationPage::onLoadFinished(bool ok)
{
    WebProject *site = WebProject::currentIfOpen();
    if (!ok || !site)
        return;
    QFile jquery(site->staticFiles()->libraryFileUrl(QStringLiteral("jquery.js"), true));
    if (!jquery.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QWebFrame *frame = mView->page()->mainFrame();
    // jQuery has to be in the frame before the statements below, which call $.
    frame->evaluateJavaScript(scriptText(jquery.readAll()));
    jquery.close();

    // The address the frame ended at, which a redirect may have made different from the one
    // requested.
    const QString address = frame->url().toString();
    for (const QString &statement : previewStatements(address))
        frame->evaluateJavaScript(statement);

    const QString wrapper
        = PrestaShopSynchronizer::wrapperScriptUrl(address, mPreview.wrapperScript);
    if (wrapper.isEmpty()) {
        // Not the shop's API (a redirect, an error page): its wrapper can't
        // be found, and the last styled painting stays.
        qWarning() << "Shop preview: no shop renderer at" << address;
        return;
    }
    QNetworkReply *reply = mView->page()->networkAccessManager()->get(QNetworkRequest(QUrl(wrapper)));
    connect(reply, &QNetworkReply::finished, this, &PSCustomizationPage::replyFinished);
}

void PSCustomizationPage::replyFinished()
{
    // Relies on sender(), so it does its work only when called through a reply's finished signal.
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || !WebProject::currentIfOpen())
        return;
    QByteArray body = reply->readAll();
    body.append(";\n");
    // The order matters: the handler call comes last, after the wrapper and the style script it
    // depends on.
    const QString text = scriptText(body) + styleScript() + mPreview.handlerCall;
    mView->page()->mainFrame()->evaluateJavaScript(text);
    // Deleted later, because the reply is still emitting the signal that led here.
    reply->deleteLater();
    // Painting resumes only now, so the unstyled rendering is not seen.
    mView->setUpdatesEnabled(true);
}
