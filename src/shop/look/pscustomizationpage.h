#pragma once

#include <QStringList>
#include <QWidget>

class PSCustomizationDialog;
class PSExposablePropertyGroupList;
class PSExposablePropertyGroupListModel;
class PrestaShopSynchronizer;
class QNetworkAccessManager;
class QPushButton;
class QTreeView;
class QWebView;
class WebProject;

// One tab of the shop style dialog: the look of one shop component edited in
// a property tree, beside a live preview of the shop's own rendering of that
// component. The preview loads once and is restyled in place by the style
// script the published site uses; only a replaced content (or another
// product layout) reloads it. The site's record changes only in applyTo().
//
// Component index: 0 cart, 1 account, 2 currency, 3 product.
class PSCustomizationPage : public QWidget
{
    Q_OBJECT

public:
    explicit PSCustomizationPage(QWidget *parent = nullptr);
    ~PSCustomizationPage() override;

    virtual QTreeView *propertiesView() const = 0;

    void initialize(int componentIndex, WebProject *site);
    void loadContent(int componentIndex, const PSExposablePropertyGroupList &groups);
    PSExposablePropertyGroupList content() const;
    // Commits the open editor first, so a value being typed is kept.
    void applyTo(int componentIndex, WebProject *site);
    void applyCompactFont();

    PSExposablePropertyGroupListModel *model() const { return mModel; }
    // The shop synchroniser's manager; null, with a warning, without one.
    QNetworkAccessManager *networkManager() const;
    static PrestaShopSynchronizer *synchronizer();
    static QString currentLanguage();
    static QString restoreDefaultsText();
    PSCustomizationDialog *customizationDialog() const;

public slots:
    void restoreToDefaults();

protected:
    // What tells one page's preview from another's.
    struct Preview
    {
        int componentIndex = 0;
        int minimumTreeWidth = 0;
        QString wrapperScript; // below the shop's "zu/wrapper/"
        QString handlerCall;
    };

    // Steps every page runs once its form is set up.
    void setUpPage(QWebView *view, QPushButton *restoreButton, const Preview &preview);
    // The statements that fit the shop's rendering at address into the
    // small preview, run after jQuery.
    virtual QStringList previewStatements(const QString &address) const = 0;
    // Loads address, or leaves the preview empty when there is no shop.
    void loadPreview(const QString &address);

protected slots:
    void onPropertiesChanged();
    void onPropertiesCleared();
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void replyFinished();

private:
    QString styleScript() const;

    PSExposablePropertyGroupListModel *mModel = nullptr;
    QWebView *mView = nullptr;
    Preview mPreview;
};
