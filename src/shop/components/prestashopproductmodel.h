#pragma once

#include <QList>
#include <QMetaType>

// The shop's product list model. For now only its product reference, which
// the synchroniser hands out when products arrive.
class PrestaShopProductModel
{
public:
    // A product of the shop, known by its id.
    class Product
    {
    public:
        using List = QList<Product>;

        Product() = default;
        explicit Product(int id)
            : mId(id)
        {
        }
        virtual ~Product() = default;
        Product(const Product &) = default;
        Product &operator=(const Product &) = default;

        virtual int id() const { return mId; }

        bool operator==(const Product &other) const { return id() == other.id(); }
        bool operator!=(const Product &other) const { return !(*this == other); }

    protected:
        int mId = -1;
    };
};

Q_DECLARE_METATYPE(PrestaShopProductModel::Product)
Q_DECLARE_METATYPE(PrestaShopProductModel::Product::List)
