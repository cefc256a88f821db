#pragma once

#include "editor/framework/trelmmodulegeneric.h"

class ComponentAutoUpdater;
class TrelmDataPrestaShopBlock;

// The editor object shared by the shop's account, cart and currency
// blocks: the block's renderer is loaded from the shop into the off-screen
// page, jQuery and the shop's integration script are put in, and errors,
// shop messages and the loading state are painted on the block's
// placeholder.
class TrelmModulePrestaShopBlock : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModulePrestaShopBlock();
    ~TrelmModulePrestaShopBlock() override;

    void initComponent(bool isNew) override;
    void geometryChanged(const QString &reason) override;
    void paintComponent(QPainter *painter) override;

public slots:
    void reloadWebKitRenderer() override;
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void replyFinished();

protected:
    // The size a newly placed block gets.
    virtual QSize initialSize() const = 0;
    // The kind of PrestaShopPainter placeholder.
    virtual int placeholderKind() const = 0;
    // True: the block keeps its size; false: it may only grow.
    virtual bool hasFixedSize() const { return true; }

private:
    TrelmDataPrestaShopBlock *blockData() const;

    ComponentAutoUpdater *mAutoUpdater;
};
