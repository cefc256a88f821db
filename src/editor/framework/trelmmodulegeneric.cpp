/*
 * Draws editor components by rendering their generated HTML with WebKit and painting the resulting
 * pixmap, and supplies the placeholders, language menu entries and border resizing around that.
 * mRenderer selects between a page the component owns and a ComponentRenderQueue; while it is
 * None, reloads and painting do nothing. Both ways build their input in currentLoad, compare it
 * with the load last recorded by setLoaded, and leave a picture in mRenderCache for
 * paintWebKitRendering. With an own page, two zero-interval timers gather repaints and changes, so
 * that one pass serves several of them.
 */
#include "editor/framework/trelmmodulegeneric.h"

#include "model/settings/applicationsettings.h"
#include "core/language/languagesupport.h"
#include "core/foundation/graphicsutils.h"
#include "core/serialization/xmlmapping.h"
#include "model/site/trelmdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/resources/librariesresource.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "editor/framework/componentregistry.h"
#include "editor/framework/customwebpage.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QtDebug>

#include <algorithm>
#include <utility>

namespace {

const QString ResizingReason = QStringLiteral("resizing");
const QString EditorScript = QStringLiteral("quillora_internal.js");
// Used both to measure the placeholder text and to draw it. The two must agree, or the text would
// wrap differently from the rectangle computed for it.
constexpr int PlaceholderTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// Weighted grey with the alpha kept. The weights add up to 32, so white stays 255; (192, 252, 254)
// gives (2112 + 4032 + 1270) / 32 = 231 after integer division.
QColor greyOf(const QColor &colour)
{
    const int level = (11 * colour.red() + 16 * colour.green() + 5 * colour.blue()) / 32;
    return QColor(level, level, level, colour.alpha());
}

QIcon buttonIcon(const QString &normal, const QString &hover)
{
    // The button draws the first size normally and the second under the
    // mouse.
    QIcon icon;
    icon.addPixmap(QPixmap(normal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(hover), QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace

TrelmModuleGeneric::TrelmModuleGeneric()
{
    // An interval of 0 fires once control is back in the event loop, so a burst of repaint
    // requests from the page ends in a single redraw of the cache.
    mRenderTimer.setInterval(0);
    mRenderTimer.setSingleShot(true);
    connect(&mRenderTimer, &QTimer::timeout, this, &TrelmModuleGeneric::onTimerWekkitRendererTimeout);
}

TrelmModuleGeneric::~TrelmModuleGeneric()
{
    // The queue's request calls back into this object.
    if (mRenderQueue)
        mRenderQueue->cancel(this);
}

void TrelmModuleGeneric::updateContent()
{
}

void TrelmModuleGeneric::initComponent(bool isNew)
{
    Q_UNUSED(isNew)
    componentData();
}

void TrelmModuleGeneric::sizeChanged()
{
    componentData();
}

int TrelmModuleGeneric::zValue() const
{
    componentData();
    return WysiwygModuleGeneric::zValue();
}

QString TrelmModuleGeneric::componentName() const
{
    // metaObject() is virtual, so the translation context is the class name of the actual
    // subclass: each kind finds its own text under the same key.
    return QCoreApplication::translate(metaObject()->className(), "Component Name");
}

// Data that is null or of another type counts as having no border, since the cast then yields
// null.
int TrelmModuleGeneric::borderSize(WysiwygDataGeneric *data) const
{
    const auto *component = dynamic_cast<const TrelmDataGeneric *>(data);
    return component ? component->background.border_size : 0;
}

bool TrelmModuleGeneric::isHtmlCodeComponent() const
{
    return false;
}

// Extra markup for the document's head; currentLoad puts it right after the tag of the editor
// script, so it can rely on that script.
QString TrelmModuleGeneric::rendererHeadCode() const
{
    return QString();
}

// Null when there is no data or the data is of another type, so callers have to test the result
// before use.
TrelmDataGeneric *TrelmModuleGeneric::componentData() const
{
    return dynamic_cast<TrelmDataGeneric *>(data());
}

// Rendering

void TrelmModuleGeneric::initializingWebKitRenderer()
{
    if (mRenderQueue)
        mRenderQueue->cancel(this);
    // The shared way has no page of its own. A page left from an earlier own renderer goes here,
    // and its signals to this object go with it.
    delete mWebKitRenderer.data();
    mRenderer = Renderer::Shared;
    mLoadedDocument.clear();
    mRendererLoading = false;
    // Has to follow the change of mRenderer, because the method returns early while the renderer
    // is None.
    updateGeometryWekitRenderer();
}

void TrelmModuleGeneric::initializingOwnWebKitRenderer()
{
    if (mRenderQueue)
        mRenderQueue->cancel(this);
    delete mWebKitRenderer.data();
    mRenderer = Renderer::Own;
    mRenderOffset = QPoint();
    mWebKitRenderer = new CustomWebPage(this);
    mLoadedDocument.clear();
    // Forgetting the last size makes updateGeometryWekitRenderer see a difference below. With the
    // old value kept, an unchanged component would leave the new page without its viewport size.
    mLastViewportSize = QSize();
    mRendererLoading = false;

    // A kind may render through a connection of its family's own.
    if (const TrelmDataGeneric *component = componentData())
        ComponentRegistry::instance().connectRendering(component->className(), mWebKitRenderer);

    // These connections belong to the page and vanish with it, so a repeated initialization does
    // not double them. The timer connection further down outlives the page and needs
    // Qt::UniqueConnection for the same effect.
    connect(mWebKitRenderer.data(), &QWebPage::repaintRequested, this,
            &TrelmModuleGeneric::onWekkitRendererChanged);
    connect(mWebKitRenderer.data(), &QWebPage::loadStarted, this,
            &TrelmModuleGeneric::webkitLoadStarted);
    connect(mWebKitRenderer.data(), &QWebPage::loadFinished, this,
            &TrelmModuleGeneric::onWekkitRendererLoaded);

    // What the component does not paint stays transparent.
    QPalette palette = mWebKitRenderer->palette();
    palette.setBrush(QPalette::Base, QBrush(Qt::transparent, Qt::SolidPattern));
    mWebKitRenderer->setPalette(palette);

    updateGeometryWekitRenderer();

    // The changes one user action makes coalesce into one load, made as
    // soon as the action's event has been handled.
    mReloadTimer.setInterval(0);
    mReloadTimer.setSingleShot(true);
    connect(&mReloadTimer, &QTimer::timeout, this, &TrelmModuleGeneric::delayed_reloadWebKitRenderer,
            Qt::UniqueConnection);

    QWebFrame *frame = mWebKitRenderer->mainFrame();
    frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
}

// The component's size with the margin added on both sides: 200 x 100 with a margin of 10 gives
// 220 x 120. Without data the size is invalid, which callers check with isValid().
QSize TrelmModuleGeneric::rendererSize() const
{
    const TrelmDataGeneric *component = componentData();
    if (!component)
        return QSize();
    const int margins = qRound(2.0 * mRendererMargin);
    return component->geometry.size + QSize(margins, margins);
}

void TrelmModuleGeneric::updateGeometryWekitRenderer()
{
    const QSize wanted = rendererSize();
    if (mRenderer == Renderer::None || !wanted.isValid() || wanted == mLastViewportSize)
        return;
    // For the shared way, remembering the size is all that happens here; currentLoad passes it on
    // as the viewport of the load.
    mLastViewportSize = wanted;
    if (mRenderer != Renderer::Own)
        return;
    // The own page draws itself live during a resize: a pixmap of the old
    // size is never drawn.
    mRenderCache = QPixmap();
    mWebKitRenderer->setViewportSize(wanted);
}

// Wraps the element's HTML into a complete page. The result is never empty, which lets an empty
// mLoadedDocument stand for "nothing loaded" in comparisons.
QString TrelmModuleGeneric::rendererDocument(const QString &headCode, const QString &languageKey,
                                             const QString &elementHtml)
{
    QString document;
    document += QStringLiteral(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n");
    document += QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">\n");
    document += QStringLiteral("<head>\n");
    document += QStringLiteral(
        "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/>\n");
    // The head code precedes the inline script because that script assigns to a member of
    // Translator. The object must exist by then, or the assignment throws.
    document += headCode;
    document += QStringLiteral("<script type='text/javascript'>\n");
    document += QStringLiteral("document.internalPreview = true\n");
    document += QStringLiteral("Translator.m_lang_for_filename = \"") + languageKey
                + QStringLiteral("\"");
    document += QStringLiteral("</script>\n");
    document += QStringLiteral("</head>\n");
    document += QStringLiteral("<body style='margin:0px;'>\n");
    document += elementHtml;
    document += QStringLiteral("\n</body>\n");
    document += QStringLiteral("</html>\n");
    return document;
}

// Builds the document, base address and viewport for the component's present state without loading
// anything. Returns nothing when there is no current project or no component data.
std::optional<ComponentRenderQueue::Load> TrelmModuleGeneric::currentLoad()
{
    WebProject *project = WebProject::current();
    TrelmDataGeneric *component = componentData();
    if (!project || !component)
        return std::nullopt;
    // Refreshes mLastViewportSize, which becomes the viewport of the load at the end; a size
    // changed since the last call would otherwise be missed.
    updateGeometryWekitRenderer();

    // The language of the component's texts: the shown language on a
    // multilingual page; a template component shows the template's.
    const QString pageName = project->currentPageName();
    // Stays empty on a page with one language. The check for a component owned by another page
    // comes second and overrides the first choice, even with an empty code.
    QString language;
    if (!pageName.isEmpty()) {
        if (const WebPageData *page = project->loadPage(pageName, true)) {
            if (page->isMultilanguage())
                language = currentLangCodeOrDefault();
            const QString ownPage = component->pageFileName();
            if (!ownPage.isEmpty() && ownPage != pageName && project->loadPage(ownPage, true))
                language = getCurrentLangCode();
        }
    }

    HTMLElementTemplateContext context(project);
    context.setProject(project);
    // The element's position markers carry its place on the page; taken
    // back here, the element sits at the renderer's margin wherever the
    // component stands on the page.
    context.setPositionOffset(-component->geometry.pos);
    context.setPageName(pageName);
    context.setLanguage(language, QString());
    // Unlike the language set above, this one falls back to the project's message language when
    // the view has no current code.
    context.setTranslationLanguage(currentLangCodeOrDefault());

    // The element sits at the margin (plus the offsets its markers carry),
    // unrotated, at stacking level 0.
    QString placed = component->generateHtml(&context);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONX"), placed,
                                                           mRendererMargin, false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONY"), placed,
                                                           mRendererMargin, false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ZINDEX"), placed, 0,
                                                           true);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ROTATION"), placed, 0,
                                                           true);
    // With the marker removed, image addresses that are relative resolve against load.base.
    placed.remove(QStringLiteral("#_ZU_IMG_ROOT_#"), Qt::CaseSensitive);

    const LibrariesResource *libraries = project->staticFiles();
    const QString include = libraries ? libraries->includeTag(EditorScript, true) : QString();
    ComponentRenderQueue::Load load;
    load.document = rendererDocument(include + rendererHeadCode(), context.languageKey(), placed);
    // The editor script is included by its absolute path in the
    // installation; the document is based there unless the component
    // resolves its own relative addresses elsewhere.
    load.base = !mBaseUrl.isEmpty()
                    ? mBaseUrl
                    : QUrl::fromLocalFile(QDir(LibrariesResource::fileResourcesFolder()).absolutePath()
                                          + QLatin1Char('/'));
    load.viewport = mLastViewportSize;
    return load;
}

// All three parts count: the same document in another viewport may be laid out differently.
// Clearing mLoadedDocument alone is enough to make this false.
bool TrelmModuleGeneric::isLoaded(const ComponentRenderQueue::Load &load) const
{
    return load.document == mLoadedDocument && load.base == mLoadedBase
           && load.viewport == mLoadedViewportSize;
}

// Called when a load is handed over, not when it finishes, so the record describes the last load
// asked for.
void TrelmModuleGeneric::setLoaded(const ComponentRenderQueue::Load &load)
{
    mLoadedDocument = load.document;
    mLoadedBase = load.base;
    mLoadedViewportSize = load.viewport;
}

// The explicit reload: it switches rendering on and, in the shared way, loads even an unchanged
// document. The own page follows the same rule unless delayed_reloadWebKitRenderer has set
// mKeepShownDocument.
void TrelmModuleGeneric::reloadWebKitRenderer()
{
    if (mRenderer == Renderer::None || !WebProject::current() || !componentData())
        return;
    setWebKitRendering(true);
    if (mRenderer == Renderer::Shared) {
        // Stays set until nextSharedLoad takes it, since the queue may ask for the document later
        // than this call.
        mForceLoad = true;
        requestSharedRendering();
        return;
    }
    // A load is not interrupted. Several requests during one load leave a single flag and so lead
    // to one further pass.
    if (mRendererLoading) {
        // Made again when the running load finishes.
        mReloadPending = true;
        return;
    }
    loadOwnRenderer();
}

void TrelmModuleGeneric::loadOwnRenderer()
{
    const std::optional<ComponentRenderQueue::Load> load = currentLoad();
    if (!load || !mWebKitRenderer)
        return;
    if (mKeepShownDocument && isLoaded(*load)) {
        // What the renderer shows is what it would load.
        if (mRenderCache.isNull())
            renderWebkitCaching();
        return;
    }
    // The record and the flag are set before setHtml because the page may report loadFinished
    // during that call. Set afterwards, the flag could stay true, and later reloads would be put
    // off as pending.
    setLoaded(*load);
    mRendererLoading = true;
    mWebKitRenderer->mainFrame()->setHtml(load->document, load->base);
}

void TrelmModuleGeneric::delayed_reloadWebKitRenderer()
{
    if (mRenderer == Renderer::Shared) {
        requestSharedRendering();
        return;
    }
    // Asked for because something may have changed: a document the
    // renderer already shows is not loaded again.
    mKeepShownDocument = true;
    reloadWebKitRenderer();
    mKeepShownDocument = false;
}

// The queue of the view that shows the component, or, outside a view, one created on first use and
// owned by this object. The answer can change when the component enters or leaves a scene.
ComponentRenderQueue *TrelmModuleGeneric::renderQueue()
{
    const WysiwygComponent *component = item();
    const auto *scene = component ? qobject_cast<const WysiwygScene *>(component->itemScene())
                                  : nullptr;
    if (WysiwygView *view = scene ? scene->view() : nullptr)
        return view->componentRenderQueue();
    if (!mOwnQueue)
        mOwnQueue = new ComponentRenderQueue(1, this);
    return mOwnQueue;
}

void TrelmModuleGeneric::requestSharedRendering()
{
    if (!WebProject::current() || !componentData())
        return;
    ComponentRenderQueue *queue = renderQueue();
    if (mRenderQueue && mRenderQueue != queue) {
        // What the other queue would bring may be older than what this one
        // will.
        mRenderQueue->cancel(this);
        // Without this, an unchanged document would pass for loaded and the new queue would be
        // given nothing to render.
        mLoadedDocument.clear();
    }
    mRenderQueue = queue;
    ComponentRenderQueue::Request request;
    request.owner = this;
    // Evaluated at the time of the call, so it reflects the component's current place. An empty
    // rectangle stands for a component that is hidden or in no scene.
    request.area = [this] {
        const WysiwygComponent *component = item();
        return component && component->isVisible() && component->scene()
                   ? component->sceneBoundingRect()
                   : QRectF();
    };
    // The document is generated when the queue calls this, not when the request is made, so
    // changes in between are included. The callbacks hold a bare this, hence the cancel in the
    // destructor.
    request.load = [this] { return nextSharedLoad(); };
    request.deliver = [this](const QPixmap &rendering, const QPoint &at, bool loaded) {
        takeSharedRendering(rendering, at, loaded);
    };
    queue->request(request);
}

// Answers the queue with the load to make, or with nothing when the component cannot be rendered,
// rendering is off, or the document is unchanged and no reload was forced.
std::optional<ComponentRenderQueue::Load> TrelmModuleGeneric::nextSharedLoad()
{
    // Reading and resetting in one step makes a forced reload count once, even if this call ends
    // up returning no load.
    const bool force = std::exchange(mForceLoad, false);
    std::optional<ComponentRenderQueue::Load> load = currentLoad();
    if (!load || !mWebKitRenderingEnabled || (!force && isLoaded(*load)))
        return std::nullopt;
    setLoaded(*load);
    emit webkitLoadStarted();
    return load;
}

void TrelmModuleGeneric::takeSharedRendering(const QPixmap &rendering, const QPoint &at,
                                             bool loaded)
{
    // A picture that arrives after rendering was switched off is dropped, and no signal is sent
    // for it.
    if (!mWebKitRenderingEnabled)
        return;
    // The picture may cover just a part of the renderer; its offset says where that part lies.
    // Both are stored before the signal, so that receivers find the new state.
    mRenderCache = rendering;
    mRenderOffset = at;
    if (WysiwygComponent *component = item())
        component->update();
    if (loaded)
        emit webkitContentLoaded();
}

bool TrelmModuleGeneric::isRenderingPending() const
{
    // For the own page, a change still waiting in the timer counts as pending too, although its
    // load has not begun.
    if (mRenderer == Renderer::Own)
        return mRendererLoading || mReloadTimer.isActive();
    return mRenderQueue && mRenderQueue->isPending(this);
}

// May be null: in the shared way there is a page just as long as the queue reports one showing
// this component.
QWebPage *TrelmModuleGeneric::rendererPage() const
{
    if (mRenderer == Renderer::Own)
        return mWebKitRenderer;
    return mRenderQueue ? mRenderQueue->pageShowing(this) : nullptr;
}

// Drops a reload that was asked for because of a change. An explicit one survives: mForceLoad
// protects it in the shared way, and a running load of the own page is not touched.
void TrelmModuleGeneric::cancelChangeReload()
{
    if (mRenderer == Renderer::Own)
        mReloadTimer.stop();
    else if (mRenderQueue && !mForceLoad)
        mRenderQueue->withdraw(this);
}

void TrelmModuleGeneric::reloadContent()
{
    // What the document refers to may have changed: the next load is made
    // whatever the document.
    mLoadedDocument.clear();
}

void TrelmModuleGeneric::setWebKitRendering(bool on)
{
    // Switching on sets the flag and nothing more; a picture needs a reload besides, as
    // reloadWebKitRenderer arranges.
    mWebKitRenderingEnabled = on;
    if (on || mRenderer == Renderer::None)
        return;
    // The renderer is about to lose this document. If it still counted as loaded, switching on
    // again could skip the load that brings it back.
    mLoadedDocument.clear();
    if (mRenderer == Renderer::Shared) {
        // What a running load brings is not shown.
        if (mRenderQueue)
            mRenderQueue->cancel(this);
        mForceLoad = false;
        mRenderCache = QPixmap();
        mRenderOffset = QPoint();
        return;
    }
    // Replaces the component's content so that its scripts and media do not keep running in the
    // page while nothing of it is painted.
    mWebKitRenderer->mainFrame()->setHtml(QStringLiteral("<html><body>ZU4</body></html>"), QUrl());
}

void TrelmModuleGeneric::renderWebkitCaching()
{
    if (!mWebKitRenderer)
        return;
    const QSize wanted = rendererSize();
    // The pixmap is reused as long as the size matches. If the component has no valid size, an
    // existing cache is redrawn at its old size.
    if (wanted.isValid() && mRenderCache.size() != wanted)
        mRenderCache = QPixmap(wanted);
    if (!mRenderCache.isNull()) {
        // Needed before each redraw: a new pixmap has undefined content, a reused one holds the
        // previous picture, and the page's transparent base would let either show through.
        mRenderCache.fill(Qt::transparent);
        QPainter painter(&mRenderCache);
        mWebKitRenderer->mainFrame()->render(
            &painter, QRegion(0, 0, mRenderCache.width(), mRenderCache.height()));
    }
    if (WysiwygComponent *component = item())
        component->update();
}

void TrelmModuleGeneric::onTimerWekkitRendererTimeout()
{
    renderWebkitCaching();
}

// The changed rectangle is ignored because the cache is redrawn as a whole. Further requests
// before the timer fires restart it and add no extra redraw.
void TrelmModuleGeneric::onWekkitRendererChanged(const QRect &rect)
{
    Q_UNUSED(rect)
    if (mWebKitRenderer)
        mRenderTimer.start();
}

void TrelmModuleGeneric::onWekkitRendererLoaded(bool ok)
{
    // A failed load ends the load all the same.
    Q_UNUSED(ok)
    mRendererLoading = false;
    // The loading flag is already cleared and the cache filled when the signal goes out, so a
    // receiver can use the picture or start a reload that runs at once.
    renderWebkitCaching();
    emit webkitContentLoaded();
    if (mReloadPending) {
        mReloadPending = false;
        // Going through the timer starts the next load from the event loop instead of inside the
        // page's own signal, and skips it if the document is the one just loaded.
        mReloadTimer.start();
    }
}

// The painter's origin is the component's corner, while renderer coordinates begin one margin
// above and to the left of it. Both ways of drawing below shift by that margin.
void TrelmModuleGeneric::paintWebKitRendering(QPainter *painter)
{
    if (mRenderer == Renderer::None || !mWebKitRenderingEnabled)
        return;
    if (mRenderer == Renderer::Own) {
        const WysiwygComponent *component = item();
        const bool resizing = component && component->isResizing();
        // When the cache is empty and no resize is going on, nothing is drawn until the load or a
        // repaint fills it.
        if (resizing || mRenderCache.isNull()) {
            // The cache has the old size during a resize: the live page is
            // drawn instead.
            painter->translate(-mRendererMargin, -mRendererMargin);
            if (resizing && !mRendererLoading)
                mWebKitRenderer->mainFrame()->render(painter);
            painter->translate(mRendererMargin, mRendererMargin);
            return;
        }
    }
    if (mRenderCache.isNull())
        return;
    // Until the rendering of a new size arrives, the last one shows within
    // the new bounds.
    const QSize wanted = rendererSize();
    // With margin 10, a 100 x 120 picture at offset (30, 0) lands at (20, -10). If the renderer
    // has meanwhile shrunk to 100 x 120, the intersection leaves 70 columns, and the source
    // rectangle becomes (0, 0, 70, 120).
    QRect shown(mRenderOffset, mRenderCache.size());
    if (wanted.isValid())
        shown &= QRect(QPoint(0, 0), wanted);
    if (shown.isEmpty())
        return;
    const QPoint margin(mRendererMargin, mRendererMargin);
    painter->drawPixmap(shown.topLeft() - margin, mRenderCache, shown.translated(-mRenderOffset));
}

void TrelmModuleGeneric::geometryChanged(const QString &reason)
{
    // A resize reloads explicitly, which also switches rendering on. Other reasons, such as a
    // move, take the path that can skip an unchanged document.
    if (reason == ResizingReason) {
        reloadWebKitRenderer();
        return;
    }
    if (mRenderer == Renderer::None)
        return;
    updateGeometryWekitRenderer();
    if (mRenderer == Renderer::Shared)
        requestSharedRendering();
    else
        mReloadTimer.start();
}

// Languages

QString TrelmModuleGeneric::getCurrentLangCode() const
{
    const WysiwygComponent *component = item();
    const auto *scene = component ? qobject_cast<const WysiwygScene *>(component->itemScene())
                                  : nullptr;
    const WysiwygView *view = scene ? scene->view() : nullptr;
    if (!view) {
        qWarning("dev error:TrelmModuleGeneric::getCurrentLangCode");
        return QString();
    }
    // A component that is not editable here follows the template's language, not the one being
    // edited.
    return component->isEditable() ? view->currentLanguage() : view->templateLanguage();
}

// Empty just when the view gives no code and the project is missing or has no message language
// itself.
QString TrelmModuleGeneric::currentLangCodeOrDefault() const
{
    const QString code = getCurrentLangCode();
    if (!code.isEmpty())
        return code;
    const WebProject *project = WebProject::current();
    return project ? project->messageLanguage() : QString();
}

QStringList TrelmModuleGeneric::editedLanguages() const
{
    const WebProject *project = WebProject::current();
    const SiteLanguageSettings settings = project ? project->languageSettings() : SiteLanguageSettings();
    const WysiwygComponent *component = item();
    const auto *scene = component ? qobject_cast<const WysiwygScene *>(component->itemScene())
                                  : nullptr;
    const WysiwygView *view = scene ? scene->view() : nullptr;
    // Looks the view up itself instead of calling getCurrentLangCode, which would log a warning
    // for a component outside a view.
    const QString shown = !view ? QString()
                          : component->isEditable() ? view->currentLanguage()
                                                    : view->templateLanguage();
    if (!shown.isEmpty())
        return settings.languageCodes();
    // One empty code rather than an empty list: a loop over the languages still runs once, for the
    // text without a language.
    return {QString()};
}

void TrelmModuleGeneric::fillContextMenu(QMenu *menu)
{
    const WebProject *project = WebProject::current();
    const TrelmDataGeneric *component = componentData();
    if (!menu || !project || !component)
        return;
    const SiteLanguageSettings &settings = project->languageSettings();
    // Masking needs a language being shown, so no entries are added for a site with one language
    // or a view without a current code.
    if (!settings.isMultilanguage() || getCurrentLangCode().isEmpty())
        return;
    const QStringList codes = settings.languageCodes();
    if (codes.isEmpty())
        return;

    // The languages that still show the component. With en, fr and de, and fr and de hidden, just
    // en remains, and its entry is disabled below.
    QStringList visible = codes;
    for (const QString &hidden : component->hidden_langs)
        visible.removeAll(hidden);

    for (const QString &code : codes) {
        auto *action = new QAction(this);
        action->setCheckable(true);
        // The slot reads the code back from the action that triggered it, since all entries share
        // one slot.
        action->setData(code);
        const bool masked = component->hidden_langs.contains(code);
        // A check mark means hidden. Qt flips it before emitting triggered, so the slot sees the
        // state the user wants, not the old one.
        action->setChecked(masked);
        // The last language the component is shown in cannot be masked.
        if (!masked && visible.size() <= 1)
            action->setEnabled(false);
        action->setIcon(QIcon(QPixmap::fromImage(LanguageSupport::languageFlag(code))));
        const QString name = LanguageSupport::languageName(code);
        action->setText(masked ? tr("Show component in '%1'").arg(name)
                               : tr("Mask component in '%1'").arg(name));
        connect(action, &QAction::triggered, this,
                &TrelmModuleGeneric::action_masking_component_in_lang);
        menu->addAction(action);
    }
    menu->addSeparator();
}

void TrelmModuleGeneric::action_masking_component_in_lang()
{
    // sender() is set only during a signal's delivery; a direct call of this slot returns here
    // without effect.
    const auto *action = qobject_cast<const QAction *>(sender());
    TrelmDataGeneric *component = componentData();
    if (!action || !component)
        return;
    const QString code = action->data().toString();

    const QStringList previous = component->hidden_langs;
    const bool listed = component->hidden_langs.contains(code);
    if (action->isChecked() && !listed)
        component->hidden_langs.append(code);
    else if (!action->isChecked() && listed)
        component->hidden_langs.removeAll(code);
    // Taken while the list holds the new value. With fr hidden and now unchecked, the dump records
    // an empty list, the data goes back to fr, and the command carries the dump.
    const QString dump = component->toXmlString(XmlMapping::dumpTag, true);

    WysiwygComponent *componentItem = item();
    auto *scene = componentItem ? qobject_cast<WysiwygScene *>(componentItem->itemScene()) : nullptr;
    if (component->hidden_langs != previous) {
        // The data changes only when the command executes.
        component->hidden_langs = previous;
        // Without a scene there is no command, and the component keeps its previous languages.
        if (scene)
            scene->pushPropertyChangeCommand({componentItem}, {dump});
    }
    if (WysiwygView *view = scene ? scene->view() : nullptr)
        view->changeLanguage();
}

// Buttons, notices and placeholders

QList<WysiwygComponentButton *> TrelmModuleGeneric::createActionButtons()
{
    auto *remove = new WysiwygComponentButton(this, &WysiwygModuleGeneric::action_remove);
    remove->setState(0);
    remove->setIcon(buttonIcon(QStringLiteral(":/inspectors/icone_delete.png"),
                               QStringLiteral(":/inspectors/icone_delete_hover.png")));
    auto *inspect = new WysiwygComponentButton(this, &WysiwygModuleGeneric::action_show_inspector);
    inspect->setIcon(buttonIcon(QStringLiteral(":/inspectors/icone_edit_properties.png"),
                                QStringLiteral(":/inspectors/icone_edit_properties_hover.png")));
    return {remove, inspect};
}

void TrelmModuleGeneric::link_icon(QPainter *painter, const QRect &rect, const QStringList &overlays)
{
    if (overlays.isEmpty())
        return;
    const WysiwygComponent *component = item();
    const TrelmDataGeneric *componentRecord = componentData();
    const bool editable = component && component->isEditable();
    // A component that cannot be edited here and has no content shows no placeholder, so it gets
    // no notice either.
    if (!editable && !(componentRecord && componentRecord->hasContent()))
        return;
    if (!overlays.contains(QStringLiteral("link")))
        return;
    const QPixmap *notice = pixmapCache(
        QStringLiteral("TrelmModuleGeneric::link_icon"),
        ApplicationSettings::skinImagesFolder() + QStringLiteral("wysiwyg/link_notice.png"), QSize());
    if (!notice || notice->isNull())
        return;
    QRect place(QPoint(0, 0), notice->size());
    place.moveTopRight(rect.topRight());
    // The notice is drawn whole or not at all: one 16 pixels wide is left out of a rectangle 12
    // pixels wide.
    if (rect.contains(place))
        painter->drawPixmap(place.topLeft(), *notice);
}

// Blue marks an empty component, a fainter green one with content; the same gradient in grey marks
// one that is not editable here. Missing data is treated as empty.
void TrelmModuleGeneric::drawPlaceholderBackground(QPainter *painter, const QRect &rect)
{
    const TrelmDataGeneric *component = componentData();
    QColor top(192, 252, 254, 76);
    QColor bottom(5, 95, 192, 76);
    if (component && component->hasContent()) {
        top = QColor(176, 255, 184, 51);
        bottom = QColor(0, 188, 0, 51);
    }
    if (!(item() && item()->isEditable())) {
        top = greyOf(top);
        bottom = greyOf(bottom);
    }
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    GraphicsUtils::drawRoundedRect(painter, rect, 4);
    painter->setBrush(Qt::NoBrush);
}

// Lays out icon and text as one centred block, shrinking the icon first and giving up the text if
// it cannot fit. An empty component that is not editable gets no background either.
void TrelmModuleGeneric::drawPlaceholder(QPainter *painter, const QRect &rect, const QString &text,
                                         bool withIcon)
{
    const TrelmDataGeneric *component = componentData();
    const bool editable = item() && item()->isEditable();
    if (!editable && !(component && component->hasContent()))
        return;
    drawPlaceholderBackground(painter, rect);

    const QPixmap *icon = nullptr;
    QSize iconSize(0, 0);
    if (withIcon && component) {
        const QString className = component->className();
        icon = pixmapCache(className + QStringLiteral("::img_icon"),
                           QStringLiteral(":/icones_components/") + className + QStringLiteral(".png"),
                           QSize());
        if (icon && !icon->isNull())
            iconSize = icon->size();
    }

    const QRect area = rect.adjusted(4, 4, -4, -4);
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    QFont font = painter->font();
    font.setPixelSize(11);
    bool hasText = !text.trimmed().isEmpty();
    QRect textRect = hasText ? QFontMetrics(font).boundingRect(area, PlaceholderTextFlags, text)
                             : QRect();

    // Captures by reference, so each call uses the current iconSize and hasText: once to test the
    // fit, once after shrinking. An icon of 48 x 48 over a text of 90 x 14 makes a block of 90 x
    // 69, including the gap of 7.
    const auto blockRect = [&] {
        const int width = std::max(iconSize.width(), hasText ? textRect.width() : 0);
        const int height = iconSize.height() + (hasText ? 7 + textRect.height() : 0);
        QRect block(0, 0, width, height);
        block.moveCenter(centre);
        return block;
    };

    // In an area of 192 x 62 that block is too tall, but the text alone fits. The icon is scaled
    // into 102 x 42, keeping its proportions, and becomes 42 x 42.
    if (hasText && !area.contains(blockRect())) {
        if (withIcon && textRect.width() <= area.width() && textRect.height() <= area.height())
            iconSize = iconSize.scaled(area.width() - textRect.width(),
                                       area.height() - textRect.height() - 6, Qt::KeepAspectRatio);
        else
            hasText = false;
    }
    if (!hasText && (iconSize.width() > area.width() || iconSize.height() > area.height()))
        iconSize = iconSize.scaled(area.size(), Qt::KeepAspectRatio);
    // The room left for the icon can be negative: a text 60 high in an area of 62 leaves 62 - 60 -
    // 6 = -4. Such an icon ends as an empty rectangle and is not drawn.
    if (iconSize.width() < 0 || iconSize.height() < 0)
        iconSize = QSize(-1, -1);

    const QRect block = blockRect();
    QRect iconRect(0, 0, std::max(iconSize.width(), 0), std::max(iconSize.height(), 0));
    // The icon takes the top of the block and the text its bottom, each centred across the width.
    iconRect.moveTopLeft(QPoint(block.left() + (block.width() - iconRect.width()) / 2, block.top()));
    if (hasText) {
        textRect.moveBottom(block.bottom());
        textRect.moveLeft(block.left() + (block.width() - textRect.width()) / 2);
    }

    if (icon && !icon->isNull() && !iconRect.isEmpty())
        painter->drawPixmap(iconRect, *icon);
    if (hasText) {
        // A translucent white label, two pixels larger than the text on each side, keeps the dark
        // letters readable over the gradient and the icon.
        painter->setBrush(QColor(255, 255, 255, 178));
        GraphicsUtils::drawRoundedRect(painter, textRect.adjusted(-2, -2, 2, 2), 3);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        painter->setFont(font);
        painter->setPen(QColor(40, 40, 40));
        painter->setBrush(Qt::NoBrush);
        painter->drawText(textRect, PlaceholderTextFlags, text);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
}

void TrelmModuleGeneric::paintPlaceholder(QPainter *painter, const QRect &rect, const QString &text)
{
    Q_UNUSED(rect)
    const TrelmDataGeneric *component = componentData();
    // The placeholder fills the component's own content rectangle; the rectangle passed in is not
    // used.
    if (component)
        drawPlaceholder(painter, component->contentRect(), text, true);
}

// Border width

bool TrelmModuleGeneric::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                           WysiwygDataGeneric *referenceData)
{
    // Handles the border width box alone. False tells the caller that the change was not dealt
    // with here, which also covers missing data.
    const auto *combo = qobject_cast<const QComboBox *>(sender);
    if (!combo || combo->objectName() != QLatin1String("cb_border_size") || !data || !referenceData)
        return false;

    // data still holds the old width, and referenceData already carries the new one along with the
    // geometry to adjust.
    const int oldWidth = borderSize(data);
    const int newWidth = borderSize(referenceData);
    WysiwygComponentGeometricData geometry = referenceData->geometry;
    const QSize oldSize = geometry.size;
    // The border counts on both sides. Going from 2 to 5 gives 10 - 4 = 6, so 200 x 100 becomes
    // 206 x 106 and the inner area keeps its size.
    const int growth = qRound(2.0 * newWidth) - qRound(2.0 * oldWidth);
    const QSize newSize(oldSize.width() + growth, oldSize.height() + growth);

    // The centre of the turned component stays where it was.
    const QRectF oldBox = WysiwygComponent::rotatedBoundingBox(QSizeF(oldSize), geometry.rot);
    const QRectF newBox = WysiwygComponent::rotatedBoundingBox(QSizeF(newSize), geometry.rot);
    const int x =
        geometry.pos.x() - GraphicsUtils::roundHalfUp((newBox.width() - oldBox.width()) / 2.0);
    const int y =
        geometry.pos.y() - GraphicsUtils::roundHalfUp((newBox.height() - oldBox.height()) / 2.0);
    // The position never becomes negative, which takes precedence over keeping the centre: at x =
    // 1, a shift of 3 gives 0 instead of -2.
    geometry.pos = QPoint(std::max(x, 0), std::max(y, 0));
    geometry.size = newSize;
    referenceData->geometry = geometry;
    return true;
}
