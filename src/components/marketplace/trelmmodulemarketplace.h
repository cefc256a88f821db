#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QImage>
#include <QMap>
#include <QString>

class AsyncImageLoader;
class TrelmDataMarketPlace;

// The editor object of a market place: it shows the rendering of the
// component's own product grid, a placeholder while it has no products,
// keeps the products' image settings in line with its size, and gives a
// newly placed market place four sample products.
class TrelmModuleMarketPlace : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleMarketPlace();
    ~TrelmModuleMarketPlace() override;

    // A new market place is 550 x 330 with four sample products, their
    // texts in the edited language and, in an open site, a sample picture
    // each.
    void initComponent(bool isNew) override;
    // The products' image settings follow the grid; the item keeps at least
    // 150 x 100.
    void geometryChanged(const QString &reason) override;
    // A border width change neither moves nor resizes a market place.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    // The definition file is written again at the next generation.
    void sizeChanged() override;
    QString inspectorTitle() const override;
    int borderSize(WysiwygDataGeneric *data) const override;

    // The installed sample picture of position (0 to 3).
    static QString samplePictureFile(int position);

    // Loads product images in its own thread; a child of the module, so the
    // module's end waits for its thread, after the module's data is gone.
    AsyncImageLoader *imageLoader() const { return mImageLoader; }
    // The loaded image of that name, or a null image.
    QImage productImage(const QString &name) const { return mProductImages.value(name); }

public slots:
    // Keeps the image under name, replacing an earlier one.
    void imageProductLoaded(const QString &name, const QImage &image);
    void onFinishImagesLoading();

private:
    TrelmDataMarketPlace *marketPlace() const;
    void addSampleItems(TrelmDataMarketPlace *data);

    AsyncImageLoader *mImageLoader = nullptr;
    QMap<QString, QImage> mProductImages;
};
