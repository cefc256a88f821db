/*
 * Shows a web page without scroll bars or background and restyles it by running a jQuery script at
 * each progress step of loading. The script is built from a table of selectors and CSS properties,
 * and both it and the error check rely on the jQuery the page itself loads.
 */
#include "shop/installer/prestashopinstallerwebview.h"

#include <QWebFrame>
#include <QWebPage>

namespace {

// One selector with the CSS to set on whatever it matches; a pair's first space ends the property
// name.
struct Trim
{
    const char *selector;
    const char *properties; // "property value" pairs separated by ";"
};

// Every part of the web installer's page but its process sheet goes.
const Trim trims[] = {
    {"::-webkit-scrollbar", "display none"},
    {"body", "background transparent;padding 0px;margin auto;width 99%"},
    {"#container", "width 100%;background transparent;padding 0px;margin 0px"},
    {"#header", "visibility hidden;padding 0px;margin 0px;height 0px;width 0px"},
    {"#loaderSpace", "visibility hidden"},
    {"#leftpannel", "visibility hidden;margin 0px;padding 0px;width 0px;height 0px"},
    {"#sheets",
     "width 100%;margin 0px;padding 0px;position absolute;top 0px;background transparent"},
    {"#sheet_process", "width 100%;margin 0px;padding 0px;background transparent"},
    {".contentTitle", "visibility hidden;height 0px;width 0px;margin 0px;padding 0px"},
    {"#prestastore", "visibility hidden;width 0px;height 0px;margin 0px;padding 0px"},
    {".infosBlock", "visibility hidden;width 0px;height 0px;margin 0px;padding 0px"},
    {"#boBlock", "visibility hidden;width 0px;height 0px;margin 0px;padding 0px"},
    {"#foBlock", "visibility hidden;width 0px;height 0px;margin 0px;padding 0px"},
    {"#buttons", "visibility hidden;width 0px;height 0px;margin 0px;padding 0px"},
    {"#footer", "visibility hidden;margin 0px;padding 0px;width 0px;height 0px"},
    {"#phone_help", "visibility hidden"},
};

// Defines the function and then calls it, so the call's value is the result of the whole script.
const char errorCheckScript[] =
    "function contentHasError() {   if ( typeof jQuery == 'undefined' ) {       return true;   }"
    "   var hasFail = $( '.fail' ).length > 0;   var hasErrorTxt = $( '.errorTxt' ).length > 0;"
    "   return hasFail || hasErrorTxt;}contentHasError();";

} // namespace

PrestaShopInstallerWebView::PrestaShopInstallerWebView(QWidget *parent)
    : QWebView(parent)
{
    // The page fills its background with the palette's Base brush, so that brush has to be
    // transparent for the parent widget to show through.
    QPalette palette = page()->palette();
    palette.setBrush(QPalette::Base, QBrush(Qt::transparent));
    page()->setPalette(palette);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    page()->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    connect(this, &QWebView::loadProgress, this, &PrestaShopInstallerWebView::_q_activity);
}

QString PrestaShopInstallerWebView::trimmingScript()
{
    QString script;
    for (const Trim &trim : trims) {
        const QStringList properties =
            QString::fromLatin1(trim.properties).split(QLatin1Char(';'));
        for (const QString &property : properties) {
            // The pair "padding 0px" of "body" becomes $( 'body' ).css( 'padding', '0px' );. The
            // three-argument arg() fills its markers in one pass, so a percent sign in a value
            // such as "99%" is left alone.
            script += QStringLiteral("$( '%1' ).css( '%2', '%3' );")
                          .arg(QLatin1String(trim.selector), property.section(QLatin1Char(' '), 0, 0),
                               property.section(QLatin1Char(' '), 1));
        }
    }
    return script;
}

void PrestaShopInstallerWebView::_q_activity()
{
    // Running the script again sets the same values, so repeated progress signals do no harm.
    page()->mainFrame()->evaluateJavaScript(trimmingScript());
}

// A page still loading may not have its jQuery yet and then counts as faulty, so the answer is
// meaningful only once loading has ended.
bool PrestaShopInstallerWebView::contentHasError() const
{
    return page()->mainFrame()->evaluateJavaScript(QString::fromLatin1(errorCheckScript)).toBool();
}
