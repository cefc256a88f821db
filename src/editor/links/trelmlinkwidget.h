#pragma once

#include "model/values/hyperlink.h"

#include "editor/links/trelmlinkwidgetform.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class QComboBox;
class VirtualTreeViewItem;
class WysiwygInspector;

// The editor of one HyperLink: its kind, where it leads, the window or frame
// it opens in, the anchor of the target page, its target language (for a
// language link, the one of each copy of the page: a row per language of
// the site, offering the others) and its script. The host chooses by option flags what is offered, hands it a link
// (as a value or as "dump" XML) and hears each complete change through
// valueXmlChanged() and valueChanged().
//
// The widget edits its own copy of the link. Each complete change is
// remembered as the last link of its kind, so that going back to a kind
// brings its last address back.
class TrelmLinkWidget : public QWidget
{
    Q_OBJECT

public:
    enum LinkWidgetOption {
        OfferFileLink = 0x001,
        OfferEmailLink = 0x002,
        OfferPageLink = 0x004,
        OfferWebLink = 0x008,
        // No "No link" entry; a link that leads nowhere becomes one of the
        // first kind offered a second after it is shown.
        LinkRequired = 0x010,
        // Window, frame and anchor choices for page, web, language and file
        // links.
        ShowDestination = 0x020,
        // Offered only while the site is multilingual.
        OfferLanguageLink = 0x040,
        OfferMarketCardLink = 0x080,
        OfferBlogLink = 0x100,
        HideScriptButton = 0x200,
    };

    // The delay after which a required link that leads nowhere takes the
    // first kind offered.
    static constexpr int RequiredLinkDelay = 1000;

    explicit TrelmLinkWidget(QWidget *parent = nullptr, int optionFlags = 0x6f,
                             WysiwygInspector *hostInspector = nullptr);
    ~TrelmLinkWidget() override;

    // Takes effect at the next setValue(), or at the host's fillLinkTypes().
    void setOptions(int optionFlags);
    int options() const { return optionFlags; }

    // Files can be dragged out of the file tree only without a host
    // inspector.
    void setHostInspector(WysiwygInspector *inspector);
    WysiwygInspector *hostInspector() const;

    // Refills the kinds offered and forgets the remembered links. Without an
    // open site nothing changes.
    void fillLinkTypes();

    void setFileFilters(const QStringList &filters) { mFileFilters = filters; }
    QStringList fileFilters() const { return mFileFilters; }
    // The blog id proposed for a blog link whose id is empty.
    void setDefaultBlogId(const QString &id) { mDefaultBlogId = id; }
    QString defaultBlogId() const { return mDefaultBlogId; }
    // The note on the "%" of button texts on the market card page.
    void setMarketCardNoteVisible(bool visible);

    // Shows value; emits nothing by itself.
    void setValue(const HyperLink &value);
    const HyperLink &value() const { return link; }

    // The controls; hosts reach the blog page's e-mail check box through it.
    Ui_trelm_link_widgetClass ui;

signals:
    void valueXmlChanged(const QString &xml);
    void valueChanged(const HyperLink &value);
    void sig_keyDoubleClic();

public slots:
    // Reads a link from its "dump" XML and shows it; an empty text does
    // nothing.
    void setXmlValue(const QString &xml);
    // Shows the link in the controls.
    void updateInterface();
    void onTypeLinkChanged(int index = 0);
    void onInternetUrlChanged(const QString &text);
    void onBlogIdChanged(const QString &text);
    void onEmailChanged(const QString &text);
    void onJsOnClickChanged(const QString &text);
    // The language link leads from the copy in copyLanguage to target.
    void onCopyTargetChanged(const QString &copyLanguage, const QString &target);
    void onLangPageContextChange(const QString &code);
    void onLinkTargetChanged(int index);
    void onLinkTargetLocationChanged(int index);
    void onPageViewChanged(VirtualTreeViewItem *item);
    void onFilesViewChanged(VirtualTreeViewItem *item);
    void onAddResourceFiles();
    void onEditJS();
    void on_bt_manage_messages_clicked();

private:
    void showPageForType(int type);
    void fillTargets();
    void fillAnchors(const QString &pageName);
    // A row per language of the site: its name and the other languages.
    void fillLanguageRows();
    // Each row shows the language the link leads to from its copy.
    void showLanguageRows();
    void updateSelectedLabel();
    void commitValue();
    // Fills a line edit without running its slot: showing a link is no
    // change of it.
    static void showText(QLineEdit *edit, const QString &text);

    HyperLink link;
    std::array<HyperLink, 8> linksByType;
    int optionFlags = 0;
    int filledOptions = 0;
    QPointer<WysiwygInspector> mHostInspector;
    // The rows' choosers, by the language of their copy.
    QMap<QString, QComboBox *> mCopyTargets;
    QStringList mFileFilters;
    QString mDefaultBlogId;
};
