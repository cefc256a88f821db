#pragma once

#include "editor/framework/trelmmodulegeneric.h"

class ComponentAutoUpdater;
class TrelmDataPrestaShop;

// The editor object of the shop product list. Its preview is the shop's
// own rendering: the product renderer is loaded into the off-screen page,
// jQuery, the shop's integration script and the site's shop look are put
// in, and slider arrows are added when the list has a second page. Errors
// and shop messages are painted on the product list placeholder.
class TrelmModulePrestaShop : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModulePrestaShop();
    ~TrelmModulePrestaShop() override;

    void initComponent(bool isNew) override;
    void geometryChanged(const QString &reason) override;
    void paintComponent(QPainter *painter) override;
    QString inspectorTitle() const override;

    void addSliderArrows();
    void centerSliderArrows();
    bool overflowsHorizontally();
    bool overflowsVertically();

    bool isScriptReady() const { return mScriptReady; }
    bool hasArrows() const { return mArrowsAdded; }

public slots:
    void reloadWebKitRenderer() override;
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void replyFinished();

private:
    TrelmDataPrestaShop *productData() const;
    QVariant evaluate(const QString &script);

    ComponentAutoUpdater *mAutoUpdater;
    bool mScriptReady = false;
    bool mArrowsAdded = false;
};
