#pragma once

#include "editor/framework/wysiwygmodulegeneric.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

class QPainter;
class QWebPage;
class TrelmDataGeneric;

// The editor object every page component derives from. It shows the
// component as a browser would: the HTML the component publishes is loaded
// with the site's editor script into an off-screen web page sized to the
// component plus a margin, and the page's rendering, kept in a pixmap, is
// what the component's item paints. Reloads and repaints of that page are
// coalesced by two timers.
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
    // "resizing" reloads at once; any other change resizes the page and
    // reloads 200 ms after the last one.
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

    // Creates the off-screen page; called by the components' initComponent.
    void initializingWebKitRenderer();
    // Off: the page is emptied and nothing is painted until the next reload.
    void setWebKitRendering(bool on);
    // Paints the rendering in item coordinates; called by the components'
    // paintComponent.
    void paintWebKitRendering(QPainter *painter);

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

    bool mWebKitRenderingEnabled = true;
    QPointer<QWebPage> mWebKitRenderer;
    int mRendererMargin = 30;
    // Where the rendering's relative addresses lead; the installation's
    // script folder when empty.
    QUrl mBaseUrl;
    QString mLastElementHtml;
    QSize mLastViewportSize;
    bool mRendererLoading = false;
    QTimer mReloadTimer;
    QPixmap mRenderCache;
    QTimer mRenderTimer;
    // Set by components that draw themselves without a renderer.
    bool mRendersWithoutWebKit = false;
};
