#pragma once

#include <QString>
#include <QVariantMap>

class CustomWebPage;
class QPainter;
class QWebFrame;
class TrelmModuleGeneric;

// What the four shop components' previews share: jQuery put into the loaded
// shop rendering, the site's shop look script, and the painting of the
// loading, error and shop message states.
class PrestaShopPreview
{
public:
    // The dynamic property of a shop module that is false from the moment
    // its rendering starts loading until it is ready; paintStatus() paints
    // the loading placeholder meanwhile.
    static constexpr char UpdatesEnabledProperty[] = "updatesEnabled";

    // The site's "jquery.js" evaluated in frame, up to its first zero byte;
    // false when no site is open or the file is not listed or unreadable.
    static bool putJQueryIn(QWebFrame *frame);
    // The script the site's shop look customisation gives the preview;
    // empty when the site has none.
    static QString styleScript();
    // Bytes up to the first zero byte, as UTF-8 text.
    static QString textUpToZero(const QByteArray &bytes);

    // Paints the error, the shop's message or the loading placeholder of
    // the kind over the module's item and sets its tool tip; false when the
    // rendering itself is to be painted. productMessages: "messageId" 18
    // is replaced by the sentence about selecting products.
    static bool paintStatus(TrelmModuleGeneric *module, QPainter *painter, CustomWebPage *page,
                            int kind, bool productMessages);
};
