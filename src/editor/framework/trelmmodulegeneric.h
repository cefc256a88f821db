#pragma once

#include "editor/framework/componentrenderqueue.h"
#include "editor/framework/wysiwygmodulegeneric.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <optional>

class QPainter;
class QWebPage;
class TrelmDataGeneric;

// The editor object every page component derives from. It shows the
// component as a browser would: the HTML the component publishes is loaded
// with the site's editor script into an off-screen web page sized to the
// component plus a margin, and the page's rendering, kept in a pixmap, is
// what the component's item paints. The pages are those of the view's
// render queue, shared by the components; a component whose rendering
// scripts or fetches through its page (the shop's) has one of its own. The
// changes of one event coalesce into one load, made with the component's
// state when a page takes it, and a change that leaves the document the
// component shows at its size as it was loads nothing.
//
// It also gives every component its context-menu entries that show or mask
// it per site language, its remove and properties buttons, the link notice,
// the placeholder of an empty component, and the geometry adjustment that
// keeps the inside of the box in place when its border width changes.
class TrelmModuleGeneric : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleGeneric();
    ~TrelmModuleGeneric() override;

    // One checkable entry per site language, to show or mask the component
    // in it.
    void fillContextMenu(QMenu *menu) override;
    void updateContent() override;
    void initComponent(bool isNew) override;
    // The next load is made even of the document the renderer shows.
    void reloadContent() override;
    // "resizing" reloads at once; any other change resizes the page and
    // reloads once the event that made it has been handled, all changes of
    // that event in one load.
    void geometryChanged(const QString &reason) override;
    // A new border width from the inspector's "cb_border_size" resizes and
    // moves the edited copy so that the inside of the box stays in place.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    // "Component Name" translated in the context of the object's own class.
    QString componentName() const override;
    int zValue() const override;
    // A red remove button and a blue properties button.
    QList<WysiwygComponentButton *> createActionButtons() override;
    void sizeChanged() override;
    // The border width of data's box.
    int borderSize(WysiwygDataGeneric *data) const override;
    // The custom-HTML component answers true.
    virtual bool isHtmlCodeComponent() const;
    // What the component's HTML needs in the head of the rendering
    // document (script includes); nothing here.
    virtual QString rendererHeadCode() const;
    virtual TrelmDataGeneric *componentData() const;

    // Renders through the view's shared pages from now on; called by the
    // components' initComponent.
    void initializingWebKitRenderer();
    // Creates a page of the component's own, kept with what it loaded, for
    // components that script or fetch through it.
    void initializingOwnWebKitRenderer();
    // Off: the rendering is dropped and nothing is painted until the next
    // reload.
    void setWebKitRendering(bool on);
    // Paints the rendering in item coordinates; called by the components'
    // paintComponent. While the size changes, the last rendering shows, cut
    // to the new size, until the new one has arrived.
    void paintWebKitRendering(QPainter *painter);
    // A load was asked for and its rendering has not arrived yet.
    bool isRenderingPending() const;
    // The page that shows the component's document: its own, or the shared
    // one that loaded it last until that page loads another; null
    // otherwise.
    QWebPage *rendererPage() const;

    // The site language the component is shown in: the view's current
    // language for an editable item, its template language otherwise;
    // empty when the item is in no scene with a view.
    QString getCurrentLangCode() const;
    // getCurrentLangCode(), else the site's message language.
    QString currentLangCodeOrDefault() const;
    // The languages the inspector pages edit: the site's languages when the
    // item is shown in one, else a single empty code.
    QStringList editedLanguages() const;

    // Paints the link notice in the top right corner of rect when overlays
    // holds "link" and the notice fits in rect.
    void link_icon(QPainter *painter, const QRect &rect, const QStringList &overlays);
    // The box, class icon and text shown by a component with nothing to
    // show yet.
    void drawPlaceholder(QPainter *painter, const QRect &rect, const QString &text, bool withIcon);
    // drawPlaceholder() into the data's content rectangle, with the icon.
    void paintPlaceholder(QPainter *painter, const QRect &rect, const QString &text);
    void drawPlaceholderBackground(QPainter *painter, const QRect &rect);

    // The document the renderer shows a component's HTML in, the head
    // completed by headCode, the script told the language key.
    static QString rendererDocument(const QString &headCode, const QString &languageKey,
                                    const QString &elementHtml);

signals:
    // A load of the component's document began.
    void webkitLoadStarted();
    // A load of the renderer finished and the rendering holds its result.
    void webkitContentLoaded();

public slots:
    void onTimerWekkitRendererTimeout();
    void renderWebkitCaching();
    void delayed_reloadWebKitRenderer();
    // The shop components load their preview from the shop instead.
    virtual void reloadWebKitRenderer();
    void updateGeometryWekitRenderer();
    void onWekkitRendererLoaded(bool ok);
    void onWekkitRendererChanged(const QRect &rect);
    void action_masking_component_in_lang();

protected:
    // The viewport the renderer needs: the component and the margin all
    // round; invalid without data.
    QSize rendererSize() const;
    // Withdraws a reload asked for by a change that has not started; one
    // asked for by name stays.
    void cancelChangeReload();

    bool mWebKitRenderingEnabled = true;
    // The component's own page; null when it renders through shared ones.
    QPointer<QWebPage> mWebKitRenderer;
    int mRendererMargin = 30;
    // Where the rendering's relative addresses lead; the installation's
    // script folder when empty.
    QUrl mBaseUrl;
    QSize mLastViewportSize;
    // The own page is loading.
    bool mRendererLoading = false;
    // A reload asked for while the own page loaded.
    bool mReloadPending = false;
    // Set while a reload asked for by a change runs: it keeps the document
    // the renderer shows when it would load the same one.
    bool mKeepShownDocument = false;
    // What the renderer last loaded.
    QString mLoadedDocument;
    QUrl mLoadedBase;
    QSize mLoadedViewportSize;
    // Coalesces the changes of one event into one load of the own page.
    QTimer mReloadTimer;
    QPixmap mRenderCache;
    // Where the rendering lies in the viewport: a shared page keeps only
    // what the document paints.
    QPoint mRenderOffset;
    // Coalesces the repaints of the own page into one rendering.
    QTimer mRenderTimer;
    // Set by components that draw themselves without a renderer.
    bool mRendersWithoutWebKit = false;

private:
    enum class Renderer { None, Shared, Own };

    // The document, base and viewport of the component's state now; none
    // without a site or data.
    std::optional<ComponentRenderQueue::Load> currentLoad();
    // What the queue loads when a page takes the component's request.
    std::optional<ComponentRenderQueue::Load> nextSharedLoad();
    void requestSharedRendering();
    void takeSharedRendering(const QPixmap &rendering, const QPoint &at, bool loaded);
    void loadOwnRenderer();
    // The queue of the item's view; one of the component's own outside a
    // view.
    ComponentRenderQueue *renderQueue();
    bool isLoaded(const ComponentRenderQueue::Load &load) const;
    void setLoaded(const ComponentRenderQueue::Load &load);

    Renderer mRenderer = Renderer::None;
    // The queue the last request went to.
    QPointer<ComponentRenderQueue> mRenderQueue;
    QPointer<ComponentRenderQueue> mOwnQueue;
    // The next shared load is made even of the document shown.
    bool mForceLoad = false;
};
