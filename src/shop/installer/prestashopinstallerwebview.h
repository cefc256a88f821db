#pragma once

#include <QWebView>

// Shows PrestaShop's own web installer trimmed to its process sheet on a
// transparent page, and tells whether the loaded page reports an error.
class PrestaShopInstallerWebView : public QWebView
{
    Q_OBJECT

public:
    explicit PrestaShopInstallerWebView(QWidget *parent = nullptr);

    // True when the page has no jQuery, or holds an element of class "fail"
    // or "errorTxt".
    bool contentHasError() const;

    // The script that hides all of the web installer's page but its
    // process sheet.
    static QString trimmingScript();

public slots:
    // Trims the page again: the installer adds to it while it works.
    void _q_activity();
};
